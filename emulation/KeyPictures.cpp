/*
 * Maps a key button's objectName to one of nine pictures, paints that picture with QPainter in a
 * 24 x 24 box, and hands it out as an icon or as a translatable tooltip name. pictureOf is the one
 * lookup both public functions share, so a name it does not know gets a null icon and a null name.
 * draw does all painting in 24-unit logical coordinates, and keyPicture runs it once for each
 * pixel ratio. The four arrow keys reuse drawArrow turned by a right angle, and Exit reuses it
 * shrunk.
 */
#include "KeyPictures.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace emulation {

namespace {

enum class Picture { None, Display, Print, Scroll, Right, Exit, Down, Up, Left, Enter };

// The match is exact and case-sensitive, so "BitBtnUP" with its capital P must equal the button's
// objectName as it stands; any other spelling falls through to None.
Picture pictureOf(const QString &name)
{
    if (name == QLatin1String("BitBtnDisplay")) return Picture::Display;
    if (name == QLatin1String("BitBtnPrint")) return Picture::Print;
    if (name == QLatin1String("BitBtnScroll")) return Picture::Scroll;
    if (name == QLatin1String("BitBtnRight")) return Picture::Right;
    if (name == QLatin1String("BitBtnExit")) return Picture::Exit;
    if (name == QLatin1String("BitBtnDown")) return Picture::Down;
    if (name == QLatin1String("BitBtnUP")) return Picture::Up;
    if (name == QLatin1String("BitBtnLeft")) return Picture::Left;
    if (name == QLatin1String("BitBtnEnter")) return Picture::Enter;
    return Picture::None;
}

// An arrow in a 24 x 24 box pointing right, turned by `degrees`.
void drawArrow(QPainter &p, qreal degrees)
{
    p.save();
    // Moving the origin to the centre first makes the rotation turn the arrow about the middle of
    // the box, not its corner; with Qt's y axis pointing down, 90 degrees points it down and 270
    // up.
    p.translate(12, 12);
    p.rotate(degrees);
    QPainterPath arrow;
    // The outline spans -8 to 9 across and -8 to 8 up and down around the centre, so at any
    // right-angle turn it stays inside the box: a shaft 6 units thick and a head 16 units tall.
    arrow.moveTo(-8, -3);
    arrow.lineTo(1, -3);
    arrow.lineTo(1, -8);
    arrow.lineTo(9, 0);
    arrow.lineTo(1, 8);
    arrow.lineTo(1, 3);
    arrow.lineTo(-8, 3);
    arrow.closeSubpath();
    p.drawPath(arrow);
    p.restore();
}

void draw(QPainter &p, Picture picture)
{
    const QColor ink(20, 40, 110);
    // Pen and brush are set for every call; cases that stroke outlines switch the brush to NoBrush
    // and back to ink before filling their solid parts.
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(ink);
    switch (picture) {
    case Picture::Right: drawArrow(p, 0); break;
    case Picture::Down: drawArrow(p, 90); break;
    case Picture::Left: drawArrow(p, 180); break;
    case Picture::Up: drawArrow(p, 270); break;
    case Picture::Display:
        // A small screen with two text lines.
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(3, 5, 18, 12), 1.5, 1.5);
        p.drawLine(QPointF(6, 9), QPointF(17, 9));
        p.drawLine(QPointF(6, 13), QPointF(13, 13));
        p.drawLine(QPointF(9, 20), QPointF(15, 20));
        break;
    case Picture::Print:
        // A printer with its sheet.
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(7, 3, 10, 6));
        p.drawRoundedRect(QRectF(3, 9, 18, 8), 1.5, 1.5);
        // The white sheet is drawn after the body so it covers the lower part of the body and
        // shows in front of it.
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 14, 10, 7));
        break;
    case Picture::Scroll: {
        // Lines of a list beside a slim arrow with a head at either end:
        // the list moves on, up or down. Nothing like the solid Up arrow.
        p.setBrush(Qt::NoBrush);
        for (const qreal y : {6.0, 12.0, 18.0})
            p.drawLine(QPointF(3, y), QPointF(11, y));
        p.drawLine(QPointF(18, 7), QPointF(18, 17));
        p.setBrush(ink);
        QPainterPath heads;
        heads.moveTo(18, 2);
        heads.lineTo(22, 8);
        heads.lineTo(14, 8);
        heads.closeSubpath();
        heads.moveTo(18, 22);
        heads.lineTo(22, 16);
        heads.lineTo(14, 16);
        heads.closeSubpath();
        p.drawPath(heads);
        break;
    }
    case Picture::Exit: {
        // A door with an arrow leaving it.
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(3, 3, 10, 18));
        p.setBrush(ink);
        p.save();
        // The transforms apply in order: 6 right, three-quarter scale, then 4 more in scaled
        // units, so drawArrow's centre (12, 12) lands at 6 + 0.75 * 16 = 18 across and 12 down,
        // and its tail at 12 sits against the door's right edge at 13.
        p.translate(6, 0);
        p.scale(0.75, 0.75);
        p.translate(4, 4);
        drawArrow(p, 0);
        p.restore();
        break;
    }
    case Picture::Enter: {
        // The return arrow: down, then left.
        p.setBrush(Qt::NoBrush);
        // Drawn with NoBrush so the open path is only stroked, not filled into a triangle.
        QPainterPath hook;
        hook.moveTo(19, 4);
        hook.lineTo(19, 14);
        hook.lineTo(7, 14);
        p.drawPath(hook);
        p.setBrush(ink);
        QPainterPath head;
        // The head's base at x = 9 reaches past the hook's end at x = 7, so the two parts join
        // without a gap.
        head.moveTo(3, 14);
        head.lineTo(9, 9);
        head.lineTo(9, 19);
        head.closeSubpath();
        p.drawPath(head);
        break;
    }
    case Picture::None: break;
    }
}

} // namespace

// Returns the source text, not a translation; QT_TRANSLATE_NOOP only marks each string for
// extraction, so the caller must translate it in the context "EmulationPage".
const char *keyPictureName(const QString &buttonName)
{
    switch (pictureOf(buttonName)) {
    case Picture::Display: return QT_TRANSLATE_NOOP("EmulationPage", "Display");
    case Picture::Print: return QT_TRANSLATE_NOOP("EmulationPage", "Print");
    case Picture::Scroll: return QT_TRANSLATE_NOOP("EmulationPage", "Scroll");
    case Picture::Right: return QT_TRANSLATE_NOOP("EmulationPage", "Right");
    case Picture::Exit: return QT_TRANSLATE_NOOP("EmulationPage", "Exit");
    case Picture::Down: return QT_TRANSLATE_NOOP("EmulationPage", "Down");
    case Picture::Up: return QT_TRANSLATE_NOOP("EmulationPage", "Up");
    case Picture::Left: return QT_TRANSLATE_NOOP("EmulationPage", "Left");
    case Picture::Enter: return QT_TRANSLATE_NOOP("EmulationPage", "Enter");
    case Picture::None: break;
    }
    return nullptr;
}

QIcon keyPicture(const QString &buttonName)
{
    const Picture picture = pictureOf(buttonName);
    // Names without a picture get a null QIcon, which the caller can test with isNull.
    if (picture == Picture::None)
        return QIcon();
    QIcon icon;
    // Drawn at two resolutions so the picture stays sharp at high DPI.
    for (const qreal ratio : {1.0, 2.0}) {
        // The pixmap has 24 * ratio physical pixels, 48 x 48 at ratio 2, while setDevicePixelRatio
        // keeps the painter in 24-unit logical coordinates, so draw needs no scaling of its own.
        QPixmap pixmap(QSize(24, 24) * ratio);
        pixmap.setDevicePixelRatio(ratio);
        // A new QPixmap's contents are undefined, so it is cleared to transparent before the
        // picture is painted over it.
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p, picture);
        // Painting is ended before the pixmap is added to the icon.
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace emulation
