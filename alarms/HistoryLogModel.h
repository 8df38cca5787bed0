#pragma once
// The rows of a history query for a table view: the place of each matching
// line in the file, and the cells of the rows on screen read back from the
// file when they are shown (a small cache keeps the rows last read). A query
// of a million lines holds a million line places, not their text.

#include "HistoryLog.h"

#include <QAbstractTableModel>
#include <QCache>
#include <QFile>
#include <QList>

namespace alarms {

class HistoryLogModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit HistoryLogModel(QObject *parent = nullptr);

    // Starts a new result over `path` (no rows yet).
    void reset(const QString &path);
    void clear();
    void appendRows(const QList<HistoryLineRef> &rows);

    // The fields of a row (0-based), read from the file.
    HistoryFields fields(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The column titles changed (language).
    void retranslate();

private:
    mutable QFile m_file;
    QList<HistoryLineRef> m_rows;
    mutable QCache<int, HistoryFields> m_cache{512};
};

} // namespace alarms
