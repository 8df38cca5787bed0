/*
 * Keeps each table as a SQLite file "<name>.db" in a chosen directory, reached through one Qt SQL
 * connection per Table object. Field and index definitions live in Private: createTable writes
 * them as a CREATE TABLE with length CHECKs, and open reads them back from the file's schema. The
 * calls go in this order: set directory and name, define fields and index, createTable, then open,
 * and then append, setField and post, or read with records, recordCount and model. Every write
 * (post, createTable, grid edits) holds a lock file in the NET DIR named in TABLES.CFG, which is
 * read once and cached under a mutex.
 */
#include "Table.h"

#include "CodePage1252.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMutex>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlTableModel>

#include <algorithm>
#include <atomic>
#include <functional>
#include <limits>

#include "Timing.h"

namespace platform {

namespace {

// How long a write waits for another station's lock on the same table.
constexpr int TableLockWaitMs = 10000;

// Cached result of reading TABLES.CFG; loaded separates "read, no NET DIR" (empty netDir) from
// "not read yet".
struct EngineConfig
{
    bool loaded = false;
    QString netDir;   // absolute; empty: none
};

// Guards g_engine; tableNetDir and loadTableEngineConfig only touch it while holding this.
QMutex g_engineMutex;
EngineConfig g_engine;

// Strips spaces, tabs and CR from both ends; CR matters because readNetDir splits on LF only, so a
// CR LF line " NET DIR \r" becomes "NET DIR".
QByteArray trimmedBlanks(const QByteArray &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && (text.at(begin) == ' ' || text.at(begin) == '\t' || text.at(begin) == '\r'))
        ++begin;
    while (end > begin && (text.at(end - 1) == ' ' || text.at(end - 1) == '\t' || text.at(end - 1) == '\r'))
        --end;
    return text.mid(begin, end - begin);
}

// A record path without letter case and without its outer backslashes.
QByteArray recordPathKey(QByteArray path)
{
    // Both "\\a\\b\\" and " A\\B" give the key "A\\B", so case and outer backslashes in a header
    // do not matter.
    path = trimmedBlanks(path);
    while (path.startsWith('\\'))
        path.remove(0, 1);
    while (path.endsWith('\\'))
        path.chop(1);
    return path.toUpper();
}

// NET DIR of the Paradox driver's record; empty when the file, the record
// or the field is missing (the first record of that path counts).
QByteArray readNetDir(const QString &configFile)
{
    // A missing or unreadable file gives an empty result, the same as no NET DIR.
    QFile file(configFile);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray wanted = recordPathKey("\\DRIVERS\\PARADOX\\INIT\\");
    // Before lasts until the wanted header and Inside until the next header; After never returns
    // to Inside, so a later header with the same path is ignored.
    enum { Before, Inside, After } where = Before;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        const QByteArray line = trimmedBlanks(raw);
        // Any bracketed line counts as a header, including an unrelated one, which ends the wanted
        // record.
        if (line.startsWith('[') && line.endsWith(']') && line.size() >= 2) {
            if (where == Inside)
                where = After;
            else if (where == Before && recordPathKey(line.mid(1, line.size() - 2)) == wanted)
                where = Inside;
            continue;
        }
        if (where != Inside || line.startsWith(';') || line.startsWith('#'))
            continue;
        // eq > 0 skips a line starting with "="; the key name is compared exactly, so "net dir"
        // does not match, and the first match wins.
        const qsizetype eq = line.indexOf('=');
        if (eq > 0 && trimmedBlanks(line.left(eq)) == "NET DIR")
            return trimmedBlanks(line.mid(eq + 1));
    }
    return QByteArray();
}

QString tableTr(const char *text)
{
    return QCoreApplication::translate("platform::Table", text);
}

// Numbers each Table's connection name; atomic so Tables made on different threads never get the
// same name.
std::atomic<int> g_nextConnection{1};

// SQL identifier quoting: my"t becomes "my""t", so names with blanks, quotes or keywords can be
// used as table and column names.
QString quoted(const QString &identifier)
{
    QString q = identifier;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

[[noreturn]] void fail(const QString &message)
{
    throw TableError(message.toStdString());
}

// Field names match without letter case; the first match wins and -1 means no such field.
int fieldIndex(const QList<FieldDef> &fields, const QString &name)
{
    for (int i = 0; i < fields.size(); ++i) {
        if (fields.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// The stored form of a value for a field: a 32-bit integer, a text cut to
// the field's size, or NULL for a blank. Returns false for a value that an
// integer field cannot hold.
bool storedValue(const FieldDef &field, const QVariant &value, QVariant &stored)
{
    // Cleared first so every return leaves a defined result; an invalid or null value is stored as
    // NULL.
    stored = QVariant();
    if (!value.isValid() || value.isNull())
        return true;

    if (field.type == FieldType::String) {
        // Byte arrays are read as code page 1252. With size 5, "ABCDEFG" is stored as "ABCDE", and
        // an empty text is stored as NULL rather than "".
        QString text = value.typeId() == QMetaType::QByteArray ? fromCp1252(value.toByteArray()) : value.toString();
        if (field.size > 0 && text.size() > field.size)
            text.truncate(field.size);
        if (!text.isEmpty())
            stored = text;
        return true;
    }

    qlonglong number = 0;
    bool ok = false;
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        // Blank text gives NULL; " 42 " gives 42; "4x" fails.
        const QString text = (value.typeId() == QMetaType::QByteArray ? fromCp1252(value.toByteArray()) : value.toString()).trimmed();
        if (text.isEmpty())
            return true;
        number = text.toLongLong(&ok, 10);
        break;
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        // Only whole numbers pass: 3.0 is stored as 3, while 3.5 fails.
        const double d = value.toDouble();
        ok = d == double(qlonglong(d));
        number = qlonglong(d);
        break;
    }
    case QMetaType::Bool:
        number = value.toBool() ? 1 : 0;
        ok = true;
        break;
    default:
        number = value.toLongLong(&ok);
        break;
    }
    // Anything outside 32 bits is refused, for example 2147483648, and so is any failed
    // conversion.
    if (!ok || number < std::numeric_limits<qint32>::min() || number > std::numeric_limits<qint32>::max())
        return false;
    stored = int(number);
    return true;
}

// A model that stores edits as the table would: texts cut to their size,
// integer fields only numbers; rows in key order.
class TableModel : public QSqlTableModel
{
public:
    using WriteLock = std::function<std::unique_ptr<QLockFile>()>;

    // The model keeps pointers into Private's fields and index, so it sees later loadSchema
    // results; Private must outlive it, which is why the destructor resets the model first.
    TableModel(const QSqlDatabase &db, const QList<FieldDef> *fields, const std::optional<IndexDef> *index,
               WriteLock lock)
        : QSqlTableModel(nullptr, db), m_fields(fields), m_index(index), m_lock(std::move(lock))
    {
    }

    // Only edits to defined columns go through storedValue; a refused value leaves the cell
    // unchanged and returns false.
    bool setData(const QModelIndex &idx, const QVariant &value, int role) override
    {
        if (role == Qt::EditRole && idx.isValid() && idx.column() < m_fields->size()) {
            QVariant stored;
            if (!storedValue(m_fields->at(idx.column()), value, stored))
                return false;
            return QSqlTableModel::setData(idx, stored, role);
        }
        return QSqlTableModel::setData(idx, value, role);
    }

protected:
    // Grid edits are writes too: each holds the table's lock.
    bool updateRowInTable(int row, const QSqlRecord &values) override
    {
        return locked([&] { return QSqlTableModel::updateRowInTable(row, values); });
    }
    bool insertRowIntoTable(const QSqlRecord &values) override
    {
        return locked([&] { return QSqlTableModel::insertRowIntoTable(values); });
    }
    bool deleteRowFromTable(int row) override
    {
        return locked([&] { return QSqlTableModel::deleteRowFromTable(row); });
    }

    // With no sort set by the caller, rows come in index field order, the same order as records().
    QString orderByClause() const override
    {
        const QString own = QSqlTableModel::orderByClause();
        if (!own.isEmpty() || !m_index->has_value() || (*m_index)->fields.isEmpty())
            return own;
        QStringList keys;
        for (const QString &f : (*m_index)->fields)
            keys.append(quoted(f));
        return QStringLiteral("ORDER BY ") + keys.join(QStringLiteral(", "));
    }

private:
    // A TableError from taking the lock becomes the model's lastError and the row write is
    // skipped. A null lock (no NET DIR) still writes. The lock is released when the pointer goes
    // out of scope after the write returns.
    template<typename Write>
    bool locked(Write write)
    {
        std::unique_ptr<QLockFile> lock;
        try {
            lock = m_lock();
        } catch (const TableError &e) {
            setLastError(QSqlError(QString::fromStdString(e.what()), QString(), QSqlError::TransactionError));
            return false;
        }
        return write();
    }

    const QList<FieldDef> *m_fields;
    const std::optional<IndexDef> *m_index;
    WriteLock m_lock;
};

} // namespace

// pending holds the one record being built, indexed like fields; open turns true only after
// loadSchema succeeds.
struct Table::Private
{
    QString directory;
    QString name;
    QList<FieldDef> fields;
    std::optional<IndexDef> index;
    QString connection;
    bool open = false;
    bool appending = false;
    QVariantList pending;
    std::unique_ptr<TableModel> model;

    // Looks the connection up without opening it.
    QSqlDatabase db() const { return QSqlDatabase::database(connection, false); }

    // Directory "data\\sub" with name "CUST" gives "data/sub/CUST.db"; an empty directory gives
    // "./CUST.db".
    QString path() const
    {
        QString dir = directory;
        dir.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (dir.isEmpty())
            dir = QStringLiteral(".");
        return dir + QLatin1Char('/') + name + QStringLiteral(".db");
    }

    void requireName() const
    {
        if (name.isEmpty())
            fail(QStringLiteral("No table name given"));
    }

    void requireOpen() const
    {
        if (!open)
            fail(QStringLiteral("Cannot perform this operation on a closed table (%1)").arg(name));
    }

    // Closing first moves a connection that is still open on another file over to the current
    // path.
    void openConnection()
    {
        QSqlDatabase database = db();
        database.close();
        database.setDatabaseName(path());
        if (!database.open())
            fail(QStringLiteral("Cannot open the table file %1: %2").arg(path(), database.lastError().text()));
    }

    void closeConnection()
    {
        QSqlDatabase database = db();
        database.close();
    }

    // Throws on failure, so callers never see a failed query.
    QSqlQuery exec(const QString &sql)
    {
        QSqlQuery query(db());
        if (!query.exec(sql))
            fail(QStringLiteral("Table %1: %2").arg(name, query.lastError().text()));
        return query;
    }

    void loadSchema();
    void createInFile();

    QString lockPath() const;
    // Fails unless the NET DIR in force (if any) is a folder this station can write.
    void requireNetDir() const;
    // Held for one write; nullptr without a NET DIR.
    std::unique_ptr<QLockFile> lockForWrite() const;
};

// An empty result means lockForWrite takes no lock. The key is lowercased, so names that differ
// only in case share a lock. The stem turns "my table.x" into "my_table_x", giving e.g.
// <netDir>/my_table_x-<12 hex digits>.lck.
QString Table::Private::lockPath() const
{
    const QString netDir = tableNetDir();
    if (netDir.isEmpty() || name.isEmpty())
        return QString();
    // The table's path from the program directory, the same on each station.
    const QString absolute = QFileInfo(path()).absoluteFilePath();
    QString key = QDir::current().relativeFilePath(absolute);
    // A table outside the current directory falls back to its absolute path.
    if (key.startsWith(QLatin1String("..")) || QDir::isAbsolutePath(key))
        key = absolute;
    const QByteArray hash = QCryptographicHash::hash(key.toLower().toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    QString stem = name;
    for (QChar &c : stem) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('_') && c != QLatin1Char('-'))
            c = QLatin1Char('_');
    }
    return netDir + QLatin1Char('/') + stem + QLatin1Char('-') + QString::fromLatin1(hash) + QStringLiteral(".lck");
}

void Table::Private::requireNetDir() const
{
    const QString netDir = tableNetDir();
    if (netDir.isEmpty())
        return;
    const QFileInfo info(netDir);
    // The reason names a folder that exists but cannot be written apart from a missing path or one
    // that is not a folder.
    if (!info.isDir() || !info.isWritable())
        fail(tableTr("The network directory %1 (NET DIR in %2) cannot be reached: %3")
                 .arg(QDir::toNativeSeparators(netDir), QDir::toNativeSeparators(tableEngineConfigPath()),
                      info.exists() && info.isDir() ? tableTr("the folder cannot be written")
                                                    : tableTr("there is no such folder")));
}

std::unique_ptr<QLockFile> Table::Private::lockForWrite() const
{
    const QString file = lockPath();
    if (file.isEmpty())
        return nullptr;
    auto lock = std::make_unique<QLockFile>(file);
    // Waits for the time scaledInterval gives for TableLockWaitMs. LockFailedError means another
    // process holds the lock, and the message names its host and process from the lock file; any
    // other error means the lock file cannot be written.
    if (lock->tryLock(scaledInterval(TableLockWaitMs)))
        return lock;
    if (lock->error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host, app;
        lock->getLockInfo(&pid, &host, &app);
        fail(tableTr("Table %1 is being written by another station (%2, process %3); try again later. Lock file: %4")
                 .arg(name, host.isEmpty() ? tableTr("unknown") : host)
                 .arg(pid)
                 .arg(QDir::toNativeSeparators(file)));
    }
    fail(tableTr("Cannot lock table %1 in the network directory: cannot write %2")
             .arg(name, QDir::toNativeSeparators(file)));
}

// Reads the CREATE statement (name matched without case), then table_info's columns: 1 name, 2
// declared type, 3 not-null, 5 position in the primary key.
void Table::Private::loadSchema()
{
    QSqlQuery master(db());
    master.prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"));
    master.addBindValue(name);
    if (!master.exec())
        fail(QStringLiteral("Cannot read the table file %1: %2").arg(path(), master.lastError().text()));
    if (!master.next())
        fail(QStringLiteral("Table %1 does not exist in %2").arg(name, path()));
    const QString createSql = master.value(0).toString();
    master.finish();

    QList<FieldDef> loaded;
    QList<QPair<int, QString>> keys;
    QSqlQuery info = exec(QStringLiteral("PRAGMA table_info(%1)").arg(quoted(name)));
    while (info.next()) {
        FieldDef f;
        f.name = info.value(1).toString();
        // Only a declared type of INTEGER, in any case, gives an integer field; every other type
        // is read as text.
        f.type = info.value(2).toString().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0
            ? FieldType::Integer : FieldType::String;
        f.required = info.value(3).toInt() != 0;
        if (f.type == FieldType::String) {
            const QRegularExpression re(QStringLiteral("CHECK \\(length\\(%1\\) <= (\\d+)\\)")
                                            .arg(QRegularExpression::escape(quoted(f.name))));
            const QRegularExpressionMatch m = re.match(createSql);
            // The size comes back from the CHECK clause that createInFile writes; a text column
            // without one gets size 0.
            f.size = m.hasMatch() ? m.captured(1).toInt() : 0;
        }
        if (info.value(5).toInt() > 0)
            keys.append({info.value(5).toInt(), f.name});
        loaded.append(f);
    }
    info.finish();
    // Sorting by key position restores the key order: pk 2 "B" and pk 1 "A" give A, B.
    std::sort(keys.begin(), keys.end());

    std::optional<IndexDef> loadedIndex;
    if (!keys.isEmpty()) {
        IndexDef def;
        for (const auto &k : keys)
            def.fields.append(k.second);
        loadedIndex = def;
    } else {
        // A unique index that is not the primary key.
        QSqlQuery list = exec(QStringLiteral("PRAGMA index_list(%1)").arg(quoted(name)));
        QString uniqueIndex;
        while (list.next()) {
            if (list.value(2).toInt() != 0) {
                uniqueIndex = list.value(1).toString();
                break;
            }
        }
        list.finish();
        if (!uniqueIndex.isEmpty()) {
            IndexDef def;
            def.primary = false;
            QSqlQuery cols = exec(QStringLiteral("PRAGMA index_info(%1)").arg(quoted(uniqueIndex)));
            while (cols.next())
                def.fields.append(cols.value(2).toString());
            loadedIndex = def;
        }
    }
    // The definitions are replaced only after every query has succeeded, so a failure leaves the
    // earlier ones in place.
    fields = loaded;
    index = loadedIndex;
}

void Table::Private::createInFile()
{
    QStringList columns;
    QStringList keyFields;
    if (index) {
        for (const QString &f : index->fields)
            keyFields.append(f);
    }
    for (const FieldDef &f : fields) {
        // A text field "Name" of size 30 becomes "Name" TEXT CHECK (length("Name") <= 30).
        QString col = quoted(f.name) + (f.type == FieldType::Integer ? QStringLiteral(" INTEGER") : QStringLiteral(" TEXT"));
        const bool key = index && index->primary
            && std::any_of(keyFields.cbegin(), keyFields.cend(),
                           [&](const QString &k) { return k.compare(f.name, Qt::CaseInsensitive) == 0; });
        if (f.required || key)
            col += QStringLiteral(" NOT NULL");
        if (f.type == FieldType::String)
            col += QStringLiteral(" CHECK (length(%1) <= %2)").arg(quoted(f.name)).arg(f.size);
        columns.append(col);
    }
    QStringList keyColumns;
    for (const QString &k : keyFields)
        keyColumns.append(quoted(k));

    QString create = QStringLiteral("CREATE TABLE %1 (%2").arg(quoted(name), columns.join(QStringLiteral(", ")));
    if (index && index->primary)
        create += QStringLiteral(", PRIMARY KEY (%1)").arg(keyColumns.join(QStringLiteral(", ")));
    create += QLatin1Char(')');

    // Drop and create run in one transaction, so a failure rolls back to the table that was there
    // before.
    QSqlDatabase database = db();
    if (!database.transaction())
        fail(QStringLiteral("Cannot create the table %1: %2").arg(path(), database.lastError().text()));
    try {
        exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(quoted(name)));
        exec(create);
        if (index && !index->primary) {
            // A non-primary index is named "<name>_key", and is UNIQUE only when asked.
            exec(QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                     .arg(index->unique ? QStringLiteral("UNIQUE ") : QString(), quoted(name + QStringLiteral("_key")),
                          quoted(name), keyColumns.join(QStringLiteral(", "))));
        }
    } catch (...) {
        database.rollback();
        throw;
    }
    if (!database.commit())
        fail(QStringLiteral("Cannot create the table %1: %2").arg(path(), database.lastError().text()));
}

// The connection is only registered here; openConnection opens it on the current path later.
Table::Table()
    : d(std::make_unique<Private>())
{
    d->connection = QStringLiteral("velmora-table-%1").arg(g_nextConnection.fetch_add(1));
    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), d->connection);
}

// The model is released first, then d, so no object of this Table still uses the connection when
// removeDatabase runs.
Table::~Table()
{
    d->model.reset();
    d->pending.clear();
    d->closeConnection();
    const QString connection = d->connection;
    d.reset();
    QSqlDatabase::removeDatabase(connection);
}

// Directory and name are fixed while open, since path() and lockPath() are built from them.
void Table::setDatabaseName(const QString &directory)
{
    if (d->open)
        fail(QStringLiteral("Cannot change the database of an open table (%1)").arg(d->name));
    d->directory = directory;
}

QString Table::databaseName() const { return d->directory; }

void Table::setTableName(const QString &name)
{
    if (d->open)
        fail(QStringLiteral("Cannot change the name of an open table (%1)").arg(d->name));
    d->name = name;
}

QString Table::tableName() const { return d->name; }
QString Table::filePath() const { return d->path(); }
QString Table::connectionName() const { return d->connection; }
QString Table::lockFilePath() const { return d->lockPath(); }

void Table::clearFieldDefs() { d->fields.clear(); }

void Table::addFieldDef(const QString &name, FieldType type, int size, bool required)
{
    // The size is kept only for text fields; integer fields get 0.
    d->fields.append(FieldDef{name, type, type == FieldType::String ? size : 0, required});
}

QList<FieldDef> Table::fieldDefs() const { return d->fields; }

void Table::clearIndexDefs() { d->index.reset(); }

// "A; B;;" gives {"A", "B"}; empty parts are skipped, and the one index replaces any earlier one.
void Table::addIndexDef(const QString &fields, bool primary, bool unique)
{
    addIndexDef(fields.split(QLatin1Char(';'), Qt::SkipEmptyParts), primary, unique);
}

void Table::addIndexDef(const QStringList &fields, bool primary, bool unique)
{
    QStringList trimmed;
    for (const QString &f : fields)
        trimmed.append(f.trimmed());
    d->index = IndexDef{trimmed, primary, unique};
}

std::optional<IndexDef> Table::indexDef() const { return d->index; }

void Table::createTable()
{
    // All definitions are checked before the file is touched: non-blank names, no duplicates in
    // any case, sized text fields, index fields that exist.
    d->requireName();
    if (d->fields.isEmpty())
        fail(QStringLiteral("Table %1 has no field definitions").arg(d->name));
    for (int i = 0; i < d->fields.size(); ++i) {
        const FieldDef &f = d->fields.at(i);
        if (f.name.trimmed().isEmpty())
            fail(QStringLiteral("Table %1: field %2 has no name").arg(d->name).arg(i + 1));
        if (fieldIndex(d->fields.mid(0, i), f.name) >= 0)
            fail(QStringLiteral("Table %1: field %2 is defined twice").arg(d->name, f.name));
        if (f.type == FieldType::String && f.size < 1)
            fail(QStringLiteral("Table %1: text field %2 needs a size").arg(d->name, f.name));
    }
    if (d->index) {
        if (d->index->fields.isEmpty())
            fail(QStringLiteral("Table %1: the index has no fields").arg(d->name));
        for (const QString &k : d->index->fields) {
            if (fieldIndex(d->fields, k) < 0)
                fail(QStringLiteral("Table %1: index field %2 is not a field of the table").arg(d->name, k));
        }
    }
    // Closing drops a half-built record; the lock below is held for the whole creation, including
    // a retry.
    close();

    if (!QFileInfo(d->path()).absoluteDir().exists())
        fail(QStringLiteral("Cannot create the table %1: the folder does not exist").arg(d->path()));
    d->requireNetDir();
    const std::unique_ptr<QLockFile> lock = d->lockForWrite();
    try {
        d->openConnection();
        d->createInFile();
    } catch (const TableError &e) {
        // A file that is not a table file (or a damaged one) is replaced as a
        // whole; anything else (a locked file, a read-only folder) is an error.
        d->closeConnection();
        const QString why = QString::fromStdString(e.what());
        // Only SQLite errors whose text says the file is not a database or is malformed lead to
        // deleting the file and a single retry; a second failure is thrown.
        const bool notATable = why.contains(QLatin1String("not a database")) || why.contains(QLatin1String("malformed"));
        if (!notATable || !QFile::remove(d->path()))
            throw;
        d->openConnection();
        d->createInFile();
    }
    // createTable always ends with the table closed; open must follow before use.
    d->closeConnection();
}

void Table::open()
{
    if (d->open)
        return;
    d->requireName();
    // Checked first because opening a missing file through SQLite would create an empty one
    // instead of failing.
    if (!QFileInfo(d->path()).isFile())
        fail(QStringLiteral("Table %1 does not exist").arg(d->path()));
    d->requireNetDir();
    d->openConnection();
    try {
        d->loadSchema();
    } catch (...) {
        d->closeConnection();
        throw;
    }
    d->open = true;
    d->appending = false;
    // A model made before open is pointed at the table and filled now.
    if (d->model) {
        d->model->setTable(d->name);
        d->model->select();
    }
}

void Table::close()
{
    if (!d->open)
        return;
    d->appending = false;
    d->pending.clear();
    if (d->model)
        d->model->clear();
    d->closeConnection();
    d->open = false;
}

bool Table::isOpen() const { return d->open; }

// Starts a record with every field NULL; calling it again discards the record being built.
void Table::append()
{
    d->requireOpen();
    d->pending = QVariantList(d->fields.size());
    d->appending = true;
}

// Only a record started by append can be edited; stored rows are not.
void Table::edit()
{
    d->requireOpen();
    if (!d->appending)
        fail(QStringLiteral("Table %1 has no current record to edit").arg(d->name));
}

void Table::setField(const QString &name, const QVariant &value)
{
    d->requireOpen();
    if (!d->appending)
        fail(QStringLiteral("Table %1 is not in edit or insert mode").arg(d->name));
    const int i = fieldIndex(d->fields, name);
    if (i < 0)
        fail(QStringLiteral("Field '%1' not found in table %2").arg(name, d->name));
    QVariant stored;
    // A refused integer throws and leaves the pending value as it was.
    if (!storedValue(d->fields.at(i), value, stored))
        fail(QStringLiteral("'%1' is not a valid integer value for field '%2'").arg(value.toString(), d->fields.at(i).name));
    d->pending[i] = stored;
}

void Table::post()
{
    d->requireOpen();
    if (!d->appending)
        fail(QStringLiteral("Table %1 is not in edit or insert mode").arg(d->name));
    // Required fields are checked before the lock is taken.
    for (int i = 0; i < d->fields.size(); ++i) {
        if (d->fields.at(i).required && d->pending.at(i).isNull())
            fail(QStringLiteral("Field '%1' must have a value").arg(d->fields.at(i).name));
    }
    QStringList columns;
    QStringList marks;
    for (const FieldDef &f : d->fields) {
        columns.append(quoted(f.name));
        marks.append(QStringLiteral("?"));
    }
    // The lock is held until post returns, so it covers the insert and the model refresh.
    const std::unique_ptr<QLockFile> lock = d->lockForWrite();
    QSqlQuery insert(d->db());
    insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(quoted(d->name), columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
    for (int i = 0; i < d->fields.size(); ++i) {
        const QVariant &v = d->pending.at(i);
        // A null value is bound as a typed null so the driver writes NULL.
        if (v.isNull())
            insert.addBindValue(QVariant(d->fields.at(i).type == FieldType::Integer ? QMetaType(QMetaType::Int)
                                                                                    : QMetaType(QMetaType::QString)));
        else
            insert.addBindValue(v);
    }
    if (!insert.exec()) {
        const QString text = insert.lastError().text();
        // Key clashes are recognised by SQLite's message text. On any failure the record stays
        // pending, so the caller can fix it and post again, or cancel.
        if (text.contains(QLatin1String("UNIQUE constraint failed")))
            fail(QStringLiteral("Key violation in table %1").arg(d->name));
        fail(QStringLiteral("Cannot post the record to table %1: %2").arg(d->name, text));
    }
    insert.finish();
    d->appending = false;
    d->pending.clear();
    if (d->model)
        d->model->select();
}

void Table::cancel()
{
    // Works on a closed table too; it only drops the record being built.
    d->appending = false;
    d->pending.clear();
}

bool Table::isAppending() const { return d->appending; }

int Table::recordCount() const
{
    d->requireOpen();
    QSqlQuery count = d->exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(quoted(d->name)));
    return count.next() ? count.value(0).toInt() : 0;
}

QList<QVariantList> Table::records() const
{
    d->requireOpen();
    QString sql = QStringLiteral("SELECT * FROM %1").arg(quoted(d->name));
    // Rows follow the index fields when an index is defined, otherwise rowid order.
    if (d->index && !d->index->fields.isEmpty()) {
        QStringList keys;
        for (const QString &k : d->index->fields)
            keys.append(quoted(k));
        sql += QStringLiteral(" ORDER BY ") + keys.join(QStringLiteral(", "));
    } else {
        sql += QStringLiteral(" ORDER BY rowid");
    }
    QSqlQuery query = d->exec(sql);
    QList<QVariantList> rows;
    while (query.next()) {
        QVariantList row;
        for (int i = 0; i < query.record().count(); ++i)
            row.append(query.value(i));
        rows.append(row);
    }
    return rows;
}

QSqlTableModel *Table::model()
{
    // Made on first request with this Table's connection; its lock callback holds the Private
    // pointer, which stays valid because the model is released before Private.
    if (!d->model) {
        Private *p = d.get();
        d->model = std::make_unique<TableModel>(d->db(), &d->fields, &d->index, [p] { return p->lockForWrite(); });
        // A closed table gives an empty model until open fills it.
        if (d->open) {
            d->model->setTable(d->name);
            d->model->select();
        }
    }
    return d->model.get();
}

QString tableEngineConfigPath()
{
    // VELMORA_WINDIR is cleaned when set; otherwise the per-user config location plus "/velmora"
    // is used.
    QString dir = qEnvironmentVariable("VELMORA_WINDIR");
    if (!dir.isEmpty())
        dir = QDir::cleanPath(dir);
    else
        dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/velmora");
    return dir + QStringLiteral("/TABLES.CFG");
}

void loadTableEngineConfig()
{
    // The file is read outside the mutex; calling this again re-reads it and replaces the cached
    // value.
    const QByteArray value = readNetDir(tableEngineConfigPath());
    QString netDir;
    if (!value.isEmpty()) {
        QString path = QFile::decodeName(value);
#ifndef Q_OS_WIN
        // Off Windows, "..\\net" becomes "../net", and a relative path is resolved against the
        // current directory: from /app/run it gives /app/net.
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
#endif
        netDir = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    }
    QMutexLocker locker(&g_engineMutex);
    g_engine.netDir = netDir;
    g_engine.loaded = true;
}

QString tableNetDir()
{
    {
        QMutexLocker locker(&g_engineMutex);
        // Later calls return the cached value. Concurrent first calls may each read the file, and
        // the last one to finish stores its result.
        if (g_engine.loaded)
            return g_engine.netDir;
    }
    loadTableEngineConfig();
    QMutexLocker locker(&g_engineMutex);
    return g_engine.netDir;
}

} // namespace platform
