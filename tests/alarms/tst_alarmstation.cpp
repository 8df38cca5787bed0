// The alarm-receiving station without its window: alarm reports written by
// hand as hex become event list rows, pass the session filters, are marked
// and acknowledged, and reach the site's history file byte for byte.

#include <AlarmStation.h>
#include <Address.h>
#include <IniFile.h>
#include <SessionFilters.h>

#include <QtTest>

#include <array>
#include <vector>

using namespace alarms;

namespace {

// The event list in memory, with a record of what the station did.
class MemoryView : public EventListView
{
public:
    MemoryView() : cells(size_t(EventRows)) {}

    std::vector<std::array<QString, EventColumns>> cells;
    int beeps = 0;
    int fronts = 0;
    bool reminder = false;
    bool ackBox = false;
    QString fileName;
    QList<int> reported;
    QList<QByteArray> lines;

    QString cell(int column, int row) const override { return cells.at(size_t(row)).at(size_t(column)); }
    void setCell(int column, int row, const QString &text) override { cells.at(size_t(row)).at(size_t(column)) = text; }
    void rowReported(int row) override { reported.append(row); }
    void rowLogged(int, const QString &, const QByteArray &line) override { lines.append(line); }
    void setFileName(const QString &text) override { fileName = text; }
    void bringToFront() override { ++fronts; }
    void beep() override { ++beeps; }
    void setReminderRunning(bool running) override { reminder = running; }
    void setAckBoxVisible(bool visible) override { ackBox = visible; }
};

// An alarm report payload: 14 unused bytes, 32 LED bytes, then the event
// record (23 bytes as hex) and its two texts.
QByteArray report(const char *recordHex, const QByteArray &text1 = "ZONE", const QByteArray &text2 = QByteArray())
{
    return QByteArray(14, '\0') + QByteArray(32, '\x01') + QByteArray::fromHex(recordHex) + char(text1.size())
        + text1 + char(text2.size()) + text2;
}

// Event 17, class c, type 5 (Output), status 1 (Active), 25/12/24 15:30:00,
// count 3, class count 1, output code 1 (TRUE), number 12, node 0x21.
QByteArray outputReport(int eventClass)
{
    const QByteArray hex = QByteArray("0011") + QByteArray::number(eventClass, 16).rightJustified(2, '0')
        + "0501" "180C19" "0F1E00" "0003" "0001" "0001000C" "000000" "21";
    return report(hex.constData());
}

// The site "SITE1" in the book with its folder and first history file.
struct Site
{
    QTemporaryDir dir;
    QString file;

    explicit Site(int action = 1, int fire = 1, int fault = 1, int cond = 1, int noOfAlarms = 0)
    {
        QDir(dir.path()).mkdir(QStringLiteral("Site1"));
        file = dir.path() + QStringLiteral("/Site1/25121530.l24");
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        SiteRecord r;
        r.SiteName = "Site1";
        r.SiteAddress = "None";
        r.CurrentFile = file.toLocal8Bit();
        r.NoOfAlarms = noOfAlarms;
        r.Mode = "15/15";
        r.Action = action;
        r.Fire = fire;
        r.Fault = fault;
        r.Cond = cond;
        r.OwnID = 7;
        WriteSiteRecord(dir.path(), "SITE1", r);
    }
    QByteArray contents() const
    {
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    SiteRecord record() const { return ReadSiteRecord(dir.path(), "SITE1"); }
};

CallContext site1()
{
    CallContext c;
    c.ModemId = "SITE1";
    c.NetworkMode = 0;
    return c;
}

QDateTime fixedClock()
{
    return QDateTime(QDate(2026, 2, 3), QTime(4, 5, 6));
}

} // namespace

class TestAlarmStation : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void reportedRowAndItsLine();
    void emptyParsStillGiveEighteenTabs();
    void classFlags_data();
    void classFlags();
    void classFourShownOnly();
    void wrapsAfterRow999();
    void newFileAfter800();
    void missingFileAndUnknownSite();
    void historyLineCells();
    void acknowledgement();
    void filtersFile_data();
    void filtersFile();
    void filterFlipsAndOtherNumbers();

private:
    QTemporaryDir m_settings;
};

void TestAlarmStation::init()
{
    qputenv("VELMORA_WINDIR", m_settings.path().toLocal8Bit());
    QFile::remove(m_settings.path() + QStringLiteral("/TVFLTRS.INI"));
}

void TestAlarmStation::reportedRowAndItsLine()
{
    Site site;
    MemoryView view;
    SessionFilters filters;
    AlarmStation station(view, filters, site.dir.path());
    station.DecodeAlarmReport(outputReport(1), site1());

    // Default filters, a Fire event: front, one beep, marked, reminder on.
    QCOMPARE(station.EventRow(), 1);
    QCOMPARE(view.fronts, 1);
    QCOMPARE(view.beeps, 1);
    QCOMPARE(station.PendingAcks(), 1);
    QVERIFY(view.reminder);
    const QByteArray expected = "1 w\tSITE1\t4/1\t25/12/24\t15:30:00\tFire\tOUTPUT STR. :TRUE\tZONE    \tOUTPUT 12"
                                "\t\t\t\t\t17\tOutput\tActive\t3\t1\t\r\n";
    QCOMPARE(site.contents(), expected);
    QCOMPARE(site.record().NoOfAlarms, 1);
    QCOMPARE(view.fileName, site.file);

    // An Action event beeps and is marked, but does not come to the front.
    station.DecodeAlarmReport(outputReport(0), site1());
    QCOMPARE(view.fronts, 1);
    QCOMPARE(view.beeps, 2);
    QCOMPARE(view.cell(0, 2), QStringLiteral("2 w"));
    QCOMPARE(station.PendingAcks(), 2);
}

void TestAlarmStation::emptyParsStillGiveEighteenTabs()
{
    Site site;
    MemoryView view;
    SessionFilters filters;
    AlarmStation station(view, filters, site.dir.path());
    // Type 9 sets no PAR text at all; empty texts.
    station.DecodeAlarmReport(report("0001" "02" "09" "00" "010203" "040506" "0000" "0000" "00000000" "000000" "01", "", ""),
                              site1());
    const QByteArray line = site.contents();
    QCOMPARE(line, QByteArray("1 w\tSITE1\t0/1\t03/02/01\t04:05:06\tFault\t\t    \t\t\t\t\t\t1\tOutput/Input\tPassive\t0\t0\t\r\n"));
    QCOMPARE(line.count('\t'), 18);
}

void TestAlarmStation::classFlags_data()
{
    QTest::addColumn<int>("eventClass");
    QTest::addColumn<QList<int>>("flags"); // Action, Fire, Fault, Cond
    QTest::addColumn<bool>("logged");
    QTest::newRow("fire, Fire 0") << 1 << QList<int>{1, 0, 1, 1} << false;
    QTest::newRow("fire, Fire 1") << 1 << QList<int>{0, 1, 0, 0} << true;
    QTest::newRow("action, Action 0") << 0 << QList<int>{0, 1, 1, 1} << false;
    QTest::newRow("fault, Fault 1") << 2 << QList<int>{0, 0, 1, 0} << true;
    QTest::newRow("condition, Cond 0") << 3 << QList<int>{1, 1, 1, 0} << false;
    QTest::newRow("condition, Cond 2 counts as off") << 3 << QList<int>{1, 1, 1, 2} << false;
}

void TestAlarmStation::classFlags()
{
    QFETCH(int, eventClass);
    QFETCH(QList<int>, flags);
    QFETCH(bool, logged);
    Site site(flags[0], flags[1], flags[2], flags[3], 5);
    MemoryView view;
    SessionFilters filters;
    AlarmStation station(view, filters, site.dir.path());
    station.DecodeAlarmReport(outputReport(eventClass), site1());
    QCOMPARE(!site.contents().isEmpty(), logged);
    QCOMPARE(site.record().NoOfAlarms, logged ? 6 : 5);
    // Shown and marked either way.
    QCOMPARE(view.cell(0, 1), QStringLiteral("1 w"));
}

void TestAlarmStation::classFourShownOnly()
{
    Site site;
    MemoryView view;
    SessionFilters filters;
    AlarmStation station(view, filters, site.dir.path());
    station.DecodeAlarmReport(outputReport(4), site1());
    QCOMPARE(view.cell(0, 1), QStringLiteral("1"));
    QCOMPARE(view.cell(5, 1), QStringLiteral("All"));
    QCOMPARE(view.beeps, 0);
    QCOMPARE(view.fronts, 0);
    QCOMPARE(station.PendingAcks(), 0);
    QVERIFY(!view.reminder);
    QVERIFY(site.contents().isEmpty());
    QCOMPARE(site.record().NoOfAlarms, 0);
}

void TestAlarmStation::wrapsAfterRow999()
{
    // No address book: rows are shown, nothing is logged.
    QTemporaryDir empty;
    MemoryView view;
    SessionFilters filters;
    AlarmStation station(view, filters, empty.path());
    for (int i = 0; i < 999; ++i)
        station.DecodeAlarmReport(outputReport(4), site1());
    QCOMPARE(station.EventRow(), 999);
    QCOMPARE(view.cell(0, 999), QStringLiteral("999"));
    station.DecodeAlarmReport(outputReport(1), site1());
    QCOMPARE(station.EventRow(), 1);
    QCOMPARE(view.cell(0, 1), QStringLiteral("1 w"));
    QVERIFY(view.cell(0, 2).isEmpty());
    QVERIFY(view.cell(17, 999).isEmpty());
    QCOMPARE(view.fileName, QString()); // no book: not logged, no file named

    // "C&lear screen": list, pending count and reminder.
    QVERIFY(view.reminder);
    station.ButtonClearEventsClick();
    QCOMPARE(station.EventRow(), 0);
    QCOMPARE(station.PendingAcks(), 0);
    QVERIFY(!view.reminder);
    QVERIFY(view.cell(0, 1).isEmpty());
}

void TestAlarmStation::newFileAfter800()
{
    Site site(1, 1, 1, 1, 799);
    MemoryView view;
    SessionFilters filters;
    AlarmStation station(view, filters, site.dir.path());
    station.setClock(fixedClock);
    station.DecodeAlarmReport(outputReport(1), site1()); // 800th line: same file
    QCOMPARE(site.record().NoOfAlarms, 800);
    QCOMPARE(site.contents().count("\r\n"), 1);

    // The 801st: a new file named from the clock, holding this line, count 0.
    station.DecodeAlarmReport(outputReport(1), site1());
    const QString newFile = site.dir.path() + QStringLiteral("/Site1/03020405.l26");
    QCOMPARE(site.record().CurrentFile, newFile.toLocal8Bit());
    QCOMPARE(site.record().NoOfAlarms, 0);
    QFile f(newFile);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().startsWith("2 w\tSITE1\t"));
    QCOMPARE(site.contents().count("\r\n"), 1);
    QCOMPARE(view.fileName, newFile);

    // The acknowledgement line counts like a report line.
    station.StringGridEventsSelectCell(2);
    station.ButtonAckEventYes();
    QCOMPARE(site.record().NoOfAlarms, 1);
}

void TestAlarmStation::missingFileAndUnknownSite()
{
    Site site;
    QFile::remove(site.file);
    MemoryView view;
    SessionFilters filters;
    AlarmStation station(view, filters, site.dir.path());
    station.DecodeAlarmReport(outputReport(1), site1());
    QCOMPARE(site.record().NoOfAlarms, 1); // counted, nothing written
    QVERIFY(!QFile::exists(site.file));

    // A record that cannot be read names the modem ID instead of the file.
    platform::IniFile book(addressBookPath(site.dir.path()));
    book.writeString("SITE1", "NoOfAlarms", "x1");
    station.DecodeAlarmReport(outputReport(1), site1());
    QCOMPARE(view.fileName, QStringLiteral("UNKNOWN SITE MODEM ID: SITE1"));
}

void TestAlarmStation::historyLineCells()
{
    // Cells cut at 255 characters; code page 1252 bytes kept; CR LF.
    QStringList cells(EventColumns);
    cells[0] = QStringLiteral("5 w");
    cells[7] = QString(300, QLatin1Char('x'));
    cells[8] = QStringLiteral("B\u00e4ckerei \u20ac");
    const QByteArray line = historyLine(cells);
    QCOMPARE(line, QByteArray("5 w\t\t\t\t\t\t\t") + QByteArray(255, 'x') + "\tB\xe4" "ckerei \x80\t\t\t\t\t\t\t\t\t\t\r\n");
}

void TestAlarmStation::acknowledgement()
{
    Site site;
    MemoryView view;
    SessionFilters filters;
    AlarmStation station(view, filters, site.dir.path());
    station.setClock(fixedClock);
    station.DecodeAlarmReport(outputReport(1), site1());
    station.DecodeAlarmReport(outputReport(2), site1());
    QCOMPARE(station.PendingAcks(), 2);

    // An unmarked row or an empty row offers nothing.
    station.StringGridEventsSelectCell(3);
    QVERIFY(!view.ackBox);

    // "&No" only hides the box; the reminder goes on.
    station.StringGridEventsSelectCell(1);
    QVERIFY(view.ackBox);
    station.ButtonAckEventNo();
    QVERIFY(!view.ackBox);
    QVERIFY(view.reminder);

    station.StringGridEventsSelectCell(1);
    station.ButtonAckEventYes();
    QCOMPARE(view.cell(0, 1), QStringLiteral("1 wa"));
    QCOMPARE(view.cell(3, 1), QStringLiteral("03/02/26"));
    QCOMPARE(view.cell(4, 1), QStringLiteral("04:05:06"));
    QCOMPARE(station.PendingAcks(), 1);
    QVERIFY(view.reminder);
    QVERIFY(!view.ackBox);

    // A row marked " wa" offers nothing.
    station.StringGridEventsSelectCell(1);
    QVERIFY(!view.ackBox);

    // The last one stops the reminder.
    station.StringGridEventsSelectCell(2);
    station.ButtonAckEventYes();
    QCOMPARE(station.PendingAcks(), 0);
    QVERIFY(!view.reminder);

    const QList<QByteArray> lines = site.contents().split('\n');
    QCOMPARE(lines.size(), 5); // four lines and the empty rest
    QCOMPARE(lines[2], QByteArray("1 wa\tSITE1\t4/1\t03/02/26\t04:05:06\tFire\tOUTPUT STR. :TRUE\tZONE    \tOUTPUT 12"
                                  "\t\t\t\t\t17\tOutput\tActive\t3\t1\t\r"));
    QVERIFY(lines[3].startsWith("2 wa\tSITE1\t4/1\t03/02/26\t04:05:06\tFault\t"));
    QCOMPARE(site.record().NoOfAlarms, 4);
}

void TestAlarmStation::filtersFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<QList<bool>>("on");
    QTest::newRow("no file: defaults") << QByteArray() << QList<int>{4, 4, 4, 4, 5, 4, 4, 5, 4, 4, 4, 4}
                                       << QList<bool>{1, 1, 1, 1, 0, 1, 1, 0, 1, 1, 1, 1};
    QTest::newRow("keys read, others default")
        << QByteArray("[Filters]\r\nBeepFi=5\r\nfrontac=4\r\nAckCo=5\r\n")
        << QList<int>{4, 5, 4, 4, 4, 4, 4, 5, 4, 4, 4, 5} << QList<bool>{1, 0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 0};
    QTest::newRow("a number other than 4 or 5 is off")
        << QByteArray("[Filters]\r\nBeepAc=7\r\nAckFa=0\r\n")
        << QList<int>{7, 4, 4, 4, 5, 4, 4, 5, 4, 4, 0, 4} << QList<bool>{0, 1, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1};
}

void TestAlarmStation::filtersFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<int>, states);
    QFETCH(QList<bool>, on);
    if (!file.isEmpty()) {
        QFile f(m_settings.path() + QStringLiteral("/TVFLTRS.INI"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
    }
    SessionFilters filters;
    filters.LoadSessionFilters();
    for (int i = 0; i < 12; ++i) {
        QCOMPARE(filters.state(i), states[i]);
        QCOMPARE(filters.on(FilterKind(i / 4), i % 4), on[i]);
        QCOMPARE(QByteArray(SessionFilters::captionSource(states[i])), states[i] == 5 ? QByteArray("&No") : QByteArray("&Yes"));
    }
}

void TestAlarmStation::filterFlipsAndOtherNumbers()
{
    // A flip takes effect for the next event; without saving, a new load
    // (the next start) has the file's state again.
    Site site;
    MemoryView view;
    SessionFilters filters;
    filters.LoadSessionFilters();
    AlarmStation station(view, filters, site.dir.path());
    filters.flip(1); // BeepFi: yes -> no
    station.DecodeAlarmReport(outputReport(1), site1());
    QCOMPARE(view.beeps, 0);
    SessionFilters restarted;
    restarted.LoadSessionFilters();
    QVERIFY(restarted.on(FilterKind::Beep, 1));

    // A button of another number turns to no, then to yes.
    filters.setState(0, 7);
    filters.flip(0);
    QCOMPARE(filters.state(0), 5);
    filters.flip(0);
    QCOMPARE(filters.state(0), 4);

    // OK writes all twelve, 4 or 5 as they stand.
    filters.SaveSessionFilters();
    QFile f(m_settings.path() + QStringLiteral("/TVFLTRS.INI"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("[Filters]\r\nBeepAc=4\r\nBeepFi=5\r\nBeepFa=4\r\nBeepCo=4\r\nFrontAc=5\r\nFrontFi=4\r\n"
                                     "FrontFa=4\r\nFrontCo=5\r\nAckAc=4\r\nAckFi=4\r\nAckFa=4\r\nAckCo=4\r\n"));
}

QTEST_GUILESS_MAIN(TestAlarmStation)
#include "tst_alarmstation.moc"
