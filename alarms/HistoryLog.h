#pragma once
// History log files: reading, filtering and saving.
//
// A history file holds one line per logged event row: the texts of the
// row's 18 cells (columns 0 to 17 of the event list), each followed by a
// TAB, the line ended by CR LF; 8-bit text as the station wrote it.
//
// Reading splits a line at each TAB into fields 0, 1, 2, ...; CR bytes are
// skipped wherever they stand; LF ends the line; a field keeps at most 255
// characters; fields after the 18th are dropped. A last line without LF is
// still being written and is not read. Field 2 is the panel text, field 5
// the class text and field 14 the type text that the filters compare,
// exactly and with regard to case.
//
// Nothing here keeps a line's text: a scan reports where each matching line
// starts in the file, so a view of a million lines costs memory per line,
// not per character, and reads the cells of the rows it shows.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <functional>

class QIODevice;

namespace alarms {

constexpr int HistoryColumns = 18;
constexpr int HistoryFieldCapacity = 255;

// The titles of the event list and of the history views: column 0 has none.
const QStringList &eventListTitles();

// The 18 fields of one line (missing fields are empty).
using HistoryFields = std::array<QByteArray, HistoryColumns>;

// Splits the bytes of one line (without its LF).
HistoryFields splitHistoryLine(QByteArrayView line);

// Empty texts do not filter.
struct HistoryFilter
{
    QByteArray panel;       // field 2
    QByteArray eventClass;  // field 5
    QByteArray eventType;   // field 14

    bool isEmpty() const { return panel.isEmpty() && eventClass.isEmpty() && eventType.isEmpty(); }
    bool accepts(QByteArrayView line) const;
};

// Where a line lies in its file (LF not included).
struct HistoryLineRef
{
    qint64 offset = 0;
    qint32 length = 0;
};

// Reads a history file from start to end and calls `matched` for each
// complete line that passes the filter. `progress` (may be empty) gets the
// bytes read so far now and then; `abort` (may be null) ends the scan early.
// Returns false when the device cannot be read.
bool scanHistory(QIODevice &device, const HistoryFilter &filter,
                 const std::function<void(const HistoryLineRef &, QByteArrayView line)> &matched,
                 const std::function<void(qint64 bytesRead)> &progress = {},
                 const std::atomic_bool *abort = nullptr);

// A saved view: one line per row, columns 1 to 17 each followed by a TAB,
// CR LF at the end (column 0, the running number with its marks, is left out).
void appendSavedRow(QByteArray &out, const HistoryFields &fields);
// The same for a line as read from the file (what splitHistoryLine would
// give, without building the fields).
void appendSavedLine(QByteArray &out, QByteArrayView line);
QByteArray savedTitleRow();

// The query of `velmora history`: every matching line of `path` saved to
// `outPath` as the History Log page saves it (title row first). Returns the
// number of rows, or -1 with the reason in `error`.
qint64 queryHistoryFile(const QString &path, const HistoryFilter &filter, const QString &outPath, QString *error);

} // namespace alarms
