#pragma once

// The analysis canvas on a QPainter: the report canvas of every printout, plus the average
// character width of the painter's font and fonts made from report font descriptions.

#include "core/report/AnalysisReport.h"
#include "render/QPainterCanvas.h"

class QPainter;
class QPagedPaintDevice;

namespace corvane {

class AnalysisPrinterCanvas : public AnalysisCanvas {
public:
    // `pages` may be null (an image): NewPage() then fails.
    AnalysisPrinterCanvas(QPainter& painter, QPagedPaintDevice* pages);

    int DpiX() const override { return m_canvas.DpiX(); }
    int DpiY() const override { return m_canvas.DpiY(); }
    int PrintableWidth() const override { return m_canvas.PrintableWidth(); }
    int PrintableHeight() const override { return m_canvas.PrintableHeight(); }
    int LineHeight() const override { return m_canvas.LineHeight(); }
    int TextWidth(std::string_view text) const override { return m_canvas.TextWidth(text); }
    int TextHeight() const override;
    int AverageCharWidth() const override;

    void SelectFont(const FontDescription& font) override;
    void DrawText(int x, int top, std::string_view text) override { m_canvas.DrawText(x, top, text); }
    void DrawTextRight(int left, int top, int right, int bottom, std::string_view text) override
    {
        m_canvas.DrawTextRight(left, top, right, bottom, text);
    }
    void FillBlack(int left, int top, int right, int bottom) override { m_canvas.FillBlack(left, top, right, bottom); }
    void DrawLine(int x1, int y1, int x2, int y2) override { m_canvas.DrawLine(x1, y1, x2, y2); }
    bool NewPage() override { return m_canvas.NewPage(); }

private:
    QPainter& m_painter;
    QPainterCanvas m_canvas;
};

}  // namespace corvane
