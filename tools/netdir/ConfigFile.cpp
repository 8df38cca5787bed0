/*
 * Parses configuration text into a list of lines, each keeping its raw bytes and its own line end,
 * tagged with the index of the section header it follows. Inside a section, NAME=VALUE lines also
 * carry their trimmed name and value. Section headers are stored as normalised paths in file
 * order, and lookup takes the first match. Fields under a later duplicate header carry a different
 * section index, so record and setValue never reach them. Both functions number a section's fields
 * by their order among that section's field lines, and text() rebuilds the file from raw bytes
 * except for changed lines.
 */
#include "ConfigFile.h"

namespace bdenetdir {

namespace {

bool isBlank(char c)
{
    // LF is not a blank because parse splits lines on it before any trimming.
    return c == ' ' || c == '\t' || c == '\r';
}

} // namespace

QByteArray ConfigDocument::trimmedBlanks(const QByteArray &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // A text made only of blanks comes out empty, since begin runs up to end.
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

QByteArray ConfigDocument::defaultText()
{
    return QByteArrayLiteral("; Table engine configuration\n"
                             "[\\DRIVERS\\PARADOX\\INIT\\]\n"
                             "NET DIR=\n");
}

QByteArray ConfigDocument::normalisedPath(const QByteArray &path)
{
    QByteArray p = trimmedBlanks(path);
    qsizetype begin = 0;
    qsizetype end = p.size();
    while (begin < end && p.at(begin) == '\\')
        ++begin;
    while (end > begin && p.at(end - 1) == '\\')
        --end;
    return p.mid(begin, end - begin).toUpper();
}

ConfigDocument ConfigDocument::parse(const QByteArray &text)
{
    ConfigDocument doc;
    // -1 means before any header; lines there are kept but can never be fields.
    int section = -1;
    qsizetype pos = 0;
    while (pos < text.size()) {
        qsizetype end = text.indexOf('\n', pos);
        // next is where the following line starts; a last line without LF gets an empty end, and
        // text ending in LF yields no extra empty line.
        const qsizetype next = end < 0 ? text.size() : end + 1;
        if (end < 0)
            end = text.size();
        Line line;
        line.raw = text.mid(pos, end - pos);
        line.end = text.mid(end, next - end);
        // The CR moves from raw into end so that text() writes CR LF back unchanged.
        if (line.end == "\n" && line.raw.endsWith('\r')) {
            line.raw.chop(1);
            line.end = "\r\n";
        }
        pos = next;

        const QByteArray t = trimmedBlanks(line.raw);
        if (t.startsWith('[') && t.endsWith(']') && t.size() >= 2) {
            doc.m_sections.append(normalisedPath(t.mid(1, t.size() - 2)));
            // Duplicate paths are appended too, so indices match header order while indexOf still
            // finds the first.
            section = int(doc.m_sections.size()) - 1;
        } else if (!t.isEmpty() && t.at(0) != ';' && t.at(0) != '#') {
            const qsizetype eq = t.indexOf('=');
            // eq > 0 rejects lines starting with "="; "  NET DIR = x" gives name "NET DIR" and
            // value "x".
            if (eq > 0 && section >= 0) {
                line.name = trimmedBlanks(t.left(eq));
                line.value = trimmedBlanks(t.mid(eq + 1));
                // A name with a zero byte cannot be handed out whole: not a field.
                line.isField = !line.name.isEmpty() && !line.name.contains('\0');
            }
        }
        line.section = section;
        doc.m_lines.append(line);
    }
    return doc;
}

QByteArray ConfigDocument::text() const
{
    QByteArray out;
    for (const Line &line : m_lines) {
        // A changed line loses its original spacing, but its line end is kept.
        out += line.changed ? line.name + '=' + line.value : line.raw;
        out += line.end;
    }
    return out;
}

int ConfigDocument::sectionIndex(const QByteArray &path) const
{
    return int(m_sections.indexOf(normalisedPath(path)));
}

bool ConfigDocument::record(const QByteArray &path, QList<ConfigField> *fields) const
{
    const int section = sectionIndex(path);
    if (section < 0)
        return false;
    // The list is cleared only once the record exists, so a miss leaves the caller's list
    // untouched.
    fields->clear();
    for (const Line &line : m_lines) {
        if (line.section == section && line.isField)
            fields->append({line.name, line.value});
    }
    return true;
}

bool ConfigDocument::setValue(const QByteArray &path, int index, const QByteArray &value)
{
    const int section = sectionIndex(path);
    if (section < 0 || index < 0)
        return false;
    int n = 0;
    for (Line &line : m_lines) {
        if (line.section != section || !line.isField)
            continue;
        // An index past the section's last field falls through to false.
        if (n++ == index) {
            // Setting the same value does not mark the line, so its raw bytes survive.
            if (line.value != value) {
                line.value = value;
                line.changed = true;
            }
            return true;
        }
    }
    return false;
}

} // namespace bdenetdir
