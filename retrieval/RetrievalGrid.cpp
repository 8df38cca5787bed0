/*
 * Gives the grid interface its default cell-by-cell data clearing, and implements a grid held in
 * memory. The memory grid keeps its cells, widths and top row in vectors and bounds-checks every
 * access. It never has fewer than one column or two rows, so row 1 always exists as a data row and
 * the top row stays between 1 and the last row.
 */
#include "RetrievalGrid.h"

void RetrievalGrid::clearData()
{
    const int rows = rowCount();
    const int columns = columnCount();
    // Starts at row 1, so the headers in row 0 stay.
    for (int row = 1; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            setCell(column, row, QString());
    }
}

void ClearRetrievalGrid(RetrievalGrid &grid)
{
    grid.clearData();
}

MemoryRetrievalGrid::MemoryRetrievalGrid(int visibleRows)
{
    setVisibleRowCount(visibleRows);
    setColumnCount(5);
    setRowCount(5);
}

void MemoryRetrievalGrid::setColumnCount(int count)
{
    m_columns = count < 1 ? 1 : count;
    for (auto &row : m_cells)
        row.resize(size_t(m_columns));
    // Widths of existing columns are kept; added columns get DefaultColumnWidth.
    m_widths.resize(size_t(m_columns), DefaultColumnWidth);
}

void MemoryRetrievalGrid::setRowCount(int count)
{
    const size_t rows = size_t(count < 2 ? 2 : count); // the header row and at least one data row
    // Added rows get one empty cell per current column; rows past the new count are dropped.
    m_cells.resize(rows, std::vector<QString>(size_t(m_columns)));
    if (m_topRow >= int(rows))
        m_topRow = int(rows) - 1;
}

QString MemoryRetrievalGrid::cell(int column, int row) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= m_columns)
        return QString();
    return m_cells[size_t(row)][size_t(column)];
}

void MemoryRetrievalGrid::setCell(int column, int row, const QString &text)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= m_columns)
        return;
    m_cells[size_t(row)][size_t(column)] = text;
}

void MemoryRetrievalGrid::clearData()
{
    for (size_t row = 1; row < m_cells.size(); ++row)
        m_cells[row].assign(size_t(m_columns), QString());
}

int MemoryRetrievalGrid::columnWidth(int column) const
{
    if (column < 0 || column >= m_columns)
        return DefaultColumnWidth;
    return m_widths[size_t(column)];
}

void MemoryRetrievalGrid::setColumnWidth(int column, int width)
{
    if (column < 0 || column >= m_columns)
        return;
    m_widths[size_t(column)] = width;
}

void MemoryRetrievalGrid::setTopRow(int row)
{
    // Since rows are never fewer than 2, the range 1 to rowCount() - 1 is never empty.
    m_topRow = qBound(1, row, rowCount() - 1);
}
