// The main window wired to the link logic: posted messages reach the
// dispatch and show on the real components, the Connect menu commands, the
// exchange timers and the Abort button reach the session control and the
// request routines, the close of the window ends a wait for the carrier.

#include "FakeKxLink.h"

#include "DataRetrievePage.h"
#include "DialogSeam.h"
#include "FRMessage.h"
#include "Forms.h"
#include "LinkDecoders.h"
#include "LinkDispatch.h"
#include "MainLinkView.h"
#include "PMain.h"
#include "Posting.h"
#include "SessionControl.h"
#include "Shape.h"
#include "Timing.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Drives the main window through its link paths and checks what lands on the widgets and on the
// fake link. Messages are posted to the window's message handle and handled later by the event
// loop, so most checks poll with QTRY; menu actions and button clicks take effect before they
// return. Each test gets fresh folders, a scripted dialog answerer, a reset fake link whose
// session pointer is the window's session, and a shown window. The fake's call list is emptied
// after setup, so only the calls a test makes count. Dialogs are answered by form name through the
// scripted answerer.
const QColor kRed(255, 0, 0);
const QColor kBrightGreen(0, 255, 0);
const QColor kGrey(128, 128, 128);

// Calls `seen` with the show and hide events of the watched widget.
class ShowHideLog : public QObject
{
public:
    // Called for each Show and Hide event; it must be set before the filter is installed, because
    // calling an empty std::function throws.
    std::function<void(QEvent::Type)> seen;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
            seen(event->type());
        // Returning false lets every event still reach the widget; the filter only watches.
        return false;
    }
};

// Decoders that only count EventRecord calls, so a test can tell whether a reply reached this
// object while it was installed.
class EventDecoders : public LinkDecoders
{
public:
    int events = 0;
    void EventRecord() override { ++events; }
};

} // namespace

class TestMainWindowLink : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestFolders> m_dirs;
    std::unique_ptr<platform::ScriptedAnswerer> m_answers;
    // Held by value and reassigned in init, so each test starts from a fresh fake; its call list
    // is what the tests compare against.
    FakeKxLink m_api;
    std::unique_ptr<Forms> m_forms;
    // Owned through m_forms; valid only between init and cleanup.
    TForm1 *m_form = nullptr;

    // Posts to the window's message handle instead of calling the window; the event loop handles
    // the message later, so callers check its effect with QTRY. A failed post ends only this
    // helper, but QVERIFY still marks the test as failed.
    void post(quint32 message, quintptr wParam, const QByteArray &bytes = QByteArray())
    {
        QVERIFY(platform::postMessage(m_form->messageWindowHandle(), message, wParam, bytes));
    }

private slots:
    void init()
    {
        m_dirs = std::make_unique<TestFolders>();
        m_dirs->installLogo();
        m_answers = std::make_unique<platform::ScriptedAnswerer>();
        m_api = FakeKxLink();
        m_forms = std::make_unique<Forms>(&m_api);
        m_form = m_forms->Form1;
        // Wired after Forms exists, because the session is a member of the window that Forms
        // creates.
        m_api.session = &m_form->Session;
        m_form->show();
        // Cleared here so calls made while building and showing the window never appear in a
        // test's expected list.
        m_api.calls.clear();
    }
    void cleanup()
    {
        // Destroys the window first, then the answerer and the folders, the reverse of the order
        // init creates them.
        m_forms.reset();
        m_answers.reset();
        m_dirs.reset();
    }

    // --- Posted messages land on the window's components

    void postedMessagesShowOnTheWindow_data()
    {
        QTest::addColumn<quint32>("message");
        QTest::addColumn<quintptr>("wParam");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("status");  // EditStatusBar afterwards ("" unchanged)
        QTest::addColumn<QString>("diag");    // DiagEdit afterwards ("" unchanged)
        QTest::addColumn<bool>("ackTimer");   // AckNTimeOutTimer running

        // Message 0x04 gives different results by wParam: 1 starts the ack timer and sets only the
        // diagnostic field, while 2 leaves the timer stopped and sets both fields.
        QTest::newRow("waiting for ack") << (platform::WM_USER + 0x04) << quintptr(1) << QByteArray()
                                         << QString() << QStringLiteral("WAITING FOR ACK") << true;
        QTest::newRow("no response") << (platform::WM_USER + 0x04) << quintptr(2) << QByteArray()
                                     << QStringLiteral("NO RESPONCE FROM PANEL") << QStringLiteral("IDLE") << false;
        QTest::newRow("reply without decoder")
            << (platform::WM_USER + 0x0D) << quintptr(0) << QByteArray::fromHex("010e0100")
            << QStringLiteral("ON-LINE - none") << QString() << false;
        QTest::newRow("modem line BUSY") << (platform::WM_USER + 0x07) << quintptr(0)
                                         << QByteArray::fromHex("0442555359") << QStringLiteral("BUSY") << QString()
                                         << false;
    }

    void postedMessagesShowOnTheWindow()
    {
        QFETCH(quint32, message);
        QFETCH(quintptr, wParam);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, status);
        QFETCH(QString, diag);
        QFETCH(bool, ackTimer);
        // Both fields first get a marker, so an empty expected column is checked as unchanged
        // rather than as cleared.
        m_form->EditStatusBar->setText(QStringLiteral("before"));
        m_form->DiagEdit->setText(QStringLiteral("before"));
        post(message, wParam, bytes);
        // QTRY keeps polling until the posted message has been handled.
        QTRY_COMPARE(m_form->EditStatusBar->text(), status.isEmpty() ? QStringLiteral("before") : status);
        QTRY_COMPARE(m_form->DiagEdit->text(), diag.isEmpty() ? QStringLiteral("before") : diag);
        // A plain compare is enough here, because by the time both fields match, the same message
        // has also set the timer.
        QCOMPARE(m_form->AckNTimeOutTimer->isActive(), ackTimer);
    }

    void lineSignalsPaintTheIndicators()
    {
        // TX, RX, CTS, DCD, DSR, RI
        post(platform::WM_USER + 0x05, 0, QByteArray::fromHex("010001010000"));
        // Waits on the carrier flag, then checks each LED against the byte the comment above
        // assigns to it. The expected colour depends on the LED and not only on the byte: TX and
        // CTS both get 01, yet TX is red and CTS is bright green.
        QTRY_VERIFY(m_form->Session.CarrierUp);
        QVERIFY(m_form->Session.OnLine);
        QCOMPARE(m_form->TXLed->brushColor(), kRed);
        QCOMPARE(m_form->RXLed->brushColor(), kBrightGreen);
        QCOMPARE(m_form->CTSLed->brushColor(), kBrightGreen);
        QCOMPARE(m_form->DCDLed->brushColor(), kBrightGreen);
        QCOMPARE(m_form->DSRLed->brushColor(), kRed);
        QCOMPARE(m_form->RILed->brushColor(), kBrightGreen);
        QCOMPARE(m_form->ShapeStatusLed->brushColor(), kBrightGreen);

        // An all-zero record drops the carrier: the status LED turns grey and the status bar reads
        // OFFLINE.
        post(platform::WM_USER + 0x05, 0, QByteArray::fromHex("000000000000"));
        QTRY_VERIFY(!m_form->Session.CarrierUp);
        QCOMPARE(m_form->ShapeStatusLed->brushColor(), kGrey);
        QCOMPARE(m_form->EditStatusBar->text(), QStringLiteral("OFFLINE"));
    }

    void linkReadyEnablesTheSessionButtons()
    {
        // All six buttons start disabled after init, and message 0x01 enables them together.
        const QList<QPushButton *> buttons{m_form->ButtonStartEmulation, m_form->ButtonStopEmulation,
                                           m_form->Buttonprintscreen,    m_form->KeyBoardButton,
                                           m_form->RetrieveDataButton,   m_form->AbortDataRetreiveButton};
        for (QPushButton *b : buttons)
            QVERIFY(!b->isEnabled());
        post(platform::WM_USER + 0x01, 0);
        // Waits on one button, then checks all six, so a failure names the button that stayed
        // disabled.
        QTRY_VERIFY(m_form->RetrieveDataButton->isEnabled());
        for (QPushButton *b : buttons)
            QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));

        // Closing the link disables them again at once, with no posted message in between.
        m_form->CloseCommunication1->trigger();
        for (QPushButton *b : buttons)
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
    }

    void accessCodeDialogKeepsTheLastCode()
    {
        // The operator types the code once; the next retrieval offers it again.
        QStringList shown;
        // Records what the field shows each time the dialog opens, and types 4321 only the first
        // time, so the second opening shows whatever the window kept.
        m_answers->answerForm(QStringLiteral("PasswordDlg"), [&](QDialog *form) {
            auto *edit = form->findChild<QLineEdit *>(QStringLiteral("AccessCodeEdit"));
            shown << edit->text();
            if (shown.size() == 1)
                edit->setText(QStringLiteral("4321"));
            return int(QDialog::Accepted);
        });
        QString code;
        QCOMPARE(m_form->linkView().execAccessCodeDialog(&code), int(QDialog::Accepted));
        QCOMPARE(code, QStringLiteral("4321"));
        // Cleared so the second result can only come from the code the dialog preloads.
        code.clear();
        QCOMPARE(m_form->linkView().execAccessCodeDialog(&code), int(QDialog::Accepted));
        QCOMPARE(code, QStringLiteral("4321"));
        // The first opening shows an empty field and the second shows the kept code.
        QCOMPARE(shown, (QStringList{QString(), QStringLiteral("4321")}));
    }

    void printTableGoesToTheProgramDirectory()
    {
        // The window was created in the program directory; by the time a
        // retrieval prepares its table another directory is current.
        QTemporaryDir elsewhere;
        // Moves the current directory away before the retrieval builds its table, so a path
        // resolved against the current directory would land in elsewhere.
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        m_form->Session.LoopCount = 2;
        m_form->Session.HostVersionMajor = 8;
        DataRetrievePage &page = *m_form->DataRetrievePageWidget;
        page.retrievalDecoders().PrepareRetrieval(retrievalkind::NonVolatileLoopData);
        page.retrievalDecoders().closePrintTable();
        // Restored before the checks and before elsewhere is removed at the end of the scope.
        QDir::setCurrent(m_dirs->program.path());
        QVERIFY(QFileInfo::exists(m_dirs->programFile(QStringLiteral("PrintTable.db"))));
        // elsewhere stays empty, so nothing was written relative to the current directory.
        QVERIFY(QDir(elsewhere.path()).entryList(QDir::Files).isEmpty());
    }

    void decodersCanBeReplaced()
    {
        EventDecoders decoders;
        // Swaps in the counting decoders; the first reply must reach them exactly once.
        m_form->setLinkDecoders(&decoders);
        post(platform::WM_USER + 0x0D, 0, QByteArray::fromHex("011b0100"));
        QTRY_COMPARE(decoders.events, 1);
        // After detaching, the same reply is posted again, followed by message 0x04 with wParam 4
        // as a marker. The count is checked only after the marker's text appears, and it must
        // still be 1.
        m_form->setLinkDecoders(nullptr);
        post(platform::WM_USER + 0x0D, 0, QByteArray::fromHex("011b0100"));
        post(platform::WM_USER + 0x04, 4);
        QTRY_COMPARE(m_form->DiagEdit->text(), QStringLiteral("MESSAGE RECEIVED"));
        QCOMPARE(decoders.events, 1);
    }

    // --- Menu commands, timers, Abort

    void dialShowsTheConnectDialog_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("calls");
        // A cancelled dialog leaves only the CurrentWindow call; accepting it also sends the
        // initialization request and enables the watchdogs.
        QTest::newRow("cancelled") << int(QDialog::Rejected) << QStringList{"CurrentWindow"};
        QTest::newRow("direct link")
            << int(QDialog::Accepted) << QStringList{"CurrentWindow", "SendInitializationRequest", "EnableWatchDogs"};
    }

    void dialShowsTheConnectDialog()
    {
        QFETCH(int, result);
        QFETCH(QStringList, calls);
        m_answers->answerForm(QStringLiteral("DlgConnect"), [result](QDialog *) { return result; });
        m_form->Dial1->trigger();
        // Exactly one form was opened, and it was the connect dialog.
        QCOMPARE(m_answers->forms(), QList<QString>{QStringLiteral("DlgConnect")});
        QCOMPARE(m_api.calls, calls);
        // Whatever the answer, both the fake's current window and the session's MainWindowHandle
        // are the window's message handle.
        QCOMPARE(m_api.currentWindow, m_form->messageWindowHandle());
        QCOMPARE(m_form->Session.MainWindowHandle, m_form->messageWindowHandle());
    }

    void alarmReportingTogglesThroughTheMenu()
    {
        // Port 3 is chosen before the toggle, so entering the mode has a port to open before the
        // modem check starts.
        m_form->ComboBoxComPort->setCurrentText(QStringLiteral("3"));
        m_form->Alarmreporting1->trigger();
        QVERIFY(m_form->Alarmreporting1->isChecked());
        QVERIFY(m_form->Session.AlarmReportingMode);
        // The order of the seven calls is part of the check: the node id, port opening and modem
        // strings come before the current window is set and the modem check begins.
        QCOMPARE(m_api.calls, (QStringList{"OwnNodeID", "OpenComPort", "SetModemEscSequence", "SetModemHangUpCmd",
                                           "CurrentWindow", "DisableWatchDogs", "CheckForModem"}));
        QCOMPARE(m_form->EditStatusBar->text(), QStringLiteral("CHECKING FOR MODEM..."));

        // The second click leaves the mode and keeps the port open.
        m_api.calls.clear();
        // Leaving the mode makes no link call at all, so CloseComPort does not appear.
        m_form->Alarmreporting1->trigger();
        QVERIFY(!m_form->Alarmreporting1->isChecked());
        QVERIFY(!m_form->Session.AlarmReportingMode);
        QVERIFY(m_api.calls.isEmpty());
    }

    void closeCommunicationResetsTheWindow()
    {
        // Every value below is set away from its reset state, so each check after the close shows
        // a real reset and not just a default.
        m_form->Session.LinkSiteKey = "12345";
        m_form->Hangup1->setEnabled(true);
        m_form->Dialback1->setEnabled(true);
        m_form->ComboBoxDRLoop->show();
        m_form->LED7->setBrushColor(kBrightGreen);
        m_form->ProcRunTimer->start();
        m_form->ReplyTimeOutTimer->start();
        m_form->EmulationActive = true;
        m_form->CTSLed->setBrushColor(kBrightGreen);

        m_form->CloseCommunication1->trigger();
        // Only the port is closed on the fake; the rest of the reset is window and session state.
        QCOMPARE(m_api.calls, QStringList{"CloseComPort"});
        QCOMPARE(m_form->Session.LinkSiteKey, QByteArray("none"));
        QVERIFY(m_form->Session.AbortFlag);
        // The close leaves LinkState at 3 and raises AbortFlag.
        QCOMPARE(m_form->Session.LinkState, 3);
        QVERIFY(!m_form->EmulationActive);
        QVERIFY(!m_form->Hangup1->isEnabled());
        QVERIFY(!m_form->Dialback1->isEnabled());
        QVERIFY(m_form->Alarmreporting1->isEnabled());
        QVERIFY(m_form->ComboBoxDRLoop->isHidden());
        QCOMPARE(m_form->LED7->brushColor(), QColor(Qt::white));
        QVERIFY(!m_form->ProcRunTimer->isActive());
        QVERIFY(!m_form->ReplyTimeOutTimer->isActive());
        QCOMPARE(m_form->CTSLed->brushColor(), kGrey);
        QVERIFY(!m_form->DataRetreiveDBGrid->isEnabled());
    }

    void exchangeTimersExpire()
    {
        // The ack timer is started by hand instead of by message 0x04. When it fires with
        // WaitingForAck set, the window reports the timeout, raises AbortFlag, clears the wait and
        // stops the timer.
        m_form->Session.WaitingForAck = true;
        m_form->AckNTimeOutTimer->start();
        QTRY_COMPARE(m_form->DiagEdit->text(), QStringLiteral("ACK TIMED OUT"));
        QVERIFY(m_form->Session.AbortFlag);
        QVERIFY(!m_form->Session.WaitingForAck);
        QVERIFY(!m_form->AckNTimeOutTimer->isActive());

        // Starting the reply timer from LinkState 1 ends with LinkState 4 and RetryFlag set; QTRY
        // waits out the timer interval within its default timeout.
        m_form->Session.LinkState = 1;
        m_form->ReplyTimeOutTimer->start();
        QTRY_COMPARE(m_form->Session.LinkState, 4);
        QVERIFY(m_form->Session.RetryFlag);
        QVERIFY(!m_form->ReplyTimeOutTimer->isActive());
    }

    void abortButtonLogsOutWhenOnLine_data()
    {
        QTest::addColumn<bool>("onLine");
        QTest::addColumn<QStringList>("calls");
        // On line, Abort makes one UserCommand call and raises AbortFlag; off line it calls
        // nothing and leaves AbortFlag as it was.
        QTest::newRow("on line") << true << QStringList{"UserCommand"};
        QTest::newRow("off line") << false << QStringList{};
    }

    void abortButtonLogsOutWhenOnLine()
    {
        QFETCH(bool, onLine);
        QFETCH(QStringList, calls);
        m_form->Session.OnLine = onLine;
        m_form->AbortDataRetreiveButton->setEnabled(true);
        // The log-out waits for its reply; the panel answers it.
        QTimer::singleShot(0, m_form, [this] {
            post(platform::WM_USER + 0x0D, 0, QByteArray::fromHex("01230100"));
            post(platform::WM_USER + 0x04, 4);
        });
        m_form->AbortDataRetreiveButton->click();
        QCOMPARE(m_api.calls, calls);
        QCOMPARE(m_form->Session.AbortFlag, onLine);
        // LoggedOn ends false in both rows.
        QVERIFY(!m_form->Session.LoggedOn);
    }

    // --- The progress message and the access-code dialog

    void progressMessageWaitsForTheAccessCode_data()
    {
        QTest::addColumn<bool>("onScreen"); // the dialog is shown and runs the event loop
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("timeline");
        // When a code is entered, the message shows once and hides once; cancelling, or a code
        // such as 12a, leaves only the question.
        const QStringList entered{"code asked", "message shown", "message hidden"};
        QTest::newRow("code entered") << false << int(QDialog::Accepted) << "1234" << entered;
        QTest::newRow("cancelled") << false << int(QDialog::Rejected) << "1234" << QStringList{"code asked"};
        QTest::newRow("not a number") << false << int(QDialog::Accepted) << "12a" << QStringList{"code asked"};
        QTest::newRow("on screen, code entered") << true << int(QDialog::Accepted) << "1234" << entered;
        QTest::newRow("on screen, cancelled") << true << int(QDialog::Rejected) << "1234" << QStringList{"code asked"};
    }

    void progressMessageWaitsForTheAccessCode()
    {
        // The progress message stays on top of everything: shown before the
        // access-code dialog it covers its field and buttons. It comes once
        // the code has been entered, and not at all when there is none.
        QFETCH(bool, onScreen);
        QFETCH(int, answer);
        QFETCH(QString, code);
        QFETCH(QStringList, timeline);
        // The progress message form comes from Forms and is watched through an event filter for
        // its show and hide events.
        TRMessage *message = m_forms->RMessage;
        QStringList seen;
        ShowHideLog log;
        log.seen = [&](QEvent::Type type) {
            if (type == QEvent::Show) {
                seen << QStringLiteral("message shown");
                // Enough seen: the operator aborts the retrieval.
                QTimer::singleShot(0, m_form, [this] { m_form->Session.AbortFlag = true; });
            } else {
                seen << QStringLiteral("message hidden");
            }
        };
        message->installEventFilter(&log);
        m_answers->answerForm(QStringLiteral("PasswordDlg"), [&](QDialog *dialog) {
            if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("AccessCodeEdit")))
                edit->setText(code);
            if (onScreen) {
                // As a modal dialog runs: on screen while events are handled.
                dialog->show();
                QCoreApplication::processEvents();
            }
            // If the message were already visible at this point, the entry would read differently
            // and the timeline check would fail.
            seen << (message->isVisible() ? QStringLiteral("code asked under the message") : QStringLiteral("code asked"));
            // A dialog that was shown is closed with the same answer, so it does not stay on
            // screen.
            if (onScreen)
                dialog->done(answer);
            return answer;
        });

        // One panel row is made current, so the retrieval has a panel to ask about.
        QStandardItemModel panels;
        panels.appendRow(new QStandardItem(QStringLiteral("1")));
        m_form->DataRetreiveDBGrid->setModel(&panels);
        m_form->DataRetreiveDBGrid->setCurrentIndex(panels.index(0, 0));
        m_form->ComboBoxDataRetrieveInfo->setCurrentIndex(1); // zones: no selectors
        m_form->Session.OnLine = true;
        m_form->DataRetrievePageWidget->RetrieveDataButtonClick();
        QCoreApplication::processEvents(); // a late showing would come now

        QCOMPARE(seen, timeline);
        // Afterwards the message is neither visible nor queued to be shown later.
        QVERIFY(!message->isVisible());
        QVERIFY(!message->isShowPending());
        // The grid lets go of the model before the local model is destroyed.
        m_form->DataRetreiveDBGrid->setModel(nullptr);
    }

    void closingTheWindowEndsAWaitForTheCarrier()
    {
        m_form->Session.OnLine = false;
        m_form->Session.CarrierUp = true; // the carrier never drops
        bool hangupReturned = false;
        // The outer lambda runs inside the event loop that QTRY spins. It schedules the close,
        // then triggers Hangup, which does not return while it waits for the carrier to drop. The
        // close after the scaled 100 ms is what ends that wait.
        QTimer::singleShot(0, m_form, [&] {
            QTimer::singleShot(platform::scaledInterval(100), m_form, [this] { m_form->close(); });
            m_form->Hangup1->setEnabled(true);
            m_form->Hangup1->trigger();
            hangupReturned = true;
        });
        // Ten seconds covers the wait inside Hangup plus the scaled delay before the close.
        QTRY_VERIFY_WITH_TIMEOUT(hangupReturned, 10000);
        // The fake recorded that AbortFlag was already set when the port was closed.
        QVERIFY(m_api.abortFlagAtClose);
        // The window closed the port itself; Hangup does not close again.
        QCOMPARE(m_api.calls.count(QStringLiteral("CloseComPort")), 1);
    }
};

QTEST_MAIN(TestMainWindowLink)
#include "tst_MainWindowLink.moc"
