// velmora retrieve --trace: the data scope lines of the retrieval's
// exchange, written to a file, against the panel simulator's demo network.

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

// Runs the program named by VELMORA against the simulator named by PANELSIM. m_program is the
// working folder holding the address book and site data. m_settings holds KXPORTS.INI and is
// passed to the program as VELMORA_WINDIR.
class TestRetrieveTrace : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void traceOfARetrieval();
    void traceFileThatCannotBeWritten();

private:
    QTemporaryDir m_program;
    QTemporaryDir m_settings;
    QProcess m_sim;

    QProcess *retrieve(const QStringList &options);
};

void TestRetrieveTrace::initTestCase()
{
    // Ports 1 to 4 all name the simulator's link, so the program reaches the simulator whichever
    // of them it uses.
    const QString link = m_settings.filePath(QStringLiteral("panel-link"));
    QFile ports(m_settings.filePath(QStringLiteral("KXPORTS.INI")));
    QVERIFY(ports.open(QIODevice::WriteOnly));
    QByteArray text = "[Ports]\r\n";
    for (int port = 1; port <= 4; ++port)
        text += QByteArray::number(port) + "=" + QFile::encodeName(link) + "\r\n";
    ports.write(text);
    ports.close();

    QFile book(m_program.filePath(QStringLiteral("address.ini")));
    QVERIFY(book.open(QIODevice::WriteOnly));
    book.write("[DEMO-SITE-01]\r\nSiteName=Demo\r\nSiteAddress=Harbour\r\nSiteTelephone=\r\nMode=15/15\r\nOwnID=7\r\n");
    book.close();
    // The site's data goes in a Demo folder: a config table with panel 1.
    QVERIFY(QDir(m_program.path()).mkdir(QStringLiteral("Demo")));
    {
        // The connection object lives in this block so it is gone before removeDatabase is called
        // for the named connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("panels"));
        db.setDatabaseName(m_program.filePath(QStringLiteral("Demo/config.db")));
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE config (\"Panel Address\" TEXT NOT NULL, \"Panel Location\" TEXT, "
                                      "PRIMARY KEY(\"Panel Address\"))")));
        QVERIFY(q.exec(QStringLiteral("INSERT INTO config VALUES ('1', 'Office')")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("panels"));

    // The simulator's error output goes to the test log.
    m_sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_sim.start(qEnvironmentVariable("PANELSIM"),
                {QStringLiteral("--scenario"),
                 qEnvironmentVariable("VELMORA_SOURCE_DIR") + QStringLiteral("/tools/panelsim/scenarios/demo.json"),
                 QStringLiteral("--pty"), link});
    QVERIFY(m_sim.waitForStarted());
    // Polls every 20 ms for up to 10 s until the simulator's link exists.
    QDeadlineTimer deadline(10000);
    while (!QFileInfo::exists(link) && !deadline.hasExpired())
        QThread::msleep(20); // the simulator makes its link as it starts; no signal tells
    QVERIFY(QFileInfo::exists(link));
}

void TestRetrieveTrace::cleanupTestCase()
{
    // Asks the simulator to end and waits up to 5 s.
    m_sim.terminate();
    m_sim.waitForFinished(5000);
}

// Starts a fresh run for each call, with a fixed site, panel, access code and output file; the
// test's options come last. The process is parented to the test object. A run still going after 60
// s is killed. The caller reads the exit code and error output.
QProcess *TestRetrieveTrace::retrieve(const QStringList &options)
{
    auto *velmora = new QProcess(this);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELMORA_WINDIR"), m_settings.path());
    velmora->setProcessEnvironment(env);
    velmora->setWorkingDirectory(m_program.path());
    velmora->start(qEnvironmentVariable("VELMORA"),
                   QStringList{QStringLiteral("retrieve"), QStringLiteral("--site"), QStringLiteral("DEMO-SITE-01"),
                               QStringLiteral("--panel"), QStringLiteral("1"), QStringLiteral("--access-code"),
                               QStringLiteral("1234"), QStringLiteral("--out"), m_program.filePath(QStringLiteral("out.txt"))}
                       + options);
    if (!velmora->waitForFinished(60000))
        velmora->kill();
    return velmora;
}

void TestRetrieveTrace::traceOfARetrieval()
{
    const QString tracePath = m_program.filePath(QStringLiteral("trace.txt"));
    // Kind 2: the areas of panel 1.
    QProcess *run = retrieve({QStringLiteral("--kind"), QStringLiteral("2"), QStringLiteral("--trace"), tracePath});
    QVERIFY2(run->exitCode() == 0, run->readAllStandardError().constData());
    QFile trace(tracePath);
    QVERIFY(trace.open(QIODevice::ReadOnly));
    // Splitting on '\n' leaves one empty element after a final line break.
    const QList<QByteArray> lines = trace.readAll().split('\n');
    QVERIFY(lines.size() > 10);
    QCOMPARE(lines.last(), QByteArray()); // every line ends with "\n"

    // Each line is a frame's first line or a further line of 20 bytes at most.
    const QRegularExpression first(QStringLiteral("^<(RX|TX)> \\d+  \\t([0-9A-F]{2} ){0,26}$"));
    const QRegularExpression further(QStringLiteral("^ {34}([0-9A-F]{2} ){1,20}$"));
    int sent = 0, received = 0;
    // The empty element left after the final line break is skipped.
    for (const QByteArray &line : lines.mid(0, lines.size() - 1)) {
        const QString text = QString::fromLatin1(line);
        const QRegularExpressionMatch m = first.match(text);
        QVERIFY2(m.hasMatch() || further.match(text).hasMatch(), line.constData());
        if (m.hasMatch())
            (m.captured(1) == QLatin1String("TX") ? sent : received) += 1;
    }
    // The exchange starts with the station's first frame; replies came back.
    QVERIFY2(lines.first().startsWith("<TX> "), lines.first().constData());
    QVERIFY(sent > 3);
    QVERIFY(received > 3);
}

void TestRetrieveTrace::traceFileThatCannotBeWritten()
{
    const QString tracePath = m_program.filePath(QStringLiteral("no such folder/trace.txt"));
    QProcess *run = retrieve({QStringLiteral("--kind"), QStringLiteral("2"), QStringLiteral("--trace"), tracePath});
    // A trace file that cannot be written ends the run with exit code 1 and a message on the error
    // output.
    QCOMPARE(run->exitCode(), 1);
    QVERIFY(run->readAllStandardError().startsWith("velmora retrieve: cannot write the trace file '" + QFile::encodeName(tracePath) + "'"));
}

QTEST_GUILESS_MAIN(TestRetrieveTrace)
#include "tst_retrievetrace.moc"
