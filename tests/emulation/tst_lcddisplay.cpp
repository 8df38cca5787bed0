// The LCD component as the main window sets it up (421 x 136, borders 10
// and 7, 8 x 40, Courier New bold 12 px, blue pen, white brush): cell
// geometry, the store operations, what a paint shows, bars and dots, and
// print screen. Pixels are counted as ink against the background, so the
// tests hold with whatever fonts the machine has.

#include "EmulationPage.h"
#include "LcdFont.h"

#include <QFontDatabase>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QColor kBlue(0, 0, 255);

// Fills every cell of the store with `ch` in `color`.
void fill(TDisplay &lcd, char ch, const QColor &color)
{
    for (int row = 0; row < LcdScreen::StoreRows; ++row)
        lcd.WriteText(row, 1, QByteArray(LcdScreen::StoreColumns, ch), color);
}

QByteArray row(const TDisplay &lcd, int r)
{
    return lcd.rowText(r);
}

// Ink (any pixel that is not the background) inside and outside `box` on
// the canvas (logical coordinates), within the frame drawn by the pen. Ink,
// not one exact colour: how a glyph's edges are smoothed depends on the
// font and the machine.
QPair<int, int> inkInAndOut(const QImage &canvas, const QRect &box, const QColor &background = Qt::white)
{
    const qreal ratio = canvas.devicePixelRatio();
    const QRect inside = QRect(QPoint(0, 0), canvas.deviceIndependentSize().toSize()).adjusted(3, 3, -3, -3);
    int in = 0, out = 0;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const QPoint at(int(x / ratio), int(y / ratio));
            if (canvas.pixelColor(x, y) == background || !inside.contains(at))
                continue;
            if (box.contains(at))
                ++in;
            else
                ++out;
        }
    }
    return {in, out};
}

// Ink inside `box` only.
int inkIn(const QImage &canvas, const QRect &box)
{
    return inkInAndOut(canvas, box).first;
}

// The pitch box of the cells (line, first..last column).
QRect cellsBox(const TDisplay &lcd, int line, int first, int last)
{
    const QPoint corner = lcd.cellOrigin(line, first);
    const QPoint end = lcd.cellOrigin(line + 1, last + 1);
    return QRect(corner, end - QPoint(1, 1));
}

} // namespace

class TestLcdDisplay : public QObject
{
    Q_OBJECT

    LinkSession m_session;
    EmulationState m_state;
    std::unique_ptr<EmulationPage> m_page;
    TDisplay *lcd() { return m_page->LCDDisplay; }

private slots:
    void init()
    {
        m_page = std::make_unique<EmulationPage>(m_session, m_state);
        m_page->resize(760, 480);
        lcd()->Clear();
    }
    void cleanup() { m_page.reset(); }

    void defaults()
    {
        TDisplay plain;
        QCOMPARE(plain.geometry(), QRect(10, 10, 461, 127));
        QCOMPARE(plain.VBorderSize(), 10);
        QCOMPARE(plain.HBorderSize(), 7);
        QCOMPARE(int(plain.NumberOfLines()), 8);
        QCOMPARE(int(plain.CharPerLine()), 40);
        QCOMPARE(plain.Brush().color(), QColor(Qt::white));
        QCOMPARE(plain.Font().family(), QStringLiteral("Arial"));
        QCOMPARE(plain.Font().pointSize(), 8);
        // A fresh store is all zero: black, code 0.
        QCOMPARE(plain.cell(0, 0).ch, quint8(0));
        QCOMPARE(plain.cell(0, 0).color, QRgb(0));
    }

    void mainWindowInstance()
    {
        QCOMPARE(lcd()->geometry(), QRect(25, 79, 421, 136));
        QCOMPARE(lcd()->Pen().color(), kBlue);
        QCOMPARE(lcd()->Pen().width(), 2);
        QVERIFY(lcd()->Font().bold());
        QVERIFY(lcd()->Font().fixedPitch());
        QCOMPARE(lcd()->Font().pixelSize(), 12);
        QCOMPARE(lcd()->Font().family(), QStringLiteral("Courier New"));
        QCOMPARE(lcd()->property("VBorderSize").toInt(), 10);
        QCOMPARE(lcd()->property("NumberOfLines").toInt(), 8);
    }

    void geometry_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<QPoint>("corner");
        // Pitch 400 / 40 = 10 across, 121 / 8 = 15.125 rounded to 15 down.
        QTest::newRow("first") << 0 << 0 << QPoint(10, 7);
        QTest::newRow("cell 2,5") << 2 << 5 << QPoint(60, 37);
        QTest::newRow("last visible") << 7 << 39 << QPoint(400, 112);
    }

    void geometry()
    {
        QFETCH(int, line);
        QFETCH(int, column);
        QFETCH(QPoint, corner);
        QCOMPARE(lcd()->CharWidth(), 10.0);
        QCOMPARE(lcd()->LineHeight(), 15.125);
        QCOMPARE(lcd()->cellOrigin(line, column), corner);
    }

    void glyphDrawnInItsCell()
    {
        // A blue "W" written into cell (2, 5) inks only its cell at (60, 37),
        // 10 across and 15 down, whatever face the machine has.
        lcd()->WriteText(2, 6, "W", kBlue);
        const QRect box(QPoint(60, 37), QSize(10, 15));
        QCOMPARE(cellsBox(*lcd(), 2, 5, 5), box);
        const auto [in, out] = inkInAndOut(lcd()->canvas(), box);
        QVERIFY(in > 4);
        QCOMPARE(out, 0);
        QVERIFY(lcd()->GlyphHeight() <= 15);
    }

    // Whatever the face, a character never reaches beyond its cell: a face
    // taller than the line pitch is drawn smaller. Sizes far beyond the
    // pitch stand for a machine whose fallback face is taller than Courier
    // New.
    void cellsKeepToTheirPitch_data()
    {
        QTest::addColumn<int>("pixelSize");
        QTest::newRow("the window's 12 pixels") << 12;
        QTest::newRow("17 pixels") << 17;
        QTest::newRow("24 pixels") << 24;
        QTest::newRow("40 pixels") << 40;
    }

    void cellsKeepToTheirPitch()
    {
        QFETCH(int, pixelSize);
        QFont font = lcd()->Font();
        font.setPixelSize(pixelSize);
        lcd()->setFont(font);
        lcd()->Repaint();
        QVERIFY2(lcd()->GlyphHeight() <= 15, qPrintable(QString::number(lcd()->GlyphHeight())));

        // Descenders stay in their line when the line below is written.
        lcd()->WriteText(2, 1, "gjpqy", Qt::black);
        const QImage line2Alone = lcd()->canvas();
        QCOMPARE(inkInAndOut(line2Alone, cellsBox(*lcd(), 2, 0, 4)).second, 0);
        lcd()->WriteText(3, 1, "MMMMM", Qt::black);
        QCOMPARE(inkIn(lcd()->canvas(), cellsBox(*lcd(), 2, 0, 4)), inkIn(line2Alone, cellsBox(*lcd(), 2, 0, 4)));
        QVERIFY(inkIn(lcd()->canvas(), cellsBox(*lcd(), 3, 0, 4)) > 0);

        // Writing a line again leaves the line below as it was: the cell's
        // box does not reach into it.
        const int line3 = inkIn(lcd()->canvas(), cellsBox(*lcd(), 3, 0, 4));
        lcd()->WriteText(2, 1, "     ", Qt::black);
        QCOMPARE(inkIn(lcd()->canvas(), cellsBox(*lcd(), 2, 0, 4)), 0);
        QCOMPARE(inkIn(lcd()->canvas(), cellsBox(*lcd(), 3, 0, 4)), line3);

        // Nor does a character reach into the next column.
        const QRect wide = cellsBox(*lcd(), 5, 0, 4);
        const int elsewhere = inkInAndOut(lcd()->canvas(), wide).second;
        lcd()->WriteText(5, 1, "WWWWW", Qt::black);
        QVERIFY(inkIn(lcd()->canvas(), wide) > 0);
        QCOMPARE(inkInAndOut(lcd()->canvas(), wide).second, elsewhere);
    }

    // A bar whose top is clamped to its base leaves a stub of the base's
    // height above 85 + VBorderSize - GlyphHeight: with the face fitted to
    // the pitch it is always there.
    void barStubAtTheClampShows_data()
    {
        QTest::addColumn<int>("pixelSize");
        QTest::newRow("the window's 12 pixels") << 12;
        QTest::newRow("24 pixels") << 24;
    }

    void barStubAtTheClampShows()
    {
        QFETCH(int, pixelSize);
        QFont font = lcd()->Font();
        font.setPixelSize(pixelSize);
        lcd()->setFont(font);
        lcd()->Repaint();
        // x 16..26 (shifted by HBorderSize 7), y 60 (top clamped to 79).
        lcd()->DrawBar(16, 60, 26, 85, '8', QColor(255, 255, 0), kBlue, 1.9f);
        const QRect column(QPoint(23, 3), QPoint(32, lcd()->height() - 4));
        QVERIFY(inkIn(lcd()->canvas(), column) > 0);
        QCOMPARE(inkIn(lcd()->canvas(), column), inkIn(lcd()->canvas(), QRect(QPoint(23, 79), QPoint(32, 94))));
    }

    void theFaceHasCourierNewsMetrics()
    {
        // Courier New where it is installed, otherwise a face with its
        // metrics (Liberation Mono) when the machine has one. Either way the
        // window's 12 pixels fit the 15-pixel line pitch unchanged.
        const QString standIn = emulation::lcdFontStandIn();
        const QFontInfo info(lcd()->Font());
        if (QFontDatabase::families().contains(QStringLiteral("Courier New")))
            QVERIFY(standIn.isEmpty());
        else if (!standIn.isEmpty())
            QCOMPARE(info.family(), standIn);
        else
            QSKIP("neither Courier New nor a face with its metrics on this machine");
        QCOMPARE(lcd()->cellFont().pixelSize(), 12);
        QVERIFY(QFontMetrics(lcd()->Font(), lcd()).height() <= 15);
    }

    void clearArea_data()
    {
        QTest::addColumn<QList<int>>("args"); // firstRow, lastRow, firstColumn, lastColumn
        QTest::addColumn<QList<int>>("blankRows");
        QTest::addColumn<int>("firstBlank");
        QTest::addColumn<int>("lastBlank");
        QTest::newRow("first six lines") << QList<int>{1, 6, 1, 40} << QList<int>{0, 1, 2, 3, 4, 5} << 0 << 39;
        QTest::newRow("a block") << QList<int>{3, 4, 11, 20} << QList<int>{2, 3} << 10 << 19;
        QTest::newRow("rows reversed: nothing") << QList<int>{6, 1, 1, 40} << QList<int>{} << 0 << 0;
        QTest::newRow("columns reversed: nothing") << QList<int>{1, 6, 40, 1} << QList<int>{} << 0 << 0;
        QTest::newRow("beyond the store is cut") << QList<int>{8, 255, 40, 255} << QList<int>{7, 8} << 39 << 40;
    }

    void clearArea()
    {
        QFETCH(QList<int>, args);
        QFETCH(QList<int>, blankRows);
        QFETCH(int, firstBlank);
        QFETCH(int, lastBlank);
        fill(*lcd(), 'x', kBlue);
        lcd()->ClearArea(quint8(args[0]), quint8(args[1]), quint8(args[2]), quint8(args[3]));
        for (int r = 0; r < LcdScreen::StoreRows; ++r) {
            QByteArray expected(LcdScreen::StoreColumns, 'x');
            if (blankRows.contains(r))
                expected.replace(firstBlank, lastBlank - firstBlank + 1, QByteArray(lastBlank - firstBlank + 1, ' '));
            QCOMPARE(row(*lcd(), r), expected);
            if (blankRows.contains(r))
                QCOMPARE(lcd()->cellColor(r, firstBlank), QColor(Qt::white));
        }
    }

    void clearToEndOfLine_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("firstBlank"); // -1: nothing
        QTest::newRow("column 0 counts as 1") << 0 << 0;
        QTest::newRow("column 1") << 1 << 0;
        QTest::newRow("column 10") << 10 << 9;
        QTest::newRow("column 40") << 40 << 39;
        QTest::newRow("column 41: nothing") << 41 << -1;
    }

    void clearToEndOfLine()
    {
        QFETCH(int, column);
        QFETCH(int, firstBlank);
        fill(*lcd(), 'x', kBlue);
        lcd()->ClearToEndOfLine(3, quint8(column));
        QByteArray expected(LcdScreen::StoreColumns, 'x');
        if (firstBlank >= 0)
            expected.replace(firstBlank, 40 - firstBlank, QByteArray(40 - firstBlank, ' '));
        QCOMPARE(row(*lcd(), 3), expected);
        QCOMPARE(row(*lcd(), 2), QByteArray(LcdScreen::StoreColumns, 'x'));
        QCOMPARE(lcd()->cellColor(3, 39), kBlue); // the colour stays
        // Rows beyond the store are ignored.
        lcd()->ClearToEndOfLine(200, 1);
    }

    void writeTextAndClear()
    {
        lcd()->WriteText(0, 1, "AB", kBlue);
        QCOMPARE(lcd()->cellChar(0, 0), quint8('A'));
        QCOMPARE(lcd()->cellChar(0, 1), quint8('B'));
        QCOMPARE(lcd()->cellColor(0, 1), kBlue);
        // Cut at the store's edges, never beyond.
        lcd()->WriteText(8, 40, "CD", kBlue);
        QCOMPARE(lcd()->cellChar(8, 39), quint8('C'));
        QCOMPARE(lcd()->cellChar(8, 40), quint8('D'));
        lcd()->WriteText(9, 1, "E", kBlue);
        lcd()->WriteText(-1, 1, "E", kBlue);
        lcd()->WriteText(0, -5, "0123456", kBlue);
        QCOMPARE(lcd()->cellChar(0, 0), quint8('6'));

        lcd()->Clear();
        QCOMPARE(lcd()->cellChar(0, 0), quint8(' '));
        QCOMPARE(lcd()->cellColor(0, 0), QColor(Qt::white)); // white on white
        QCOMPARE(lcd()->cellChar(8, 39), quint8('C'));      // row 8 is storage only
    }

    void dotVanishesAtNextPaint()
    {
        lcd()->WriteText(1, 1, "W", kBlue);
        const int glyph = lcd()->GlyphHeight();
        lcd()->DrawPixel(200, 60, kBlue);
        // The dot's square: (x + HBorderSize, y + VBorderSize - GlyphHeight).
        const QPoint at(200 + 7, 60 + 10 - glyph);
        const qreal ratio = lcd()->canvas().devicePixelRatio();
        QCOMPARE(lcd()->canvas().pixelColor(at * ratio), kBlue);
        lcd()->Repaint();
        QCOMPARE(lcd()->canvas().pixelColor(at * ratio), QColor(Qt::white));
        QVERIFY(inkIn(lcd()->canvas(), cellsBox(*lcd(), 1, 0, 0)) > 4);
    }

    void barRect_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("glyph");
        QTest::addColumn<QRect>("rect");
        // Top = round(y * 1.9 + 10 - glyph); bottom edge 85 + 10 - glyph (exclusive).
        QTest::newRow("tall bar") << 20 << 15 << QRect(QPoint(23, 33), QPoint(32, 79));
        QTest::newRow("top 79 clamps to 79") << 44 << 15 << QRect(QPoint(23, 79), QPoint(32, 79));
        QTest::newRow("top beyond 79 clamps to 79") << 60 << 15 << QRect(QPoint(23, 79), QPoint(32, 79));
    }

    void barRect()
    {
        QFETCH(int, y);
        QFETCH(int, glyph);
        QFETCH(QRect, rect);
        // x 16 and x2 26 move right by HBorderSize 7.
        QCOMPARE(TDisplay::barRect(16, y, 26, 85, 1.9f, 10, 7, glyph), rect);
    }

    void barColours()
    {
        const QColor white(Qt::white), yellow(255, 255, 0);
        QCOMPARE(TDisplay::barColor('8', white, yellow, kBlue), kBlue);
        QCOMPARE(TDisplay::barColor('9', white, yellow, kBlue), yellow);
        QCOMPARE(TDisplay::barColor('0', white, yellow, kBlue), white);
        QCOMPARE(TDisplay::barColor('1', white, yellow, kBlue), white);
        QCOMPARE(TDisplay::barColor('x', white, yellow, kBlue), white);
    }

    void printScreen()
    {
        // A cleared 8 x 40 display prints 8 lines of 41 spaces.
        QCOMPARE(lcd()->screenLines(), QList<QByteArray>(8, QByteArray(41, ' ')));
        lcd()->WriteText(0, 1, "MAIN MENU \x97", Qt::red);
        lcd()->WriteText(7, 40, "Z", Qt::red);
        lcd()->WriteText(8, 1, "hidden", Qt::red);
        QTemporaryDir dir;
        const QString text = dir.filePath(QStringLiteral("screen.txt"));
        lcd()->PrintScreenToFile(text);
        QFile file(text);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray expected;
        expected += " MAIN MENU \x97" + QByteArray(29, ' ') + '\n';
        for (int i = 1; i < 7; ++i)
            expected += QByteArray(41, ' ') + '\n';
        expected += QByteArray(40, ' ') + "Z\n";
        QCOMPARE(file.readAll(), expected);

        const QString pdf = dir.filePath(QStringLiteral("screen.pdf"));
        lcd()->PrintScreenToFile(pdf);
        QFile pdfFile(pdf);
        QVERIFY(pdfFile.open(QIODevice::ReadOnly));
        QVERIFY(pdfFile.readAll().startsWith("%PDF"));

        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 lcd()->PrintScreenToFile(dir.filePath(QStringLiteral("no/such/dir/s.txt"))));
    }
};

QTEST_MAIN(TestLcdDisplay)
#include "tst_lcddisplay.moc"
