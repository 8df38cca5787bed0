// History files: how a line splits into fields, which lines the filters
// keep, the History Log page's open / execute / save, and velmora history,
// all against history lines and expected files written by hand.

#include "HistoryLog.h"
#include "HistoryLogModel.h"
#include "HistoryLogPage.h"

#include "DialogSeam.h"

#include <QBuffer>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace alarms;

namespace {

// Four logged rows: a fire report of panel 3/0 and its acknowledgement
// line, a fault of panel 1/0, a sensor soak action of panel 3/0.
const QByteArray fireReport =
    "12 w\tSITE1\t3/0\t25/12/24\t15:30:00\tFire\tLoop 1 Sensor 5\tSmoke hall    Floor 2\t\t\t\t\t\t12\tSensor\tOn\t7\t3\t\r\n";
const QByteArray fireAck =
    "12 wa 25/12/24 15:31:10\tSITE1\t3/0\t25/12/24\t15:30:00\tFire\tLoop 1 Sensor 5\tSmoke hall    Floor 2\t\t\t\t\t\t12\tSensor\tOn\t7\t3\t\r\n";
const QByteArray fault =
    "13\tSITE1\t1/0\t25/12/24\t15:32:00\tFault\tLoop 2\tOpen loop    \t\t\t\t\t\t13\tLoop\tOn\t8\t1\t\r\n";
const QByteArray soak =
    "14\tSITE1\t3/0\t25/12/24\t15:40:00\tAction\tLoop 1 Sensor 9\tSoak    \t\t\t\t\t\t14\tSensor Soak\tOn\t9\t2\t\r\n";
const QByteArray historyFile = fireReport + fireAck + fault + soak;

// The saved title row: columns 1 to 17, each followed by a TAB.
const QByteArray savedTitles =
    "MODEM ID\tPANEL\tDATE\tTIME\tCLASS\tPAR1\tTEXT\tPAR2\tPAR3\tPAR4\tPAR5\tPAR6\tNO.\tTYPE\tSTATUS\tCOUNT\tCLASS COUNT\t\r\n";

// A saved row is the line without its column 0.
QByteArray saved(const QByteArray &line)
{
    // Drops column 0 and the TAB after it. For fireReport, "12 w\t" goes and the rest keeps 17 of
    // its 18 TABs, which is the count the saved-view check expects. A line with no TAB gives
    // indexOf -1, so mid(0) returns the whole line.
    return line.mid(line.indexOf('\t') + 1);
}

// Returns the full path when the file opens and every byte is written, or an empty string
// otherwise. A short write counts as a failure. Callers do not check the result.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile f(dir.filePath(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QString();
    return f.fileName();
}

// An unreadable or missing file reads as empty, so comparing it with an expected file fails
// instead of stopping the test.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs scanHistory over an in-memory copy and collects each line the callback is given. It also
// checks that the reported offset and length cut exactly that line out of the input. On a mismatch
// it inserts "offset mismatch" before the line, which both raises the list size and is searched
// for by lineAcrossReadBlocks.
QList<QByteArray> scanLines(const QByteArray &bytes, const HistoryFilter &filter = {})
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QList<QByteArray> lines;
    scanHistory(buffer, filter, [&](const HistoryLineRef &ref, QByteArrayView line) {
        if (bytes.mid(ref.offset, ref.length) != line.toByteArray())
            lines.append("offset mismatch");
        lines.append(line.toByteArray());
    });
    return lines;
}

} // namespace

class TestHistoryLog : public QObject
{
    Q_OBJECT

private slots:
    // Each *_data slot supplies the rows for the slot of the same name without the suffix.
    void splitRules_data();
    void splitRules();
    void lineEnds();
    void lineAcrossReadBlocks();
    void filters_data();
    void filters();
    void pageOpenExecuteSave();
    void pageWithoutFile();
    void pageSensorSoakItemMatches();
    void commandLine_data();
    void commandLine();
    void commandLineErrors();
};

void TestHistoryLog::splitRules_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("fields"); // the fields that are not empty, as "index=text"

    // "a\tb\t\td\t": field 2 is empty and the trailing TAB opens nothing non-empty, so only 0, 1
    // and 3 are listed.
    QTest::newRow("fields by TAB") << QByteArray("a\tb\t\td\t") << QStringList{"0=a", "1=b", "3=d"};
    // A CR is dropped wherever it stands, even inside a field, so "a\rb" becomes "ab".
    QTest::newRow("CR skipped anywhere") << QByteArray("a\rb\tc\r") << QStringList{"0=ab", "1=c"};
    // A field keeps at most 255 bytes. Of 300 x's, 255 remain, and the TAB after them still starts
    // field 1.
    QTest::newRow("255 characters a field")
        << (QByteArray(300, 'x') + "\tz") << QStringList{"0=" + QString(255, 'x'), "1=z"};
    // Builds "0\t1\t...19\t", twenty fields. Only 0 to 17 may come back.
    QByteArray many;
    for (int i = 0; i < 20; ++i)
        many += QByteArray::number(i) + '\t';
    QStringList first18;
    for (int i = 0; i < 18; ++i)
        first18 << QStringLiteral("%1=%1").arg(i);
    QTest::newRow("more than 18 fields keep the first 18") << many << first18;
    QTest::newRow("no TAB at all") << QByteArray("only one field") << QStringList{"0=only one field"};
    // CRs do not count toward the 255. The 254 y's plus the first y after the two CRs reach 255,
    // so the last y is dropped.
    QTest::newRow("CR in a long field") << (QByteArray("a\t") + QByteArray(254, 'y') + "\r\r" + "yy")
                                        << QStringList{"0=a", "1=" + QString(255, 'y')};
    // Bytes above 0x7F are kept as they are. Latin-1 turns each byte into one character for the
    // comparison.
    QTest::newRow("8-bit text kept") << QByteArray("\xe9t\xe9\t\xa3") << QStringList{QString::fromLatin1("0=\xe9t\xe9"), QString::fromLatin1("1=\xa3")};
}

void TestHistoryLog::splitRules()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, fields);
    // Non-empty fields are collected as "index=text" in column order, so the expected list must be
    // in ascending index order too.
    const HistoryFields split = splitHistoryLine(line);
    QStringList got;
    for (int i = 0; i < HistoryColumns; ++i)
        if (!split[i].isEmpty())
            got << QStringLiteral("%1=").arg(i) + QString::fromLatin1(split[i]);
    QCOMPARE(got, fields);
    // The save's fast path writes what the split gives.
    QByteArray fromFields, fromLine;
    // appendSavedLine works on the raw line, and it must give the same bytes as appendSavedRow on
    // the split fields. That holds it to the same CR, 255-byte and 18-field rules.
    appendSavedRow(fromFields, split);
    appendSavedLine(fromLine, line);
    QCOMPARE(fromLine, fromFields);
}

void TestHistoryLog::lineEnds()
{
    // CR LF and bare LF give the same rows; a last line without LF is not read.
    QByteArray bare = historyFile;
    bare.replace("\r\n", "\n");
    // The trailing "15\tSITE1\t3/0" has no LF, so it must not come back: four lines, not five.
    const QList<QByteArray> crlf = scanLines(historyFile + "15\tSITE1\t3/0");
    const QList<QByteArray> lf = scanLines(bare + "15\tSITE1\t3/0");
    QCOMPARE(crlf.size(), 4);
    QCOMPARE(lf.size(), 4);
    // Compared through the split, because the CR LF lines still end in CR when they reach the
    // callback, while the LF lines do not.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(splitHistoryLine(crlf.at(i)), splitHistoryLine(lf.at(i)));
    // Index 2 is the fault line. The four trailing spaces of its column 7 survive the split.
    QCOMPARE(splitHistoryLine(crlf.at(2))[7], QByteArray("Open loop    "));
}

void TestHistoryLog::lineAcrossReadBlocks()
{
    // More than a read block (1 MiB) of lines: every line whole, once.
    QByteArray big;
    int lines = 0;
    // Stops once at least (3 << 20) / 2 = 1572864 bytes are built, about 120 bytes a line, so some
    // line must cross the 1 MiB block edge.
    while (big.size() < (3 << 20) / 2) {
        big += QByteArray::number(++lines) + "\tSITE1\t3/0\t" + QByteArray(100, 'p') + "\tFire\t\r\n";
    }
    // Three empty members filter nothing, the same as the default filter.
    const QList<QByteArray> got = scanLines(big, HistoryFilter{{}, {}, {}});
    QCOMPARE(got.size(), lines);
    // Samples every 997th line. Column 0 of line i must read i + 1, showing that order is kept and
    // nothing was lost or repeated before it.
    for (int i = 0; i < lines; i += 997)
        QCOMPARE(splitHistoryLine(got.at(i))[0], QByteArray::number(i + 1));
    QVERIFY(!got.contains("offset mismatch"));
}

void TestHistoryLog::filters_data()
{
    QTest::addColumn<QByteArray>("panel");
    QTest::addColumn<QByteArray>("eventClass");
    QTest::addColumn<QByteArray>("eventType");
    // Matching is on the whole field and case-sensitive: panel, class and type each compare to one
    // column. An empty value does not filter, and every value given must match.
    QTest::addColumn<QList<int>>("rows"); // indexes of fireReport, fireAck, fault, soak

    QTest::newRow("no filter") << QByteArray() << QByteArray() << QByteArray() << QList<int>{0, 1, 2, 3};
    QTest::newRow("Fire: report and acknowledgement") << QByteArray() << QByteArray("Fire") << QByteArray()
                                                      << QList<int>{0, 1};
    QTest::newRow("panel 3/0") << QByteArray("3/0") << QByteArray() << QByteArray() << QList<int>{0, 1, 3};
    // Fault's type is "Loop" and soak's is "Sensor Soak", so only the two lines whose type is
    // exactly "Sensor" pass.
    QTest::newRow("type Sensor is not Sensor Soak") << QByteArray() << QByteArray() << QByteArray("Sensor")
                                                    << QList<int>{0, 1};
    QTest::newRow("all three") << QByteArray("3/0") << QByteArray("Action") << QByteArray("Sensor Soak")
                               << QList<int>{3};
    // "fire" does not match "Fire".
    QTest::newRow("case counts") << QByteArray() << QByteArray("fire") << QByteArray() << QList<int>{};
    QTest::newRow("panel 1/0 fault") << QByteArray("1/0") << QByteArray("Fault") << QByteArray("Loop")
                                     << QList<int>{2};
}

void TestHistoryLog::filters()
{
    QFETCH(QByteArray, panel);
    QFETCH(QByteArray, eventClass);
    QFETCH(QByteArray, eventType);
    QFETCH(QList<int>, rows);
    const QList<QByteArray> all = {fireReport, fireAck, fault, soak};
    QList<QByteArray> expected;
    for (int r : rows)
        expected << all.at(r).chopped(1); // without LF; the CR stays in the line
    QCOMPARE(scanLines(historyFile, HistoryFilter{panel, eventClass, eventType}), expected);
}

void TestHistoryLog::pageOpenExecuteSave()
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, "12251530.l24", historyFile);
    HistoryLogPage page(dir.path());
    platform::ScriptedAnswerer answers;

    answers.answerFile(dir.filePath("missing.l24"));
    page.OpenHistoryFile();
    // Compared exactly, spelling included, with the text the page writes for a path that does not
    // exist.
    QCOMPARE(page.Edit1->text(), QStringLiteral("File does not extist"));

    answers.answerFile(path);
    page.OpenHistoryFile();
    // The opened file shows as the native-separator path, "   ...   ", then its size in bytes.
    QCOMPARE(page.Edit1->text(), QDir::toNativeSeparators(path) + "   ...   " + QString::number(historyFile.size()) + " Bytes");
    QCOMPARE(answers.files().last().filter, QStringLiteral("log files (*.l*);;text files (*.txt);;spreadsheets (*.xls);;All (*.*)"));

    // Class "Fire": the report and its acknowledgement line. Executing twice
    // shows the same rows.
    page.ComboBoxHLEventClass->setCurrentIndex(2);
    QCOMPARE(page.ComboBoxHLEventClass->currentText(), QStringLiteral("Fire"));
    // A second run must replace the rows, not add to them, so the count stays 2.
    for (int run = 0; run < 2; ++run) {
        QSignalSpy finished(&page, &HistoryLogPage::queryFinished);
        page.ExecuteHistoryQuery();
        // queryFinished may already have fired before ExecuteHistoryQuery returns, so the count is
        // checked before waiting up to 10 s.
        QVERIFY(finished.count() == 1 || finished.wait(10000));
        QCOMPARE(page.EditHLNoOfEvents->text(), QStringLiteral("2"));
        QCOMPARE(page.model().rowCount(), 2);
        // Row 1 is the acknowledgement line, and column 0 shows its whole text, date and time
        // included.
        QCOMPARE(page.model().index(1, 0).data().toString(), QStringLiteral("12 wa 25/12/24 15:31:10"));
        QCOMPARE(page.model().index(0, 7).data().toString(), QStringLiteral("Smoke hall    Floor 2"));
    }

    // All: four rows, saved as five lines of 17 TABs.
    page.ResetFilters();
    QSignalSpy finished(&page, &HistoryLogPage::queryFinished);
    page.ExecuteHistoryQuery();
    QVERIFY(finished.count() == 1 || finished.wait(10000));
    QCOMPARE(page.EditHLNoOfEvents->text(), QStringLiteral("4"));
    const QString out = dir.filePath("view.txt");
    // Clears any earlier file so the bytes read back are this save's.
    QFile::remove(out);
    answers.answerFile(out);
    page.SaveHistoryRows();
    QCOMPARE(answers.files().last().defaultSuffix, QStringLiteral("txt"));
    const QByteArray savedView = readFile(out);
    // The saved file holds the title row, then each row without column 0, in file order and ending
    // in CR LF.
    QCOMPARE(savedView, savedTitles + saved(fireReport) + saved(fireAck) + saved(fault) + saved(soak));
    // Title and rows alike must have exactly 17 TABs.
    for (const QByteArray &line : savedView.split('\n'))
        if (!line.isEmpty())
            QCOMPARE(line.count('\t'), 17);

    // A save into a folder is refused with a message, not reported as done.
    QVERIFY(!page.saveRows(dir.path()));
    QCOMPARE(answers.messages().size(), 1);
    QCOMPARE(answers.messages().first().type, platform::MessageType::Error);
}

void TestHistoryLog::pageWithoutFile()
{
    QTemporaryDir dir;
    HistoryLogPage page(dir.path());
    platform::ScriptedAnswerer answers;
    // With no file opened, execute only shows the message: the count stays empty and the model has
    // no rows.
    page.ExecuteHistoryQuery();
    QCOMPARE(page.Edit1->text(), QStringLiteral("No Existing file is opened"));
    QVERIFY(page.EditHLNoOfEvents->text().isEmpty());
    QCOMPARE(page.model().rowCount(), 0);
    // Saving now writes the title row only.
    const QString out = dir.filePath("empty.txt");
    // Saving with no rows still succeeds and writes the title row alone.
    QVERIFY(page.saveRows(out));
    QCOMPARE(readFile(out), savedTitles);
}

void TestHistoryLog::pageSensorSoakItemMatches()
{
    // The list item "SensorSoak" stands for the lines' type text "Sensor Soak".
    QTemporaryDir dir;
    HistoryLogPage page(dir.path());
    // Sets the file directly, so no open dialog is involved.
    page.HistoryFileName = writeFile(dir, "h.l24", historyFile);
    // The list shows "SensorSoak", but the filter carries "Sensor Soak", so only the soak line
    // counts.
    page.ComboBoxHLEventType->setCurrentIndex(1);
    QCOMPARE(page.ComboBoxHLEventType->currentText(), QStringLiteral("SensorSoak"));
    QCOMPARE(page.currentFilter().eventType, QByteArray("Sensor Soak"));
    QSignalSpy finished(&page, &HistoryLogPage::queryFinished);
    page.ExecuteHistoryQuery();
    QVERIFY(finished.count() == 1 || finished.wait(10000));
    QCOMPARE(page.EditHLNoOfEvents->text(), QStringLiteral("1"));
    // A typed text filters as typed; "ALL" typed does not filter.
    page.ComboBoxHLnodeid->setEditText(QStringLiteral("3/0"));
    QCOMPARE(page.currentFilter().panel, QByteArray("3/0"));
    page.ComboBoxHLnodeid->setEditText(QStringLiteral("ALL"));
    QVERIFY(page.currentFilter().panel.isEmpty());
}

void TestHistoryLog::commandLine_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("expected");
    // The options mirror the page: "--type SensorSoak" matches "Sensor Soak" and "--class ALL"
    // does not filter. When nothing matches, the title row is still written.
    QTest::newRow("all") << QStringList{} << savedTitles + saved(fireReport) + saved(fireAck) + saved(fault) + saved(soak);
    QTest::newRow("--class Fire") << QStringList{"--class", "Fire"} << savedTitles + saved(fireReport) + saved(fireAck);
    QTest::newRow("--panel 3/0 --type SensorSoak") << QStringList{"--panel", "3/0", "--type", "SensorSoak"}
                                                   << savedTitles + saved(soak);
    QTest::newRow("--class ALL --panel 1/0") << QStringList{"--class", "ALL", "--panel", "1/0"}
                                             << savedTitles + saved(fault);
    QTest::newRow("nothing matches") << QStringList{"--class", "Condition"} << savedTitles;
}

void TestHistoryLog::commandLine()
{
    QFETCH(QStringList, options);
    QFETCH(QByteArray, expected);
    // The VELMORA environment variable gives the tool's path. Without an existing file there, the
    // rows are skipped, not failed.
    const QString velmora = qEnvironmentVariable("VELMORA");
    if (velmora.isEmpty() || !QFileInfo::exists(velmora))
        QSKIP("velmora not built");
    QTemporaryDir dir;
    // The unfinished last line has no LF, and none of the expected outputs contains it.
    const QString in = writeFile(dir, "12251530.l24", historyFile + "15\tSITE1\t3/0\tunfinished");
    const QString out = dir.filePath("out.txt");
    QProcess p;
    p.start(velmora, QStringList{"history", in, "--out", out} + options);
    QVERIFY(p.waitForFinished(30000));
    // A run counts as good only with exit code 0 and nothing on stderr.
    QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
    QVERIFY(p.readAllStandardError().isEmpty());
    QCOMPARE(readFile(out), expected);
}

void TestHistoryLog::commandLineErrors()
{
    const QString velmora = qEnvironmentVariable("VELMORA");
    if (velmora.isEmpty() || !QFileInfo::exists(velmora))
        QSKIP("velmora not built");
    QTemporaryDir dir;
    const QString in = writeFile(dir, "h.l24", historyFile);
    struct Case
    {
        QStringList arguments;
        int exitCode;
        QByteArray message;
    };
    // Exit 1 is for file problems: input missing or a folder, output a folder. Exit 2 is for usage
    // errors: no --out, a repeated option, no input file, an unknown option.
    const QList<Case> cases = {
        {{"history", dir.filePath("none.l24"), "--out", dir.filePath("o.txt")}, 1, "No Existing file is opened"},
        {{"history", dir.path(), "--out", dir.filePath("o.txt")}, 1, "No Existing file is opened"},
        {{"history", in, "--out", dir.path()}, 1, "is a directory"},
        {{"history", in}, 2, "--out is required"},
        {{"history", in, "--class", "Fire", "--class", "Fault", "--out", dir.filePath("o.txt")}, 2, "more than once"},
        {{"history", "--out", dir.filePath("o.txt")}, 2, "one history file"},
        {{"history", in, "--colour", "red", "--out", dir.filePath("o.txt")}, 2, "colour"},
    };
    for (const Case &c : cases) {
        QProcess p;
        p.start(velmora, c.arguments);
        QVERIFY(p.waitForFinished(30000));
        const QByteArray err = p.readAllStandardError();
        QVERIFY2(p.exitCode() == c.exitCode, qPrintable(c.arguments.join(' ') + ": " + err));
        // Every message must start with "velmora history: " and contain the case's text.
        QVERIFY2(err.startsWith("velmora history: ") && err.contains(c.message), err.constData());
    }
    // No failing case may leave the output file behind.
    QVERIFY(!QFileInfo::exists(dir.filePath("o.txt")));
}

QTEST_MAIN(TestHistoryLog)
#include "tst_historylog.moc"
