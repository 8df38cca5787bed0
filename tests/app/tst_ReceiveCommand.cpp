// velmora receive as a black box: failures exit non-zero and say why.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs the velmora program's receive command as a child process and checks that bad input makes it
// exit with a given non-zero code and name the cause on standard error. Program paths come from
// the VELMORA and PANELSIM environment variables, which are checked once before any test runs.
// Each run gets its own temporary directory as both working and settings directory, plus an
// offscreen platform and a timer scale. When a row gives one, a KXPORTS.INI file is written there
// first.
QString program(const char *variable)
{
    return QString::fromLocal8Bit(qgetenv(variable));
}

QProcessEnvironment environment(const QString &settingsDir)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Offscreen, so the child needs no display; VELMORA_WINDIR is the same directory the test
    // writes KXPORTS.INI into.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("VELMORA_TIMER_SCALE"), QStringLiteral("0.25"));
    env.insert(QStringLiteral("VELMORA_WINDIR"), settingsDir);
    return env;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // False when the file cannot be opened or when fewer bytes than given were written.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // An unreadable file gives an empty array, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An alarm report record as hex for the scenario: code 28, 14 unused bytes,
// 32 LED bytes, event 17 of class c, type 5 (Output), Active, 25/12/24
// 15:30:00, count 3, class count 1, output code 1, number 12, node 0x21,
// texts "ZONE" and "".
QByteArray reportHex(int eventClass)
{
    // Twenty-eight '0' digits make 14 zero bytes, 32 zero bytes become 64 hex digits, and the
    // class is padded to two hex digits, so class 10 gives 0a.
    return "1C" + QByteArray(28, '0') + QByteArray(32, '\0').toHex() + "0011"
        + QByteArray::number(eventClass, 16).rightJustified(2, '0') + "0501180C190F1E000003000100 01000C00000021" "045A4F4E4500";
}

} // namespace

class TestReceiveCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Fails the whole run early if either variable is unset or names a missing file.
        QVERIFY2(QFile::exists(program("VELMORA")), "VELMORA names no program");
        QVERIFY2(QFile::exists(program("PANELSIM")), "PANELSIM names no program");
    }

    void failures_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("ports");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("message");
        // A non-number for --seconds exits with 2 and names the option; a port mapped to a path
        // that does not exist exits with 1.
        QTest::newRow("bad seconds") << QStringList{"--seconds", "x"} << QByteArray() << 2 << QByteArray("--seconds");
        QTest::newRow("port that cannot be opened") << QStringList{"--seconds", "1"}
                                                    << QByteArray("[Ports]\r\n2=/nonexistent/tty\r\n") << 1
                                                    << QByteArray("cannot open the serial port 2");
    }

    void failures()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, ports);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, message);
        QTemporaryDir dir;
        // Rows with no ports write no KXPORTS.INI file.
        if (!ports.isEmpty())
            QVERIFY(writeFile(dir.filePath(QStringLiteral("KXPORTS.INI")), ports));
        QProcess receive;
        receive.setProcessEnvironment(environment(dir.path()));
        receive.setWorkingDirectory(dir.path());
        receive.start(program("VELMORA"), QStringList{QStringLiteral("receive")} + arguments);
        QVERIFY(receive.waitForFinished(30000));
        QCOMPARE(receive.exitCode(), exitCode);
        // The expected text is also the failure message, so a miss shows what was looked for.
        QVERIFY2(receive.readAllStandardError().contains(message), message.constData());
    }
};

QTEST_GUILESS_MAIN(TestReceiveCommand)
#include "tst_ReceiveCommand.moc"
