/*
 * Builds the wide report form on the 33-slot wide geometry.
 */
#include "PBigPrint.h"

TPBigPrintForm::TPBigPrintForm(QWidget *parent)
    : TReportForm(reports::wideGeometry(), QStringLiteral("PBigPrintForm"), parent)
{
}
