#pragma once

// The report canvas on a QPainter: a printer, a PDF writer or an image. Metrics are measured on
// the painter's own device with the painter's current font, since screen metrics do not scale
// to a printer.

#include "core/report/ReportCanvas.h"

class QPainter;
class QPagedPaintDevice;

namespace corvane {

class QPainterCanvas : public ReportCanvas {
public:
    // `pages` may be null (an image): NewPage() then fails.
    QPainterCanvas(QPainter& painter, QPagedPaintDevice* pages);

    int DpiX() const override;
    int DpiY() const override;
    int PrintableWidth() const override;
    int PrintableHeight() const override;
    int LineHeight() const override;
    int TextWidth(std::string_view text) const override;

    void DrawText(int x, int top, std::string_view text) override;
    void DrawTextRight(int left, int top, int right, int bottom, std::string_view text) override;
    void FillBlack(int left, int top, int right, int bottom) override;
    void DrawLine(int x1, int y1, int x2, int y2) override;
    bool NewPage() override;

private:
    QPainter& m_painter;
    QPagedPaintDevice* m_pages;
};

}  // namespace corvane
