/*
 * Measures and sets the painter's current font against the painter's own device, so sizes follow
 * the printer's resolution.
 */
#include "render/AnalysisPrinterCanvas.h"

#include "render/ReportFontQt.h"

#include <QFontMetrics>
#include <QPainter>

namespace corvane {

AnalysisPrinterCanvas::AnalysisPrinterCanvas(QPainter& painter, QPagedPaintDevice* pages)
    : m_painter(painter), m_canvas(painter, pages)
{}

// Metrics are built anew on each call, so a font chosen by SelectFont counts at once.
int AnalysisPrinterCanvas::TextHeight() const { return QFontMetrics(m_painter.font(), m_painter.device()).height(); }

int AnalysisPrinterCanvas::AverageCharWidth() const
{
    return QFontMetrics(m_painter.font(), m_painter.device()).averageCharWidth();
}

void AnalysisPrinterCanvas::SelectFont(const FontDescription& font)
{
    m_painter.setFont(MakeQFont(font, m_painter.device()));
}

}  // namespace corvane
