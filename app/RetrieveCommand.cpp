/*
 * Runs one data retrieval from a panel with no operator, by driving the program's own forms
 * offscreen. Arguments are checked first; then the application is created and a JobAnswerer
 * installed. It answers every dialog the forms raise: it connects the connect dialog to the chosen
 * site, fills in the access code, gives the save dialog the output file and prints message boxes.
 * The main form dials, and waitFor runs the loop until the panel table fills. The panel row is
 * then chosen and the retrieve page's lists are set, each change handler called in turn, before
 * the retrieval runs and its data is saved. A PDF report and a data scope trace of the same run
 * can also be written.
 */
#include "RetrieveCommand.h"

#include "PBigPrint.h"
#include "PPrint.h"
#include "PrintReport.h"

#include "Connect.h"
#include "DataRetrievePage.h"
#include "DialogSeam.h"
#include "Forms.h"
#include "PDataScope.h"
#include "PMain.h"

#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QDialog>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>

#include <cstdio>

namespace app {

namespace {

// Exit codes: 0 only when the retrieval completed, its data was saved and any PDF was written; 1
// for link, panel, retrieval or file failures; 2 for argument errors.
enum ExitCode { ExitOk = 0, ExitFailure = 1, ExitUsage = 2 };

// How long the link may take to come up (a modem call included).
constexpr int ConnectTimeoutMs = 90000;

// Flushed per message, so each line is out before any later wait on the link.
void printErr(const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

// Answers the program's dialogs for the job: message boxes are printed on
// standard error and get their first button; the connect dialog connects
// to the site; the access code dialog gets the code; the save dialog the
// output file.
class JobAnswerer : public platform::DialogAnswerer
{
public:
    // Typed into the connect dialog's address box.
    QString site;
    QString accessCode;
    QString outFile;
    // Count of message boxes answered; connectToSite compares it before and after OK to see
    // whether OK raised one.
    int messages = 0;
    // Result of the last connect dialog, -1 before any; the dial step reads it to decide how long
    // to wait for the link.
    int connectResult = -1;

    // Among the buttons offered, OK is preferred, then Yes, then Cancel, then No; with none of
    // these offered, OK is returned anyway. Example: a Yes/No question is answered Yes, and an
    // OK/Cancel box OK.
    int message(QWidget *, const platform::MessageRequest &request) override
    {
        ++messages;
        printErr(request.text);
        for (int button : {platform::ButtonOk, platform::ButtonYes, platform::ButtonCancel, platform::ButtonNo}) {
            if (request.buttons & button)
                return button;
        }
        return platform::ButtonOk;
    }

    // Only a save dialog is answered, and only when an output path was given; any other file
    // dialog is cancelled.
    std::optional<QString> file(QWidget *, const platform::FileRequest &request) override
    {
        if (request.kind == platform::FileDialogKind::Save && !outFile.isEmpty())
            return outFile;
        return std::nullopt;
    }

    // The connect dialog is recognised by its type and the access code dialog by its object name;
    // any other form is rejected without being shown.
    int execForm(QDialog *form) override
    {
        if (auto *connect = qobject_cast<TDlgConnect *>(form)) {
            connectResult = connectToSite(*connect);
            return connectResult;
        }
        if (form->objectName() == QLatin1String("PasswordDlg")) {
            if (auto *edit = form->findChild<QLineEdit *>(QStringLiteral("AccessCodeEdit")))
                edit->setText(accessCode);
            return QDialog::Accepted;
        }
        return QDialog::Rejected;
    }

private:
    // The finished signal is hooked up before OK is pressed, so a result delivered during
    // OKBtnClick itself is caught; result stays -1 until then.
    int connectToSite(TDlgConnect &dialog)
    {
        // Shown as the operator sees it: activation fills the site list and
        // the dialog takes the library's messages during a modem call.
        QEventLoop loop;
        int result = -1;
        QObject::connect(&dialog, &QDialog::finished, &loop, [&](int r) {
            result = r;
            loop.quit();
        });
        // Preset so that a dialog closed without an explicit result reads as a refusal.
        dialog.setResult(QDialog::Rejected);
        dialog.show();
        dialog.ComboBoxAddress->setEditText(site);
        dialog.ComboBoxAddress->setCurrentText(site);
        // Snapshot taken to tell whether OK raised a message box.
        const int messagesBefore = messages;
        dialog.OKBtnClick();
        // A box during OK (the port cannot be opened, ...) leaves the dialog
        // open for another try, which nobody will make.
        if (result < 0 && dialog.isVisible() && messages == messagesBefore) {
            // Waits at most 90 seconds, the time allowed for a modem call; on timeout result stays
            // -1 and Rejected is returned.
            QTimer::singleShot(ConnectTimeoutMs, &loop, &QEventLoop::quit);
            loop.exec();
        }
        dialog.hide();
        // Disconnected before the loop and the lambda's captures go out of scope, since the dialog
        // lives on and may emit finished later.
        QObject::disconnect(&dialog, &QDialog::finished, &loop, nullptr);
        return result < 0 ? int(QDialog::Rejected) : result;
    }
};

// Runs the message loop until `done` holds or the time is up.
bool waitFor(const std::function<bool()> &done, int timeoutMs)
{
    // A timeout of 0 has already expired, so done() is checked once and the loop never waits.
    // Example: if the connect dialog was not accepted, the link wait is 0 ms and fails unless the
    // table is already open.
    QDeadlineTimer deadline(timeoutMs);
    QTimer tick;
    tick.start(50); // wakes the loop to look at the deadline
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        // Blocks until some event arrives; the 50 ms timer makes sure one does, so the deadline is
        // checked at least that often.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// An absent option succeeds and leaves *value untouched, so the caller's default stands. Otherwise
// the text must be a decimal int from low to high inclusive. Example: --loop 9 against a high of 8
// prints an error naming loop and returns false.
bool indexOption(const QCommandLineParser &parser, const QCommandLineOption &option, int low, int high, int *value)
{
    if (!parser.isSet(option))
        return true;
    bool ok = false;
    const int v = parser.value(option).toInt(&ok);
    if (!ok || v < low || v > high) {
        printErr(QStringLiteral("velmora retrieve: --%1 needs a number from %2 to %3, not '%4'")
                     .arg(option.names().constFirst())
                     .arg(low)
                     .arg(high)
                     .arg(parser.value(option)));
        return false;
    }
    *value = v;
    return true;
}

} // namespace

int runRetrieveCommand(int &argc, char **argv, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Retrieve one kind of data from a panel and save it."));
    const QCommandLineOption site(QStringLiteral("site"), QStringLiteral("Address book site (modem ID)."), QStringLiteral("ID"));
    const QCommandLineOption panel(QStringLiteral("panel"), QStringLiteral("Panel address as in the site's panel table."), QStringLiteral("ADDR"));
    const QCommandLineOption kind(QStringLiteral("kind"), QStringLiteral("Index of the information list (0 to 17)."), QStringLiteral("N"));
    const QCommandLineOption code(QStringLiteral("access-code"), QStringLiteral("The panel's access code."), QStringLiteral("CODE"));
    const QCommandLineOption loop(QStringLiteral("loop"), QStringLiteral("Item of the loop list (0 All, 1 to 8)."), QStringLiteral("N"));
    const QCommandLineOption sensors(QStringLiteral("sensor-range"), QStringLiteral("Item of the sensor list (0 All, 1 to 26)."), QStringLiteral("N"));
    const QCommandLineOption range(QStringLiteral("range"), QStringLiteral("Item of the range list (0 All, 1 to 10)."), QStringLiteral("N"));
    const QCommandLineOption systemZone(QStringLiteral("system-zone"), QStringLiteral("System zone (0 all)."), QStringLiteral("N"));
    const QCommandLineOption zoneTest(QStringLiteral("zone-test-filter"), QStringLiteral("Item of the zone test list (0 to 2)."), QStringLiteral("N"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("The text file to write."), QStringLiteral("FILE"));
    const QCommandLineOption pdf(QStringLiteral("pdf"), QStringLiteral("The report as PDF."), QStringLiteral("FILE"));
    const QCommandLineOption trace(QStringLiteral("trace"), QStringLiteral("The data scope lines of the exchange."), QStringLiteral("FILE"));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    // Each option is registered once; the same pointers are reused below to check the required
    // ones.
    for (const QCommandLineOption *o : {&site, &panel, &kind, &code, &loop, &sensors, &range, &systemZone, &zoneTest, &out, &pdf, &trace, &help})
        parser.addOption(*o);
    if (!parser.parse(arguments)) {
        printErr(QStringLiteral("velmora retrieve: %1").arg(parser.errorText()));
        return ExitUsage;
    }
    if (parser.isSet(help)) {
        QString text = parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), QStringLiteral("velmora retrieve"));
        std::fputs(qPrintable(text), stdout);
        return ExitOk;
    }
    // Only these five are required; the index options keep 0, the first list item, when absent.
    for (const QCommandLineOption *o : {&site, &panel, &kind, &code, &out}) {
        if (!parser.isSet(*o)) {
            printErr(QStringLiteral("velmora retrieve: --%1 is required").arg(o->names().constFirst()));
            return ExitUsage;
        }
    }
    int kindIndex = 0, loopIndex = 0, sensorIndex = 0, rangeIndex = 0, zoneValue = 0, zoneTestIndex = 0;
    // Short-circuit: the first bad option prints its message, and the ones after it are not
    // checked.
    if (!indexOption(parser, kind, 0, 17, &kindIndex) || !indexOption(parser, loop, 0, 8, &loopIndex)
        || !indexOption(parser, sensors, 0, 26, &sensorIndex) || !indexOption(parser, range, 0, 10, &rangeIndex)
        || !indexOption(parser, systemZone, 0, 65535, &zoneValue) || !indexOption(parser, zoneTest, 0, 2, &zoneTestIndex))
        return ExitUsage;
    bool codeOk = false;
    // The code must parse as a 64-bit integer, but the dialog gets the text exactly as given,
    // leading zeros included.
    parser.value(code).toLongLong(&codeOk);
    if (!codeOk) {
        printErr(QStringLiteral("velmora retrieve: --access-code needs a number, not '%1'").arg(parser.value(code)));
        return ExitUsage;
    }

    // Opened before the application exists, so a bad trace path fails fast with exit 1; without
    // --trace the file is never opened and stays unused.
    QFile traceFile(parser.value(trace));
    if (parser.isSet(trace) && !traceFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        printErr(QStringLiteral("velmora retrieve: cannot write the trace file '%1': %2").arg(traceFile.fileName(), traceFile.errorString()));
        return ExitFailure;
    }

    // The job runs through the windows, without showing them to anyone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmora"));
    // Hiding or closing forms must not end the application while the job still drives them.
    QApplication::setQuitOnLastWindowClosed(false);

    JobAnswerer answers;
    answers.site = parser.value(site);
    answers.accessCode = parser.value(code);
    answers.outFile = parser.value(out);
    // Installed before the forms are built, so dialogs raised while creating or showing them are
    // answered too.
    platform::setDialogAnswerer(&answers);

    // Starts as a failure; only the path through a completed and saved retrieval sets it to 0.
    int rc = ExitFailure;
    {
        Forms forms;
        TForm1 &form = *forms.Form1;
        // Attached before the form is shown and the dial starts, so the trace covers the whole
        // exchange.
        if (traceFile.isOpen())
            forms.DataScopeForm->setTraceDevice(&traceFile);
        form.FormShow();
        DataRetrievePage &page = *form.DataRetrievePageWidget;

        // Dial to the site; the panel table opens when the link is ready.
        form.Dial1Click();
        // The 90 second wait applies only when the connect dialog was accepted; otherwise it is
        // zero and waitFor fails at once unless the link is already up.
        const int linkWaitMs = answers.connectResult == QDialog::Accepted ? ConnectTimeoutMs : 0;
        // The link counts as ready when the session is on-line and the panel table has at least
        // one row.
        const auto panelTableOpen = [&] {
            const QAbstractItemModel *model = form.DataRetreiveDBGrid->model();
            return form.Session.OnLine && model && model->rowCount() > 0;
        };
        if (!waitFor(panelTableOpen, linkWaitMs)) {
            printErr(QStringLiteral("velmora retrieve: no link to site '%1'").arg(answers.site));
        } else {
            const QAbstractItemModel *model = form.DataRetreiveDBGrid->model();
            int row = -1;
            // Compares the first column, trimmed, with --panel, also trimmed; the first matching
            // row wins.
            for (int r = 0; r < model->rowCount() && row < 0; ++r) {
                if (model->index(r, 0).data().toString().trimmed() == parser.value(panel).trimmed())
                    row = r;
            }
            if (row < 0) {
                printErr(QStringLiteral("velmora retrieve: site '%1' has no panel '%2'")
                             .arg(answers.site, parser.value(panel)));
            } else {
                form.DataRetreiveDBGrid->setCurrentIndex(model->index(row, 0));
                // Each list index is set and its change handler then called directly, in the order
                // kind, loop, sensor, range, zone, so each handler runs after the values set
                // before it.
                page.ComboBoxDataRetrieveInfo->setCurrentIndex(kindIndex);
                page.ComboBoxDataRetrieveInfoChange();
                page.ComboBoxDRLoop->setCurrentIndex(loopIndex);
                page.ComboBoxDRLoopChange();
                // The sensor list also bounds the zone test addresses; left
                // alone, they stay at 1 to 128 as after the program's start.
                if (parser.isSet(sensors) || kindIndex == 0 || kindIndex == 7) {
                    page.ComboBoxDRSensor->setCurrentIndex(sensorIndex);
                    page.ComboBoxDRSensorChange();
                }
                page.ComboBoxDRrange->setCurrentIndex(rangeIndex);
                page.ComboBoxDRrangeChange();
                page.SystemZonesEdit->setValue(zoneValue);
                page.SystemZonesEditChange();
                // Only the index is set here; no change handler is called for this list.
                page.ZoneTestResultComboBox->setCurrentIndex(zoneTestIndex);

                page.RetrieveDataButtonClick();
                using Outcome = DataRetrievePage::Outcome;
                // Read right after the click returns.
                const Outcome outcome = page.lastOutcome();
                bool saved = false;
                // Saving is tried whenever the retrieval started and did not fail, so the data of
                // an incomplete retrieval is still saved, though the job then ends with 1.
                if (form.Session.RetrievalStarted && outcome != Outcome::Failed) {
                    saved = page.ButtonDataRetrieveSaveClick();
                    if (!saved)
                        printErr(QStringLiteral("velmora retrieve: the data could not be saved to '%1'")
                                     .arg(answers.outFile));
                }
                // A completed retrieval whose save failed already printed its error above; every
                // other outcome except Completed prints its reason here.
                if (outcome == Outcome::Completed && saved)
                    rc = ExitOk;
                else if (outcome == Outcome::Incomplete)
                    printErr(QStringLiteral("velmora retrieve: some items got no reply"));
                else if (outcome != Outcome::Completed)
                    printErr(QStringLiteral("velmora retrieve: the retrieval did not end in order"));
                // The report of the same retrieval, as Print Report shows it.
                if (rc == ExitOk && parser.isSet(pdf)) {
                    QString error;
                    // Reached only after a successful save, so the report comes from the form's
                    // job of that same retrieval; a failure here turns exit 0 into 1.
                    reports::ReportPrinter printer(*forms.PPrintForm, *forms.PBigPrintForm);
                    if (!printer.writePdf(form.reportJob(), parser.value(pdf), &error)) {
                        printErr(QStringLiteral("velmora retrieve: %1").arg(error));
                        rc = ExitFailure;
                    }
                }
            }
        }
        // Hang up and close as the window's Close does.
        form.close();
        // Detached after the form's close, so the hang-up's lines still reach the trace, and
        // before the file is flushed below.
        forms.DataScopeForm->setTraceDevice(nullptr);
    }
    if (traceFile.isOpen()) {
        // A failed flush or an earlier write error on the file gives exit 1, even after a
        // successful retrieval.
        const bool written = traceFile.flush() && traceFile.error() == QFileDevice::NoError;
        traceFile.close();
        if (!written) {
            printErr(QStringLiteral("velmora retrieve: cannot write the trace file '%1': %2").arg(traceFile.fileName(), traceFile.errorString()));
            rc = ExitFailure;
        }
    }
    // Cleared only after the forms are destroyed, so dialogs raised while they close are still
    // answered.
    platform::setDialogAnswerer(nullptr);
    return rc;
}

} // namespace app
