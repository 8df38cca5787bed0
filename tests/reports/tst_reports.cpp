// Report printing: the column layouts by kind and host version, the slots
// of the narrow and wide forms after a layout is applied, the rendered PDF
// read back as text, and what Print Report does when the table does not fit.

#include "PBigPrint.h"
#include "PPrint.h"
#include "PrintReport.h"
#include "ReportLayouts.h"

#include "DialogSeam.h"
#include "Table.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace reports;

namespace {

// Collects each column heading of layout in order. Headings are converted from Latin-1 character
// data.
QStringList headingsOf(const ReportLayout &layout)
{
    QStringList headings;
    for (const ReportColumn &c : layout.columns)
        headings.append(QString::fromLatin1(c.heading));
    return headings;
}

// "PrintTable" with text fields, written in `dir`.
void writePrintTable(const QString &dir, const QStringList &fields, const QList<QStringList> &rows)
{
    // Every field is a 40-character string, and the index is on the first field, so fields must
    // not be empty. row.value(i) yields an empty string for missing cells, so short rows such as
    // {"1"} leave the remaining fields empty. The table is closed at the end, so the printer opens
    // it itself.
    platform::Table table;
    table.setDatabaseName(dir);
    table.setTableName(QStringLiteral("PrintTable"));
    for (const QString &f : fields)
        table.addFieldDef(f, platform::FieldType::String, 40);
    table.addIndexDef(fields.first());
    table.createTable();
    table.open();
    for (const QStringList &row : rows) {
        table.append();
        for (int i = 0; i < fields.size(); ++i)
            table.setField(fields.at(i), row.value(i));
        table.post();
    }
    table.close();
}

// Returns the tool's standard output. It returns an empty string if the tool does not start, does
// not finish within 30 seconds, or exits with a non-zero code, and callers treat empty as failure.
QString runTool(const QString &tool, const QStringList &args)
{
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The nine text fields of the area table (kind 2). Nine is also the slot count the narrow form
// keeps in kindWithoutLayoutKeepsTheForm().
const QStringList areaFields = {"Area", "Status", "Coinc", "Adj1", "Adj2", "Adj3", "Adj4", "Adj5", "Text"};

} // namespace

class TestReports : public QObject
{
    Q_OBJECT

private slots:
    void layoutByKindAndHost_data();
    void layoutByKindAndHost();
    void slotsOfAppliedLayout();
    void lonDevicesFillTheWideForm();
    void kindWithoutLayoutKeepsTheForm();
    void pdfHoldsTitleHeadingsAndCellsInOrder();
    void headingsRepeatOnEveryPage();
    void unfitTableShowsNothing_data();
    void unfitTableShowsNothing();
    void previewSavesPdf();
    void pdfIntoDirectoryFails();
};

void TestReports::layoutByKindAndHost_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<bool>("wide");
    QTest::addColumn<QString>("headings");   // "|"-separated; empty: no layout
    // Expected value of ReportLayout::totalWidth(). Applied layouts start at left 1, so the last
    // column ends at 1 + totalWidth, as the slot tests show.
    QTest::addColumn<int>("totalWidth");

    const QString sensorD = "LOOP|SENSOR|EN/DIS|SOAK TEST|EN.W.ALM. STORE|DAY LEVEL|NIGHT LEVEL|TYPE|ZONE|CONFIG|INPUT |ASP DELAY|TEXT";
    const QString sensorE = "LOOP|SENSOR|EN/DIS|SOAK TEST|EN.W.ALM. STORE|DAY LEVEL|NIGHT LEVEL|TYPE|ZONE|CONFIG|INPUT |ASP DELAY|LED/REMOTE OUTPUT|TEXT";
    // Sensor layouts depend on major and minor: below 4 there is none, 4, 6 and 8.0 each differ,
    // and 8.36 versus 8.37 is the step from 13 to 14 columns. 9.5 uses the 14-column layout. The
    // trailing blank in "INPUT " is part of the heading.
    QTest::newRow("sensor 3.9: none") << 0 << 3 << 9 << false << QString() << 0;
    QTest::newRow("sensor 0.0 (unread): none") << 0 << 0 << 0 << false << QString() << 0;
    QTest::newRow("sensor 4") << 0 << 4 << 2 << false << "LOOP|SENSOR|EN/DIS|SOAK TEST|DAY LEVEL|TYPE|ZONE|TEXT" << 495;
    QTest::newRow("sensor 6") << 0 << 6 << 0 << false
                              << "LOOP|SENSOR|EN/DIS|SOAK TEST|DAY LEVEL|TYPE|ZONE|CONFIG|INPUT |TEXT" << 605;
    QTest::newRow("sensor 8.0") << 0 << 8 << 0 << false
                                << "LOOP|SENSOR|EN/DIS|SOAK TEST|EN.W.ALM. STORE|DAY LEVEL|TYPE|ZONE|CONFIG|INPUT |ASP DELAY|TEXT" << 755;
    QTest::newRow("sensor 8.36: 13 columns") << 0 << 8 << 36 << false << sensorD << 805;
    QTest::newRow("sensor 8.37: 14 columns") << 0 << 8 << 37 << false << sensorE << 945;
    QTest::newRow("sensor 9.5: 14 columns") << 0 << 9 << 5 << false << sensorE << 945;
    QTest::newRow("sensor 10: 15 columns") << 0 << 10 << 0 << false
        << "LOOP|SENSOR|VIRTUAL ADDRESS|EN/DIS|SOAK TEST|EN.W.ALM. STORE|DAY LEVEL|NIGHT LEVEL|TYPE|ZONE|CONFIG|INPUT |ASP DELAY|LED/REMOTE OUTPUT|TEXT" << 1010;
    QTest::newRow("zone 7") << 1 << 7 << 99 << false
        << "ZONE|STATUS|TWO-TRY|ON-OFF|NIGHT MODE|CONF. MODE|SND. DELAY|FB. DELAY|AREA|TEXT" << 660;
    QTest::newRow("zone 8") << 1 << 8 << 0 << false
        << "ZONE|STATUS|TWO-TRY|ON-OFF|NIGHT MODE|CONF. MODE|SND. DELAY|FB. DELAY|INTRIN.SAVE|HMO|AREA|TEXT" << 760;
    QTest::newRow("zone 9") << 1 << 9 << 0 << false
        << "ZONE|STATUS|TWO-TRY|ON-OFF|NIGHT MODE|CONF. MODE|SND. DELAY|FB. DELAY|INTRIN.SAVE|HMO|HAUSALARM MODE|LA MODE|SPRINKLER MODE|SYSTEM ZONE|ZONE LED|AREA|TEXT" << 1025;
    QTest::newRow("logic") << 6 << 8 << 0 << false << "LOGIC LINE|OPRATOR|OPERAND|VALUE|TIMER" << 340;
    QTest::newRow("volatile sensor") << 7 << 8 << 0 << false
        << "LOOP|SENSOR|FIELD TYPE|ADJUSTED VALUE|FIELD VALUE|AVERAGE|LOWEST|HIGHEST|TEST|CONTAM.|COMMS.|ALARM COUNT|LOWEST|HIGHEST" << 960;
    QTest::newRow("events: wide") << 13 << 8 << 0 << true
        << "COUNT|PANEL|DATE|TIME|CLASS|PAR1|TEXT|PAR2|PAR3|PAR4|PAR5|PAR6|EVENT|TYPE|STATUS|CLASS COUNT" << 1060;
    QTest::newRow("pager") << 15 << 8 << 0 << false
        << "PAGER|ADDRESS|BEEP CODE|CALL TYPE|NR OF TRANSMISSIONS|DISPLAY CHARACTERS|MESSAGE TYPE|GROUP ID" << 820;
    QTest::newRow("zone test") << 16 << 8 << 37 << false
        << "ZONE|LOOP|ADDRESS|Device Type|Test On Date|Test On Time|Test Off Date|Test Off Time|Activated|Reset" << 1025;
    QTest::newRow("system zones") << 17 << 10 << 0 << false << "SYSTEM ZONE|STATE|RESULT" << 450;
    // Kinds outside the table, such as 18, and -1 for no selection yield no layout.
    QTest::newRow("kind 18: none") << 18 << 8 << 0 << false << QString() << 0;
    QTest::newRow("no selection: none") << -1 << 8 << 0 << false << QString() << 0;
}

void TestReports::layoutByKindAndHost()
{
    QFETCH(int, kind);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(bool, wide);
    QFETCH(QString, headings);
    QFETCH(int, totalWidth);

    // The result tests false when no layout exists and is dereferenced to a ReportLayout
    // otherwise.
    const auto layout = reportLayout(kind, major, minor);
    if (headings.isEmpty()) {
        QVERIFY(!layout);
        return;
    }
    QVERIFY(layout);
    QCOMPARE(layout->wide, wide);
    QCOMPARE(headingsOf(*layout).join('|'), headings);
    QCOMPARE(layout->totalWidth(), totalWidth);
}

void TestReports::slotsOfAppliedLayout()
{
    // Sensor data from 8.36 on the narrow form: twelve columns in slots 1 to
    // 12, the last one ("TEXT") in slot 17; slots 13 to 16 unused.
    TPPrintForm form;
    // Set beforehand so the check at the end shows that applying a layout empties QRLabel2.
    form.QuickRep1.QRLabel2.caption = QStringLiteral("left over");
    form.QuickRep1.applyLayout(*reportLayout(0, 8, 36));
    const ReportForm &r = form.QuickRep1;
    QCOMPARE(r.headSlots().size(), 17);

    // Columns are laid end to end, each left being the previous left plus its width. For example,
    // 41 + 55 ("SENSOR", slot 1) gives 96, and 196 + 100 (slot 4) gives 296. ASP DELAY at 606 ends
    // at 656, where TEXT starts. TEXT is 150 wide, so 656 + 150 = 806 = 1 + 805, the layout's
    // total width.
    const QList<int> lefts = {1, 41, 96, 146, 196, 296, 346, 396, 446, 496, 556, 606};
    const QStringList fields = {"Loop", "Sensor", "Enable Disable", "Soak Test", "Enable With Alarm", "Day Level",
                                "Night Level", "Device Type", "Zone", "Configuration", "Input", "ASP Delay"};
    for (int i = 0; i < 12; ++i) {
        QCOMPARE(r.headSlots().at(i).left, lefts.at(i));
        QCOMPARE(r.dataSlots().at(i).left, lefts.at(i));
        QCOMPARE(r.dataSlots().at(i).text, fields.at(i));
        QVERIFY(r.headSlots().at(i).enabled && r.dataSlots().at(i).enabled);
        // Every column but the last carries a right-hand divider. Slot 16 has none.
        QVERIFY(r.hasRightLine(i));
    }
    QCOMPARE(r.headSlots().at(1).width, 55);
    QCOMPARE(r.dataSlots().at(4).width, 100);
    for (int i = 12; i < 16; ++i)
        QVERIFY(!r.headSlots().at(i).enabled && !r.dataSlots().at(i).enabled);
    const ReportSlot &last = r.headSlots().at(16);
    QVERIFY(last.enabled);
    QCOMPARE(last.text, QStringLiteral("TEXT"));
    QCOMPARE(last.left, 656);
    QCOMPARE(last.width, 150);
    QCOMPARE(r.dataSlots().at(16).text, QStringLiteral("Text"));
    QVERIFY(!r.hasRightLine(16));
    // Twelve columns plus TEXT.
    QCOMPARE(r.enabledSlots().size(), 13);
    // applyLayout also sets the report title for the kind.
    QCOMPARE(r.QRLabel1.caption, QStringLiteral("Non-Volatile Sensor Data"));
    QVERIFY(r.QRLabel2.caption.isEmpty());
}

void TestReports::lonDevicesFillTheWideForm()
{
    TPBigPrintForm form;
    // Kind 14, LON devices, uses the wide form and fills 33 slots.
    form.QuickRep1.applyLayout(*reportLayout(14, 8, 0));
    const ReportForm &r = form.QuickRep1;
    QCOMPARE(r.enabledSlots().size(), 33);
    const ReportSlot &last = r.dataSlots().at(32);
    QCOMPARE(last.text, QStringLiteral("Out5"));
    // The final column ends at 1 + 1060 = 1061.
    QCOMPARE(last.left + last.width, 1061); // first left 1, total width 1060
    QCOMPARE(r.headSlots().at(15).text, QStringLiteral("LON PAR1"));
    // The expression gives 1 + 590 + 225 = 816.
    QCOMPARE(r.headSlots().at(24).left, 1 + 590 + 9 * 25);
    QVERIFY(!r.hasRightLine(32));
    QVERIFY(r.hasRightLine(31));
    QCOMPARE(r.geometry().bandWidth, 1063);
    QCOMPARE(r.QRLabel1.caption, QStringLiteral("LON Devices"));
}

void TestReports::kindWithoutLayoutKeepsTheForm()
{
    QTemporaryDir dir;
    writePrintTable(dir.path(), areaFields, {{"1", "Enabled"}});
    TPPrintForm narrow;
    TPBigPrintForm wide;
    ReportPrinter printer(narrow, wide);
    platform::ScriptedAnswerer answers;

    // The job fields are kind, host major, host minor, the table folder, site and panel.
    // pdfHoldsTitleHeadingsAndCellsInOrder() shows the last two in the PDF title.
    ReportJob job{2, 8, 0, dir.path(), "SITE", "1"};
    QVERIFY(printer.PrintReport(job));
    QCOMPARE(narrow.QuickRep1.QRLabel1.caption, QStringLiteral("Non-Volatile Area Data"));
    // Sensor data from a host below 4: the narrow form keeps the area layout.
    job.kind = 0;
    job.hostMajor = 3;
    QVERIFY(printer.PrintReport(job));
    QCOMPARE(narrow.QuickRep1.QRLabel1.caption, QStringLiteral("Non-Volatile Area Data"));
    QCOMPARE(narrow.QuickRep1.enabledSlots().size(), 9);
    // Each successful print showed exactly one preview form, which ScriptedAnswerer recorded.
    QCOMPARE(answers.forms(), QList<QString>({"ReportPreview", "ReportPreview"}));
    // The print table is closed again after printing.
    QVERIFY(!narrow.PPrintTable.isOpen());
}

void TestReports::pdfHoldsTitleHeadingsAndCellsInOrder()
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // Fails here rather than later with an empty text when the tool is absent.
    QVERIFY2(!pdftotext.isEmpty(), "pdftotext (poppler-utils) is installed by scripts/setup");
    QTemporaryDir dir;
    writePrintTable(dir.path(), areaFields,
                    {{"1", "Enabled", "Yes", "11", "12", "13", "14", "15", "Stairwell north"},
                     {"2", "Disabled", "No", "21", "22", "23", "24", "25", "Boiler room"}});
    TPPrintForm narrow;
    TPBigPrintForm wide;
    const QString pdf = dir.filePath("report.pdf");
    QString error;
    QVERIFY2(ReportPrinter(narrow, wide).writePdf({2, 9, 1, dir.path(), "DEMO-SITE", "3"}, pdf, &error),
             qPrintable(error));

    // "-raw" keeps text in content-stream order, and "-" sends it to standard output. simplified()
    // collapses line breaks and runs of blanks, so words can be found in one pass.
    const QString text = runTool(pdftotext, {"-raw", pdf, "-"}).simplified();
    QVERIFY(!text.isEmpty());
    const QStringList inOrder = {"Non-Volatile Area Data", "AREA", "STATUS", "COINC.", "ADJ.(1)", "ADJ.(5)", "TEXT",
                                 "1", "Enabled", "Yes", "11", "15", "Stairwell north",
                                 "2", "Disabled", "No", "21", "25", "Boiler room"};
    // Each word is searched from just past the previous match. The title, the headings and both
    // rows must therefore appear in this order, and a word found only earlier counts as missing.
    qsizetype at = 0;
    for (const QString &word : inOrder) {
        const qsizetype found = text.indexOf(word, at);
        QVERIFY2(found >= 0, qPrintable(QStringLiteral("'%1' after %2 in: %3").arg(word).arg(at).arg(text)));
        at = found + word.size();
    }
    // The document names the kind, the site and the panel.
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    const QString info = runTool(pdfinfo, {pdf});
    // The PDF title is checked only up to "retrieved ". Whatever follows is not checked.
    QVERIFY2(info.contains("Non-Volatile Area Data - site DEMO-SITE - panel 3 - retrieved "), qPrintable(info));
}

void TestReports::headingsRepeatOnEveryPage()
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    QVERIFY(!pdftotext.isEmpty());
    QTemporaryDir dir;
    QList<QStringList> rows;
    // Eighty rows are enough to need at least two pages, as checked below.
    for (int i = 1; i <= 80; ++i)
        rows.append({QString::number(i), "Enabled"});
    writePrintTable(dir.path(), {"Loop", "Status"}, rows);
    TPPrintForm narrow;
    TPBigPrintForm wide;
    const QString pdf = dir.filePath("loops.pdf");
    // Kind 3 (loop data) on a two-field table.
    QVERIFY(ReportPrinter(narrow, wide).writePdf({3, 8, 0, dir.path(), "S", "1"}, pdf));
    const QString info = runTool(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")), {pdf});
    // The page count comes from the "Pages:" line of pdfinfo.
    const QRegularExpressionMatch pages = QRegularExpression("Pages:\\s+(\\d+)").match(info);
    QVERIFY(pages.hasMatch());
    const int pageCount = pages.captured(1).toInt();
    QVERIFY(pageCount >= 2);
    for (int page = 1; page <= pageCount; ++page) {
        // "-f" and "-l" limit the text to one page, so each page is checked on its own.
        const QString text = runTool(pdftotext, {"-raw", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
        QVERIFY2(text.contains("LOOP") && text.contains("STATUS"), qPrintable(QStringLiteral("page %1").arg(page)));
        // The title is printed on page 1 only, while the headings repeat on every page.
        QCOMPARE(text.contains("Non-Volatile Loop Data"), page == 1);
    }
    const QString all = runTool(pdftotext, {"-raw", pdf, "-"});
    // The last row reaches the output.
    QVERIFY(all.contains("\n80 Enabled") || all.contains("80 Enabled"));
}

void TestReports::unfitTableShowsNothing_data()
{
    QTest::addColumn<bool>("tableExists");
    QTest::addColumn<int>("kind");
    QTest::newRow("no table") << false << 2;
    // Kind 3 needs a "Loop" field, which the area table does not have.
    QTest::newRow("kind changed after the retrieval") << true << 3;  // area table lacks "Loop"
    // A wide kind on the nine-field area table also does not fit.
    QTest::newRow("wide kind on a narrow table") << true << 14;
}

void TestReports::unfitTableShowsNothing()
{
    QFETCH(bool, tableExists);
    QFETCH(int, kind);
    QTemporaryDir dir;
    if (tableExists)
        writePrintTable(dir.path(), areaFields, {{"1"}});
    TPPrintForm narrow;
    TPBigPrintForm wide;
    platform::ScriptedAnswerer answers;
    // A table that is missing or does not fit makes PrintReport return false. It shows no preview
    // or message, and it leaves both print tables closed.
    QVERIFY(!ReportPrinter(narrow, wide).PrintReport({kind, 8, 0, dir.path(), "S", "1"}));
    QVERIFY(answers.forms().isEmpty());
    QVERIFY(answers.messages().isEmpty());
    QVERIFY(!narrow.PPrintTable.isOpen());
    QVERIFY(!wide.PPrintTable.isOpen());
}

void TestReports::previewSavesPdf()
{
    QTemporaryDir dir;
    writePrintTable(dir.path(), {"SYSTEMZONE", "STATE", "RESULT"}, {{"1", "ON", "Passed"}});
    TPPrintForm narrow;
    TPBigPrintForm wide;
    platform::ScriptedAnswerer answers;
    const QString pdf = dir.filePath("saved.pdf");
    // answerFile supplies the file name for the save dialog that the preview's save action asks
    // for.
    answers.answerFile(pdf);
    bool opened = false;
    // Runs when the preview is shown. It records whether the table is open at that moment,
    // triggers SavePdfAction if the preview has it, and closes the preview as rejected.
    answers.answerForm(QStringLiteral("ReportPreview"), [&](QDialog *preview) {
        opened = narrow.PPrintTable.isOpen();
        QAction *save = preview->findChild<QAction *>(QStringLiteral("SavePdfAction"));
        if (save)
            save->trigger();
        return int(QDialog::Rejected);
    });
    // Kind 17, system zones, on host 10 uses the narrow form. Closing the preview as rejected
    // still counts as a successful print.
    QVERIFY(ReportPrinter(narrow, wide).PrintReport({17, 10, 0, dir.path(), "S", "1"}));
    QVERIFY(opened);
    QVERIFY(!narrow.PPrintTable.isOpen());
    // Exactly one file name was asked for.
    QCOMPARE(answers.files().size(), 1);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // "%PDF-" is how every PDF file begins.
    QVERIFY(file.read(5) == "%PDF-");
}

void TestReports::pdfIntoDirectoryFails()
{
    QTemporaryDir dir;
    writePrintTable(dir.path(), {"Loop", "Status"}, {{"1", "Enabled"}});
    TPPrintForm narrow;
    TPBigPrintForm wide;
    QString error;
    // A directory as the output path fails, and the error names that path.
    QVERIFY(!ReportPrinter(narrow, wide).writePdf({3, 8, 0, dir.path(), "S", "1"}, dir.path(), &error));
    QVERIFY(error.contains(dir.path()));
    // A file that cannot be created also fails with a non-empty error.
    QVERIFY(!ReportPrinter(narrow, wide).writePdf({3, 8, 0, dir.path(), "S", "1"}, "/proc/velmora/x.pdf", &error));
    QVERIFY(!error.isEmpty());
}

QTEST_MAIN(TestReports)
#include "tst_reports.moc"
