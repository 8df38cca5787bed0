/*
 * Presents a QTableWidget as a grid whose row 0 is the header, so every grid row number that
 * reaches the table is shifted down by one and rowCount adds that one back. The constructor sets
 * the look and the initial size. cell and setCell send row 0 to the horizontal header items and
 * all other rows to table items. topRow and setTopRow work only because the constructor chose
 * per-item scrolling.
 */
#include "StringGridAdapter.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>

StringGridAdapter::StringGridAdapter(QTableWidget &table) : m_table(table)
{
    m_table.setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    // setTopRow writes a row index straight into the scroll bar, which holds only while scrolling
    // goes by whole items.
    m_table.setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_table.verticalHeader()->hide();
    m_table.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table.verticalHeader()->setDefaultSectionSize(RowHeight);
    m_table.horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_table.horizontalHeader()->setDefaultSectionSize(DefaultColumnWidth);
    m_table.setWordWrap(false);
    // An empty string grid: 5 columns, 5 rows (the header and 4 data rows).
    m_table.setColumnCount(5);
    m_table.setRowCount(4);
}

int StringGridAdapter::columnCount() const
{
    return m_table.columnCount();
}

void StringGridAdapter::setColumnCount(int count)
{
    m_table.setColumnCount(qMax(0, count));
}

int StringGridAdapter::rowCount() const
{
    // The header counts as grid row 0, so a table with no rows still reports 1.
    return m_table.rowCount() + 1;
}

void StringGridAdapter::setRowCount(int count)
{
    // A count of 1 or less leaves no table rows; setRowCount(5) gives 4 table rows.
    m_table.setRowCount(qMax(0, count - 1));
}

QString StringGridAdapter::cell(int column, int row) const
{
    // The upper bound uses > because grid row N maps to table row N - 1: with 4 table rows, grid
    // row 4 is table row 3.
    if (column < 0 || column >= m_table.columnCount() || row < 0 || row > m_table.rowCount())
        return QString();
    const QTableWidgetItem *item = row == 0 ? m_table.horizontalHeaderItem(column) : m_table.item(row - 1, column);
    return item ? item->text() : QString();
}

void StringGridAdapter::setCell(int column, int row, const QString &text)
{
    if (column < 0 || column >= m_table.columnCount() || row < 0 || row > m_table.rowCount())
        return;
    if (row == 0) {
        if (QTableWidgetItem *item = m_table.horizontalHeaderItem(column))
            item->setText(text);
        else
            m_table.setHorizontalHeaderItem(column, new QTableWidgetItem(text));
        return;
    }
    // An existing item takes any text, even empty; an empty text for a missing cell makes no item,
    // and cell() returns an empty string either way.
    if (QTableWidgetItem *item = m_table.item(row - 1, column)) {
        item->setText(text);
    } else if (!text.isEmpty()) {
        m_table.setItem(row - 1, column, new QTableWidgetItem(text));
    }
}

void StringGridAdapter::clearData()
{
    // The items go at once; the headers (row 0) are not items of the table.
    m_table.clearContents();
}

int StringGridAdapter::columnWidth(int column) const
{
    return m_table.columnWidth(column);
}

void StringGridAdapter::setColumnWidth(int column, int width)
{
    if (column >= 0 && column < m_table.columnCount())
        m_table.setColumnWidth(column, width);
}

int StringGridAdapter::topRow() const
{
    const int tableRow = m_table.rowAt(0);
    // rowAt(0) is -1 when no row is at the top, for example in an empty table; the result is then
    // 1.
    return tableRow < 0 ? 1 : tableRow + 1;
}

void StringGridAdapter::setTopRow(int row)
{
    if (m_table.rowCount() == 0)
        return;
    // Grid row 10 with 4 table rows clamps to table row 3; row 0 or below clamps to 0.
    const int tableRow = qBound(0, row - 1, m_table.rowCount() - 1);
    // Per-item scrolling: the scroll bar's value is the top row.
    m_table.verticalScrollBar()->setValue(tableRow);
}

int StringGridAdapter::visibleRowCount() const
{
    const int height = m_table.viewport()->height();
    // Never below 1, even when the viewport is shorter than one row; a 100-pixel viewport gives
    // 100 / 17 = 5.
    return qMax(1, height / RowHeight);
}
