/*
 * Sets one named field through the engine interface. It splits the parameter, checks the value,
 * and starts the engine if it is not running. It then opens the file and reads the record twice,
 * first for the count and then into buffers. The value goes into the slot of the field whose name
 * matches, and the whole buffers are sent back. Any exception is held as an exception_ptr so that
 * closing, saving and shutting down always run before it is rethrown.
 */
#include "EngineConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstring>
#include <exception>

namespace bdenetdir {

namespace {

// The field's name in its descriptor: the 32 bytes at offset 2, up to a zero byte.
QByteArray descriptorName(const QByteArray &descriptors, int field)
{
    // strnlen caps the name at 32 bytes, so a name without a zero byte ends at the end of its 32
    // bytes.
    const char *name = descriptors.constData() + qsizetype(field) * DescriptorSize + FieldNameOffset;
    return QByteArray(name, qsizetype(strnlen(name, FieldNameSize)));
}

} // namespace

QByteArray defaultNetDir()
{
#ifdef Q_OS_WIN
    return QByteArrayLiteral("c:\\PDX");
#else
    return QFile::encodeName(QDir::homePath() + QStringLiteral("/PDX"));
#endif
}

void SetEngineConfigValue(EngineConfig &engine, const QByteArray &parameter, const QByteArray &value)
{
    // Only the first ";" splits, so a field name may itself contain ";".
    const qsizetype semicolon = parameter.indexOf(';');
    if (semicolon < 0)
        throw DatabaseError(QCoreApplication::translate("bdenetdir", "Invalid parameter passed to function.  There must be a semi-colon delimited sting passed")
                                .toStdString());
    // A value slot holds 127 bytes and a zero; the file holds one line per field.
    if (value.size() > MaxValueLength)
        throw DatabaseError(QCoreApplication::translate("bdenetdir", "The value is %1 characters long; a configuration field holds at most %2 characters: %3")
                                .arg(value.size())
                                .arg(MaxValueLength)
                                .arg(QString::fromLocal8Bit(value))
                                .toStdString());
    // A CR or LF would split the field's line in the file; a zero byte would end the slot text
    // early.
    if (value.contains('\n') || value.contains('\r') || value.contains('\0'))
        throw DatabaseError(QCoreApplication::translate("bdenetdir", "The value must be one line of text").toStdString());
    // The file keeps no blanks around a value: such a value would not read back as given.
    if (!value.isEmpty() && (value.front() == ' ' || value.front() == '\t' || value.back() == ' ' || value.back() == '\t'))
        throw DatabaseError(QCoreApplication::translate("bdenetdir", "The value must not begin or end with a blank").toStdString());

    // "\DRIVERS\PARADOX\INIT\;NET DIR" gives path "\DRIVERS\PARADOX\INIT\" and field name "NET
    // DIR".
    const QByteArray path = parameter.left(semicolon);
    const QByteArray fieldName = parameter.mid(semicolon + 1);

    // Records whether this call started the engine, so that only then is it shut down; an engine
    // started elsewhere is left running.
    bool startedHere = false;
    ConfigHandle handle = NoHandle;
    std::exception_ptr failure;
    try {
        QString configFile;
        if (engine.getSysConfig(&configFile) == NotInitialised) {
            engine.init(InterfaceVersion);
            startedHere = true;
            engine.getSysConfig(&configFile);
        }
        // handle stays NoHandle unless the open succeeds, and the close below depends on that.
        engine.openConfigFile(configFile, false, &handle);

        int fieldCount = 0;
        // Null buffers ask for the field count only.
        engine.readConfigRecord(handle, path, &fieldCount, nullptr, nullptr);
        fieldCount = qMax(0, fieldCount);
        QByteArray descriptors(qsizetype(fieldCount) * DescriptorSize, '\0');
        // The value buffer is at least ValueBufferSize bytes; 100 fields need 12800, so they get
        // 12800.
        QByteArray values(qMax<qsizetype>(ValueBufferSize, qsizetype(fieldCount) * ValueSlotSize), '\0');
        engine.readConfigRecord(handle, path, &fieldCount, &descriptors, &values);
        // The clamp keeps descriptorName within the descriptor buffer, whatever count the engine
        // reports.
        fieldCount = qBound(0, fieldCount, int(descriptors.size() / DescriptorSize));

        bool found = false;
        for (int i = 0; i < fieldCount; ++i) {
            // Names are compared byte for byte, so letter case must match.
            if (descriptorName(descriptors, i) != fieldName)
                continue;
            char *slot = values.data() + qsizetype(i) * ValueSlotSize;
            // Zeroing the slot keeps an older, longer value from leaving a tail; 127 bytes at most
            // always leaves a terminating zero.
            std::memset(slot, 0, ValueSlotSize);
            std::memcpy(slot, value.constData(), size_t(value.size()));
            // The whole record is sent back; untouched slots still hold what was read out, so
            // those fields stay as they were.
            engine.modifyConfigRecord(handle, path, fieldCount, descriptors, values);
            found = true;
        }
        if (!found)
            throw DatabaseError((parameter + QCoreApplication::translate("bdenetdir", " entry was not found in configuration file").toLocal8Bit())
                                    .toStdString());
    } catch (...) {
        failure = std::current_exception();
    }

    // Success or failure: the file is closed and saved, the engine shut
    // down if this run started it. The first failure is the one reported.
    if (handle != NoHandle) {
        try {
            // Saves even after a failure, which writes any change already made.
            engine.closeConfigFile(&handle, true, true, false);
        } catch (...) {
            // An earlier failure takes precedence over one raised while closing.
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (startedHere)
        engine.exit();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace bdenetdir
