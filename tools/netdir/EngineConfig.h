#pragma once
// The table engine's configuration functions, as Bdenetdir reaches them.
//
// The engine hands a configuration record out as two parallel buffers:
//
//   descriptors: one 62-byte descriptor per field; the field's name is the
//                32-byte text at offset 2, ending at a zero byte or at the
//                end of those 32 bytes;
//   values:      one 128-byte slot per field, a zero-terminated text (so a
//                value holds at most 127 bytes).
//
// Results are 0 for success or an engine error code; get system
// configuration answers NotInitialised until the engine has been started.

#include <QByteArray>
#include <QString>

#include <stdexcept>

namespace bdenetdir {

constexpr int ResultOk = 0;
constexpr int NotInitialised = 10758;
constexpr int ResultFailed = 1;            // any other failure of a call
constexpr int InterfaceVersion = 500;

constexpr int DescriptorSize = 62;
constexpr int FieldNameOffset = 2;
constexpr int FieldNameSize = 32;
constexpr int ValueSlotSize = 128;
constexpr int MaxValueLength = ValueSlotSize - 1;
// Room for the values of 78 fields; a longer record gets what it needs.
constexpr int ValueBufferSize = 10000;

// A failure of the tool; its text is what the operator sees.
class DatabaseError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

using ConfigHandle = int;
constexpr ConfigHandle NoHandle = 0;

class EngineConfig
{
public:
    virtual ~EngineConfig() = default;

    // Fills in the name of the engine's configuration file.
    virtual int getSysConfig(QString *configFile) = 0;
    virtual int init(int interfaceVersion) = 0;
    virtual int openConfigFile(const QString &configFile, bool create, ConfigHandle *handle) = 0;
    // With empty buffers: only the field count. Otherwise the buffers must
    // hold fieldCount descriptors and values; nothing is written beyond them.
    virtual int readConfigRecord(ConfigHandle handle, const QByteArray &path, int *fieldCount,
                                 QByteArray *descriptors, QByteArray *values) = 0;
    virtual int modifyConfigRecord(ConfigHandle handle, const QByteArray &path, int fieldCount,
                                   const QByteArray &descriptors, const QByteArray &values) = 0;
    virtual int closeConfigFile(ConfigHandle *handle, bool save, bool makeDefault, bool sixteenBitForm) = 0;
    virtual int exit() = 0;
};

// Sets one field of a configuration record. `parameter` is the record path,
// a ";" and the field name ("\DRIVERS\PARADOX\INIT\;NET DIR"). Throws
// DatabaseError when the parameter has no ";", when the value cannot be
// stored, or when the record has no such field; a configuration file that
// was opened is closed (and saved) in every case, and an engine that was
// started here is shut down.
void SetEngineConfigValue(EngineConfig &engine, const QByteArray &parameter, const QByteArray &value);

// The value used without an argument: "c:\PDX" on systems with drive
// letters, the folder PDX in the home folder elsewhere.
QByteArray defaultNetDir();

} // namespace bdenetdir
