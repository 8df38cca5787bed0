/*
 * Reads history files a megabyte at a time, cuts them into LF-ended lines and passes each line
 * that passes a HistoryFilter to a callback, along with where the line lies in the file. Filtering
 * compares single fields through fieldOf, which cleans a field the same way splitHistoryLine does,
 * so what is compared matches what is shown. The saving functions write columns 1 to 17 of a row,
 * each followed by TAB, then CR LF. They start either from split fields (appendSavedRow) or from a
 * raw line (appendSavedLine). queryHistoryFile chains scanHistory and appendSavedLine to copy the
 * matching lines of one file into another.
 */
#include "HistoryLog.h"

#include "CodePage1252.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstring>

namespace alarms {

namespace {

constexpr char Tab = '\t';
constexpr char Cr = '\r';
constexpr char Lf = '\n';
// 1 MiB; used both as the read size of scanHistory and as the output buffer size at which
// queryHistoryFile writes.
constexpr qsizetype BlockSize = 1 << 20;

// Field `index` of a line as it is stored: without CR bytes and cut at 255
// characters. `scratch` holds the text when it had to be cleaned.
QByteArrayView fieldOf(QByteArrayView line, int index, QByteArray &scratch)
{
    // Skips `index` TABs with memchr; a line with fewer TABs has no such field and gives an empty
    // view. Example: "a\tb\tc" with index 1 gives "b".
    const char *begin = line.data();
    const char *end = begin + line.size();
    for (int i = 0; i < index; ++i) {
        const void *tab = std::memchr(begin, Tab, size_t(end - begin));
        if (!tab)
            return {};
        begin = static_cast<const char *>(tab) + 1;
    }
    const void *tab = std::memchr(begin, Tab, size_t(end - begin));
    const char *fieldEnd = tab ? static_cast<const char *>(tab) : end;
    QByteArrayView field(begin, fieldEnd - begin);
    // Only a field holding CR is copied into scratch; other fields are views into the line with no
    // allocation. A returned view may point into scratch, so scratch must outlive it.
    if (field.contains(Cr)) {
        scratch.clear();
        for (char c : field)
            if (c != Cr)
                scratch.append(c);
        field = scratch;
    }
    // The 255 cut comes after CR removal, as in splitHistoryLine, which counts only kept bytes.
    return field.first(std::min<qsizetype>(field.size(), HistoryFieldCapacity));
}

bool fieldMatches(QByteArrayView line, int index, const QByteArray &wanted)
{
    // An empty filter text accepts every line without looking at it.
    if (wanted.isEmpty())
        return true;
    // Kept here so the view returned by fieldOf stays valid through the comparison.
    QByteArray scratch;
    return fieldOf(line, index, scratch) == QByteArrayView(wanted);
}

} // namespace

const QStringList &eventListTitles()
{
    // Entry i is the title of column i; the empty source of column 0 gives an empty title instead
    // of a translation of "".
    static const char *const sources[HistoryColumns] = {
        "",
        QT_TRANSLATE_NOOP("EventList", "MODEM ID"),
        QT_TRANSLATE_NOOP("EventList", "PANEL"),
        QT_TRANSLATE_NOOP("EventList", "DATE"),
        QT_TRANSLATE_NOOP("EventList", "TIME"),
        QT_TRANSLATE_NOOP("EventList", "CLASS"),
        QT_TRANSLATE_NOOP("EventList", "PAR1"),
        QT_TRANSLATE_NOOP("EventList", "TEXT"),
        QT_TRANSLATE_NOOP("EventList", "PAR2"),
        QT_TRANSLATE_NOOP("EventList", "PAR3"),
        QT_TRANSLATE_NOOP("EventList", "PAR4"),
        QT_TRANSLATE_NOOP("EventList", "PAR5"),
        QT_TRANSLATE_NOOP("EventList", "PAR6"),
        QT_TRANSLATE_NOOP("EventList", "NO."),
        QT_TRANSLATE_NOOP("EventList", "TYPE"),
        QT_TRANSLATE_NOOP("EventList", "STATUS"),
        QT_TRANSLATE_NOOP("EventList", "COUNT"),
        QT_TRANSLATE_NOOP("EventList", "CLASS COUNT"),
    };
    // Translated on each call: the language may change at first show.
    static QStringList titles;
    // Each call rebuilds the same static list, so a reference taken earlier shows the titles of
    // the latest call.
    titles.clear();
    for (const char *source : sources)
        titles.append(*source ? QCoreApplication::translate("EventList", source) : QString());
    return titles;
}

HistoryFields splitHistoryLine(QByteArrayView line)
{
    // TAB moves to the next field, CR is dropped, and bytes past 255 are dropped while the field
    // still runs to its TAB. Example: "1\tA\r\tB" gives "1", "A", "B" and 15 empty fields.
    HistoryFields fields;
    int index = 0;
    for (char c : line) {
        if (c == Tab) {
            // The TAB after the 18th field takes index to 18 and ends the loop before fields[18]
            // would be touched.
            if (++index >= HistoryColumns)
                break; // a line with more fields keeps its first 18
        } else if (c != Cr && fields[index].size() < HistoryFieldCapacity) {
            fields[index].append(c);
        }
    }
    return fields;
}

bool HistoryFilter::accepts(QByteArrayView line) const
{
    // All three texts must match; each one that is empty is skipped.
    return fieldMatches(line, 5, eventClass) && fieldMatches(line, 14, eventType) && fieldMatches(line, 2, panel);
}

bool scanHistory(QIODevice &device, const HistoryFilter &filter,
                 const std::function<void(const HistoryLineRef &, QByteArrayView line)> &matched,
                 const std::function<void(qint64 bytesRead)> &progress, const std::atomic_bool *abort)
{
    // Bytes after the last LF of a block are kept in carry and joined to the first line of the
    // next block. A line view therefore points into block or carry and is valid only during the
    // matched call. Offsets count from where the device stood when the scan began.
    QByteArray block(BlockSize, Qt::Uninitialized);
    QByteArray carry;          // the start of a line that runs into the next block
    qint64 carryOffset = 0;    // where that line starts in the file
    qint64 blockOffset = 0;    // where the block starts in the file
    // With an empty filter no field is looked at; every complete line is passed on.
    const bool filtering = !filter.isEmpty();
    // Abort is checked once per block, so one more megabyte of lines may still be reported after
    // it is set.
    while (!(abort && abort->load(std::memory_order_relaxed))) {
        const qint64 got = device.read(block.data(), BlockSize);
        if (got < 0)
            return false;
        // End of data: a pending carry, a last line without LF, is dropped.
        if (got == 0)
            break;
        const char *data = block.constData();
        qsizetype start = 0;
        while (start < got) {
            const void *lf = std::memchr(data + start, Lf, size_t(got - start));
            if (!lf) {
                // carryOffset is set only when a carry begins, so a line spanning three or more
                // blocks keeps the offset of its first byte.
                if (carry.isEmpty())
                    carryOffset = blockOffset + start;
                carry.append(data + start, got - start);
                break;
            }
            const qsizetype end = static_cast<const char *>(lf) - data;
            QByteArrayView line(data + start, end - start);
            qint64 lineOffset = blockOffset + start;
            // Example: block 1 ends with "ab" at offset 1048574 and block 2 starts with "c\n": the
            // line "abc" is reported at offset 1048574 with length 3.
            if (!carry.isEmpty()) {
                carry.append(line.data(), line.size());
                line = carry;
                lineOffset = carryOffset;
            }
            // HistoryLineRef keeps the length as qint32; a longer line ends the scan with false,
            // the same result as a read error.
            if (line.size() > std::numeric_limits<qint32>::max())
                return false;
            if (!filtering || filter.accepts(line))
                matched({lineOffset, qint32(line.size())}, line);
            // Cleared only after the callback, since line may be a view into carry.
            carry.clear();
            start = end + 1;
        }
        // progress gets the bytes consumed so far, including any partial line held in carry.
        blockOffset += got;
        if (progress)
            progress(blockOffset);
    }
    // A last line without LF is still being written: it is not read.
    return true;
}

QByteArray savedTitleRow()
{
    // The title row is built like any data row, encoded in code page 1252, so column 0, which has
    // no title, is left out as well.
    HistoryFields titles;
    const QStringList texts = eventListTitles();
    for (int i = 0; i < HistoryColumns; ++i)
        titles[i] = platform::toCp1252(texts.at(i));
    QByteArray row;
    appendSavedRow(row, titles);
    return row;
}

void appendSavedRow(QByteArray &out, const HistoryFields &fields)
{
    // Starts at 1 to leave out column 0; every column, the last one included, is followed by TAB.
    for (int i = 1; i < HistoryColumns; ++i) {
        out.append(fields[i]);
        out.append(Tab);
    }
    out.append("\r\n", 2);
}

void appendSavedLine(QByteArray &out, QByteArrayView line)
{
    // Walks the raw line once, writing fields 1 to 17 cleaned as splitHistoryLine would clean
    // them, without building 18 arrays. Once the line has no more TABs, `more` turns false and the
    // remaining columns are written as a bare TAB.
    const char *p = line.data();
    const char *const end = p + line.size();
    const auto nextTab = [end](const char *from) {
        const void *tab = std::memchr(from, Tab, size_t(end - from));
        return tab ? static_cast<const char *>(tab) : end;
    };
    // Column 0 is not saved.
    const char *fieldEnd = nextTab(p);
    // A line without TAB holds only column 0, so every saved column is empty.
    p = fieldEnd == end ? end : fieldEnd + 1;
    bool more = fieldEnd != end;
    for (int i = 1; i < HistoryColumns; ++i) {
        if (more) {
            fieldEnd = nextTab(p);
            QByteArrayView field(p, fieldEnd - p);
            // A field without CR is copied in one slice; a field with CR goes byte by byte, and
            // only kept bytes count toward 255.
            if (!field.contains(Cr)) {
                out.append(field.first(std::min<qsizetype>(field.size(), HistoryFieldCapacity)));
            } else {
                qsizetype kept = 0;
                for (char c : field)
                    if (c != Cr && kept < HistoryFieldCapacity) {
                        out.append(c);
                        ++kept;
                    }
            }
            // Fields after the 18th are not read, since the loop stops at column 17.
            more = fieldEnd != end;
            p = more ? fieldEnd + 1 : end;
        }
        out.append(Tab);
    }
    out.append("\r\n", 2);
}

qint64 queryHistoryFile(const QString &path, const HistoryFilter &filter, const QString &outPath, QString *error)
{
    // Each failure returns -1; the message is stored only when error is non-null.
    const auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return qint64(-1);
    };
    QFile in(path);
    // The isFile check rejects a missing path or a directory before open is tried.
    if (!QFileInfo(path).isFile() || !in.open(QIODevice::ReadOnly))
        return fail(QCoreApplication::translate("HistoryLog", "No Existing file is opened") + QStringLiteral(": ")
                    + path);
    if (QFileInfo(outPath).isDir())
        return fail(QCoreApplication::translate("HistoryLog", "Cannot write %1: it is a directory").arg(outPath));
    // outPath is replaced only at commit, so a failed query does not leave a half-written file in
    // its place unless direct writing is used.
    QSaveFile out(outPath);
    out.setDirectWriteFallback(true); // a folder we may not create files in, but a file we may write
    if (!out.open(QIODevice::WriteOnly))
        return fail(QCoreApplication::translate("HistoryLog", "Cannot write %1: %2").arg(outPath, out.errorString()));

    // The title row goes first, even when no line matches.
    QByteArray buffer = savedTitleRow();
    qint64 rows = 0;
    bool written = true;
    // Output is written each time the buffer reaches BlockSize, so memory stays near one block
    // whatever the file size. After the first failed write, `written` stays false and later writes
    // are skipped.
    const bool scanned = scanHistory(in, filter, [&](const HistoryLineRef &, QByteArrayView line) {
        appendSavedLine(buffer, line);
        ++rows;
        if (buffer.size() >= BlockSize) {
            written = written && out.write(buffer) == buffer.size();
            buffer.clear();
        }
    });
    // Writes what is left, which is only the title row when nothing matched.
    written = written && out.write(buffer) == buffer.size();
    // A read error is reported before any write error, and nothing is committed.
    if (!scanned)
        return fail(QCoreApplication::translate("HistoryLog", "Cannot read %1: %2").arg(path, in.errorString()));
    if (!written || !out.commit())
        return fail(QCoreApplication::translate("HistoryLog", "Cannot write %1: %2").arg(outPath, out.errorString()));
    // The count covers data rows only, not the title row.
    return rows;
}

} // namespace alarms
