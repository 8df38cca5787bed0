/*
 * Implements EngineConfig over a ConfigDocument held in memory. init sets a started flag. Open
 * reads and parses the whole file, or the default text when there is none. Read and modify
 * translate between document fields and the fixed-size descriptor and value buffers, and close can
 * write the document back through QSaveFile. Only one file can be open, always under handle 1.
 * Calls must run init, getSysConfig, open, read or modify, close, then exit. Calls made too early
 * return ResultFailed, except getSysConfig, which returns NotInitialised. File errors throw
 * DatabaseError instead of returning a code.
 */
#include "FileEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cstring>

namespace bdenetdir {

namespace {

// Every call that takes a handle rejects any other value.
constexpr ConfigHandle TheHandle = 1;

[[noreturn]] void fail(const QString &text)
{
    throw DatabaseError(text.toStdString());
}

// A value as a 128-byte slot holds it: at most 127 bytes, up to a zero byte.
QByteArray slotValue(const QByteArray &value)
{
    // Cuts to length before looking for a zero: a 200-byte value gives its first 127 bytes, and
    // "ab\0cd" gives "ab".
    QByteArray v = value.left(MaxValueLength);
    const qsizetype zero = v.indexOf('\0');
    if (zero >= 0)
        v.truncate(zero);
    return v;
}

QString tr(const char *text)
{
    return QCoreApplication::translate("bdenetdir", text);
}

} // namespace

QString settingsDirectory()
{
    // A non-empty variable overrides the per-user location entirely.
    const QString windir = qEnvironmentVariable("VELMORA_WINDIR");
    if (!windir.isEmpty())
        return QDir::cleanPath(windir);
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/velmora");
}

QString configFilePath()
{
    return settingsDirectory() + QStringLiteral("/TABLES.CFG");
}

int FileEngine::getSysConfig(QString *configFile)
{
    if (!m_started)
        return NotInitialised;
    *configFile = configFilePath();
    return ResultOk;
}

int FileEngine::init(int interfaceVersion)
{
    if (interfaceVersion != InterfaceVersion)
        return ResultFailed;
    m_started = true;
    return ResultOk;
}

int FileEngine::openConfigFile(const QString &configFile, bool create, ConfigHandle *handle)
{
    // A missing file is always read as the default text, whatever create says.
    Q_UNUSED(create);
    *handle = NoHandle;
    // A second open while one is open fails and leaves the handle as NoHandle.
    if (!m_started || m_open)
        return ResultFailed;
    QByteArray text;
    QFile file(configFile);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            fail(tr("Cannot read the table engine configuration file %1: %2").arg(configFile, file.errorString()));
        text = file.readAll();
        if (file.error() != QFileDevice::NoError)
            fail(tr("Cannot read the table engine configuration file %1: %2").arg(configFile, file.errorString()));
    } else {
        text = ConfigDocument::defaultText();
    }
    // Replaces any earlier document; nothing reaches disk until a saving close.
    m_doc = ConfigDocument::parse(text);
    m_path = configFile;
    m_open = true;
    *handle = TheHandle;
    return ResultOk;
}

int FileEngine::readConfigRecord(ConfigHandle handle, const QByteArray &path, int *fieldCount, QByteArray *descriptors,
                                 QByteArray *values)
{
    if (!m_open || handle != TheHandle)
        return ResultFailed;
    QList<ConfigField> fields;
    if (!m_doc.record(path, &fields)) {
        *fieldCount = 0;
        return ResultFailed;
    }
    // A null buffer pointer means the caller wants the count only.
    if (!descriptors || !values) {
        *fieldCount = int(fields.size());
        return ResultOk;
    }
    // Never more fields than the caller made room for.
    const int room = int(qMin(descriptors->size() / DescriptorSize, values->size() / ValueSlotSize));
    // The caller's *fieldCount is an upper limit: passing 5 for a 3-field record writes 3.
    const int n = qMin<int>(qMin<int>(*fieldCount, room), int(fields.size()));
    for (int i = 0; i < n; ++i) {
        char *d = descriptors->data() + qsizetype(i) * DescriptorSize;
        // Zeroing the whole descriptor first, together with left(31) below, leaves a zero byte
        // inside the 32-byte name.
        std::memset(d, 0, DescriptorSize);
        const QByteArray name = fields.at(i).name.left(FieldNameSize - 1);
        std::memcpy(d + FieldNameOffset, name.constData(), size_t(name.size()));
        char *v = values->data() + qsizetype(i) * ValueSlotSize;
        std::memset(v, 0, ValueSlotSize);
        const QByteArray value = slotValue(fields.at(i).value);
        std::memcpy(v, value.constData(), size_t(value.size()));
    }
    *fieldCount = n;
    return ResultOk;
}

int FileEngine::modifyConfigRecord(ConfigHandle handle, const QByteArray &path, int fieldCount,
                                   const QByteArray &descriptors, const QByteArray &values)
{
    // Slots are matched to fields by position alone; names are not checked.
    Q_UNUSED(descriptors);
    if (!m_open || handle != TheHandle)
        return ResultFailed;
    QList<ConfigField> fields;
    if (!m_doc.record(path, &fields))
        return ResultFailed;
    const int n = int(qMin<qsizetype>(qMin<qsizetype>(fieldCount, fields.size()), values.size() / ValueSlotSize));
    for (int i = 0; i < n; ++i) {
        const char *v = values.constData() + qsizetype(i) * ValueSlotSize;
        // strnlen stops at 127 bytes, so even a slot without a zero yields at most 127 bytes.
        const QByteArray value(v, qsizetype(strnlen(v, ValueSlotSize - 1)));
        // A long value comes back cut; unless it was changed, it stays whole.
        if (value == slotValue(fields.at(i).value))
            continue;
        // Example: a 200-byte field read out as 127 bytes and passed back unchanged compares equal
        // above and keeps all 200 bytes.
        m_doc.setValue(path, i, value);
    }
    return ResultOk;
}

int FileEngine::closeConfigFile(ConfigHandle *handle, bool save, bool makeDefault, bool sixteenBitForm)
{
    Q_UNUSED(makeDefault);
    Q_UNUSED(sixteenBitForm);
    if (!m_open || !handle || *handle != TheHandle)
        return ResultFailed;
    // The file counts as closed before any saving, so a write that throws still allows a later
    // open.
    m_open = false;
    *handle = NoHandle;
    // Closing without save drops the in-memory changes; the next open parses the file again.
    if (!save)
        return ResultOk;
    const QString dir = QFileInfo(m_path).absolutePath();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(dir))
        fail(tr("Cannot create the folder %1 for the table engine configuration").arg(dir));
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        fail(tr("Cannot write the table engine configuration file %1: %2").arg(m_path, file.errorString()));
    file.write(m_doc.text());
    // The old file is replaced only when commit succeeds; otherwise it stays as it was.
    if (!file.commit())
        fail(tr("Cannot write the table engine configuration file %1: %2").arg(m_path, file.errorString()));
    return ResultOk;
}

int FileEngine::exit()
{
    if (!m_started)
        return ResultFailed;
    // Only the started flag is cleared; an open file stays open.
    m_started = false;
    return ResultOk;
}

} // namespace bdenetdir
