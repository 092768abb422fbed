#pragma once

// Draws a chart model on any paint device: the chart widget on screen, a printer page, a PDF
// file or an image. Sizes follow the font, measured on the painter's own device, so a chart
// printed at 1200 dpi looks like the one on screen.

#include "core/charts/CChartModel.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSize>

class QPagedPaintDevice;
class QPainter;

namespace corvane {

struct ChartPaintOptions {
    QFont font;                          // normal text; titles are drawn larger
    QColor textColor{0x33, 0x33, 0x33};  // titles, labels and legend
    QColor background;                   // invalid: leave the area as it is
    bool monochrome = false;             // greys instead of colours (printers without colour)
    // A range of values shaded across an axis chart behind its data, its bounds drawn as lines
    // over it, and named in the legend (a preferred range); the value axis reaches its top.
    // None while low > high.
    struct Band {
        double low = 0;
        double high = -1;
        QString legend;
    };
    Band band;
};

// The colour of a set or point: its colour number when the model has one, else a default
// sequence of clear, distinct tones.
QColor ChartColor(const CChartModel& model, int index, bool monochrome = false);

void PaintChart(QPainter& painter, const QRectF& area, const CChartModel& model, const ChartPaintOptions& options);

// A white image of the given size with the chart on it.
QImage RenderChartImage(const CChartModel& model, QSize size, ChartPaintOptions options = {});

// Paints the chart as one page on a printer or PDF writer that has not been begun yet: the
// chart takes the width of the page's printable area and three quarters of it in height.
// Returns false when the device cannot be painted on (a PDF file that cannot be written...).
bool PrintChartPage(QPagedPaintDevice& device, const CChartModel& model, ChartPaintOptions options = {});

}  // namespace corvane
