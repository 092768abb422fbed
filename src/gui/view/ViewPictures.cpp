/*
 * Paints small button pictures with QPainter calls on transparent pixmaps. MakeViewPicture draws a
 * few of them inside its own switch and sends the rest to a helper whose flags choose direction,
 * filling, height or mark. Both ways start from Blank and nothing is kept between calls, so asking
 * twice for one number paints it twice.
 */
#include "gui/view/ViewPictures.h"

#include <QPainter>
#include <QPolygon>

namespace corvane {

namespace {

const QColor kGreen(0, 160, 0);
const QColor kLightGreen(0, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kMagenta(255, 0, 255);

QPixmap Blank(int width, int height)
{
    QPixmap pixmap(width, height);
    // A new QPixmap starts with undefined content, so it has to be filled before anything is
    // painted on it.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void DiagonalBar(QPainter& p)
{
    // The flat cap ends the four pixel wide bar exactly at its two end points instead of running
    // on towards the corners.
    p.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(4, 26, 26, 4);
}

// Sort triangles: ascending widens from top to bottom (blue), descending narrows (red).
QPixmap Triangle(bool ascending, bool solid, bool marked)
{
    QPixmap pixmap = Blank(30, 30);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colour = ascending ? kBlue : kRed;
    const QPolygon shape = ascending ? QPolygon({QPoint(15, 3), QPoint(27, 27), QPoint(3, 27)})
                                     : QPolygon({QPoint(3, 3), QPoint(27, 3), QPoint(15, 27)});
    if (solid) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPolygon(shape);
    } else {
        // The hollow form is hatched: stripes two pixels high, every three pixels from 3 to 27,
        // are cut to the triangle by the clip region.
        p.setClipRegion(QRegion(shape));
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        for (int y = 3; y < 28; y += 3) {
            p.drawRect(0, y, 30, 2);
        }
        // The outline comes after the clip is lifted, since the clip would cut away the part of
        // the pen that lies outside the triangle.
        p.setClipping(false);
        p.setPen(QPen(colour, 1));
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(shape);
    }
    if (marked) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawRect(23, ascending ? 2 : 22, 6, 6);
    }
    return pixmap;
}

// Group order buttons: five bars flush right (reverse) or left (normal), optionally marked
// active by a small square.
QPixmap OrderBars(bool right, int height, bool active)
{
    QPixmap pixmap = Blank(29, height);
    QPainter p(&pixmap);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // Integer division gives a step of 3 for both heights in use, 19 / 5 and 17 / 5, so the bars
    // are alike and only the lower left mark moves with the height.
    const int step = (height - 4) / 5;
    for (int i = 0; i < 5; ++i) {
        // Lengths run 8, 10, 12, 14, 16 downwards when flush right, and 16 down to 8 when flush
        // left.
        const int length = right ? 8 + 2 * i : 16 - 2 * i;
        const int x = right ? 27 - length : 2;
        p.drawRect(x, 2 + i * step, length, step - 1);
    }
    if (active) {
        if (right) {
            p.drawRect(2, height - 7, 5, 5);  // lower left
        } else {
            p.drawRect(22, 2, 5, 5);  // upper right
        }
    }
    return pixmap;
}

QPixmap FramedList(const QColor& colour, bool small)
{
    QPixmap pixmap = Blank(29, 23);
    QPainter p(&pixmap);
    const QRect frame = small ? QRect(7, 5, 15, 13) : QRect(3, 2, 23, 19);
    p.setPen(QPen(colour, 2));
    p.setBrush(Qt::white);
    p.drawRect(frame);
    p.setPen(QPen(colour, 1));
    // QRect::bottom() is top + height - 1. The large frame ends at 20 and gets lines at 6, 9, 12,
    // 15 and 18; the small one ends at 17 and gets 9, 12 and 15.
    for (int y = frame.top() + 4; y < frame.bottom() - 1; y += 3) {
        p.drawLine(frame.left() + 3, y, frame.right() - 3, y);
    }
    return pixmap;
}

}  // namespace

QPixmap MakeViewPicture(int id)
{
    // The numbers of a pair follow no fixed distance: 153 and 157 differ only in height, but so do
    // 155 and 160, and 156 and 159. Keep the cases spelt out rather than computing them.
    switch (id) {
    case 134: {
        QPixmap pixmap = Blank(30, 30);
        QPainter p(&pixmap);
        p.setPen(QPen(kGreen, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(2, 2, 26, 26);
        p.setPen(Qt::NoPen);
        p.setBrush(kLightGreen);
        p.drawRect(7, 7, 16, 16);
        return pixmap;
    }
    case 135: {
        QPixmap pixmap = Blank(30, 30);
        QPainter p(&pixmap);
        p.setPen(Qt::NoPen);
        p.setBrush(kRed);
        p.drawRect(3, 3, 24, 24);
        DiagonalBar(p);
        return pixmap;
    }
    case 137:
    case 138: {
        QPixmap pixmap = Blank(30, 30);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 3));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(3.5, 3.5, 23, 23));
        if (id == 138) {
            DiagonalBar(p);
        }
        return pixmap;
    }
    case 139: {
        QPixmap pixmap = Blank(30, 30);
        QPainter p(&pixmap);
        p.setPen(Qt::black);
        p.drawLine(2, 27, 28, 27);
        const QColor colours[] = {kRed, QColor(255, 200, 0), kLightGreen, kBlue};
        const int heights[] = {12, 20, 16, 8};
        for (int i = 0; i < 4; ++i) {
            p.setBrush(colours[i]);
            // Bars stand on the base line at y = 27, so the top is 27 less the height. With the
            // outline each covers six columns and touches its neighbour without overlapping.
            p.drawRect(4 + i * 6, 27 - heights[i], 5, heights[i]);
        }
        return pixmap;
    }
    case 140:
        return Triangle(true, false, false);
    case 142:
        return Triangle(true, true, false);
    case 141:
        return Triangle(false, false, false);
    case 143:
        return Triangle(false, true, false);
    case 145:
        return Triangle(true, false, true);
    case 146:
        return Triangle(true, true, true);
    case 144:
        return Triangle(false, false, true);
    case 147:
        return Triangle(false, true, true);
    case 153:
        return OrderBars(true, 23, false);
    case 157:
        return OrderBars(true, 21, false);
    case 154:
        return OrderBars(true, 23, true);
    case 158:
        return OrderBars(true, 21, true);
    case 155:
        return OrderBars(false, 23, false);
    case 160:
        return OrderBars(false, 21, false);
    case 156:
        return OrderBars(false, 23, true);
    case 159:
        return OrderBars(false, 21, true);
    case 162:
        return FramedList(kBlue, false);
    case 163:
        return FramedList(kMagenta, true);
    default:
        return {};
    }
}

}  // namespace corvane
