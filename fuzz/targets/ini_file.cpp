// The ini-file class over a file of arbitrary bytes, then a few writes,
// deletions and erasures. Section names never carry a line break; a write
// reads back as written, changes no other key of any section, and a second
// identical write leaves the file as it was; a deletion or erasure removes
// what it names and nothing else.
//
// Input: one length byte (high bit: the length is doubled) and the file's
// starting bytes, then operations, each one byte (operation in bits 0..1)
// followed by length-prefixed section, key and value.

#include "FuzzSupport.h"

#include <IniFile.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <memory>

using platform::IniError;
using platform::IniFile;

namespace {

QString g_path;

// Section and key names match without regard to letter case in code page
// 1252, as the profile functions match them.
QByteArray folded(const QByteArray &name)
{
    QByteArray out = name;
    for (char &ch : out) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
            ch = char(c + 0x20);
        else if (c == 0x8A || c == 0x8C || c == 0x8E)
            ch = char(c + 0x10);
        else if (c == 0x9F)
            ch = char(0xFF);
    }
    return out;
}

using Snapshot = QMap<QPair<QByteArray, QByteArray>, QByteArray>;

Snapshot snapshot(const IniFile &ini, QList<QByteArray> *sectionNames)
{
    Snapshot out;
    const QList<QByteArray> sections = ini.readSections();
    for (const QByteArray &s : sections) {
        fuzz::check(!s.contains('\r') && !s.contains('\n'), "a section name with a line break", s.toHex());
        for (const QByteArray &k : ini.readSection(s))
            out.insert({folded(s), folded(k)}, ini.readString(s, k, QByteArrayLiteral("\x01missing")));
    }
    if (sectionNames)
        *sectionNames = sections;
    return out;
}

QByteArray readFile()
{
    QFile file(g_path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// What a written value reads back as: up to its first zero byte, line
// breaks as blanks, without the blanks around it.
QByteArray storedValue(const QByteArray &value)
{
    QByteArray v = value.left(value.indexOf('\0') < 0 ? value.size() : value.indexOf('\0'));
    v.replace('\r', ' ').replace('\n', ' ');
    qsizetype b = 0;
    qsizetype e = v.size();
    while (b < e && (v.at(b) == ' ' || v.at(b) == '\t'))
        ++b;
    while (e > b && (v.at(e - 1) == ' ' || v.at(e - 1) == '\t'))
        --e;
    return v.mid(b, e - b);
}

// A name as the program writes it: no zero byte, no blanks around it.
bool plainName(const QByteArray &name)
{
    return !name.isEmpty() && !name.contains('\0') && name == name.trimmed();
}

class Input
{
public:
    Input(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}
    bool atEnd() const { return m_at >= m_size; }
    quint8 byte() { return atEnd() ? 0 : m_data[m_at++]; }
    QByteArray text(size_t length)
    {
        const size_t n = qMin(length, m_size - qMin(m_at, m_size));
        const QByteArray out(reinterpret_cast<const char *>(m_data + m_at), qsizetype(n));
        m_at += n;
        return out;
    }
    QByteArray text() { return text(byte()); }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_at = 0;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::initialise();
    // Memory-backed where the system has it: every operation rewrites the file.
    const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    static QTemporaryDir directory(base + QStringLiteral("/velmora-fuzz-XXXXXX"));
    g_path = directory.path() + QStringLiteral("/fuzz.ini");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Input in(data, size);
    const quint8 lengthByte = in.byte();
    const QByteArray start = in.text(size_t(lengthByte & 0x7F) * ((lengthByte & 0x80) ? 8 : 1));
    {
        QFile file(g_path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fuzz::fail("cannot write the scratch file");
        file.write(start);
    }
    IniFile ini(g_path);

    for (int op = 0; op < 6 && !in.atEnd(); ++op) {
        const quint8 kind = in.byte() & 3;
        const QByteArray section = in.text();
        const QByteArray key = in.text();
        const QByteArray value = in.text();
        if (!plainName(section) || !plainName(key))
            continue;

        QList<QByteArray> sectionsBefore;
        const Snapshot before = snapshot(ini, &sectionsBefore);
        const QPair<QByteArray, QByteArray> named{folded(section), folded(key)};
        const QByteArray fileBefore = readFile();
        try {
            switch (kind) {
            case 0:
            case 1:
                ini.writeString(section, key, value);
                break;
            case 2:
                ini.deleteKey(section, key);
                break;
            case 3:
                ini.eraseSection(section);
                break;
            }
        } catch (const IniError &) {
            // A name the file cannot hold: refused, and nothing written.
            fuzz::check(readFile() == fileBefore, "a refused write changed the file", fileBefore.toHex());
            continue;
        }

        QList<QByteArray> sectionsAfter;
        const Snapshot after = snapshot(ini, &sectionsAfter);
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            const bool touched = kind == 3 ? it.key().first == named.first : it.key() == named;
            if (touched)
                continue;
            fuzz::check(after.value(it.key(), QByteArrayLiteral("\x01gone")) == it.value(),
                        "an operation changed a key it did not name",
                        "[" + it.key().first + "] " + it.key().second + " was " + it.value() + ", now "
                            + after.value(it.key(), QByteArrayLiteral("\x01gone")) + "\nfile: " + readFile().toHex());
        }
        fuzz::check(sectionsAfter.size() <= sectionsBefore.size() + 1, "an operation added more than one section",
                    readFile().toHex());

        switch (kind) {
        case 0:
        case 1: {
            fuzz::check(ini.readString(section, key, QByteArrayLiteral("\x01missing")) == storedValue(value),
                        "a written value does not read back", readFile().toHex());
            const QByteArray once = readFile();
            ini.writeString(section, key, value);
            fuzz::check(readFile() == once, "the same write twice changed the file", once.toHex());
            break;
        }
        case 2:
            fuzz::check(!ini.valueExists(section, key), "a deleted key still exists", readFile().toHex());
            break;
        case 3:
            fuzz::check(!ini.sectionExists(section), "an erased section still exists", readFile().toHex());
            break;
        }
    }
    return 0;
}
