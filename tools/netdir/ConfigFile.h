#pragma once
// The table engine's configuration file: an ini-style text file whose
// sections are records addressed by paths and whose keys are the records'
// fields.
//
//     ; comment
//     [\DRIVERS\PARADOX\INIT\]
//     NET DIR=c:\PDX
//     VERSION=4.0
//
// - A section line is "[" path "]"; paths are matched without regard to
//   letter case and to leading or trailing backslashes, so
//   "\DRIVERS\PARADOX\INIT\" and "DRIVERS\PARADOX\INIT" name one record.
//   When a path appears twice, the first section is the record.
// - A field line is NAME "=" VALUE. The name is the text before the first
//   "=" without blanks around it (blanks inside it count: "NET DIR"); the
//   value is the rest of the line without blanks around it, kept byte for
//   byte (no quotes, no escapes). Field names keep their letter case; a
//   name with a zero byte makes no field. Blanks are spaces, TABs and CRs.
// - Blank lines, comment lines (";" or "#") and lines without "=" are kept
//   as they are but are not fields.
// - Each line keeps its own line end (LF, CR LF, none on the last line).
//   Only the lines of changed fields are rewritten (as NAME=VALUE), so a
//   file saved without change keeps every byte.

#include <QByteArray>
#include <QList>

namespace bdenetdir {

struct ConfigField
{
    QByteArray name;
    QByteArray value;
};

class ConfigDocument
{
public:
    // The text of a missing configuration file: the Paradox driver's record
    // with an empty NET DIR.
    static QByteArray defaultText();

    static ConfigDocument parse(const QByteArray &text);
    QByteArray text() const;

    // Fields of the record at `path`, in file order; false when there is no
    // such record.
    bool record(const QByteArray &path, QList<ConfigField> *fields) const;
    // Gives field `index` of the record at `path` a new value; false when
    // there is no such record or field.
    bool setValue(const QByteArray &path, int index, const QByteArray &value);

    static QByteArray normalisedPath(const QByteArray &path);
    static QByteArray trimmedBlanks(const QByteArray &text);

private:
    struct Line
    {
        QByteArray raw;        // the line as read, without its line end
        QByteArray end;        // "\n", "\r\n" or "" (last line)
        QByteArray name;       // field name (field lines only)
        QByteArray value;
        int section = -1;      // the section the line belongs to
        bool isField = false;
        bool changed = false;
    };

    int sectionIndex(const QByteArray &path) const;

    QList<Line> m_lines;
    QList<QByteArray> m_sections;    // normalised paths, in file order
};

} // namespace bdenetdir
