// Bdenetdir's configuration reader and writer (bdenetdir::ConfigDocument and
// the file engine) over a configuration file of arbitrary bytes, then one
// NET DIR set as the tool does it.
//
// Checks: a document written back without change keeps every byte; after a
// successful set, the NET DIR fields of the first Paradox driver record read
// the new value (unless it is the cut form of a value the engine could not
// hand out whole, which then stays) and every other field of every record is
// as it was; a refused set leaves the file as it was.
//
// Input: one byte (the value's length, at most 127 with the high bit
// meaning "too long by 1"), the value, then the file's bytes.

#include "FuzzSupport.h"

#include <ConfigFile.h>
#include <EngineConfig.h>
#include <FileEngine.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace bdenetdir;

namespace {

QString g_path;
const QByteArray Path = "\\DRIVERS\\PARADOX\\INIT\\";

QByteArray readFile()
{
    QFile file(g_path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Every record's fields, by record order of first appearance.
QList<QList<ConfigField>> allFields(const ConfigDocument &doc, const QList<QByteArray> &paths)
{
    QList<QList<ConfigField>> out;
    for (const QByteArray &p : paths) {
        QList<ConfigField> fields;
        doc.record(p, &fields);
        out.append(fields);
    }
    return out;
}

// Section paths named in the text, as written.
QList<QByteArray> sectionPaths(const QByteArray &text)
{
    QList<QByteArray> out;
    for (const QByteArray &raw : text.split('\n')) {
        const QByteArray t = ConfigDocument::trimmedBlanks(raw);
        if (t.startsWith('[') && t.endsWith(']') && t.size() >= 2)
            out.append(t.mid(1, t.size() - 2));
    }
    return out;
}

QByteArray handedOut(const QByteArray &value)
{
    QByteArray v = value.left(MaxValueLength);
    const qsizetype zero = v.indexOf('\0');
    return zero < 0 ? v : v.left(zero);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::initialise();
    const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    static QTemporaryDir directory(base + QStringLiteral("/velmora-fuzz-XXXXXX"));
    qputenv("VELMORA_WINDIR", QFile::encodeName(directory.path()));
    g_path = configFilePath();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const size_t valueLength = qMin<size_t>((data[0] & 0x7F) + ((data[0] & 0x80) ? 1 : 0), size - 1);
    const QByteArray value(reinterpret_cast<const char *>(data + 1), qsizetype(valueLength));
    const QByteArray text(reinterpret_cast<const char *>(data + 1 + valueLength), qsizetype(size - 1 - valueLength));

    const ConfigDocument doc = ConfigDocument::parse(text);
    fuzz::check(doc.text() == text, "a document written back without change lost bytes", text.toHex());

    {
        QFile file(g_path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fuzz::fail("cannot write the scratch file");
        file.write(text);
    }
    const QList<QByteArray> paths = sectionPaths(text);
    const QList<QList<ConfigField>> before = allFields(doc, paths);

    FileEngine engine;
    bool done = false;
    try {
        SetEngineConfigValue(engine, Path + ";NET DIR", value);
        done = true;
    } catch (const DatabaseError &) {
    }
    const QByteArray written = readFile();
    if (!done) {
        fuzz::check(written == text, "a refused set changed the file", text.toHex() + " / " + written.toHex());
        return 0;
    }
    const ConfigDocument after = ConfigDocument::parse(written);
    const QList<QList<ConfigField>> now = allFields(after, paths);
    fuzz::check(now.size() == before.size(), "the records changed", written.toHex());
    const QByteArray paradox = ConfigDocument::normalisedPath(Path);
    for (int r = 0; r < before.size(); ++r) {
        const bool isParadox = ConfigDocument::normalisedPath(paths.at(r)) == paradox;
        fuzz::check(now.at(r).size() == before.at(r).size(), "a record's fields changed in number", written.toHex());
        for (int f = 0; f < before.at(r).size(); ++f) {
            const ConfigField &was = before.at(r).at(f);
            const ConfigField &is = now.at(r).at(f);
            fuzz::check(is.name == was.name, "a field name changed", written.toHex());
            const bool target = isParadox && was.name.left(FieldNameSize - 1) == "NET DIR";
            // A value the engine hands out cut (over 127 bytes, a zero byte)
            // stays whole when its cut form is written back.
            const bool keptWhole = target && handedOut(was.value) == value && is.value == was.value;
            fuzz::check(is.value == (target && !keptWhole ? value : was.value), "a field has the wrong value",
                        was.name + ": " + is.value.toHex() + "\nfile: " + written.toHex());
        }
    }
    return 0;
}
