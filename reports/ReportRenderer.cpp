/*
 * Paints a report onto a paged device in report units of 1/96 inch. renderReport scales the
 * painter to those units and works out with rowsPerPage how many detail rows fit. It then walks
 * the rows page by page, having one BandPainter draw the title band (first page only), the header
 * band, one detail band per row, the shared vertical lines and the footer. BandPainter holds the
 * fonts, their metrics, the form's enabled slots and two caches of text widths for the whole
 * report. It keeps references to the painter and form, so it lives only inside one renderReport
 * call.
 */
#include "ReportRenderer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QLocale>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

#include <cmath>

namespace reports {

namespace {

// renderReport divides the device's logical DPI by this to get the painter scale: a 300 dpi device
// gives 300 / 96 = 3.125 device pixels per report unit.
constexpr double UnitsPerInch = 96.0;

QFont reportFont(int pixels, bool bold)
{
    // Arial where the system has it; fontconfig gives a metric-compatible
    // face (Liberation Sans) where it does not.
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Band frames: which of the four sides get a line.
enum Side { Top = 1, Left = 2, Right = 4, Bottom = 8 };

// Coordinates are report units of the scaled painter; every band spans x = 0 to `width`, so only
// the band's y and height vary.
void drawFrame(QPainter &painter, double y, double width, double height, int sides)
{
    if (sides & Top)
        painter.drawLine(QLineF(0, y, width, y));
    if (sides & Bottom)
        painter.drawLine(QLineF(0, y + height, width, y + height));
    if (sides & Left)
        painter.drawLine(QLineF(0, y, 0, y + height));
    if (sides & Right)
        painter.drawLine(QLineF(width, y, width, y + height));
}

class BandPainter
{
public:
    // The enabled slots are copied once, and the header, detail and vertical-line passes all walk
    // this same list, so each data cell and each right line sits under its heading.
    BandPainter(QPainter &painter, const ReportForm &form)
        : m_painter(painter), m_form(form), m_geometry(form.geometry()),
          m_headFont(reportFont(m_geometry.headFontPixels, true)),
          m_dataFont(reportFont(m_geometry.dataFontPixels, false)),
          m_titleFont(reportFont(m_geometry.titleFontPixels, true)),
          m_footerFont(reportFont(m_geometry.reportFontPixels, false)),
          m_headMetrics(m_headFont), m_dataMetrics(m_dataFont), m_slots(form.enabledSlots())
    {
    }

    double titleBand(double y)
    {
        drawFrame(m_painter, y, m_geometry.bandWidth, m_geometry.titleBandHeight, Top | Left | Right);
        m_painter.setFont(m_titleFont);
        // Only QRLabel1 and QRLabel2 print in the title band, and an empty caption is skipped;
        // adding the ascent to the label's top turns that top into the text's baseline.
        for (const ReportLabel *label : {&m_form.QRLabel1, &m_form.QRLabel2})
            if (!label->caption.isEmpty())
                m_painter.drawText(QPointF(label->left, y + label->top + QFontMetricsF(m_titleFont).ascent()),
                                   label->caption);
        return y + m_geometry.titleBandHeight;
    }

    double headerBand(double y)
    {
        const double height = m_geometry.headerBandHeight;
        drawFrame(m_painter, y, m_geometry.bandWidth, height, Top | Left | Right | Bottom);
        m_painter.setFont(m_headFont);
        for (int slot : m_slots)
        {
            const ReportSlot &s = m_form.headSlots().at(slot);
            // A header cell and its right line are cut to headSlotHeight when that is lower than
            // the band, so a short slot leaves the rest of the band open below it.
            const double slotHeight = std::min<double>(height, m_geometry.headSlotHeight);
            cell(s, s.text, y, slotHeight, m_headMetrics);
            if (m_form.hasRightLine(slot))
                m_painter.drawLine(QLineF(s.left + s.width, y, s.left + s.width, y + slotHeight));
        }
        return y + height;
    }

    // One detail band: its cells and its bottom line. The vertical lines of
    // the detail bands of a page run through all of them at once
    // (detailVerticals), which keeps the page stream small.
    double detailBand(double y, const QStringList &cells)
    {
        const double height = m_geometry.detailBandHeight;
        m_painter.drawLine(QLineF(0, y + height, m_geometry.bandWidth, y + height));
        m_painter.setFont(m_dataFont);
        // Texts are matched to enabled slots by position: a row with fewer texts leaves the last
        // slots blank, and texts beyond the slot count are never drawn.
        for (int i = 0; i < m_slots.size(); ++i) {
            const int slot = m_slots.at(i);
            cell(m_form.dataSlots().at(slot), i < cells.size() ? cells.at(i) : QString(), y, height, m_dataMetrics);
        }
        return y + height;
    }

    // The left and right frame lines of the detail bands from `top` to
    // `bottom`, and each slot's right line.
    void detailVerticals(double top, double bottom)
    {
        // A page without rows has top == bottom here, and no verticals are drawn at all.
        if (bottom <= top)
            return;
        QList<QLineF> lines{QLineF(0, top, 0, bottom),
                            QLineF(m_geometry.bandWidth, top, m_geometry.bandWidth, bottom)};
        for (int slot : m_slots) {
            if (m_form.hasRightLine(slot)) {
                const ReportSlot &s = m_form.dataSlots().at(slot);
                lines.append(QLineF(s.left + s.width, top, s.left + s.width, bottom));
            }
        }
        // One drawLines call for the two frame sides plus every slot's right line, spanning all
        // detail bands of the page.
        m_painter.drawLines(lines);
    }

    void footerBand(double y, const QString &printed)
    {
        m_painter.setFont(m_footerFont);
        const ReportLabel &label = m_form.QRSysData1;
        // Only the print date and time go into the footer, at the offset of QRSysData1 within the
        // band.
        m_painter.drawText(QPointF(label.left, y + label.top + QFontMetricsF(m_footerFont).ascent()), printed);
    }

private:
    // A slot's text, centred (wrapped at words when it is wider than the
    // slot, and kept inside the slot).
    void cell(const ReportSlot &s, const QString &text, double y, double height, const QFontMetricsF &metrics)
    {
        const QRectF box(s.left, y, s.width, height);
        if (!text.isEmpty()) {
            const qreal advance = advanceOf(text, metrics);
            // A fitting text is centred by hand: a 100-unit slot and a 60-unit text start at
            // s.left + 20, with the baseline one ascent below the band top.
            if (advance <= s.width) {
                // One line: placed directly, without a text layout per cell.
                m_painter.drawText(QPointF(s.left + (s.width - advance) / 2, y + metrics.ascent()), text);
            } else {
                // save/restore keep the clip to this cell only, so the next cells and lines are
                // not cut by it.
                m_painter.save();
                m_painter.setClipRect(box);
                m_painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text);
                m_painter.restore();
            }
        }
    }

    // Widths of the texts met so far (most cells repeat a few texts).
    qreal advanceOf(const QString &text, const QFontMetricsF &metrics)
    {
        // The cache is picked by the metrics object's address: the header metrics use the header
        // cache, any other metrics the data cache, since the two fonts measure the same text
        // differently.
        QHash<QString, qreal> &cache = &metrics == &m_headMetrics ? m_headAdvances : m_dataAdvances;
        auto it = cache.constFind(text);
        if (it == cache.constEnd())
            it = cache.insert(text, metrics.horizontalAdvance(text));
        return *it;
    }

    QPainter &m_painter;
    const ReportForm &m_form;
    const FormGeometry &m_geometry;
    QFont m_headFont, m_dataFont, m_titleFont, m_footerFont;
    QFontMetricsF m_headMetrics, m_dataMetrics;
    QList<int> m_slots;
    QHash<QString, qreal> m_headAdvances, m_dataAdvances;
};

} // namespace

QPageLayout reportPageLayout(const FormGeometry &g)
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                       QMarginsF(g.marginLeftMm, g.marginTopMm, g.marginRightMm, g.marginBottomMm),
                       QPageLayout::Millimeter);
}

RowsPerPage rowsPerPage(const FormGeometry &g, double pageHeightUnits)
{
    // Further pages lose the header and footer bands, the first page also the title band. With a
    // 700-unit page, header 40, footer 30, title 60 and rows of 20: further = 630 gives 31 rows,
    // first = 570 gives 28 rows.
    const double further = pageHeightUnits - g.headerBandHeight - g.footerBandHeight;
    const double first = further - g.titleBandHeight;
    return {std::max(1, int(std::floor(first / g.detailBandHeight))),
            std::max(1, int(std::floor(further / g.detailBandHeight)))};
}

int renderReport(QPagedPaintDevice &device, const ReportForm &form, const ReportRows &rows, const QDateTime &printed)
{
    QPainter painter;
    // A device the painter cannot open prints nothing and reports 0 pages.
    if (!painter.begin(&device))
        return 0;
    // X and Y are scaled separately; the Y scale is kept because it also turns the device height
    // into report units for the page height.
    const double scale = device.logicalDpiY() / UnitsPerInch;
    painter.scale(device.logicalDpiX() / UnitsPerInch, scale);
    QPen pen(Qt::black);
    pen.setWidthF(1.0);
    painter.setPen(pen);

    const FormGeometry &g = form.geometry();
    // device.height() is in device pixels; dividing by the Y scale gives the page height in the
    // same units as the band heights.
    const double pageHeight = device.height() / scale;
    const RowsPerPage perPage = rowsPerPage(g, pageHeight);
    const QString printedText = QLocale().toString(printed, QLocale::ShortFormat);

    BandPainter bands(painter, form);
    int pages = 0;
    qsizetype next = 0;
    // do/while prints at least one page, with title, header and footer, even when there are no
    // rows.
    do {
        // Every page after the first starts with newPage; the first is the page begin() opened.
        if (pages > 0)
            device.newPage();
        double y = 0;
        if (pages == 0)
            y = bands.titleBand(y);
        y = bands.headerBand(y);
        const int capacity = pages == 0 ? perPage.first : perPage.further;
        const double detailTop = y;
        for (int i = 0; i < capacity && next < rows.size(); ++i, ++next)
            y = bands.detailBand(y, rows.at(next));
        bands.detailVerticals(detailTop, y);
        // The footer sits at the page bottom however many rows the page holds.
        bands.footerBand(pageHeight - g.footerBandHeight, printedText);
        ++pages;
    } while (next < rows.size());
    painter.end();
    return pages;
}

} // namespace reports
