#pragma once
// A report form of retrieved data: a landscape A4 page with a title band, a
// column header band, one detail band per table row and a page footer with
// the print date and time; and the form's column slots.
//
//   +---------------------------------------------------------+  title band (40),
//   | QRLabel1 (title)          QRLabel2 (subtitle)            |  first page only
//   +---------------------------------------------------------+
//   | QRHead1 | QRHead2 | ...                    | QRHeadN    |  column header band,
//   +---------------------------------------------------------+  on every page
//   | QRDBCol1| QRDBCol2| ...                    | QRDBColN   |  detail band (20)
//   +---------------------------------------------------------+  per table row
//     QRSysData1 (print date and time)                           page footer (25)
//
// Positions, widths and heights are report units: pixels at 96 per inch. A
// heading slot and the data slot of the same number form a column; every
// slot draws a vertical line on its right edge except the form's last slot.
// A layout's last column always goes into that last slot, so the last
// column of a report has no line after it.

#include "ReportLayouts.h"

#include <QList>
#include <QString>

namespace reports {

struct FormGeometry
{
    int slotCount;                  // 17 narrow, 33 wide
    double marginLeftMm;
    double marginRightMm;
    double marginTopMm;
    double marginBottomMm;
    int bandWidth;
    int titleBandHeight;        // 40
    int headerBandHeight;       // 40 narrow, 20 wide
    int headSlotHeight;
    int detailBandHeight;       // 20
    int footerBandHeight;       // 25
    int headFontPixels;         // bold
    int dataFontPixels;
    int titleFontPixels;        // bold, the title and subtitle labels
    int reportFontPixels;       // the footer's print date and time
};

const FormGeometry &narrowGeometry();
const FormGeometry &wideGeometry();

struct ReportSlot
{
    int left = 0;
    int width = 0;
    QString text;       // the heading caption, or the data slot's field name
    bool enabled = false;
};

struct ReportLabel
{
    int left = 0;
    int top = 0;
    QString caption;
};

class ReportForm
{
public:
    explicit ReportForm(const FormGeometry &geometry);

    const FormGeometry &geometry() const { return *m_geometry; }

    // Places the layout's columns in the slots (the first at left 1, each
    // next one at the previous left plus its width; the last column in the
    // last slot), enables the slots it uses and disables the others; the
    // title label gets the layout's title (translated) and the subtitle is
    // emptied.
    void applyLayout(const ReportLayout &layout);

    // Slots 1..N are index 0..N-1.
    const QList<ReportSlot> &headSlots() const { return QRHead; }
    const QList<ReportSlot> &dataSlots() const { return QRDBCol; }
    // The indexes of the enabled slots, left to right.
    QList<int> enabledSlots() const;
    // Whether a slot draws its right line (every slot but the last one).
    bool hasRightLine(int slot) const { return slot != m_geometry->slotCount - 1; }

    ReportLabel QRLabel1{11, 11, QString()}; // the report title until a layout is applied
    ReportLabel QRLabel2{419, 12, QString()};
    ReportLabel QRSysData1{12, 4, QString()};

private:
    const FormGeometry *m_geometry;
    QList<ReportSlot> QRHead;
    QList<ReportSlot> QRDBCol;
};

} // namespace reports
