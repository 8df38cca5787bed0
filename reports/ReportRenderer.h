#pragma once
// Paints a report form with its rows onto pages: the title band on the first
// page, the column header band on every page, one detail band per row, and
// the page footer with the print date and time on every page.

#include "ReportForm.h"

#include <QDateTime>
#include <QList>
#include <QPageLayout>
#include <QStringList>

class QPagedPaintDevice;
class QPainter;

namespace reports {

// The rows of a report: one list of cell texts per row, one text per
// enabled slot of the form, left to right.
using ReportRows = QList<QStringList>;

// A4 landscape with the form's margins.
QPageLayout reportPageLayout(const FormGeometry &geometry);

// Rows that fit on the first page and on each further page.
struct RowsPerPage
{
    int first;
    int further;
};
RowsPerPage rowsPerPage(const FormGeometry &geometry, double pageHeightUnits);

// Paints the whole report on `device` (whose page layout must already be
// reportPageLayout(): the caller sets it), starting new pages as needed.
// Returns the number of pages.
int renderReport(QPagedPaintDevice &device, const ReportForm &form, const ReportRows &rows,
                 const QDateTime &printed);

} // namespace reports
