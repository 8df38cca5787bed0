/*
 * Holds the two page geometries and the per-slot state of a report form. applyLayout clears every
 * slot, then packs the layout's columns left to right from x 1, and enabledSlots lists the slots
 * that a layout filled.
 */
#include "ReportForm.h"

#include <QCoreApplication>

namespace reports {

const FormGeometry &narrowGeometry()
{
    static const FormGeometry g{17, 12.7, 12.7, 12.7, 12.7, 1027, 40, 40, 40, 20, 25, 13, 13, 16, 13};
    return g;
}

const FormGeometry &wideGeometry()
{
    static const FormGeometry g{33, 8.0, 8.0, 12.7, 12.7, 1063, 40, 20, 20, 20, 25, 8, 8, 16, 13};
    return g;
}

ReportForm::ReportForm(const FormGeometry &geometry)
    : m_geometry(&geometry), QRHead(geometry.slotCount), QRDBCol(geometry.slotCount)
{
    QRLabel1.caption = QCoreApplication::translate("PPrint", "Data Retrieval Results");
}

void ReportForm::applyLayout(const ReportLayout &layout)
{
    for (int i = 0; i < m_geometry->slotCount; ++i) {
        QRHead[i] = ReportSlot{};
        QRDBCol[i] = ReportSlot{};
    }
    // Columns beyond the form's slot count are dropped.
    const int used = std::min<int>(layout.columns.size(), m_geometry->slotCount);
    int left = 1;
    for (int c = 0; c < used; ++c) {
        const ReportColumn &column = layout.columns.at(c);
        // The last column jumps to the final slot so that it has no right line; 3 columns on the
        // 17 narrow slots go to slots 0, 1 and 16.
        const int slot = c == used - 1 ? m_geometry->slotCount - 1 : c;
        QRHead[slot] = {left, column.width, QCoreApplication::translate("PPrint", column.heading), true};
        QRDBCol[slot] = {left, column.width, QString::fromLatin1(column.field), true};
        left += column.width;
    }
    QRLabel1.caption = QCoreApplication::translate("PPrint", layout.title);
    QRLabel2.caption.clear();
}

QList<int> ReportForm::enabledSlots() const
{
    QList<int> enabled;
    for (int i = 0; i < m_geometry->slotCount; ++i)
        if (QRDBCol.at(i).enabled)
            enabled.append(i);
    return enabled;
}

} // namespace reports
