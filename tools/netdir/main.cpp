// bdenetdir [VALUE]: sets the network directory (NET DIR) of the table
// engine's Paradox driver in the engine's configuration file. Without a
// value it uses the default folder and creates it first.

#include "EngineConfig.h"
#include "FileEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("bdenetdir"));

    // The first argument as it was given, byte for byte.
    QByteArray value;
    if (argc < 2) {
        value = bdenetdir::defaultNetDir();
        QDir().mkdir(QFile::decodeName(value)); // an existing folder or a failure is ignored
    } else {
        value = QByteArray(argv[1]);
    }

    try {
        bdenetdir::FileEngine engine;
        bdenetdir::SetEngineConfigValue(engine, QByteArrayLiteral("\\DRIVERS\\PARADOX\\INIT\\;NET DIR"), value);
    } catch (const std::exception &e) {
        std::fputs(e.what(), stderr);
        std::fputc('\n', stderr);
        return 1;
    }
    return 0;
}
