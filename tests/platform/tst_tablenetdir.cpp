// Tables and the network directory: NET DIR read from the table engine's
// configuration file, writes holding the table's lock file there, and a
// NET DIR that cannot be reached.

#include "Table.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSqlError>
#include <QSqlTableModel>
#include <QTemporaryDir>
#include <QTest>

using platform::FieldType;
using platform::Table;
using platform::TableError;

namespace {

// Writes bytes to path, replacing any earlier content. If the open fails, QVERIFY records the
// failure and returns from this helper only, so the calling test keeps running.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Gives t a two-field layout: a 5-character string key "Panel Address" and an integer "Count",
// indexed on the key. The field list is cleared first so a Table defined twice does not collect
// duplicate fields. A relative dir such as "SITE1" resolves against the current directory, which
// init() sets to programDir().
void defineTable(Table &t, const QString &dir, const QString &name)
{
    t.setDatabaseName(dir);
    t.setTableName(name);
    t.clearFieldDefs();
    t.addFieldDef("Panel Address", FieldType::String, 5, true);
    t.addFieldDef("Count", FieldType::Integer);
    t.addIndexDef("Panel Address");
}

} // namespace

class TestTableNetDir : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void netDirFromConfiguration_data();
    void netDirFromConfiguration();
    void writesHoldTheTableLock();
    void lockNameIsTheSameOnEveryStation();
    void unreachableNetDir_data();
    void unreachableNetDir();

private:
    // A fresh temporary folder for each test function, made in init() and deleted in cleanup(), so
    // no configuration or lock file carries over between rows.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_oldCwd;
    QString settings() const { return m_dir->filePath("settings"); }
    QString programDir() const { return m_dir->filePath("program"); }
    QString netDir() const { return m_dir->filePath("pdx"); }
    // Writes TABLES.CFG with CR LF line ends and reloads the configuration, so the value applies
    // to Tables defined after this call.
    void setNetDir(const QByteArray &value)
    {
        writeFile(settings() + "/TABLES.CFG", "[\\DRIVERS\\PARADOX\\INIT\\]\r\nNET DIR=" + value + "\r\n");
        platform::loadTableEngineConfig();
    }
};

// Builds settings/, program/SITE1 and pdx/ in the temporary folder. VELMORA_WINDIR points at
// settings/, where the tests write TABLES.CFG. The working directory becomes program/ so that
// "SITE1" and a relative NET DIR such as "../pdx" resolve there. No TABLES.CFG exists yet, so the
// load starts each test without a NET DIR.
void TestTableNetDir::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(settings()));
    QVERIFY(QDir().mkpath(programDir() + "/SITE1"));
    QVERIFY(QDir().mkpath(netDir()));
    qputenv("VELMORA_WINDIR", QFile::encodeName(settings()));
    m_oldCwd = QDir::currentPath();
    QDir::setCurrent(programDir());
    platform::loadTableEngineConfig();
}

// Restores the working directory before the temporary folder is deleted, so the process is not
// left inside a removed folder. Reloading after the variable is unset keeps a NET DIR from
// reaching the next test.
void TestTableNetDir::cleanup()
{
    QDir::setCurrent(m_oldCwd);
    qunsetenv("VELMORA_WINDIR");
    platform::loadTableEngineConfig();
    m_dir.reset();
}

void TestTableNetDir::netDirFromConfiguration_data()
{
    QTest::addColumn<QByteArray>("file");     // null: no configuration file
    QTest::addColumn<QString>("expected");    // relative to the temporary folder; empty: none

    QTest::newRow("no file") << QByteArray() << QString();
    QTest::newRow("empty NET DIR") << QByteArray("[\\DRIVERS\\PARADOX\\INIT\\]\nNET DIR=\n") << QString();
    // "@" is replaced with the temporary folder's path in netDirFromConfiguration(), which makes
    // this an absolute path.
    QTest::newRow("absolute folder") << QByteArray("[\\DRIVERS\\PARADOX\\INIT\\]\nNET DIR=@/pdx\n") << QString("pdx");
    // The section name matches without its outer backslashes and in another letter case. Blanks
    // around the key and the value are trimmed, and the "; x" line is skipped.
    QTest::newRow("path without outer backslashes, blanks, CR LF")
        << QByteArray("; x\r\n[drivers\\paradox\\init]\r\n  NET DIR =  @/pdx  \r\n") << QString("pdx");
    // A relative value resolves against the program directory: program/../pdx gives pdx.
    QTest::newRow("relative to the program directory")
        << QByteArray("[\\DRIVERS\\PARADOX\\INIT\\]\nNET DIR=../pdx\n") << QString("pdx");
    QTest::newRow("other record's NET DIR") << QByteArray("[\\DRIVERS\\DBASE\\INIT\\]\nNET DIR=@/pdx\n[\\DRIVERS\\PARADOX\\INIT\\]\nVERSION=4\n")
                                            << QString();
    // The section name ignores letter case, but the key does not: "net dir" sets nothing.
    QTest::newRow("field name in other letter case")
        << QByteArray("[\\DRIVERS\\PARADOX\\INIT\\]\nnet dir=@/pdx\n") << QString();
    // When a section appears twice, the NET DIR of the first one wins.
    QTest::newRow("first of two records counts")
        << QByteArray("[\\DRIVERS\\PARADOX\\INIT\\]\nNET DIR=@/pdx\n[\\DRIVERS\\PARADOX\\INIT\\]\nNET DIR=@/other\n")
        << QString("pdx");
}

void TestTableNetDir::netDirFromConfiguration()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    if (!file.isNull())
        writeFile(settings() + "/TABLES.CFG", QByteArray(file).replace("@", QFile::encodeName(m_dir->path())));
    platform::loadTableEngineConfig();
    // An empty expected is compared as a null QString, which is what tableNetDir() gives when
    // there is no NET DIR.
    QCOMPARE(platform::tableNetDir(), expected.isEmpty() ? QString() : m_dir->filePath(expected));

    Table t;
    defineTable(t, "SITE1", "config");
    // A table has a lock path only when a NET DIR is set.
    QCOMPARE(t.lockFilePath().isEmpty(), expected.isEmpty());
    // Creating, opening and posting must work both with and without a NET DIR.
    t.createTable();
    t.open();
    t.append();
    t.setField("Panel Address", "1");
    t.post();
    QCOMPARE(t.recordCount(), 1);
    // The lock is given back after each write.
    QCOMPARE(QDir(netDir()).entryList(QDir::Files), QStringList());
}

void TestTableNetDir::writesHoldTheTableLock()
{
    // An absolute NET DIR, so the lock's folder can be compared directly with netDir().
    setNetDir(QFile::encodeName(netDir()));
    Table t;
    defineTable(t, "SITE1", "config");
    const QString lockPath = t.lockFilePath();
    // The lock file sits directly in NET DIR, not in a subfolder.
    QCOMPARE(QFileInfo(lockPath).absolutePath(), netDir());

    // Another station is writing the table.
    QLockFile other(lockPath);
    // tryLock(0) does not wait. Holding this lock acts as the other station.
    QVERIFY(other.tryLock(0));
    try {
        t.createTable();
        QFAIL("created a table that another station is writing");
    } catch (const TableError &e) {
        QVERIFY2(QString(e.what()).contains("is being written by another station"), e.what());
    }
    // A refused create must not leave a half-made table file behind.
    QVERIFY(!QFile::exists(t.filePath()));
    other.unlock();

    t.createTable();
    t.open();
    // The lock is taken again after open, so only the write itself is refused.
    QVERIFY(other.tryLock(0));
    t.append();
    t.setField("Panel Address", "1");
    QVERIFY_THROWS_EXCEPTION(TableError, t.post());
    // The refused post did not add the record.
    QCOMPARE(t.recordCount(), 0);
    // A grid edit waits for the lock in the same way.
    QSqlTableModel *model = t.model();
    model->setEditStrategy(QSqlTableModel::OnManualSubmit);
    const int row = model->rowCount();
    QVERIFY(model->insertRow(row));
    model->setData(model->index(row, 0), "7");
    QVERIFY(!model->submitAll());
    QVERIFY(model->lastError().text().contains("is being written by another station"));
    model->revertAll();
    other.unlock();

    QVERIFY(t.isAppending()); // the failed post stays pending and goes through now
    t.post();
    QCOMPARE(t.recordCount(), 1);

    // A lock on another table does not hold this one up.
    Table second;
    // "." is program/ itself. The table name is the same, but the different folder gives a
    // different lock path. otherTable stays locked until the function ends.
    defineTable(second, ".", "config");
    QVERIFY(second.lockFilePath() != lockPath);
    QLockFile otherTable(second.lockFilePath());
    QVERIFY(otherTable.tryLock(0));
    t.append();
    t.setField("Panel Address", "2");
    t.post();
    QCOMPARE(t.recordCount(), 2);
}

void TestTableNetDir::lockNameIsTheSameOnEveryStation()
{
    // Two stations mount the shared program directory under different paths.
    setNetDir(QFile::encodeName(netDir()));
    // "mounted" is a link to program/. Switching the working directory to it gives a second path
    // to the same SITE1 folder.
    const QString mounted = m_dir->filePath("mounted");
    QVERIFY(QFile::link(programDir(), mounted));
    Table here;
    defineTable(here, "SITE1", "config");
    const QString lockHere = here.lockFilePath();
    QDir::setCurrent(mounted);
    Table there;
    defineTable(there, "SITE1", "config");
    // The lock path is the same whether SITE1 is reached directly or through the link.
    QCOMPARE(there.lockFilePath(), lockHere);
    Table otherSite;
    // SITE2 is never created, so a lock path is derived even for a folder that does not exist.
    defineTable(otherSite, "SITE2", "config");
    QVERIFY(otherSite.lockFilePath() != lockHere);
}

void TestTableNetDir::unreachableNetDir_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no such folder") << QStringLiteral("pdx/missing") << QStringLiteral("there is no such folder");
    // NET DIR points at the configuration file itself. A plain file is reported with the same
    // reason as a missing folder.
    QTest::newRow("a file, not a folder") << QStringLiteral("settings/TABLES.CFG") << QStringLiteral("there is no such folder");
}

void TestTableNetDir::unreachableNetDir()
{
    QFETCH(QString, value);
    QFETCH(QString, reason);

    // The table exists from before the network directory was set.
    Table t;
    defineTable(t, "SITE1", "config");
    // The table is created while no NET DIR is set, so this call must succeed.
    t.createTable();

    setNetDir(QFile::encodeName(m_dir->filePath(value)));
    // The message holds the NET DIR as written, the configuration file that set it, and the
    // reason.
    const QString expected = QStringLiteral("The network directory %1 (NET DIR in %2) cannot be reached: %3")
                                 .arg(m_dir->filePath(value), settings() + "/TABLES.CFG", reason);
    // Attempt 0 opens the table and attempt 1 creates it. Both must fail with the same message and
    // leave the table closed.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            if (attempt == 0)
                t.open();
            else
                t.createTable();
            QFAIL("a table was used without its network directory");
        } catch (const TableError &e) {
            QCOMPARE(QString(e.what()), expected);
        }
        QVERIFY(!t.isOpen());
    }
}

QTEST_GUILESS_MAIN(TestTableNetDir)
#include "tst_tablenetdir.moc"
