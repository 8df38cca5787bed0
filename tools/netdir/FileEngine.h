#pragma once
// The table engine's configuration functions over its configuration file
// TABLES.CFG in the settings directory ($VELMORA_WINDIR, else the per-user
// config directory ~/.config/velmora). The format is that of ConfigDocument.
//
// - The engine is "started" by init; until then get system configuration
//   answers NotInitialised, as the engine does when nobody has started it.
// - Opening reads the whole file; a missing file reads as
//   ConfigDocument::defaultText(). A file that exists but cannot be read
//   fails the open with an error.
// - Closing with save writes the file whole and atomically (it replaces the
//   old one) and creates the settings directory when needed; a file that
//   cannot be written fails the close with an error.
// - Values longer than 127 bytes (or with a zero byte) are handed out cut;
//   writing such a cut value back leaves the field as it was.

#include "ConfigFile.h"
#include "EngineConfig.h"

#include <QString>

namespace bdenetdir {

// $VELMORA_WINDIR, else ~/.config/velmora.
QString settingsDirectory();
// TABLES.CFG in the settings directory.
QString configFilePath();

class FileEngine : public EngineConfig
{
public:
    int getSysConfig(QString *configFile) override;
    int init(int interfaceVersion) override;
    int openConfigFile(const QString &configFile, bool create, ConfigHandle *handle) override;
    int readConfigRecord(ConfigHandle handle, const QByteArray &path, int *fieldCount, QByteArray *descriptors,
                         QByteArray *values) override;
    int modifyConfigRecord(ConfigHandle handle, const QByteArray &path, int fieldCount, const QByteArray &descriptors,
                           const QByteArray &values) override;
    int closeConfigFile(ConfigHandle *handle, bool save, bool makeDefault, bool sixteenBitForm) override;
    int exit() override;

private:
    bool m_started = false;
    bool m_open = false;
    QString m_path;
    ConfigDocument m_doc;
};

} // namespace bdenetdir
