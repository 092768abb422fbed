/*
 * Turns the report canvas's calls into QPainter calls in device pixels, with text taken as UTF-8.
 * Font measures are taken afresh from the painter's current font and device at each call, so
 * measuring and drawing follow a font change together.
 */
#include "render/QPainterCanvas.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace corvane {

namespace {
QString ToText(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
}  // namespace

QPainterCanvas::QPainterCanvas(QPainter& painter, QPagedPaintDevice* pages) : m_painter(painter), m_pages(pages) {}

int QPainterCanvas::DpiX() const { return m_painter.device()->logicalDpiX(); }
int QPainterCanvas::DpiY() const { return m_painter.device()->logicalDpiY(); }
int QPainterCanvas::PrintableWidth() const { return m_painter.device()->width(); }
int QPainterCanvas::PrintableHeight() const { return m_painter.device()->height(); }

int QPainterCanvas::LineHeight() const
{
    const QFontMetrics metrics(m_painter.font(), m_painter.device());
    // Leading can be negative in some fonts; it may widen the line but not squeeze it below the
    // font's height.
    return metrics.height() + std::max(0, metrics.leading());
}

int QPainterCanvas::TextWidth(std::string_view text) const
{
    return QFontMetrics(m_painter.font(), m_painter.device()).horizontalAdvance(ToText(text));
}

void QPainterCanvas::DrawText(int x, int top, std::string_view text)
{
    const QFontMetrics metrics(m_painter.font(), m_painter.device());
    m_painter.setPen(Qt::black);
    // drawText at a point expects the baseline, so the ascent is added to the top.
    m_painter.drawText(QPoint(x, top + metrics.ascent()), ToText(text));
}

void QPainterCanvas::DrawTextRight(int left, int top, int right, int bottom, std::string_view text)
{
    m_painter.setPen(Qt::black);
    // A QRect made of two corners includes both, hence the -1: left 10 and right 110 give 100
    // pixels.
    m_painter.drawText(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), Qt::AlignRight | Qt::AlignVCenter,
                       ToText(text));
}

void QPainterCanvas::FillBlack(int left, int top, int right, int bottom)
{
    m_painter.fillRect(QRect(left, top, right - left, bottom - top), Qt::black);
}

void QPainterCanvas::DrawLine(int x1, int y1, int x2, int y2)
{
    // A hair line of a 300 dpi printer, whatever the device's resolution.
    QPen pen(Qt::black);
    // 1200 dpi gives 4 pixels; at 96 dpi the division gives 0, raised to 1.
    pen.setWidth(std::max(1, DpiY() / 300));
    m_painter.setPen(pen);
    m_painter.drawLine(x1, y1, x2, y2);
}

bool QPainterCanvas::NewPage() { return m_pages && m_pages->newPage(); }

}  // namespace corvane
