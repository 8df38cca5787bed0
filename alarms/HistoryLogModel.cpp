/*
 * Gives a table view the result of a history query. The result is a list of line places appended
 * in batches as the scan delivers them. A row's cells are read from the open file and split only
 * when the row is asked for. reset must come first, so the places refer to the file the model has
 * open. The last 512 rows read are kept in a cache.
 */
#include "HistoryLogModel.h"

#include "CodePage1252.h"

namespace alarms {

HistoryLogModel::HistoryLogModel(QObject *parent) : QAbstractTableModel(parent) {}

void HistoryLogModel::reset(const QString &path)
{
    beginResetModel();
    // Places, cached fields and the file are dropped together, since places from one file are
    // meaningless for another.
    m_rows.clear();
    m_cache.clear();
    m_file.close();
    m_file.setFileName(path);
    // With an empty path, or a failed open, the file stays closed and each row reads as 18 empty
    // fields.
    if (!path.isEmpty())
        m_file.open(QIODevice::ReadOnly);
    endResetModel();
}

void HistoryLogModel::clear()
{
    reset(QString());
}

void HistoryLogModel::appendRows(const QList<HistoryLineRef> &rows)
{
    if (rows.isEmpty())
        return;
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + rows.size() - 1));
    m_rows.append(rows);
    endInsertRows();
}

HistoryFields HistoryLogModel::fields(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    // QCache owns the stored fields and may evict them at any insert, so a copy is returned, not a
    // pointer.
    if (const HistoryFields *cached = m_cache.object(row))
        return *cached;
    HistoryFields fields;
    const HistoryLineRef &ref = m_rows.at(row);
    // A closed file or a failed seek gives empty fields, which are cached like any others.
    if (m_file.isOpen() && m_file.seek(ref.offset)) {
        const QByteArray line = m_file.read(ref.length);
        fields = splitHistoryLine(line);
    }
    m_cache.insert(row, new HistoryFields(fields));
    return fields;
}

int HistoryLogModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int HistoryLogModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : HistoryColumns;
}

QVariant HistoryLogModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    return platform::fromCp1252(fields(index.row())[index.column()]);
}

QVariant HistoryLogModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < HistoryColumns ? eventListTitles().at(section) : QVariant();
    // Rows are numbered from 1 in the vertical header.
    return section + 1;
}

void HistoryLogModel::retranslate()
{
    emit headerDataChanged(Qt::Horizontal, 0, HistoryColumns - 1);
}

} // namespace alarms
