#include "IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

#include <limits>

namespace platform {

namespace {

// Case-insensitive comparison of 8-bit names in code page 1252, the way the
// profile functions match section and key names: ASCII letters and the
// accented letters of the code page compare equal to their other case.
unsigned char foldCase(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 0x20;
    switch (c) {
    case 0x8A: return 0x9A; // S caron
    case 0x8C: return 0x9C; // OE ligature
    case 0x8E: return 0x9E; // Z caron
    case 0x9F: return 0xFF; // Y diaeresis
    default: return c;
    }
}

bool sameFoldedName(const QByteArray &left, const QByteArray &right)
{
    if (left.size() != right.size())
        return false;
    for (qsizetype i = 0; i < left.size(); ++i) {
        if (foldCase(static_cast<unsigned char>(left[i])) != foldCase(static_cast<unsigned char>(right[i])))
            return false;
    }
    return true;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Blanks around a section name, a key name or a value are not part of it.
QByteArray trimBlanks(const QByteArray &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

// The profile functions take C strings: a name or value ends at its first
// zero byte (panel texts padded with zeros lose their padding).
QByteArray cString(const QByteArray &text)
{
    const qsizetype nul = text.indexOf('\0');
    return nul < 0 ? text : text.left(nul);
}

// A name as every operation uses it: up to its first zero byte, without
// the blanks around it.
QByteArray profileName(const QByteArray &name)
{
    return trimBlanks(cString(name));
}

// One line of the file as it was read. Lines that are neither a section
// header nor a key (blank lines, comments, a "[" line without its "]",
// lines without "=") are kept as they are and never read as data.
struct Line
{
    enum Kind { Other, Section, Key };
    QByteArray text; // without its line end
    Kind kind = Other;
    QByteArray name;  // section or key name, blanks removed
    QByteArray value; // key value, blanks removed
};

Line classify(const QByteArray &text, bool first)
{
    Line line;
    line.text = text;
    qsizetype pos = 0;
    if (first && text.startsWith("\xEF\xBB\xBF"))
        pos = 3;
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    if (pos >= text.size())
        return line;
    const char lead = text[pos];
    if (lead == ';' || lead == '#')
        return line;
    if (lead == '[') {
        // A header ends at its "]"; what follows on the line is ignored. A
        // header without "]" names no section: the keys after it stay in the
        // section before it, as the profile functions read such a file.
        const qsizetype close = text.indexOf(']', pos + 1);
        if (close < 0)
            return line;
        line.kind = Line::Section;
        line.name = profileName(text.mid(pos + 1, close - pos - 1));
        return line;
    }
    const qsizetype equals = text.indexOf('=', pos);
    if (equals < 0)
        return line;
    const QByteArray name = profileName(text.mid(pos, equals - pos));
    if (name.isEmpty())
        return line;
    line.kind = Line::Key;
    line.name = name;
    line.value = cString(trimBlanks(text.mid(equals + 1)));
    return line;
}

// The file as lines; CR LF, LF and a lone CR all end a line.
QList<Line> parse(const QByteArray &data)
{
    QList<Line> lines;
    qsizetype begin = 0;
    const qsizetype size = data.size();
    while (begin < size) {
        qsizetype end = begin;
        while (end < size && data[end] != '\r' && data[end] != '\n')
            ++end;
        lines.append(classify(data.mid(begin, end - begin), lines.isEmpty()));
        if (end < size && data[end] == '\r' && end + 1 < size && data[end + 1] == '\n')
            end += 2;
        else if (end < size)
            ++end;
        begin = end;
    }
    return lines;
}

// The line ranges [first, last) that make up the parts of a section: from
// its header to the next header. A section may be split in several parts;
// they are read as one.
QList<std::pair<qsizetype, qsizetype>> sectionParts(const QList<Line> &lines, const QByteArray &section)
{
    QList<std::pair<qsizetype, qsizetype>> parts;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].kind != Line::Section || !sameFoldedName(lines[i].name, section))
            continue;
        qsizetype end = i + 1;
        while (end < lines.size() && lines[end].kind != Line::Section)
            ++end;
        parts.append({i, end});
        i = end - 1;
    }
    return parts;
}

// The first line of the key in the section, or -1.
qsizetype findKey(const QList<Line> &lines, const QByteArray &section, const QByteArray &key)
{
    for (const auto &[first, last] : sectionParts(lines, section)) {
        for (qsizetype i = first + 1; i < last; ++i) {
            if (lines[i].kind == Line::Key && sameFoldedName(lines[i].name, key))
                return i;
        }
    }
    return -1;
}

// One read-modify-write of a file at a time within the process, so that two
// threads writing keys of the same file never lose each other's key.
QMutex &fileMutex()
{
    static QMutex mutex;
    return mutex;
}

// Reads the file into `lines`. A missing file reads as empty. Returns false
// when the file exists but cannot be read.
bool load(const QString &path, QList<Line> &lines)
{
    lines.clear();
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    lines = parse(data);
    return true;
}

void loadForWrite(const QString &path, QList<Line> &lines)
{
    if (!load(path, lines))
        throw IniError(QStringLiteral("Cannot read the settings file %1").arg(path).toStdString());
}

// Writes the lines back, each ended with CR LF. Lines that the operation did
// not change go back byte for byte.
void save(const QString &path, const QList<Line> &lines)
{
    QByteArray text;
    for (const Line &line : lines) {
        text += line.text;
        text += "\r\n";
    }

    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        throw IniError(QStringLiteral("Cannot create the folder %1").arg(info.absolutePath()).toStdString());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        throw IniError(QStringLiteral("Cannot write the settings file %1: %2").arg(path, file.errorString()).toStdString());
}

Line keyLine(const QByteArray &key, const QByteArray &value)
{
    Line line;
    line.kind = Line::Key;
    line.name = key;
    line.value = value;
    line.text = key + '=' + value;
    return line;
}

bool hasLineBreak(const QByteArray &text)
{
    return text.contains('\r') || text.contains('\n');
}

// A section name that the file can hold: not empty, no line break, no "]".
bool validSection(const QByteArray &section)
{
    return !section.isEmpty() && !hasLineBreak(section) && !section.contains(']');
}

// A key name that the file can hold: not empty, no line break, no "=", and
// not starting like a section header or a comment.
bool validKey(const QByteArray &key)
{
    return !key.isEmpty() && !hasLineBreak(key) && !key.contains('=') && !key.startsWith('[')
        && !key.startsWith(';') && !key.startsWith('#');
}

void requireNames(const QString &path, const QByteArray &section, const QByteArray *key)
{
    if (!validSection(section))
        throw IniError(QStringLiteral("Invalid section name \"%1\" for the settings file %2")
                           .arg(QString::fromLatin1(section), path).toStdString());
    if (key && !validKey(*key))
        throw IniError(QStringLiteral("Invalid key name \"%1\" for the settings file %2")
                           .arg(QString::fromLatin1(*key), path).toStdString());
}

// A line break inside a value would end the line early and let the rest of
// the value be read as further keys or sections; it is written as a blank.
QByteArray storableValue(const QByteArray &value)
{
    QByteArray v = cString(value);
    v.replace('\r', ' ');
    v.replace('\n', ' ');
    return v;
}

bool parseInteger(const QByteArray &text, int &value)
{
    const QByteArray t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    // Hexadecimal with "$" or "0x", as the ini-file class of the original
    // platform accepted; otherwise a signed decimal number.
    if (t.startsWith('$') || t.startsWith("0x") || t.startsWith("0X")) {
        const QByteArray digits = t.mid(t.startsWith('$') ? 1 : 2);
        if (digits.isEmpty() || digits.startsWith('-') || digits.startsWith('+'))
            return false;
        const quint32 v = digits.toUInt(&ok, 16);
        if (!ok)
            return false;
        value = int(v);
        return true;
    }
    const qlonglong v = t.toLongLong(&ok, 10);
    if (!ok || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return false;
    value = int(v);
    return true;
}

} // namespace

IniFile::IniFile(const QString &fileName)
    : m_path(resolve(fileName))
{
}

QString IniFile::settingsDirectory()
{
    const QString windir = qEnvironmentVariable("VELMORA_WINDIR");
    if (!windir.isEmpty())
        return QDir::cleanPath(windir);
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/velmora");
}

QString IniFile::resolve(const QString &fileName)
{
    QString name = fileName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!name.contains(QLatin1Char('/')))
        return settingsDirectory() + QLatin1Char('/') + name;
    return name;
}

bool IniFile::sameName(const QByteArray &left, const QByteArray &right)
{
    return sameFoldedName(profileName(left), profileName(right));
}

bool IniFile::nameLess(const QByteArray &left, const QByteArray &right)
{
    const qsizetype common = std::min(left.size(), right.size());
    for (qsizetype i = 0; i < common; ++i) {
        const unsigned char l = foldCase(static_cast<unsigned char>(left[i]));
        const unsigned char r = foldCase(static_cast<unsigned char>(right[i]));
        if (l != r)
            return l < r;
    }
    if (left.size() != right.size())
        return left.size() < right.size();
    return left < right;
}

QByteArray IniFile::readString(const QByteArray &section, const QByteArray &key, const QByteArray &defaultValue) const
{
    const QByteArray s = profileName(section);
    const QByteArray k = profileName(key);
    if (s.isEmpty() || k.isEmpty())
        return defaultValue;
    QMutexLocker lock(&fileMutex());
    QList<Line> lines;
    if (!load(m_path, lines))
        return defaultValue;
    const qsizetype at = findKey(lines, s, k);
    return at < 0 ? defaultValue : lines[at].value;
}

int IniFile::readInteger(const QByteArray &section, const QByteArray &key, int defaultValue) const
{
    int value = 0;
    if (!parseInteger(readString(section, key, QByteArray()), value))
        return defaultValue;
    return value;
}

bool IniFile::readBool(const QByteArray &section, const QByteArray &key, bool defaultValue) const
{
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::writeString(const QByteArray &section, const QByteArray &key, const QByteArray &value)
{
    const QByteArray s = profileName(section);
    const QByteArray k = profileName(key);
    requireNames(m_path, s, &k);
    const QByteArray v = storableValue(value);
    QMutexLocker lock(&fileMutex());
    QList<Line> lines;
    loadForWrite(m_path, lines);
    const qsizetype at = findKey(lines, s, k);
    if (at >= 0) {
        // An existing key keeps its place and the case in which it was
        // first written.
        lines[at] = keyLine(lines[at].name, v);
    } else if (const auto parts = sectionParts(lines, s); !parts.isEmpty()) {
        // A new key goes after the last key of the section.
        qsizetype after = parts.first().first;
        for (qsizetype i = after + 1; i < parts.first().second; ++i) {
            if (lines[i].kind == Line::Key)
                after = i;
        }
        lines.insert(after + 1, keyLine(k, v));
    } else {
        // A new section goes to the end, one blank line after the last.
        if (!lines.isEmpty() && !trimBlanks(lines.last().text).isEmpty())
            lines.append(Line());
        Line header;
        header.kind = Line::Section;
        header.name = s;
        header.text = '[' + s + ']';
        lines.append(header);
        lines.append(keyLine(k, v));
    }
    save(m_path, lines);
}

void IniFile::writeInteger(const QByteArray &section, const QByteArray &key, int value)
{
    writeString(section, key, QByteArray::number(value));
}

void IniFile::writeBool(const QByteArray &section, const QByteArray &key, bool value)
{
    writeString(section, key, value ? QByteArrayLiteral("1") : QByteArrayLiteral("0"));
}

QList<QByteArray> IniFile::readSections() const
{
    QMutexLocker lock(&fileMutex());
    QList<Line> lines;
    if (!load(m_path, lines))
        throw IniError(QStringLiteral("Cannot read the settings file %1").arg(m_path).toStdString());
    QList<QByteArray> result;
    for (const Line &line : lines) {
        // Keys above the first section header belong to no section; a
        // section split in parts is listed once, by its first header.
        if (line.kind != Line::Section || line.name.isEmpty())
            continue;
        if (std::none_of(result.cbegin(), result.cend(),
                         [&line](const QByteArray &name) { return sameFoldedName(name, line.name); }))
            result.append(line.name);
    }
    return result;
}

QList<QByteArray> IniFile::readSection(const QByteArray &section) const
{
    const QByteArray s = profileName(section);
    QList<QByteArray> result;
    if (s.isEmpty())
        return result;
    QMutexLocker lock(&fileMutex());
    QList<Line> lines;
    if (!load(m_path, lines))
        throw IniError(QStringLiteral("Cannot read the settings file %1").arg(m_path).toStdString());
    for (const auto &[first, last] : sectionParts(lines, s)) {
        for (qsizetype i = first + 1; i < last; ++i) {
            if (lines[i].kind != Line::Key)
                continue;
            const QByteArray &name = lines[i].name;
            if (std::none_of(result.cbegin(), result.cend(),
                             [&name](const QByteArray &known) { return sameFoldedName(known, name); }))
                result.append(name);
        }
    }
    return result;
}

bool IniFile::sectionExists(const QByteArray &section) const
{
    const QByteArray s = profileName(section);
    if (s.isEmpty())
        return false;
    QMutexLocker lock(&fileMutex());
    QList<Line> lines;
    if (!load(m_path, lines))
        return false;
    return !sectionParts(lines, s).isEmpty();
}

bool IniFile::valueExists(const QByteArray &section, const QByteArray &key) const
{
    const QByteArray s = profileName(section);
    const QByteArray k = profileName(key);
    if (s.isEmpty() || k.isEmpty())
        return false;
    QMutexLocker lock(&fileMutex());
    QList<Line> lines;
    if (!load(m_path, lines))
        return false;
    return findKey(lines, s, k) >= 0;
}

void IniFile::eraseSection(const QByteArray &section)
{
    const QByteArray s = profileName(section);
    if (s.isEmpty())
        return;
    QMutexLocker lock(&fileMutex());
    if (!QFile::exists(m_path))
        return;
    QList<Line> lines;
    loadForWrite(m_path, lines);
    const auto parts = sectionParts(lines, s);
    if (parts.isEmpty())
        return;
    const bool lastInFile = parts.last().second == lines.size();
    // From the last part back, so that the earlier ranges stay valid.
    for (auto it = parts.crbegin(); it != parts.crend(); ++it)
        lines.remove(it->first, it->second - it->first);
    // No blank line is left behind at the end of the file.
    if (lastInFile) {
        while (!lines.isEmpty() && lines.last().kind == Line::Other && trimBlanks(lines.last().text).isEmpty())
            lines.removeLast();
    }
    save(m_path, lines);
}

void IniFile::deleteKey(const QByteArray &section, const QByteArray &key)
{
    const QByteArray s = profileName(section);
    const QByteArray k = profileName(key);
    if (s.isEmpty() || k.isEmpty())
        return;
    QMutexLocker lock(&fileMutex());
    if (!QFile::exists(m_path))
        return;
    QList<Line> lines;
    loadForWrite(m_path, lines);
    bool removed = false;
    for (qsizetype at = findKey(lines, s, k); at >= 0; at = findKey(lines, s, k)) {
        lines.removeAt(at);
        removed = true;
    }
    if (removed)
        save(m_path, lines);
}

} // namespace platform
