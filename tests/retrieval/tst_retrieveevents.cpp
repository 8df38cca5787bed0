// velmora retrieve of the event buffer, LON devices, pagers and system zones
// end to end: the program against the panel simulator on a pseudo-terminal.
// The saved rows are worked out here from the plain values of the demo
// scenario (what the panel keeps), not from the simulator's encoding; panels
// whose host is too old for a kind get the refusal and no file.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

namespace {

// The simulator plays this file, and demoPanel reads the same file, so the expected rows follow
// whatever the scenario holds.
QString demoScenario()
{
    return qEnvironmentVariable("VELMORA_SOURCE_DIR") + QStringLiteral("/tools/panelsim/scenarios/demo.json");
}

// A site "DEMO-SITE-01" with panels 1 to 3 in a program folder, and the
// simulator playing a scenario on the line that every port names.
struct Site
{
    // The working directory of velmora, holding the address book, the Demo panel database and
    // out.txt.
    QTemporaryDir program;
    // Passed as VELMORA_WINDIR. It holds KXPORTS.INI, the simulator's link and, for m_old, the
    // scenario the test writes.
    QTemporaryDir settings;
    QProcess sim;
    QString link;

    // The scenario argument lets m_old play a file written by the test. Returns false if a
    // settings file or the database cannot be opened, if the simulator fails to start, or if its
    // link has not appeared within ten seconds.
    bool start(const QString &scenario)
    {
        link = settings.filePath(QStringLiteral("panel-link"));
        QFile ini(settings.filePath(QStringLiteral("KXPORTS.INI")));
        if (!ini.open(QIODevice::WriteOnly))
            return false;
        QByteArray text = "[Ports]\r\n";
        // Ports 1 to 4 all name the link, with CR LF line endings.
        for (int port = 1; port <= 4; ++port)
            text += QByteArray::number(port) + "=" + QFile::encodeName(link) + "\r\n";
        ini.write(text);
        ini.close();

        QFile book(program.filePath(QStringLiteral("address.ini")));
        if (!book.open(QIODevice::WriteOnly))
            return false;
        book.write("[DEMO-SITE-01]\r\nSiteName=Demo\r\nSiteAddress=Harbour\r\nSiteTelephone=\r\nMode=15/15\r\nOwnID=7\r\n");
        book.close();
        QDir(program.path()).mkdir(QStringLiteral("Demo"));
        {
            // The inner block ends the use of db and the query before removeDatabase, which Qt
            // otherwise warns about.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("panels"));
            db.setDatabaseName(program.filePath(QStringLiteral("Demo/config.db")));
            if (!db.open())
                return false;
            QSqlQuery q(db);
            q.exec(QStringLiteral("CREATE TABLE config (\"Panel Address\" TEXT NOT NULL, \"Panel Location\" TEXT, "
                                  "PRIMARY KEY(\"Panel Address\"))"));
            q.exec(QStringLiteral("INSERT INTO config VALUES ('1', 'Office'), ('2', 'Research'), ('3', 'Gate')"));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("panels"));

        // The simulator's standard error is forwarded to the test's own.
        sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        sim.start(qEnvironmentVariable("PANELSIM"), {QStringLiteral("--scenario"), scenario, QStringLiteral("--pty"), link});
        if (!sim.waitForStarted())
            return false;
        // Polls every 20 ms for at most ten seconds, then checks once more after the loop.
        QDeadlineTimer deadline(10000);
        while (!QFileInfo::exists(link) && !deadline.hasExpired())
            QThread::msleep(20); // the simulator makes its link as it starts; no signal tells
        return QFileInfo::exists(link);
    }

    // terminate and wait at most five seconds; the QProcess destructor kills a simulator that is
    // still running.
    ~Site()
    {
        sim.terminate();
        sim.waitForFinished(5000);
    }

    // exitCode stays -1 and err and file stay empty when velmora timed out.
    struct Run
    {
        int exitCode = -1;
        QByteArray err;
        QByteArray file;
    };

    // Always passes --access-code 1234 before the caller's options, which is the access code both
    // scenarios are played with. Waits up to 120 s and kills velmora on timeout.
    Run retrieve(const QStringList &options)
    {
        QProcess velmora;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VELMORA_WINDIR"), settings.path());
        velmora.setProcessEnvironment(env);
        velmora.setWorkingDirectory(program.path());
        const QString out = program.filePath(QStringLiteral("out.txt"));
        // A stale out.txt is removed so a run that writes nothing leaves file empty.
        QFile::remove(out);
        velmora.start(qEnvironmentVariable("VELMORA"),
                      QStringList{QStringLiteral("retrieve"), QStringLiteral("--site"), QStringLiteral("DEMO-SITE-01"),
                                  QStringLiteral("--out"), out, QStringLiteral("--access-code"),
                                  QStringLiteral("1234")}
                          + options);
        Run run;
        if (!velmora.waitForFinished(120000)) {
            velmora.kill();
            return run;
        }
        run.exitCode = velmora.exitCode();
        run.err = velmora.readAllStandardError();
        QFile f(out);
        if (f.open(QIODevice::ReadOnly))
            run.file = f.readAll();
        return run;
    }
};

// The file's lines without their CR LF; each row split at its TABs (the
// empty text after the last TAB dropped).
QList<QStringList> rows(const QByteArray &file)
{
    QList<QStringList> out;
    // The line is taken by value, so chop changes only this copy.
    for (QByteArray line : file.split('\n')) {
        if (line.isEmpty())
            continue;
        if (line.endsWith('\r'))
            line.chop(1);
        QStringList cells = QString::fromLatin1(line).split(QLatin1Char('\t'));
        // Only one trailing empty cell is dropped. For example, "1\tEN\t\r" gives {"1", "EN"}, and
        // "5\t\t\r" gives {"5", ""}.
        if (!cells.isEmpty() && cells.last().isEmpty())
            cells.removeLast();
        out.append(cells);
    }
    return out;
}

// Returns the "panel" object of the node whose "node" value equals the argument. An empty object
// comes back when the scenario cannot be opened or no node matches, and then every value read from
// it is empty or zero.
QJsonObject demoPanel(int node)
{
    QFile f(demoScenario());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    for (const QJsonValue &n : QJsonDocument::fromJson(f.readAll()).object().value("nodes").toArray()) {
        if (n.toObject().value("node").toInt() == node)
            return n.toObject().value("panel").toObject();
    }
    return {};
}

// Pads to two digits with zeros; for example, 7 gives "07".
QString two(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

// Missing keys read as 0, so number gives "0".
QString number(const QJsonObject &o, const char *key)
{
    return QString::number(o.value(key).toInt());
}

} // namespace

// m_demo plays the demo scenario. m_old plays a scenario written in initTestCase whose panels have
// older hosts.
class TestRetrieveEvents : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void eventBuffer();
    void lonDevices();
    void pagers_data();
    void pagers();
    void systemZones_data();
    void systemZones();
    void hostGates_data();
    void hostGates();

private:
    // Plays the demo scenario; every slot except hostGates reads from it.
    std::unique_ptr<Site> m_demo;
    // Plays old.json; only hostGates uses it.
    std::unique_ptr<Site> m_old;
};

void TestRetrieveEvents::initTestCase()
{
    // QSKIP here skips every slot, and the two Sites stay null.
    if (qEnvironmentVariableIsEmpty("VELMORA") || !QFileInfo::exists(qEnvironmentVariable("VELMORA")))
        QSKIP("velmora not built");
    m_demo = std::make_unique<Site>();
    QVERIFY(m_demo->start(demoScenario()));

    // Old hosts: panel 1 on 5.20, panel 2 on 7.40, panel 3 on 8.20 (pagers
    // in the layout without lengths).
    m_old = std::make_unique<Site>();
    // The scenario sets access code 1234, which matches retrieve, and a modem id equal to the site
    // name.
    const QString old = m_old->settings.filePath(QStringLiteral("old.json"));
    QFile f(old);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Only panel 3 lists a pager, pager 2, whose address contains a blank and whose group contains
    // a dash.
    f.write(R"({"access_code": 1234, "modem_id": "DEMO-SITE-01", "nodes": [
        {"node": 1, "panel": {"host_version": "5.20"}},
        {"node": 2, "panel": {"host_version": "7.40"}},
        {"node": 3, "panel": {"host_version": "8.20", "pagers": [
            {"pager": 2, "address": "12 3456", "beep_code": 5, "call_type": 1, "transmissions": 2,
             "display_chars": 20, "message_type": 1, "group": "7-7"}]}}]})");
    f.close();
    QVERIFY(m_old->start(old));
}

void TestRetrieveEvents::eventBuffer()
{
    // Panel 3 keeps 60 events in slots 1 to 60; the newest comes first and
    // the counts run down from 60.
    const QJsonArray events = demoPanel(3).value("event_buffer").toObject().value("events").toArray();
    // With 60 events the file must have 62 rows: the two headers plus one row per event.
    QCOMPARE(events.size(), 60);
    const Site::Run run = m_demo->retrieve({"--panel", "3", "--kind", "13"});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QList<QStringList> got = rows(run.file);
    QCOMPARE(got.size(), 2 + events.size());
    QCOMPARE(got.at(0), QStringList{"projectDEMO-SITE-01PANEL3  Repeater255"});
    QCOMPARE(got.at(1), (QStringList{"COUNT", "PANEL", "DATE", "TIME", "PAR1", "TEXT", "CLASS", "PAR2", "PAR3", "PAR4",
                                     "PAR5", "PAR6", "EVENT", "TYPE", "STATUS", "CLASS COUNT"}));

    // Class and status are indexes into these lists, and the scenario's type keys map to the names
    // shown in the TYPE column.
    static const QStringList classes{"Action", "Fire", "Fault", "Condition"};
    static const QStringList statuses{"Passive", "Active", "Accepted", "Logged", "Act+Acc", "Act+Acc+Log"};
    static const QMap<QString, QString> types{{"sensor_soak", "Sensor Soak"}, {"area", "Area"},
                                              {"zone", "Zone"},               {"sensor", "Sensor"},
                                              {"general", "General"},         {"output", "Output"},
                                              {"input", "Input"},             {"action", "Action"},
                                              {"loop", "Loop"},               {"output_input", "Output/Input"}};
    // classCounts[k] is how many events of event k's class occur up to and including k, counted
    // from slot 1. For example, classes 1, 2, 1 give 1, 1, 2.
    QMap<int, int> perClass;
    QList<int> classCounts;
    for (const QJsonValue &v : events)
        classCounts.append(++perClass[v.toObject().value("class").toInt()]);

    for (int i = 0; i < events.size(); ++i) {
        // Row i shows slot index. For row 0 that is slot 59, whose COUNT and EVENT cells read 60.
        const int index = int(events.size()) - 1 - i; // newest first
        const QJsonObject e = events.at(index).toObject();
        const QStringList &row = got.at(2 + i);
        const QString tag = QStringLiteral("row %1: %2").arg(i + 1).arg(row.join(QLatin1Char('|')));
        QVERIFY2(row.size() == 16, qPrintable(tag));
        const QString at = e.value("at").toString(); // YYYY-MM-DD hh:mm:ss
        // In the panel cell, 0 and panel 3 are joined by a slash.
        QCOMPARE(row.at(0), QString::number(index + 1));
        QCOMPARE(row.at(1), QStringLiteral("0/3"));
        // The date becomes day/month/two-digit year, taken from positions 8, 5 and 2 of at; the
        // time keeps hh:mm:ss from position 11.
        QCOMPARE(row.at(2), at.mid(8, 2) + "/" + at.mid(5, 2) + "/" + at.mid(2, 2));
        QCOMPARE(row.at(3), at.mid(11, 8));
        // text and text2 are joined by four spaces.
        QCOMPARE(row.at(5), e.value("text").toString() + "    " + e.value("text2").toString());
        QCOMPARE(row.at(6), classes.at(e.value("class").toInt()));
        QCOMPARE(row.at(12), QString::number(index + 1));
        const QString type = e.value("type").toString();
        QCOMPARE(row.at(13), types.value(type));
        QCOMPARE(row.at(14), statuses.at(e.value("status").toInt()));
        QCOMPARE(row.at(15), QString::number(classCounts.at(index)));
        const QStringList flags = e.value("flags").toVariant().toStringList();
        if (type == "sensor" || type == "sensor_soak") {
            // The PAR1 prefix is "FIRE " for a fire flag, otherwise "Communication FAULT " for a
            // fault flag. Otherwise it is empty, which any cell starts with.
            QVERIFY2(row.at(4).startsWith(flags.contains("fire") ? "FIRE " : flags.contains("fault") ? "Communication FAULT " : ""), qPrintable(tag));
            QCOMPARE(row.at(7), "LOOP = " + number(e, "loop"));
            QCOMPARE(row.at(8), "SENSOR = " + number(e, "sensor"));
            QVERIFY2(row.at(9).startsWith("SENSORTYPE = "), qPrintable(tag));
            QCOMPARE(row.at(10), "ZONE = " + number(e, "zone"));
            QCOMPARE(row.at(11), "AREA = " + number(e, "area"));
        } else if (type == "zone") {
            QCOMPARE(row.at(7), "ZONE = " + number(e, "zone"));
            QCOMPARE(row.at(11), "AREA = " + number(e, "area"));
            QVERIFY2(!row.at(4).contains("Pre-warning"), qPrintable(tag));
        } else if (type == "area") {
            QCOMPARE(row.at(7), "AREA = " + number(e, "area"));
        } else if (type == "loop") {
            QCOMPARE(row.at(7), "LOOP No.:" + number(e, "loop"));
        } else if (type == "output") {
            QCOMPARE(row.at(4), QStringLiteral("OUTPUT STR. :") + (e.value("state").toInt() ? "TRUE" : "FALSE"));
            QCOMPARE(row.at(7), "OUTPUT " + number(e, "number"));
        } else if (type == "input") {
            QCOMPARE(row.at(4), QStringLiteral("INPUT STR. :") + (e.value("state").toInt() ? "TRUE" : "FALSE"));
            QCOMPARE(row.at(7), "INPUT " + number(e, "number"));
        } else if (type == "general") {
            QVERIFY2(row.at(4).startsWith("GEN. ALM. :"), qPrintable(tag));
        } else if (type == "output_input") {
            // QStringList(5) holds five empty strings, so PAR2 to PAR6 must all be empty.
            QCOMPARE(row.mid(7, 5), QStringList(5));
        }
    }
}

void TestRetrieveEvents::lonDevices()
{
    // Panel 1 (host 8.37, the layout with CONFIG): the 32 LON numbers, the
    // listed devices with their values, the others empty and disabled.
    const Site::Run run = m_demo->retrieve({"--panel", "1", "--kind", "14"});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QList<QStringList> got = rows(run.file);
    // One row per LON number, 1 to 32, below the two header rows.
    QCOMPARE(got.size(), 2 + 32);
    // The column header has 33 cells, with CONFIG at index 12.
    QCOMPARE(got.at(1).size(), 33);
    QCOMPARE(got.at(1).at(12), QStringLiteral("CONFIG"));
    // All 33 cells of device 1 are compared.
    QCOMPARE(got.at(2 + 0),
             (QStringList{"1", "EN", "LM-02", "1", "1", "1", "2.14", "11", "01AB0010FF7C", "3", "1", "2", "LM-02/4",
                          "1", "EN", "1", "0", "5", "30", "0", "0", "2", "0", "0", "10", "0", "0", "1", "1", "0", "0",
                          "0", "0"}));
    QCOMPARE(got.at(2 + 1).mid(0, 13), (QStringList{"2", "EN", "LM-10B", "1", "1", "2", "1.07", "12", "01AB0010FF9D",
                                                    "3", "2", "1", "-"}));
    // Device 3's CONFIG cell is compared on its own.
    QCOMPARE(got.at(2 + 2).at(12), QStringLiteral("Red.Ch.A En. Red.Ch.B Dis."));
    QCOMPARE(got.at(2 + 3).mid(0, 3), (QStringList{"4", "DIS", "LM-05"}));
    // Cells 25 to 27 of device 7 are compared.
    QCOMPARE(got.at(2 + 6).mid(25, 3), (QStringList{"12", "13", "14"}));
    // Device 5 is not listed: its type reads none, and its numbers and id are zero.
    QCOMPARE(got.at(2 + 4).mid(0, 9), (QStringList{"5", "DIS", "none", "0", "0", "0", "0.00", "0", "000000000000"}));
    QCOMPARE(got.at(2 + 31).at(0), QStringLiteral("32"));
}

void TestRetrieveEvents::pagers_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<QStringList>>("listed"); // row index (pager - 1) first
    // Panel 1, host 8.37: pagers 1 to 255; panel 2, host 10.05: 1 to 32.
    QTest::newRow("host 8.37") << "1" << 255
                               << QList<QStringList>{{"0", "1", "0171234567", "2", "1", "3", "80", "Fire", "101"},
                                                     {"1", "2", "0171234568", "1", "1", "2", "80", "Fault", "101"},
                                                     {"2", "3", "4477001", "4", "2", "1", "40", "Fire/Fault", "2"},
                                                     {"3", "4", "", "0", "0", "0", "0", "Fire", ""}};
    // Panel 2 lists pager 4 but not pager 32, whose row has an empty address and group.
    QTest::newRow("host 10.05") << "2" << 32
                                << QList<QStringList>{{"0", "1", "5550101", "3", "1", "2", "80", "Fire", "900"},
                                                      {"3", "4", "5550104", "3", "1", "2", "80", "Fire/Fault", "901"},
                                                      {"31", "32", "", "0", "0", "0", "0", "Fire", ""}};
}

// Runs kind 15 on the row's panel and checks the row count, the column header and each listed row.
void TestRetrieveEvents::pagers()
{
    QFETCH(QString, panel);
    QFETCH(int, count);
    QFETCH(QList<QStringList>, listed);
    const Site::Run run = m_demo->retrieve({"--panel", panel, "--kind", "15"});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QList<QStringList> got = rows(run.file);
    QCOMPARE(got.size(), 2 + count);
    QCOMPARE(got.at(1), (QStringList{"PAGER", "ADDRESS", "BEEP CODE", "CALL TYPE", "NR OF TRANSMISSIONS",
                                     "DISPLAY CHARACTERS", "MESSAGE TYPE", "GROUP ID"}));
    for (const QStringList &expected : listed) {
        // The first value of a listed row is the pager's row index, so pager 1 sits at file row 2.
        QStringList cells = got.at(2 + expected.first().toInt());
        while (cells.size() < 8)
            cells.append(QString()); // trailing empty cells
        // expected.mid(1) leaves out the index, leaving the eight cells of the row.
        QCOMPARE(cells, expected.mid(1));
    }
}

// Each row passes the zone with --system-zone to panel 2 and expects the zone, its state and the
// result text.
void TestRetrieveEvents::systemZones_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QStringList>("row");
    QTest::newRow("900 enabled") << "900" << QStringList{"900", "EN", "Valid System Zone"};
    QTest::newRow("1000 disabled") << "1000" << QStringList{"1000", "DIS", "Valid System Zone"};
    QTest::newRow("5 not there") << "5" << QStringList{"5", "DIS", "System Zone not found"};
}

void TestRetrieveEvents::systemZones()
{
    QFETCH(QString, zone);
    QFETCH(QStringList, row);
    const Site::Run run = m_demo->retrieve({"--panel", "2", "--kind", "17", "--system-zone", zone});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QList<QStringList> got = rows(run.file);
    // Exactly three rows: site header, column header and the one zone.
    QCOMPARE(got.size(), 3);
    QCOMPARE(got.at(1), (QStringList{"SYSTEM ZONE", "STATE", "RESULT"}));
    QCOMPARE(got.at(2), row);
}

// Each row names an old panel that is refused the kind and, where one exists, the panel whose
// newer host returns it.
void TestRetrieveEvents::hostGates_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QString>("passingPanel"); // the lowest host of the site that passes
    // Panel 1 is refused LON devices while panel 2 returns them; panel 2 is refused pagers while
    // panel 3 returns them.
    QTest::newRow("LON devices on 5.20") << "1" << "14" << QByteArray("LON Devices only supported in Host V6.XX") << "2";
    QTest::newRow("pagers on 7.40") << "2" << "15" << QByteArray("Pager only supported in Host V8.XX") << "3";
    // No panel of the old site returns system zones, so only the refusal is checked.
    QTest::newRow("system zones on 8.20") << "3" << "17" << QByteArray("System Zones only supported in Host V10.XX")
                                          << QString();
}

void TestRetrieveEvents::hostGates()
{
    QFETCH(QString, panel);
    QFETCH(QString, kind);
    QFETCH(QByteArray, message);
    QFETCH(QString, passingPanel);
    // --system-zone 1 is added to every run, including kinds that do not use it, so kind 17 always
    // has its zone.
    const QStringList zone{"--system-zone", "1"};
    const Site::Run refused = m_old->retrieve(QStringList{"--panel", panel, "--kind", kind} + zone);
    // The refused run must exit non-zero, print the message followed by LF and leave no out.txt.
    QVERIFY(refused.exitCode != 0);
    QVERIFY2(refused.err.contains(message + "\n"), refused.err.constData());
    QVERIFY(refused.file.isEmpty());
    // Without a passing panel there is nothing more to check.
    if (passingPanel.isEmpty())
        return;
    const Site::Run passed = m_old->retrieve(QStringList{"--panel", passingPanel, "--kind", kind} + zone);
    QVERIFY2(passed.exitCode == 0, passed.err.constData());
    // The passing run must exit 0 and must not print the refusal at all.
    QVERIFY(!passed.err.contains(message));
    // Row 3 is pager 2 of old.json, where message_type 1 reads Fault and display_chars 20 appears
    // as 20.
    if (kind == "15") // the address without its blank, the group without its dash
        QCOMPARE(rows(passed.file).value(3), (QStringList{"2", "123456", "5", "1", "2", "20", "Fault", "77"}));
}

QTEST_MAIN(TestRetrieveEvents)
#include "tst_retrieveevents.moc"
