// Bdenetdir: the order of its engine calls, its two error texts, and what
// the program leaves in a configuration file written by hand.

#include "ConfigFile.h"
#include "EngineConfig.h"
#include "FileEngine.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

using namespace bdenetdir;

namespace {

// Every SetEngineConfigValue call on a RecordingEngine passes this parameter: the record path, a
// semicolon, then the field name. The part before the semicolon equals
// RecordingEngine::recordPath, so the count query succeeds.
const QByteArray Parameter = "\\DRIVERS\\PARADOX\\INIT\\;NET DIR";
// The exact text expected when the record holds no field named NET DIR. program() expects the same
// text on stderr, followed by a newline.
const QByteArray NotFoundText = "\\DRIVERS\\PARADOX\\INIT\\;NET DIR entry was not found in configuration file";
// Compared whole, byte for byte, in refusedValues when the parameter has no semicolon. Any other
// refusal is checked only by its start.
const QByteArray NoSemicolonText = "Invalid parameter passed to function.  There must be a semi-colon delimited sting passed";

// An engine that records every call and holds one record in memory.
class RecordingEngine : public EngineConfig
{
public:
    // Until init sets this flag, getSysConfig answers NotInitialised; exit clears it again. A test
    // sets it beforehand to pretend the engine is already running.
    bool started = false;
    // The only path for which the count query reports fields and succeeds; any other path gives a
    // count of 0 and ResultFailed.
    QByteArray recordPath = "\\DRIVERS\\PARADOX\\INIT\\";
    // Name and value pairs in record order; readConfigRecord copies field i into descriptor slot i
    // and value slot i.
    QList<ConfigField> fields;
    // One text per engine call, in call order; engineCalls compares the whole list with the
    // expected sequence.
    QStringList calls;

    // Before init it returns NotInitialised and leaves configFile untouched. The expected
    // sequences show the tool then calls init 500 and asks again.
    int getSysConfig(QString *configFile) override
    {
        calls << QStringLiteral("getSysConfig");
        if (!started)
            return NotInitialised;
        *configFile = QStringLiteral("ENGINE.CFG");
        return ResultOk;
    }
    int init(int version) override
    {
        // Records the version the tool passes; the expected sequences require 500.
        calls << QStringLiteral("init %1").arg(version);
        started = true;
        return ResultOk;
    }
    // Always hands out handle 7, so every later call text in the expected lists carries "7".
    int openConfigFile(const QString &file, bool create, ConfigHandle *handle) override
    {
        calls << QStringLiteral("open %1 create=%2").arg(file).arg(create);
        *handle = 7;
        return ResultOk;
    }
    // One entry point serves two requests: with a null descriptors pointer it is the count query,
    // otherwise it is the read of count fields into the tool's buffers.
    int readConfigRecord(ConfigHandle handle, const QByteArray &path, int *count, QByteArray *descriptors,
                         QByteArray *values) override
    {
        // The path must match byte for byte; the count query reports fields only for that exact
        // path.
        const bool known = path == recordPath;
        if (!descriptors) {
            calls << QStringLiteral("count %1 %2").arg(handle).arg(QString::fromLatin1(path));
            *count = known ? int(fields.size()) : 0;
            return known ? ResultOk : ResultFailed;
        }
        // The read appends a second "buffers of" entry when the descriptor buffer is not exactly
        // count times DescriptorSize, or when the value buffer is smaller than the larger of 10000
        // and count times ValueSlotSize. Such an entry makes the call-list comparison fail, so it
        // checks how the tool sizes its buffers.
        calls << QStringLiteral("read %1 %2 %3").arg(handle).arg(QString::fromLatin1(path)).arg(*count);
        // Sizes as the tool reserves them.
        if (descriptors->size() != qsizetype(*count) * DescriptorSize || values->size() < qMax(10000, *count * ValueSlotSize))
            calls << QStringLiteral("buffers of %1 and %2 bytes").arg(descriptors->size()).arg(values->size());
        // Copies at most min(count, fields.size()) fields. Each name goes to FieldNameOffset
        // inside its descriptor slot and each value to the start of its value slot, with no
        // terminator; the rest of each slot keeps whatever the tool put there.
        for (int i = 0; i < *count && i < fields.size(); ++i) {
            std::memcpy(descriptors->data() + i * DescriptorSize + FieldNameOffset, fields.at(i).name.constData(),
                        size_t(fields.at(i).name.size()));
            std::memcpy(values->data() + i * ValueSlotSize, fields.at(i).value.constData(), size_t(fields.at(i).value.size()));
        }
        return ResultOk;
    }
    int modifyConfigRecord(ConfigHandle handle, const QByteArray &path, int count, const QByteArray &,
                           const QByteArray &values) override
    {
        // Each of the count value slots is read as text up to its first zero byte and joined with
        // '|'. For example, "4.0|/srv/pdx|ascii" shows that all three values were written back
        // with only NET DIR changed.
        QStringList shown;
        for (int i = 0; i < count; ++i)
            shown << QString::fromLatin1(values.constData() + i * ValueSlotSize);
        calls << QStringLiteral("modify %1 %2 %3").arg(handle).arg(QString::fromLatin1(path), shown.join(QLatin1Char('|')));
        return ResultOk;
    }
    int closeConfigFile(ConfigHandle *handle, bool save, bool makeDefault, bool sixteen) override
    {
        // The three flags print as 0 or 1, in the order save, default, 16bit; the handle is then
        // reset to NoHandle.
        calls << QStringLiteral("close %1 save=%2 default=%3 16bit=%4").arg(*handle).arg(save).arg(makeDefault).arg(sixteen);
        *handle = NoHandle;
        return ResultOk;
    }
    int exit() override
    {
        // Logs the shutdown and clears started, so a later getSysConfig fails again.
        calls << QStringLiteral("exit");
        started = false;
        return ResultOk;
    }
};

// Returns a null array when the file cannot be opened, so a file that does not exist reads as
// null.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// QVERIFY and QCOMPARE inside a void helper return only from the helper on failure; the calling
// test keeps running but is marked failed.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace

class TestNetDir : public QObject
{
    Q_OBJECT

private slots:
    void engineCalls_data();
    void engineCalls();
    void fieldNameIsExact();
    void refusedValues_data();
    void refusedValues();
    void recordWithManyFields();
    void fileKeepsEveryOtherByte();
    void longValueOfAnotherFieldSurvives();
    void program_data();
    void program();
    void noArgumentCreatesTheDefaultFolder();
};

// Columns: whether the engine starts out running, the field names in record order, the expected
// call list, and the expected error text, which is empty when nothing is thrown.
void TestNetDir::engineCalls_data()
{
    QTest::addColumn<bool>("started");
    QTest::addColumn<QList<QByteArray>>("names");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QByteArray>("error");

    const QString path = QStringLiteral("\\DRIVERS\\PARADOX\\INIT\\");
    // The engine is not running, so the tool first sees NotInitialised, calls init and asks again.
    // Because it started the engine itself, it ends with exit.
    QTest::newRow("engine started by the tool")
        << false << QList<QByteArray>{"VERSION", "NET DIR", "LANGDRIVER"}
        << QStringList{"getSysConfig", "init 500", "getSysConfig", "open ENGINE.CFG create=0", "count 7 " + path,
                       "read 7 " + path + " 3", "modify 7 " + path + " 4.0|/srv/pdx|ascii",
                       "close 7 save=1 default=1 16bit=0", "exit"}
        << QByteArray();
    // The engine is already running: neither init nor exit appears, so the tool leaves a running
    // engine as it found it.
    QTest::newRow("engine already running")
        << true << QList<QByteArray>{"NET DIR"}
        << QStringList{"getSysConfig", "open ENGINE.CFG create=0", "count 7 " + path, "read 7 " + path + " 1",
                       "modify 7 " + path + " /srv/pdx", "close 7 save=1 default=1 16bit=0"}
        << QByteArray();
    // Even without the field, the file is closed with save=1 and the engine shut down before the
    // error reaches the caller; no modify is issued.
    QTest::newRow("no such field: closed, saved, shut down")
        << false << QList<QByteArray>{"VERSION", "LANGDRIVER"}
        << QStringList{"getSysConfig", "init 500", "getSysConfig", "open ENGINE.CFG create=0", "count 7 " + path,
                       "read 7 " + path + " 2", "close 7 save=1 default=1 16bit=0", "exit"}
        << NotFoundText;
    // With the name twice, each match gets its own modify. The first shows only slot 0 changed and
    // the second shows both, so the tool writes back after each match.
    QTest::newRow("the field twice: both set")
        << true << QList<QByteArray>{"NET DIR", "NET DIR"}
        << QStringList{"getSysConfig", "open ENGINE.CFG create=0", "count 7 " + path, "read 7 " + path + " 2",
                       "modify 7 " + path + " /srv/pdx|old", "modify 7 " + path + " /srv/pdx|/srv/pdx",
                       "close 7 save=1 default=1 16bit=0"}
        << QByteArray();
}

void TestNetDir::engineCalls()
{
    QFETCH(bool, started);
    QFETCH(QList<QByteArray>, names);
    QFETCH(QStringList, calls);
    QFETCH(QByteArray, error);

    RecordingEngine engine;
    engine.started = started;
    // Field i takes values[i] unless its name is NET DIR, which always starts as "old". In the
    // first row this gives VERSION=4.0, NET DIR=old and LANGDRIVER=ascii.
    const QList<QByteArray> values{"4.0", "old", "ascii"};
    for (int i = 0; i < names.size(); ++i)
        engine.fields.append({names.at(i), names.at(i) == "NET DIR" ? QByteArray("old") : values.at(i)});
    // Stays empty when no DatabaseError is thrown, matching the empty error column.
    QByteArray raised;
    try {
        SetEngineConfigValue(engine, Parameter, "/srv/pdx");
    } catch (const DatabaseError &e) {
        raised = e.what();
    }
    QCOMPARE(raised, error);
    QCOMPARE(engine.calls, calls);
}

void TestNetDir::fieldNameIsExact()
{
    RecordingEngine engine;
    engine.started = true;
    // Neither a lower-case name nor a longer name that starts with NET DIR matches, so the name
    // comparison is exact and whole. The not-found error follows and nothing is modified.
    engine.fields = {{"net dir", "x"}, {"NET DIRECTORY", "y"}};
    QByteArray raised;
    try {
        SetEngineConfigValue(engine, Parameter, "/srv/pdx");
    } catch (const DatabaseError &e) {
        raised = e.what();
    }
    QCOMPARE(raised, NotFoundText);
    QVERIFY(!engine.calls.join(QLatin1Char(' ')).contains(QLatin1String("modify")));
}

void TestNetDir::refusedValues_data()
{
    QTest::addColumn<QByteArray>("parameter");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("errorStart");

    // Without a semicolon there is no field name to split off.
    QTest::newRow("no semicolon") << QByteArray("\\DRIVERS\\PARADOX\\INIT\\NET DIR") << QByteArray("/srv/pdx") << NoSemicolonText;
    // One character over the 127 that a field holds.
    QTest::newRow("128 characters") << Parameter << QByteArray(128, 'a')
                                    << QByteArray("The value is 128 characters long; a configuration field holds at most 127 characters");
    QTest::newRow("two lines") << Parameter << QByteArray("/srv/pdx\n[X]") << QByteArray("The value must be one line of text");
    QTest::newRow("trailing blank") << Parameter << QByteArray("/srv/pdx ") << QByteArray("The value must not begin or end with a blank");
}

void TestNetDir::refusedValues()
{
    QFETCH(QByteArray, parameter);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, errorStart);

    // The engine is left unstarted and has a matching field, yet every refusal must come before
    // any call.
    RecordingEngine engine;
    engine.fields = {{"NET DIR", "old"}};
    QByteArray raised;
    try {
        SetEngineConfigValue(engine, parameter, value);
    } catch (const DatabaseError &e) {
        raised = e.what();
    }
    // Only the start is checked, because a message may go on; program() shows ": " and the value
    // appended to the length message.
    QVERIFY2(raised.startsWith(errorStart), raised.constData());
    if (errorStart == NoSemicolonText)
        QCOMPARE(raised, NoSemicolonText);
    QCOMPARE(engine.calls, QStringList()); // refused before the engine is touched

    // 127 characters fit.
    if (value.size() == 128) {
        // The engine is still unstarted, so this call runs the whole init-to-exit sequence. The
        // check only looks for the 127-character value somewhere in the call texts.
        SetEngineConfigValue(engine, parameter, value.left(127));
        QVERIFY(engine.calls.join(QLatin1Char(' ')).contains(QString::fromLatin1(value.left(127))));
    }
}

void TestNetDir::recordWithManyFields()
{
    // 100 fields: more than the 10000 bytes of values that 78 fields need.
    QTemporaryDir dir;
    // FileEngine finds TABLES.CFG in the folder named by this variable. The setting changes the
    // whole test process, so each FileEngine test sets it to its own temporary folder.
    qputenv("VELMORA_WINDIR", QFile::encodeName(dir.path()));
    QByteArray text = "[\\DRIVERS\\PARADOX\\INIT\\]\n";
    // 99 filler fields of 100 characters each plus NET DIR makes 100 fields, each filler value far
    // shorter than the 127-character limit.
    for (int i = 0; i < 99; ++i)
        text += "F" + QByteArray::number(i) + "=" + QByteArray(100, char('a' + i % 26)) + "\n";
    text += "NET DIR=old\n";
    writeAll(dir.filePath(QStringLiteral("TABLES.CFG")), text);

    FileEngine engine;
    SetEngineConfigValue(engine, Parameter, "/srv/pdx");
    // Apart from the NET DIR line, the rewritten file must equal the original.
    QByteArray expected = text;
    expected.replace("NET DIR=old\n", "NET DIR=/srv/pdx\n");
    QCOMPARE(readAll(dir.filePath(QStringLiteral("TABLES.CFG"))), expected);
}

void TestNetDir::fileKeepsEveryOtherByte()
{
    QTemporaryDir dir;
    qputenv("VELMORA_WINDIR", QFile::encodeName(dir.path()));
    // The file mixes CRLF and bare LF endings, a comment line, a NET DIR in another record, a
    // lower-case header for the target record, blanks around the name, the "=" and the value, a
    // NUL byte, a lone CR and a last line with no newline.
    const QByteArray before = QByteArrayLiteral("; engine settings\r\n"
                              "[\\SYSTEM\\INIT\\]\r\n"
                              "NET DIR=not this one\r\n"
                              "\r\n"
                              "[\\drivers\\paradox\\init\\]\r\n"
                              "VERSION = 4.0\r\n"
                              "# kept\r\n"
                              "  NET DIR  =  c:\\OLD  \r\n"
                              "LANGDRIVER=ascii\r\n"
                              "[\\DRIVERS\\PARADOX\\TABLE CREATE\\]\n"
                              "NAME\0ZERO=1\r\r\n"
                              "LEVEL=7");
    writeAll(dir.filePath(QStringLiteral("TABLES.CFG")), before);
    FileEngine engine;
    SetEngineConfigValue(engine, Parameter, "\\\\server\\share\\pdx");
    QByteArray after = before;
    after.replace("  NET DIR  =  c:\\OLD  \r\n", "NET DIR=\\\\server\\share\\pdx\r\n");
    QCOMPARE(readAll(dir.filePath(QStringLiteral("TABLES.CFG"))), after);
}

void TestNetDir::longValueOfAnotherFieldSurvives()
{
    QTemporaryDir dir;
    qputenv("VELMORA_WINDIR", QFile::encodeName(dir.path()));
    // REMARK holds 200 characters, more than a value may be set to. Setting the empty NET DIR must
    // carry REMARK over whole rather than cut it or refuse the file.
    const QByteArray before = "[\\DRIVERS\\PARADOX\\INIT\\]\nREMARK=" + QByteArray(200, 'r') + "\nNET DIR=\n";
    writeAll(dir.filePath(QStringLiteral("TABLES.CFG")), before);
    FileEngine engine;
    SetEngineConfigValue(engine, Parameter, "/srv/pdx");
    QCOMPARE(readAll(dir.filePath(QStringLiteral("TABLES.CFG"))),
             "[\\DRIVERS\\PARADOX\\INIT\\]\nREMARK=" + QByteArray(200, 'r') + "\nNET DIR=/srv/pdx\n");
}

void TestNetDir::program_data()
{
    // A null "after" means the test expects the bytes of "before" again; a null "before" means no
    // file is written.
    QTest::addColumn<QByteArray>("before");     // null: no configuration file
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("after");      // null: the file is left as it was
    QTest::addColumn<QByteArray>("stderrText");
    QTest::addColumn<int>("exitCode");

    const QByteArray plain = "[\\DRIVERS\\PARADOX\\INIT\\]\nVERSION=4.0\nNET DIR=c:\\PDX\nLANGDRIVER=ascii\n";
    // A network path to a folder that does not exist is stored as given, without checking it.
    QTest::newRow("network path stored unchanged")
        << plain << QStringList{QStringLiteral("\\\\server\\share\\no such folder")}
        << QByteArray("[\\DRIVERS\\PARADOX\\INIT\\]\nVERSION=4.0\nNET DIR=\\\\server\\share\\no such folder\nLANGDRIVER=ascii\n")
        << QByteArray() << 0;
    QTest::newRow("further arguments ignored")
        << plain << QStringList{QStringLiteral("/mnt/share/pdx"), QStringLiteral("/other")}
        << QByteArray("[\\DRIVERS\\PARADOX\\INIT\\]\nVERSION=4.0\nNET DIR=/mnt/share/pdx\nLANGDRIVER=ascii\n")
        << QByteArray() << 0;
    // Writing the value already stored leaves the file byte for byte the same and still exits with
    // 0.
    QTest::newRow("second run with the same value")
        << QByteArray("[\\DRIVERS\\PARADOX\\INIT\\]\nVERSION=4.0\nNET DIR=/mnt/share/pdx\nLANGDRIVER=ascii\n")
        << QStringList{QStringLiteral("/mnt/share/pdx")} << QByteArray() << QByteArray() << 0;
    // NETDIR without the blank is a different name. The error goes to stderr with exit code 1, and
    // the file, CRLF endings included, is untouched.
    QTest::newRow("no NET DIR field: file unchanged")
        << QByteArray("[\\DRIVERS\\PARADOX\\INIT\\]\r\nVERSION=4.0\r\nNETDIR=c:\\PDX\r\n")
        << QStringList{QStringLiteral("/mnt/share/pdx")} << QByteArray() << NotFoundText + '\n' << 1;
    QTest::newRow("no Paradox record: file unchanged")
        << QByteArray("[\\DRIVERS\\DBASE\\INIT\\]\nNET DIR=c:\\PDX\n")
        << QStringList{QStringLiteral("/mnt/share/pdx")} << QByteArray() << NotFoundText + '\n' << 1;
    // Without a file, the tool creates one holding a comment line, the record header and the
    // field.
    QTest::newRow("no configuration file yet")
        << QByteArray() << QStringList{QStringLiteral("/mnt/share/pdx")}
        << QByteArray("; Table engine configuration\n[\\DRIVERS\\PARADOX\\INIT\\]\nNET DIR=/mnt/share/pdx\n")
        << QByteArray() << 0;
    // For the length refusal, the program appends ": " and the refused value to the message.
    QTest::newRow("value too long: file unchanged")
        << plain << QStringList{QString(128, QLatin1Char('p'))} << QByteArray()
        << QByteArray("The value is 128 characters long; a configuration field holds at most 127 characters: ")
               + QByteArray(128, 'p') + '\n'
        << 1;
}

void TestNetDir::program()
{
    QFETCH(QByteArray, before);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, after);
    QFETCH(QByteArray, stderrText);
    QFETCH(int, exitCode);

    QTemporaryDir dir;
    const QString cfg = dir.filePath(QStringLiteral("TABLES.CFG"));
    // A null "before" writes nothing, so the tool sees no configuration file.
    if (!before.isNull())
        writeAll(cfg, before);
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELMORA_WINDIR"), dir.path());
    // HOME points into the temporary folder, where the default folder would be created. The last
    // check proves that no such folder is made when a value is given.
    env.insert(QStringLiteral("HOME"), dir.path());
    tool.setProcessEnvironment(env);
    tool.start(QStringLiteral(BDENETDIR_PROGRAM), arguments);
    // Waits up to 30 seconds; a timeout fails the row before the exit status is read.
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tool.readAllStandardError(), stderrText);
    QCOMPARE(tool.exitCode(), exitCode);
    // When "before" is also null, the file must still be missing, because readAll gives null for
    // it.
    QCOMPARE(readAll(cfg), after.isNull() ? before : after);
    // No folder is made for a value given on the command line.
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("PDX"))));
}

// With no argument, the tool creates PDX under HOME and stores that path. Running it twice checks
// that a folder which already exists is accepted, with the same result.
void TestNetDir::noArgumentCreatesTheDefaultFolder()
{
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("settings"));
    // The settings folder holds the configuration and sits apart from HOME, so the PDX found
    // afterwards can only be the one made under HOME.
    QVERIFY(QDir().mkpath(settings));
    const QString cfg = settings + QStringLiteral("/TABLES.CFG");
    writeAll(cfg, "[\\DRIVERS\\PARADOX\\INIT\\]\nNET DIR=\n");

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELMORA_WINDIR"), settings);
    env.insert(QStringLiteral("HOME"), dir.path());
    for (int run = 0; run < 2; ++run) { // the second run finds the folder there
        QProcess tool;
        tool.setProcessEnvironment(env);
        tool.start(QStringLiteral(BDENETDIR_PROGRAM), QStringList());
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(tool.readAllStandardError(), QByteArray());
        QCOMPARE(tool.exitCode(), 0);
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("PDX"))).isDir());
        // The stored value is the HOME path in local encoding followed by "/PDX"; after the second
        // run the line is unchanged.
        QCOMPARE(readAll(cfg), "[\\DRIVERS\\PARADOX\\INIT\\]\nNET DIR=" + QFile::encodeName(dir.path()) + "/PDX\n");
    }
}

QTEST_GUILESS_MAIN(TestNetDir)
#include "tst_netdir.moc"
