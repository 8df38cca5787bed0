// velmora retrieve end to end: the program against the panel simulator with
// the demo network on a pseudo-terminal. The saved files are compared with
// what the demo scenario says about its panels, written out by hand.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QtTest>

namespace {

// Site is the fixture for one simulated panel site. start must succeed before retrieve is called.
// The destructor stops the simulator, and the two QTemporaryDir members remove their trees when
// the Site goes away.
struct Site
{
    // The working directory of velmora. It holds the address book, the Demo folder with its panel
    // database, and every output file a test names inside it.
    QTemporaryDir program;
    // This path is handed to velmora as VELMORA_WINDIR. It holds KXPORTS.INI and the simulator's
    // pseudo-terminal link.
    QTemporaryDir settings;
    // The simulator runs for the whole life of the Site, so every retrieve call in a test case
    // talks to the same simulator process.
    QProcess sim;
    // Set by start; it is the path the simulator is told to create its pseudo-terminal at.
    QString link;

    // Writes the port settings, the address book and the panel database, then launches the
    // simulator and waits for its link. Returns false if the address book or database cannot be
    // opened, if the simulator fails to start, or if the link has not appeared within ten seconds.
    bool start()
    {
        link = settings.filePath(QStringLiteral("panel-link"));
        // Whatever port the settings name, it is the simulator's line.
        QFile ini(settings.filePath(QStringLiteral("KXPORTS.INI")));
        ini.open(QIODevice::WriteOnly);
        QByteArray text = "[Ports]\r\n";
        // Ports 1 to 4 all get an entry, written with CR LF endings. QFile::encodeName puts the
        // path in the local 8-bit file name encoding, so the entry names the same file the
        // simulator creates.
        for (int port = 1; port <= 4; ++port)
            text += QByteArray::number(port) + "=" + QFile::encodeName(link) + "\r\n";
        ini.write(text);
        ini.close();

        // The address book has one section, DEMO-SITE-01, which is the name retrieve passes with
        // --site. Its values are written exactly as they stand.
        QFile book(program.filePath(QStringLiteral("address.ini")));
        if (!book.open(QIODevice::WriteOnly))
            return false;
        book.write("[DEMO-SITE-01]\r\nSiteName=Demo\r\nSiteAddress=Harbour\r\nSiteTelephone=\r\nMode=15/15\r\nOwnID=7\r\n");
        book.close();
        // The folder is named like the SiteName value in the address book. The config.db inside it
        // lists panel addresses 1 to 3 with their locations.
        QDir(program.path()).mkdir(QStringLiteral("Demo"));
        {
            // The named connection "panels" stays apart from any default connection. The inner
            // block destroys db and the query before removeDatabase runs; otherwise Qt warns that
            // the connection is still in use.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("panels"));
            db.setDatabaseName(program.filePath(QStringLiteral("Demo/config.db")));
            if (!db.open())
                return false;
            QSqlQuery q(db);
            // Column names containing spaces are quoted. Panel addresses are stored as text, and
            // the primary key rejects a second row with the same address.
            q.exec(QStringLiteral("CREATE TABLE config (\"Panel Address\" TEXT NOT NULL, \"Panel Location\" TEXT, "
                                  "PRIMARY KEY(\"Panel Address\"))"));
            q.exec(QStringLiteral("INSERT INTO config VALUES ('1', 'Office'), ('2', 'Research'), ('3', 'Gate')"));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("panels"));

        // The simulator's standard error goes straight to the test's own standard error, so its
        // messages show up in the test log.
        sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // PANELSIM names the simulator binary and VELMORA_SOURCE_DIR names the source tree that
        // holds the demo scenario; both are read from the environment. The link path is passed
        // with --pty.
        sim.start(qEnvironmentVariable("PANELSIM"),
                  {QStringLiteral("--scenario"),
                   qEnvironmentVariable("VELMORA_SOURCE_DIR") + QStringLiteral("/tools/panelsim/scenarios/demo.json"),
                   QStringLiteral("--pty"), link});
        if (!sim.waitForStarted())
            return false;
        // Polls every 20 ms. With a 10000 ms deadline that is at most about 500 checks before
        // giving up.
        QDeadlineTimer deadline(10000);
        while (!QFileInfo::exists(link) && !deadline.hasExpired())
            QThread::msleep(20); // the simulator makes its link as it starts; no signal tells
        // The existence check is repeated after the loop, so a link that appears just before the
        // deadline still counts as a success and a timeout returns false.
        return QFileInfo::exists(link);
    }

    // terminate asks the simulator to stop and then waits at most five seconds. If it is still
    // running, the QProcess destructor kills it.
    ~Site()
    {
        sim.terminate();
        sim.waitForFinished(5000);
    }

    // Run holds the result of one velmora run. When velmora did not finish in time, exitCode stays
    // -1 and err and file stay empty.
    struct Run
    {
        int exitCode = -1;
        QByteArray err;
        QByteArray file;
    };

    // Runs "retrieve --site DEMO-SITE-01 --out <program>/out.txt" followed by the caller's
    // options, in the program directory, with VELMORA_WINDIR set to settings. The caller's options
    // come after the default --out, so a second --out in them reaches velmora later on the command
    // line.
    Run retrieve(const QStringList &options)
    {
        QProcess velmora;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VELMORA_WINDIR"), settings.path());
        velmora.setProcessEnvironment(env);
        velmora.setWorkingDirectory(program.path());
        const QString out = program.filePath(QStringLiteral("out.txt"));
        // Removing out.txt first means a file left by an earlier run cannot pass as this run's
        // output. A run that writes nothing leaves file empty.
        QFile::remove(out);
        velmora.start(qEnvironmentVariable("VELMORA"),
                      QStringList{QStringLiteral("retrieve"), QStringLiteral("--site"), QStringLiteral("DEMO-SITE-01"),
                                  QStringLiteral("--out"), out}
                          + options);
        Run run;
        // Waits up to 60 s. On timeout velmora is killed and the default Run is returned, which
        // fails every exit-code check.
        if (!velmora.waitForFinished(60000)) {
            velmora.kill();
            return run;
        }
        run.exitCode = velmora.exitCode();
        run.err = velmora.readAllStandardError();
        // The output file is read whatever the exit code was, so the failure tests can require
        // that it is empty.
        QFile f(out);
        if (f.open(QIODevice::ReadOnly))
            run.file = f.readAll();
        return run;
    }
};

// Splits at LF and drops empty pieces, so the final LF adds no line. The CR before each LF stays,
// which is why the expected lines end in "\r". For example, "a\r\nb\r\n" gives "a\r" and "b\r".
QStringList lines(const QByteArray &file)
{
    QStringList out;
    for (const QByteArray &line : file.split('\n')) {
        if (!line.isEmpty())
            out << QString::fromLatin1(line);
    }
    return out;
}

} // namespace

// Every slot runs velmora against the single Site made in initTestCase. Rows therefore share the
// simulator and the program folder, including files that earlier slots leave there.
class TestRetrieveCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void configurationKinds_data();
    void configurationKinds();
    void statusKinds_data();
    void statusKinds();
    void hostGate();
    void wrongAccessCode();
    void failedSaveFails();
    void savingIntoALockedDirectory();
    void reportAsPdf();

private:
    // Created once in initTestCase; it stays null when the test case is skipped.
    std::unique_ptr<Site> m_site;
};

void TestRetrieveCommand::initTestCase()
{
    // QSKIP in initTestCase skips the whole test case, so no slot runs when VELMORA is unset or
    // names no existing file.
    if (qEnvironmentVariableIsEmpty("VELMORA") || !QFileInfo::exists(qEnvironmentVariable("VELMORA")))
        QSKIP("velmora not built");
    m_site = std::make_unique<Site>();
    QVERIFY(m_site->start());
}

void TestRetrieveCommand::configurationKinds_data()
{
    // The options are appended after the fixed retrieve, --site and --out arguments.
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("expected"); // every line of the file; "*" at the end: starts with
    // The three header lines differ only in the panel number after the site name.
    const QString header1 = QStringLiteral("projectDEMO-SITE-01PANEL1  Repeater255\r");
    const QString header2 = QStringLiteral("projectDEMO-SITE-01PANEL2  Repeater255\r");
    const QString header3 = QStringLiteral("projectDEMO-SITE-01PANEL3  Repeater255\r");
    // Each row name starts with the --kind value. Device 3's prefix stops after its three enable
    // columns, so its levels are not checked. Devices 9 and 10 are disabled and show levels 0 and
    // 0.
    QTest::newRow("0 sensors, loop 2, 1-10, host 8.37")
        << QStringList{"--panel", "1", "--kind", "0", "--access-code", "1234", "--loop", "2", "--sensor-range", "1"}
        << QStringList{header1,
                       "LOOP\tDEVICE\tEN/DIS\tSOAK TEST\tEN.W.ALM. STORE\tDAY LEVEL\tNIGHT LEVEL\tTYPE\tZONE\t"
                       "CONFIGURATION\tINPUT \tASP DELAY\tLED/REMOTE OUTPUT\tTEXT\t\r",
                       "2\t1\tEN\tDIS\tDIS\t3\t2\t*", "2\t2\tEN\tDIS\tDIS\t3\t2\t*", "2\t3\tEN\tDIS\tDIS\t*",
                       "2\t4\tEN\tDIS\tDIS\t3\t2\t*", "2\t5\tEN\tDIS\tDIS\t3\t2\t*", "2\t6\tEN\tDIS\tDIS\t3\t2\t*",
                       "2\t7\tEN\tDIS\tDIS\t3\t2\t*", "2\t8\tEN\tDIS\tDIS\t3\t2\t*", "2\t9\tDIS\tDIS\tDIS\t0\t0\t*",
                       "2\t10\tDIS\tDIS\tDIS\t0\t0\t*"};
    QTest::newRow("1 zones, host 8.37")
        << QStringList{"--panel", "1", "--kind", "1", "--access-code", "1234"}
        << QStringList{header1,
                       "ZONE\tSTATUS\tTWO-TRY\tON-OFF\tNIGHT MODE\tCONF. MODE\tSND. DELAY\tFB. DELAY\tINTRIN.SAVE\tHMO\tAREA\tTEXT\t\r",
                       "1\tEN\tDIS\tDIS\tDIS\tDIS\tDIS\tDIS\tDIS\tDIS\t1\tGround floor A\t\r",
                       "2\tEN\tEN\tDIS\tDIS\tDIS\tDIS\tDIS\tDIS\tDIS\t1\tFirst floor\t\r",
                       "3\tEN\tDIS\tDIS\tEN\tDIS\tEN\tDIS\tDIS\tDIS\t1\tKitchen\t\r",
                       "4\tEN\tDIS\tDIS\tDIS\tEN\tDIS\tDIS\tDIS\tEN\t1\tServer room\t\r",
                       "5\tEN\tDIS\tDIS\tDIS\tDIS\tDIS\tDIS\tDIS\tDIS\t1\tArchive\t\r",
                       "6\tEN\tDIS\tDIS\tDIS\tDIS\tDIS\tEN\tDIS\tDIS\t1\tPlant\t\r",
                       "7\tEN\tDIS\tDIS\tDIS\tDIS\tDIS\tDIS\tDIS\tDIS\t2\tWarehouse\t\r",
                       "8\tEN\tDIS\tEN\tDIS\tDIS\tDIS\tDIS\tDIS\tDIS\t2\tLoading\t\r",
                       "9\tDIS\tDIS\tDIS\tDIS\tDIS\tDIS\tDIS\tDIS\tDIS\t2\tCanteen\t\r",
                       "10\tEN\tDIS\tDIS\tDIS\tDIS\tDIS\tDIS\tEN\tDIS\t2\tWorkshop\t\r"};
    // Areas and loops are read from panel 2. Every cell of these short files is compared in full.
    QTest::newRow("2 areas, host 10")
        << QStringList{"--panel", "2", "--kind", "2", "--access-code", "1234"}
        << QStringList{header2, "AREA\tSTATUS\tCOINC.\tADJ.(1)\tADJ.(2)\tADJ.(3)\tADJ.(4)\tADJ.(5)\tTEXT\t\r",
                       "1\tEN\tDIS\t0\t0\t0\t0\t0\tResearch centre\t\r"};
    QTest::newRow("3 loops, host 10")
        << QStringList{"--panel", "2", "--kind", "3", "--access-code", "1234"}
        << QStringList{header2, "LOOP\tSTATUS\t\r", "1\tEN\t\r", "2\tDIS\t\r"};
    // With --range 0, panel 3 gives exactly one input line. Only the number 1 at its start is
    // checked.
    QTest::newRow("4 inputs, host 9.12")
        << QStringList{"--panel", "3", "--kind", "4", "--access-code", "1234", "--range", "0"}
        << QStringList{header3, "INPUT \tTYPE\tLATCHING\tSHAPE\tSTATE\tLOGGING\tADR. 0\tADR. 1\tADR. 2\tTEXT\t\r",
                       "1\t*"};
    // Only the output numbers 1 to 5 at the start of each line are checked; the rest of each line
    // may hold anything.
    QTest::newRow("5 outputs, host 8.37")
        << QStringList{"--panel", "1", "--kind", "5", "--access-code", "1234"}
        << QStringList{header1,
                       "OUTPUT \tTYPE\tLATCHING\tT-SHAPE\tMODE\tO-SHAPE\tSHAPE\tLOGGING\tADR. 0\tADR. 1\tADR. 2\tADR. 2\tADR. 3\tTEXT\t\r",
                       "1\t*", "2\t*", "3\t*", "4\t*", "5\t*"};
    // The header is compared exactly as written here, and the four logic lines are checked only by
    // their numbers.
    QTest::newRow("6 logic, host 8.37")
        << QStringList{"--panel", "1", "--kind", "6", "--access-code", "1234"}
        << QStringList{header1, "LOGIC LINE\tOPRATOR\tOPERAND\tVALUE\tTIMER\t\r", "1\t*", "2\t*",
                       "3\t*", "4\t*"};
}

// Runs velmora with the row's options and requires exit code 0, printing stderr on failure. Then
// it compares the line count and each line. An expected line ending in "*" is a prefix:
// "2\t3\tEN\tDIS\tDIS\t*" accepts any line starting with "2\t3\tEN\tDIS\tDIS\t".
void TestRetrieveCommand::configurationKinds()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, expected);
    const Site::Run run = m_site->retrieve(options);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QStringList got = lines(run.file);
    // Comparing the counts first keeps got.at(i) below within range, because QCOMPARE returns from
    // the slot on a mismatch.
    QCOMPARE(got.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        // chopped(1) removes only the "*" marker, and the remaining text must start the line.
        if (expected.at(i).endsWith(QLatin1Char('*')))
            QVERIFY2(got.at(i).startsWith(expected.at(i).chopped(1)), qPrintable(got.at(i)));
        else
            QCOMPARE(got.at(i), expected.at(i));
    }
}

// The live data kinds and the zone test results, every line of the file as
// the demo scenario's status values give it.
void TestRetrieveCommand::statusKinds_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("expected");
    const QString header1 = QStringLiteral("projectDEMO-SITE-01PANEL1  Repeater255\r");
    const QString header3 = QStringLiteral("projectDEMO-SITE-01PANEL3  Repeater255\r");
    // The last two cells and CR of a row whose two times read 0/0 00:00.
    const QString never = QStringLiteral("0/0 00:00\t0/0 00:00\t\r");
    // Kind 7 on loop 1: every cell of every sensor row is compared, including the counts and the
    // lowest and highest times.
    QTest::newRow("7 sensor values, loop 1, 1-10, host 8.37")
        << QStringList{"--panel", "1", "--kind", "7", "--access-code", "1234", "--loop", "1", "--sensor-range", "1"}
        << QStringList{header1,
                       "LOOP\tSENSOR\tFIELD TYPE\tADJUSTED VALUE\tFIELD VALUE\tAVERAGE\tLOWEST\tHIGHEST\tTEST\t"
                       "CONTAM.\tCOMMS.\tALARM COUNT\tLOWEST\tHIGHEST\t\r",
                       "1\t1\tMCP\t16\t16\t16\t16\t16\t0\t0\t0\t0\t20/11 06:00\t20/11 06:00\t\r",
                       "1\t2\tMCP\t16\t16\t16\t16\t16\t0\t0\t0\t0\t20/11 06:00\t20/11 06:00\t\r",
                       "1\t3\tOPT\t31\t33\t32\t29\t41\t112\t6\t0\t0\t2/11 04:10\t28/11 12:47\t\r",
                       "1\t4\tOPT\t32\t35\t34\t30\t44\t110\t9\t0\t0\t3/11 03:55\t1/12 13:02\t\r",
                       "1\t5\tION\t44\t48\t47\t40\t96\t0\t22\t0\t1\t15/11 05:20\t8/12 12:31\t\r",
                       "1\t6\tSIM\t16\t16\t16\t16\t16\t0\t0\t0\t0\t20/11 06:00\t20/11 06:00\t\r",
                       "1\t7\tMUL\t38\t71\t69\t55\t88\t115\t78\t0\t0\t1/10 02:30\t11/12 14:05\t\r",
                       "1\t8\tMCP\t0\t0\t0\t0\t0\t0\t0\t12\t0\t" + never,
                       "1\t9\tASP1\t35\t58\t52\t31\t74\t0\t41\t0\t0\t1/9 02:00\t10/12 15:22\t\r",
                       "1\t10\tOPT\t32\t34\t33\t30\t43\t0\t7\t0\t0\t12/11 01:45\t30/11 17:10\t\r"};
    // Zone 4 has a test start time but an end time of 0/0 00:00, so it is spelled out rather than
    // using never.
    QTest::newRow("8 zone status, host 8.37")
        << QStringList{"--panel", "1", "--kind", "8", "--access-code", "1234"}
        << QStringList{header1,
                       "ZONE\tFIRE\tFAULT\tCOINC.\tISO.\tTEST\tCOND.\tENABLED\tNIGHT MODE\tSEC. MODE\tALM. CNT\t"
                       "FAULT CNT\tCOND. CNT\tCOINC. CNT\tISO. CNT\tTEST START\tTEST END\t\r",
                       "1\ton\toff\toff\toff\toff\toff\ton\toff\toff\t3\t1\t0\t0\t0\t" + never,
                       "2\toff\toff\toff\toff\toff\toff\ton\toff\toff\t1\t0\t0\t0\t0\t5/12 08:15\t5/12 09:02\t\r",
                       "3\toff\toff\toff\toff\toff\toff\ton\ton\toff\t0\t0\t2\t0\t0\t" + never,
                       "4\toff\toff\toff\toff\ton\toff\ton\toff\toff\t1\t0\t0\t0\t0\t12/12 09:30\t0/0 00:00\t\r",
                       "5\toff\toff\toff\toff\toff\ton\ton\toff\toff\t0\t2\t5\t0\t0\t" + never,
                       "6\toff\ton\toff\toff\toff\toff\ton\toff\toff\t0\t4\t0\t0\t0\t" + never,
                       "7\toff\toff\toff\toff\toff\toff\ton\toff\toff\t0\t0\t0\t1\t0\t" + never,
                       "8\toff\toff\toff\toff\toff\toff\ton\toff\ton\t0\t0\t0\t0\t0\t" + never,
                       "9\toff\toff\toff\ton\toff\toff\toff\toff\toff\t0\t0\t0\t0\t1\t" + never,
                       "10\toff\toff\toff\toff\toff\toff\ton\toff\toff\t0\t258\t0\t0\t0\t" + never};
    // Area 2's fault count, 258, appears as written; it matches zone 10's fault count in the row
    // above.
    QTest::newRow("9 area status, host 8.37")
        << QStringList{"--panel", "1", "--kind", "9", "--access-code", "1234"}
        << QStringList{header1,
                       "AREA\tFIRE\tFAULT\tCOINC.\tISO.\tENABLED\tALM. CNT\tFAULT CNT\tCOND. CNT\tCOINC. CNT\tISO. CNT\t\r",
                       "1\ton\ton\toff\toff\ton\t4\t7\t7\t0\t0\t\r", "2\toff\toff\ton\ton\ton\t0\t258\t0\t1\t1\t\r"};
    QTest::newRow("10 loop status, host 8.37")
        << QStringList{"--panel", "1", "--kind", "10", "--access-code", "1234"}
        << QStringList{header1, "LOOP\tOVERLOAD A\tOVERLOAD B\tOPEN LOOP\tLOOP PART ISO.\tISOLATED\t\r",
                       "1\toff\toff\toff\toff\toff\t\r", "2\toff\toff\ton\toff\toff\t\r"};
    // With --range 0, panel 1 gives six input states, written TRUE or FALSE.
    QTest::newRow("11 input states, all")
        << QStringList{"--panel", "1", "--kind", "11", "--access-code", "1234", "--range", "0"}
        << QStringList{header1, "INPUT \tSTATE\t\r", "1\tTRUE\t\r", "2\tFALSE\t\r", "3\tFALSE\t\r",
                       "4\tTRUE\t\r", "5\tFALSE\t\r", "6\tFALSE\t\r"};
    // With --range 1, panel 1 gives five output lines.
    QTest::newRow("12 output states, 1-100")
        << QStringList{"--panel", "1", "--kind", "12", "--access-code", "1234", "--range", "1"}
        << QStringList{header1, "OUTPUT \tSTATE\t\r", "1\tTRUE\t\r", "2\tTRUE\t\r", "3\tFALSE\t\r",
                       "4\tFALSE\t\r", "5\tFALSE\t\r"};
    // This column header is shared by the three kind 16 rows on panel 3.
    const QString zoneTestHeader = QStringLiteral("ZONE\tLOOP\tADDRESS\tDevice Type\tTest On Date\tTest On Time\t"
                                                  "Test Off Date\tTest Off Time\tActivated\tReset\t\r");
    // The three kind 16 rows differ in --sensor-range and --zone-test-filter. Filter 1 gives only
    // the three addresses that have test results. Filter 2 gives one row. With no filter, every
    // address 1 to 10 of loops 1 and 2 appears.
    QTest::newRow("16 zone tests, 1-10, tested, host 9.12")
        << QStringList{"--panel", "3", "--kind", "16", "--access-code", "1234", "--sensor-range", "1",
                       "--zone-test-filter", "1"}
        << QStringList{header3, zoneTestHeader, "1\t1\t1\tMCP\t30/11\t10:00\t30/11\t10:40\tOk\tOk\t\r",
                       "1\t1\t2\tOPT\t30/11\t10:00\t30/11\t10:40\tOk\tOk\t\r",
                       "2\t2\t1\tION\t12/12\t07:45\t00/00\t00:00\tFAULT\tFAULT\t\r"};
    // Sensor range 13 yields address 128 on loop 1, activated Ok but reset FAULT.
    QTest::newRow("16 zone tests, 121-128, exceptions only")
        << QStringList{"--panel", "3", "--kind", "16", "--access-code", "1234", "--sensor-range", "13",
                       "--zone-test-filter", "2"}
        << QStringList{header3, zoneTestHeader, "2\t1\t128\tMCP\t12/12\t07:45\t00/00\t00:00\tOk\tFAULT\t\r"};
    // Addresses without results show zone 0, type none, zero dates, times written 0:0 and "-"
    // results. The middle ones are checked only by their prefix.
    QTest::newRow("16 zone tests, 1-10, all")
        << QStringList{"--panel", "3", "--kind", "16", "--access-code", "1234", "--sensor-range", "1"}
        << QStringList{header3, zoneTestHeader, "1\t1\t1\tMCP\t30/11\t10:00\t30/11\t10:40\tOk\tOk\t\r",
                       "1\t1\t2\tOPT\t30/11\t10:00\t30/11\t10:40\tOk\tOk\t\r",
                       "0\t1\t3\tnone\t00/00\t0:0\t00/00\t0:0\t-\t-\t\r", "0\t1\t4\t*", "0\t1\t5\t*", "0\t1\t6\t*",
                       "0\t1\t7\t*", "0\t1\t8\t*", "0\t1\t9\t*", "0\t1\t10\tnone\t00/00\t0:0\t00/00\t0:0\t-\t-\t\r",
                       "2\t2\t1\tION\t12/12\t07:45\t00/00\t00:00\tFAULT\tFAULT\t\r",
                       "0\t2\t2\t*", "0\t2\t3\t*", "0\t2\t4\t*", "0\t2\t5\t*", "0\t2\t6\t*", "0\t2\t7\t*",
                       "0\t2\t8\t*", "0\t2\t9\t*", "0\t2\t10\tnone\t00/00\t0:0\t00/00\t0:0\t-\t-\t\r"};
}

// statusKinds_data declares the same two columns, so configurationKinds' QFETCH reads the current
// statusKinds row.
void TestRetrieveCommand::statusKinds()
{
    configurationKinds();
}

// A kind that the panel's host does not have is refused with its message,
// after the log-in, and nothing is saved.
void TestRetrieveCommand::hostGate()
{
    // The right access code is passed, so the refusal cannot come from the log-in. The message
    // must end in LF, and out.txt must not exist afterwards.
    const Site::Run run = m_site->retrieve({"--panel", "3", "--kind", "17", "--access-code", "1234"});
    QVERIFY(run.exitCode != 0);
    QVERIFY2(run.err.contains("System Zones only supported in Host V10.XX\n"), run.err.constData());
    QVERIFY(run.file.isEmpty());
}

void TestRetrieveCommand::wrongAccessCode()
{
    // 4321 differs from the 1234 that every passing row uses. velmora must exit non-zero, print
    // the message and leave no out.txt.
    const Site::Run run = m_site->retrieve({"--panel", "1", "--kind", "2", "--access-code", "4321"});
    QVERIFY(run.exitCode != 0);
    QVERIFY2(run.err.contains("Invalid Access Code\n"), run.err.constData());
    QVERIFY(run.file.isEmpty());
}

// A text file that cannot be written fails the job.
void TestRetrieveCommand::failedSaveFails()
{
    const QStringList loops{"--panel", "2", "--kind", "3", "--access-code", "1234"};
    // The second --out names the program directory itself, which cannot be written as a text file.
    // Only the exit code and stderr are checked.
    const Site::Run run = m_site->retrieve(loops + QStringList{"--out", m_site->program.path()});
    QVERIFY2(run.exitCode != 0, run.err.constData());
    QVERIFY2(run.err.contains("could not be saved"), run.err.constData());
}

// An existing file in a directory where no new file can be made (so no
// temporary file beside it either) is replaced in place.
void TestRetrieveCommand::savingIntoALockedDirectory()
{
    // Creates locked/loops.txt with earlier content and removes write permission on the directory.
    // It then retrieves onto that file and restores permissions before any check, so the temporary
    // directory can still be deleted.
    QDir program(m_site->program.path());
    QVERIFY(program.mkpath(QStringLiteral("locked")));
    const QString dir = program.filePath(QStringLiteral("locked"));
    const QString target = dir + QStringLiteral("/loops.txt");
    {
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an earlier file");
    }
    // Owner and group keep read and execute permission, so the existing file can still be reached
    // and rewritten while no new entry can be added.
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
    // Permissions do not hold back a superuser: the directory is made
    // immutable instead, where the file system allows it.
    const auto probe = [&dir] {
        // The probe creates and removes a file, returning true while the directory still accepts
        // new files.
        QFile f(dir + QStringLiteral("/probe"));
        const bool made = f.open(QIODevice::WriteOnly);
        if (made)
            f.remove();
        return made;
    };
    bool immutable = false;
    // chattr is tried only when the permissions alone did not lock the directory. Its exit status
    // 0 is recorded, so the flag is cleared again afterwards.
    if (probe())
        immutable = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), dir}) == 0;
    // If neither way locks the directory, retrieve is not run and the slot is skipped after the
    // cleanup.
    const bool locked = !probe();
    const QStringList loops{"--panel", "2", "--kind", "3", "--access-code", "1234"};
    Site::Run run;
    if (locked)
        run = m_site->retrieve(loops + QStringList{"--out", target});
    if (immutable)
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), dir});
    // Write permission comes back before QSKIP or any QVERIFY can return from the slot, so
    // QTemporaryDir can still remove the tree.
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!locked)
        QSKIP("no way to lock a directory here");
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QFile saved(target);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The whole file is compared, so no byte of "an earlier file" may remain after the four CR LF
    // lines.
    QCOMPARE(saved.readAll(), QByteArray("projectDEMO-SITE-01PANEL2  Repeater255\r\n"
                                         "LOOP\tSTATUS\t\r\n"
                                         "1\tEN\t\r\n"
                                         "2\tDIS\t\r\n"));
}

// --pdf writes the report of the same retrieval; a PDF that cannot be
// written fails the job.
void TestRetrieveCommand::reportAsPdf()
{
    // When pdftotext is missing, the slot fails rather than being skipped.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    QVERIFY2(!pdftotext.isEmpty(), "pdftotext (poppler-utils) is installed by scripts/setup");
    const QString pdf = m_site->program.filePath(QStringLiteral("areas.pdf"));
    const QStringList area{"--panel", "2", "--kind", "2", "--access-code", "1234"};
    const Site::Run run = m_site->retrieve(area + QStringList{"--pdf", pdf});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QProcess text;
    // "-raw" keeps the text in the order it was drawn, and "-" writes it to standard output.
    // simplified() turns the tabs and line breaks into single spaces, so the table row reads "1 EN
    // DIS 0 0 0 0 0 Research centre".
    text.start(pdftotext, {"-raw", pdf, "-"});
    QVERIFY(text.waitForFinished(30000));
    const QString page = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    QVERIFY2(page.contains("Non-Volatile Area Data") && page.contains("AREA STATUS COINC.")
                 && page.contains("1 EN DIS 0 0 0 0 0 Research centre"),
             qPrintable(page));
    QProcess info;
    // The metadata printed by pdfinfo must name the kind, site and panel, followed by "retrieved
    // ". The text after that is not checked.
    info.start(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")), {pdf});
    QVERIFY(info.waitForFinished(30000));
    QVERIFY(info.readAllStandardOutput().contains("Non-Volatile Area Data - site DEMO-SITE-01 - panel 2 - retrieved "));

    // A --pdf that names a directory must make the run fail with the "it is a directory" message.
    const Site::Run into = m_site->retrieve(area + QStringList{"--pdf", m_site->program.path()});
    QVERIFY(into.exitCode != 0);
    QVERIFY2(into.err.contains("it is a directory"), into.err.constData());
}

QTEST_MAIN(TestRetrieveCommand)
#include "tst_retrievecommand.moc"
