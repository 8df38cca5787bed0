#pragma once
// The report forms of retrieved data: the narrow form (17 column slots) and
// the wide form (33). Both are created at program start and never shown as
// windows themselves; Print Report fills one with the layout of the kind
// retrieved and shows it in the preview.

#include "ReportForm.h"
#include "ReportRenderer.h"

#include "Table.h"

#include <QWidget>

class TReportForm : public QWidget
{
    Q_OBJECT

public:
    // The report, its layout and labels.
    reports::ReportForm QuickRep1;
    // "PrintTable" in the program directory, open only while a report is made.
    platform::Table PPrintTable;

    // Opens PPrintTable in `directory` and reads, row by row in key order,
    // the fields of the enabled data slots. Throws platform::TableError when
    // the table is missing or lacks a field of the layout.
    reports::ReportRows readRows(const QString &directory);

protected:
    TReportForm(const reports::FormGeometry &geometry, const QString &objectName, QWidget *parent);
};

class TPPrintForm : public TReportForm
{
    Q_OBJECT

public:
    explicit TPPrintForm(QWidget *parent = nullptr);
};
