/*
 * Sets up the shared report form base and reads report rows from PrintTable. readRows reopens the
 * table in the given directory, maps each enabled data slot's field name to a table column, then
 * copies every record's values in those columns as strings. The narrow form only passes its
 * geometry and object name.
 */
#include "PPrint.h"

namespace {
const QString PrintTableName = QStringLiteral("PrintTable");
}

TReportForm::TReportForm(const reports::FormGeometry &geometry, const QString &objectName, QWidget *parent)
    : QWidget(parent, Qt::Window), QuickRep1(geometry)
{
    setObjectName(objectName);
    setWindowTitle(tr("Report"));
    // Only the table name is fixed here; the directory is given again on each readRows call.
    PPrintTable.setTableName(PrintTableName);
}

reports::ReportRows TReportForm::readRows(const QString &directory)
{
    PPrintTable.close();
    PPrintTable.setDatabaseName(directory);
    PPrintTable.open();

    // The column of each enabled data slot's field in the table.
    const QList<platform::FieldDef> fields = PPrintTable.fieldDefs();
    QList<int> columns;
    for (int slot : QuickRep1.enabledSlots()) {
        const QString &name = QuickRep1.dataSlots().at(slot).text;
        int found = -1;
        for (int i = 0; i < fields.size() && found < 0; ++i)
            if (fields.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
                found = i;
        // A field missing from the table stops the whole read, and the table is left open for the
        // caller to close.
        if (found < 0)
            throw platform::TableError(QStringLiteral("Field '%1' not found").arg(name).toStdString());
        columns.append(found);
    }

    reports::ReportRows rows;
    const QList<QVariantList> records = PPrintTable.records();
    rows.reserve(records.size());
    for (const QVariantList &record : records) {
        QStringList cells;
        cells.reserve(columns.size());
        for (int column : std::as_const(columns))
            cells.append(column < record.size() ? record.at(column).toString() : QString());
        rows.append(std::move(cells));
    }
    return rows;
}

TPPrintForm::TPPrintForm(QWidget *parent)
    : TReportForm(reports::narrowGeometry(), QStringLiteral("PPrintForm"), parent)
{
}
