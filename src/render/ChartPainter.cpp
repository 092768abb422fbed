/*
 * Turns a chart model into QPainter calls. A Painter object lives for one chart and hands a
 * shrinking rectangle from title to legend to the chart itself. Pies are drawn straight from the
 * values. The other kinds fill an AxisChart step by step: shape, value axis, text sizes, plot
 * rectangle. Each step reads what the one before it stored, so their order is fixed; the drawing
 * steps then only read it, from the grid at the back to the band's bounds in front. PaintChart
 * uses a painter that is already open, while the image and print functions open their own.
 */
#include "render/ChartPainter.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace corvane {

namespace {

// Tones for sets and points without a colour number.
constexpr QRgb kDefaultTones[] = {0x4a90e2, 0xe8554e, 0x5cb85c, 0xf2b134, 0x8e6ccf,
                                  0x2bb5b0, 0xe07bb5, 0x8c6d4f, 0x7f8c8d, 0x1f4e79};

// qGray weighs the channels as (11 r + 16 g + 5 b) / 32, so pure green becomes 127 but pure blue
// only 39. The result is opaque.
QColor Grey(const QColor& c)
{
    const int g = qGray(c.rgb());
    return QColor(g, g, g);
}

QString Text(const std::string& s) { return QString::fromStdString(s); }

// Whole numbers and anything from 100 up lose their decimals; values from 10 keep one and smaller
// ones two. So 12.34 reads 12.3 and 1.5 stays 1.5.
QString FormatValue(double v)
{
    if (std::fabs(v - std::round(v)) < 1e-9 || std::fabs(v) >= 100)
        return QString::number(std::llround(v));
    QString s = QString::number(v, 'f', std::fabs(v) >= 10 ? 1 : 2);
    // Asking for the point first protects the zeros of a whole number. 0.004 is written as 0.00
    // and shrinks through 0.0 and 0. to 0, where the loop stops.
    while (s.contains(QLatin1Char('.')) && (s.endsWith(QLatin1Char('0')) || s.endsWith(QLatin1Char('.'))))
        s.chop(1);
    return s;
}

// A value axis's tick: as many decimals as its step needs, so that no two ticks read alike.
QString FormatTick(double v, double step)
{
    if (step >= 1 || std::fabs(v - std::round(v)) < 1e-9)
        return FormatValue(v);
    // A step of 0.05 gives 1.3, rounded up to 2 decimals. The small subtraction keeps a step of
    // 0.1, whose logarithm may come out a hair above 1, at one decimal.
    const int decimals = std::clamp(static_cast<int>(std::ceil(-std::log10(step) - 1e-9)), 1, 6);
    return QString::number(v, 'f', decimals);
}

QFont Scaled(const QFont& base, int percent, bool bold = false)
{
    QFont f = base;
    // pointSizeF() is -1 for a font whose size was set in pixels; 9 points stand in for it then.
    const qreal pt = base.pointSizeF() > 0 ? base.pointSizeF() : 9.0;
    f.setPointSizeF(std::max(4.0, pt * percent / 100.0));
    // The caller's choice replaces the weight of the base font, so a bold base font turns normal
    // unless bold is asked for.
    f.setBold(bold);
    return f;
}

// Value axis: a range and a step on round numbers.
struct Axis {
    double lo = 0, hi = 1, step = 1;
    bool log = false;
};

// Rounds the raw step up to 1, 2, 2.5, 5 or 10 times a power of ten. A span of 7 with 5 ticks
// gives 1.4 and so a step of 2; a span of 0.6 gives 0.12 and so 0.2.
double NiceStep(double span, int ticks)
{
    // The logarithm below needs a positive, finite number; an empty, infinite or undefined span
    // gets a step of 1.
    if (span <= 0 || !std::isfinite(span))
        return 1;
    const double raw = span / std::max(1, ticks);
    const double mag = std::pow(10.0, std::floor(std::log10(raw)));
    const double f = raw / mag;
    const double nice = f <= 1 ? 1 : f <= 2 ? 2 : f <= 2.5 ? 2.5 : f <= 5 ? 5 : 10;
    return nice * mag;
}

// Widens the data range to whole steps. Weights from 70 to 74 without zero and with 5 ticks are
// padded to 69.68 and 74.32, get a step of 1 and end up on an axis from 69 to 75.
Axis MakeAxis(double lo, double hi, bool includeZero, int ticks)
{
    // Data that are never negative (weights, calories) keep their axis above zero.
    const bool nonNegative = lo >= 0;
    if (includeZero) {
        lo = std::min(lo, 0.0);
        hi = std::max(hi, 0.0);
    }
    if (hi - lo < 1e-12) {
        // One value (or none): give it room on both sides.
        const double pad = std::fabs(hi) > 0 ? std::fabs(hi) * 0.1 : 1;
        // A lone 80 without zero becomes 72 to 88. With zero included this branch is met when the
        // data are all zero, and the axis then runs from 0 to 1.
        hi += pad;
        if (!includeZero || lo < 0)
            lo -= pad;
    } else if (!includeZero) {
        const double pad = (hi - lo) * 0.08;
        lo -= pad;
        hi += pad;
    }
    // Must follow the padding, which can push the lower end below zero: data from 1 to 20 would
    // otherwise start at -0.52.
    if (nonNegative)
        lo = std::max(lo, 0.0);
    Axis a;
    a.step = NiceStep(hi - lo, ticks);
    // The tolerance absorbs rounding errors: 0.3 / 0.1 is slightly less than 3 in floating point,
    // and plain floor() would start the axis one step too low.
    a.lo = std::floor(lo / a.step + 1e-9) * a.step;
    a.hi = std::ceil(hi / a.step - 1e-9) * a.step;
    // ValuePos divides by hi - lo, so the range must never be empty.
    if (a.hi <= a.lo)
        a.hi = a.lo + a.step;
    return a;
}

// Here lo and hi are powers of ten, not values, and a step of 1 is one decade. Values from 30 to
// 4500 give an axis from 1 to 4, that is 10 to 10000.
Axis MakeLogAxis(double lo, double hi)
{
    Axis a;
    a.log = true;
    // Zero and negative numbers have no logarithm, so such a lower end is replaced by 1.
    lo = lo > 0 ? lo : 1;
    hi = std::max(hi, lo);
    a.lo = std::floor(std::log10(lo));
    a.hi = std::ceil(std::log10(hi));
    // A lone 100 would give 2 to 2; one decade is added so that it has a length.
    if (a.hi <= a.lo)
        a.hi = a.lo + 1;
    a.step = 1;
    return a;
}

// The incomplete type is enough for Painter's declarations, even as a return type. Its body has to
// come before the first member function that looks inside it.
struct AxisChart;

// Keeps references to the painter, the model and the options, so they must outlive it. It does not
// open or close the painter.
class Painter {
public:
    Painter(QPainter& p, const QRectF& area, const CChartModel& m, const ChartPaintOptions& o)
        : p(p), area(area), m(m), o(o)
    {
        // One sixteenth of the font's height on this device. Margins, gaps and pen widths are
        // multiples of it, so the drawing keeps its proportions from screen to printer: a 16 pixel
        // font gives 1, a 64 dot font 4.
        unit = QFontMetricsF(o.font, p.device()).height() / 16.0;
        if (unit <= 0)
            unit = 1;
    }

    void Paint();

private:
    QColor Colour(int index) const { return ChartColor(m, index, o.monochrome); }
    QColor Ink() const { return o.monochrome ? Grey(o.textColor) : o.textColor; }
    QFont LabelFont() const { return Scaled(o.font, m.FontPercent(ChartFontUse::Labels)); }
    // Tick texts stop growing at 150 percent and are a tenth smaller than the other titles: 100
    // gives 90 percent, 200 gives 135.
    QFont TickFont() const { return Scaled(o.font, std::min(m.FontPercent(ChartFontUse::OtherTitles), 150) * 9 / 10); }
    QFont LegendFont() const { return Scaled(o.font, m.FontPercent(ChartFontUse::Legend)); }
    // Both measures use the painter's own device, since a printer's font metrics differ from the
    // screen's.
    double Fm(const QFont& f) const { return QFontMetricsF(f, p.device()).height(); }
    double Width(const QFont& f, const QString& s) const { return QFontMetricsF(f, p.device()).horizontalAdvance(s); }

    QRectF DrawTitle(QRectF r);
    // Legend entries: one per set with several sets, else one per point.
    std::vector<std::pair<QString, QColor>> LegendEntries() const;
    QRectF DrawLegend(QRectF r);
    void DrawEmpty(const QRectF& r);
    void DrawPie(const QRectF& r, bool threeD);
    // An axis chart (bars, lines, areas, scatter), step by step.
    void DrawAxisChart(QRectF r);
    AxisChart AxisChartShape() const;
    void DrawNoData(const QRectF& r);
    void FitValueAxis(AxisChart& chart) const;
    void MeasureAxisTexts(AxisChart& chart) const;
    // False when no room is left for the plot.
    bool PlacePlot(AxisChart& chart) const;
    void DrawGridAndAxes(const AxisChart& chart);
    void DrawCategoryLabels(const AxisChart& chart);
    void DrawBars(const AxisChart& chart);
    void DrawAreas(const AxisChart& chart);
    void DrawLinesAndMarks(const AxisChart& chart);
    // A lower bound above the upper one means that there is no band. Equal bounds still count as
    // one and show as a line.
    bool HasBand() const { return o.band.low <= o.band.high; }
    QColor BandColour() const { return o.monochrome ? Grey(QColor(0x2e, 0x8b, 0x57)) : QColor(0x2e, 0x8b, 0x57); }
    // The band's shade (behind the data) or its bounds (over it).
    void DrawBand(const AxisChart& chart, bool bounds);

    QPainter& p;
    QRectF area;
    const CChartModel& m;
    const ChartPaintOptions& o;
    double unit = 1;
};

void Painter::Paint()
{
    // Paired with the restore at the end, so pens, fonts and hints set while drawing do not reach
    // the caller's painter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    if (o.background.isValid())
        p.fillRect(area, o.background);
    QRectF r = area.adjusted(6 * unit, 4 * unit, -6 * unit, -4 * unit);
    // The title takes its height off the top first, and the legend then decides from what is left
    // whether it fits beside the chart.
    r = DrawTitle(r);
    r = DrawLegend(r);
    const auto kind = static_cast<ChartKind>(m.GraphType());
    // When title and legend have used up the space, they stay and the chart is left out.
    if (r.width() > 4 * unit && r.height() > 4 * unit) {
        if (kind == ChartKind::Pie2D || kind == ChartKind::Pie3D)
            DrawPie(r, kind == ChartKind::Pie3D);
        else
            DrawAxisChart(r);
    }
    p.restore();
}

QRectF Painter::DrawTitle(QRectF r)
{
    const QString title = Text(m.Title());
    if (title.isEmpty())
        return r;
    const QFont f = Scaled(o.font, m.FontPercent(ChartFontUse::Title) * 130 / 100, true);
    p.setFont(f);
    p.setPen(Ink());
    // Measured with the font and flags used for drawing, so the box has the height of the wrapped
    // text. The font must be set on the painter before this.
    const QRectF box = p.boundingRect(r, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, title);
    p.drawText(r, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, title);
    // A very tall title can move the top past the bottom. The negative height then fails the size
    // check in Paint.
    r.setTop(box.bottom() + 6 * unit);
    return r;
}

std::vector<std::pair<QString, QColor>> Painter::LegendEntries() const
{
    std::vector<std::pair<QString, QColor>> entries;
    if (m.HasLegends()) {
        // An index means a set or a point, depending on what the colours tell apart. Entries
        // without text are skipped, but the others keep their own index and so the colour used in
        // the chart.
        const int count = m.ColorsBySet() ? m.NumSets() : m.NumPoints();
        for (int i = 0; i < count; ++i)
            if (!m.Legend(i).empty())
                entries.emplace_back(Text(m.Legend(i)), Colour(i));
    }
    if (HasBand() && !o.band.legend.isEmpty())
        entries.emplace_back(o.band.legend, BandColour());
    return entries;
}

QRectF Painter::DrawLegend(QRectF r)
{
    const auto entries = LegendEntries();
    if (entries.empty())
        return r;
    const QFont f = LegendFont();
    const double h = Fm(f);
    const double swatch = h * 0.7;
    const double gap = h * 0.4;
    // The entries share the width of the longest text, which lines up the swatches in columns.
    double widest = 0;
    for (const auto& e : entries)
        widest = std::max(widest, Width(f, e.first));
    const double entryW = swatch + gap + widest;
    p.setFont(f);

    auto drawEntry = [&](double x, double y, const std::pair<QString, QColor>& e) {
        p.setPen(Qt::NoPen);
        p.setBrush(e.second);
        p.drawRoundedRect(QRectF(x, y + (h - swatch) / 2, swatch, swatch), swatch * 0.2, swatch * 0.2);
        p.setPen(Ink());
        // Two units of slack let the longest text fit even when its measured width is rounded.
        p.drawText(QRectF(x + swatch + gap, y, widest + 2 * unit, h), Qt::AlignLeft | Qt::AlignVCenter, e.first);
    };

    // Beside the chart when there is room, else in rows below it.
    if (r.width() > r.height() * 1.35 && entryW < r.width() * 0.4) {
        // A 400 by 200 rectangle with entries 120 wide comes here, since 400 is more than 270 and
        // 120 less than 160. The column is centred on the height, and the chart loses its width
        // plus a gap.
        const double total = h * 1.3 * static_cast<double>(entries.size());
        double y = r.center().y() - total / 2;
        const double x = r.right() - entryW;
        for (const auto& e : entries) {
            drawEntry(x, y, e);
            y += h * 1.3;
        }
        r.setRight(x - 12 * unit);
        return r;
    }
    const double cell = entryW + 2 * gap;
    // One entry per row is the least, even when a single entry is wider than the rectangle; the
    // next line would divide by zero otherwise.
    const int perRow = std::max(1, static_cast<int>(r.width() / cell));
    // Division rounded up: 7 entries at 3 per row need 3 rows.
    const int rows = static_cast<int>((entries.size() + static_cast<size_t>(perRow) - 1) / static_cast<size_t>(perRow));
    const double top = r.bottom() - rows * h * 1.25;
    for (size_t i = 0; i < entries.size(); ++i) {
        const int row = static_cast<int>(i) / perRow;
        const int col = static_cast<int>(i) % perRow;
        // The last row may be shorter and is centred by its own count: with 7 entries at 3 per row
        // it holds 7 - 6 = 1.
        const int inRow = std::min<int>(perRow, static_cast<int>(entries.size()) - row * perRow);
        const double x0 = r.center().x() - inRow * cell / 2 + gap;
        drawEntry(x0 + col * cell, top + row * h * 1.25, entries[i]);
    }
    r.setBottom(top - 6 * unit);
    return r;
}

void Painter::DrawEmpty(const QRectF& r)
{
    p.setPen(QPen(QColor(0xbb, 0xbb, 0xbb), unit, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    const double d = std::min(r.width(), r.height()) * 0.8;
    p.drawEllipse(QRectF(r.center().x() - d / 2, r.center().y() - d / 2, d, d));
    p.setPen(Ink());
    p.setFont(o.font);
    p.drawText(r, Qt::AlignCenter, QCoreApplication::translate("ChartPainter", "No data"));
}

// Draws the first set only. Negative values count as zero, and when nothing positive is left an
// empty ring takes the place of the pie.
void Painter::DrawPie(const QRectF& r, bool threeD)
{
    const int n = m.NumPoints();
    std::vector<double> v(static_cast<size_t>(n));
    double total = 0;
    // Stores the clamped value and adds it up in one go, so the shares below are taken from the
    // same numbers as the total.
    for (int i = 0; i < n; ++i)
        total += (v[static_cast<size_t>(i)] = std::max(0.0, m.Value(0, i)));
    if (total <= 0) {
        DrawEmpty(r);
        return;
    }
    // These two styles write each share in percent. The others write the point's label, or its
    // bare value if there is no label and no legend names the slices.
    const bool percent = m.GraphStyle() == 4 || m.GraphStyle() == 5;
    std::vector<QString> labels(static_cast<size_t>(n));
    const QFont lf = LabelFont();
    double labelW = 0;
    for (int i = 0; i < n; ++i) {
        const double share = v[static_cast<size_t>(i)] / total;
        // An empty slice keeps an empty label, which the label loop at the end skips.
        if (share <= 0)
            continue;
        QString s;
        if (percent)
            s = QStringLiteral("%1%").arg(std::lround(share * 100));
        else if (!m.Label(i).empty())
            s = Text(m.Label(i));
        else if (!m.HasLegends())
            s = FormatValue(v[static_cast<size_t>(i)]);
        labels[static_cast<size_t>(i)] = s;
        labelW = std::max(labelW, Width(lf, s));
    }
    const double lh = labelW > 0 ? Fm(lf) : 0;
    const double tilt = threeD ? 0.6 : 1.0;
    const double depthFactor = threeD ? 0.16 : 0.0;
    // The smaller of the radii allowed by width and height, with room for labels on both sides.
    // Without labels, with unit 1 and in 300 by 200, a flat pie gets min(146, 98) = 98. A tilted
    // one needs less height per radius, 196 / 1.52, and gets about 129.
    const double rx = std::max(4 * unit, std::min((r.width() - 2 * labelW - 8 * unit) / 2,
                                                  (r.height() - 2 * lh - 4 * unit) / (2 * tilt + depthFactor * 2)));
    const double ry = rx * tilt;
    const double depth = rx * depthFactor;
    // Raised by half the wall's depth, so that disc and wall together are centred.
    const QPointF c(r.center().x(), r.center().y() - depth / 2);
    const QRectF top(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
    const QRectF bottom = top.translated(0, depth);

    // Slices run clockwise from twelve o'clock; Qt's angles count counter-clockwise from three.
    struct Slice {
        double start, span;  // degrees, span negative
    };
    std::vector<Slice> slices(static_cast<size_t>(n));
    // Values 1 and 3 give a slice from 90 to 0 degrees and one from 0 to -270. The angles are not
    // wrapped at -180, which the wall code relies on.
    double at = 90;
    for (int i = 0; i < n; ++i) {
        const double span = -360.0 * v[static_cast<size_t>(i)] / total;
        slices[static_cast<size_t>(i)] = {at, span};
        at += span;
    }
    // Slices are parted by a line in the background's colour, or white if there is no background.
    const QPen edge(o.background.isValid() ? o.background : QColor(Qt::white), std::max(1.0, unit * 1.2));

    if (threeD) {
        // The walls: only the front half of the rim (Qt angles -180..0 here) can be seen.
        for (int i = 0; i < n; ++i) {
            const Slice& s = slices[static_cast<size_t>(i)];
            if (s.span == 0)
                continue;
            // Cuts the slice to the front half. One from 0 to -270 keeps 0 to -180, while one from
            // 90 to 0 keeps nothing and is skipped. The walls come before the discs, which then
            // cover their upper edge.
            const double hi = std::min(s.start, 0.0);
            const double lo = std::max(s.start + s.span, -180.0);
            if (hi <= lo)
                continue;
            QPainterPath wall;
            wall.arcMoveTo(top, hi);
            wall.arcTo(top, hi, lo - hi);
            QPointF bottomAt;
            {
                // A path of its own serves to find the point on the lower rim at angle lo. The
                // wall runs along the upper rim, down to that point and back along the lower rim.
                QPainterPath probe;
                probe.arcMoveTo(bottom, lo);
                bottomAt = probe.currentPosition();
            }
            wall.lineTo(bottomAt);
            wall.arcTo(bottom, lo, hi - lo);
            wall.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(Colour(i).darker(135));
            p.drawPath(wall);
        }
    }
    for (int i = 0; i < n; ++i) {
        const Slice& s = slices[static_cast<size_t>(i)];
        if (s.span == 0)
            continue;
        p.setPen(edge);
        p.setBrush(Colour(i));
        // A full circle is drawn as an ellipse, because drawPie would add a line from the centre
        // to the rim. Other slices go to Qt in sixteenths of a degree: -90 becomes -1440.
        if (s.span <= -359.999)
            p.drawEllipse(top);
        else
            p.drawPie(top, static_cast<int>(std::lround(s.start * 16)), static_cast<int>(std::lround(s.span * 16)));
    }
    p.setFont(lf);
    p.setPen(Ink());
    for (int i = 0; i < n; ++i) {
        const QString& s = labels[static_cast<size_t>(i)];
        if (s.isEmpty())
            continue;
        const Slice& sl = slices[static_cast<size_t>(i)];
        const double mid = (sl.start + sl.span / 2) * std::numbers::pi / 180.0;
        // The sine is negated because y grows downwards on the device.
        const double cx = std::cos(mid), cy = -std::sin(mid);
        // Labels below the centre must also clear the wall, which reaches that much lower than the
        // disc.
        const double extra = cy > 0 ? depth : 0;
        const QPointF at2(c.x() + cx * (rx + 5 * unit), c.y() + cy * (ry + 4 * unit) + extra);
        const double w = Width(lf, s) + 2 * unit;
        QRectF box(0, 0, w, lh);
        box.moveCenter(at2);
        // Pushes the box outwards by half its own size: a label at the far right begins at its
        // anchor point, one at the very top ends there.
        box.translate(cx * w / 2, cy * lh / 2);
        p.drawText(box, Qt::AlignCenter, s);
    }
}

// An axis chart as every drawing step sees it: what kind it is, the values as drawn, the axis,
// the axis texts and where the plot lies.
struct AxisChart {
    // Not owned. Read values through Value(), not directly, or percentage charts will be drawn
    // with raw numbers.
    const CChartModel* m = nullptr;
    ChartKind kind = ChartKind::Bar2D;
    bool bars = false, horizontal = false, area = false, logAxis = false, bar3d = false;
    // percent implies stacked: the shares of a point are piled up to 100.
    bool percent = false, stacked = false;
    int sets = 0, points = 0, style = 0;
    Axis axis;
    QFont tickFont, labelFont;
    double tickHeight = 0, labelHeight = 0;
    bool valueLabels = false, haveCategories = false;
    std::vector<QString> categories;
    double tickWidth = 0, categoryWidth = 0;
    // bounds is the space given to the whole chart with its axis texts; plot is the part inside it
    // for the data.
    QRectF bounds, plot;
    // Measured along the category axis, which is vertical for horizontal charts. PlacePlot fills
    // these, and the position methods below give no useful result before that.
    double inset = 0, depth3d = 0, categoryStart = 0, categoryLength = 0, slot = 0;

    // The values as drawn: percentage charts scale each point to 100.
    double Value(int set, int point) const
    {
        // Sets of 30 and 10 at one point become 75 and 25. Negative values count as zero, and a
        // point whose sum is zero gives zero instead of a division by it.
        double v = m->Value(set, point);
        if (percent) {
            double sum = 0;
            for (int k = 0; k < sets; ++k)
                sum += std::max(0.0, m->Value(k, point));
            v = sum > 0 ? std::max(0.0, v) * 100 / sum : 0;
        }
        return v;
    }
    // Ticks of a logarithmic axis are exponents, so a tick of 3 reads 1000.
    QString TickText(double t) const { return axis.log ? FormatValue(std::pow(10.0, t)) : FormatTick(t, axis.step); }
    // The tiny floor keeps log10 away from zero and negative numbers; ValuePos then clamps the
    // result to the axis.
    double ToAxis(double v) const { return axis.log ? std::log10(std::max(v, 1e-300)) : v; }
    double ValuePos(double v) const
    {
        // Values beyond the axis land on the plot's edge. On an axis from 0 to 50, 20 gives 0.4;
        // in a plot 100 high with its bottom at 200 that is y = 160, since y grows downwards.
        const double f = (std::clamp(ToAxis(v), axis.lo, axis.hi) - axis.lo) / (axis.hi - axis.lo);
        return horizontal ? plot.left() + f * plot.width() : plot.bottom() - f * plot.height();
    }
    // Bars take slots; lines and areas run from the first point at the left edge to the last
    // at the right.
    double CategoryPos(int point) const
    {
        // With a length of 100 and 5 points, bars are centred at 10, 30, 50, 70 and 90, while
        // lines pass through 0, 25, 50, 75 and 100. A lone point goes to the middle, which also
        // avoids dividing by zero.
        if (bars || points <= 1)
            return categoryStart + slot * (point + 0.5);
        return categoryStart + categoryLength * point / (points - 1);
    }
    QPointF At(double category, double value) const
    {
        // Swaps the coordinates for horizontal charts, so a drawing step can think in category and
        // value for both directions.
        return horizontal ? QPointF(value, category) : QPointF(category, value);
    }
};

AxisChart Painter::AxisChartShape() const
{
    AxisChart c;
    c.m = &m;
    c.kind = static_cast<ChartKind>(m.GraphType());
    // A kind that is not a line, logarithmic, area or scatter chart counts as bars, so an unknown
    // graph type still draws something.
    c.bars = c.kind == ChartKind::Bar2D || c.kind == ChartKind::Bar3D || c.kind == ChartKind::Gantt ||
             (c.kind != ChartKind::Line && c.kind != ChartKind::LogLin && c.kind != ChartKind::Area &&
              c.kind != ChartKind::Scatter);
    c.horizontal = c.kind == ChartKind::Gantt;
    c.area = c.kind == ChartKind::Area;
    c.logAxis = c.kind == ChartKind::LogLin;
    c.bar3d = c.kind == ChartKind::Bar3D;
    c.sets = m.NumSets();
    c.points = m.NumPoints();
    c.style = m.GraphStyle();
    c.percent = (c.bars && c.style == 2) || (c.area && c.style == 2);
    // Bars pile up in style 1, areas in any style but 1. A single set has nothing to pile up on
    // and counts as plain, except in percentage charts.
    c.stacked = ((c.bars && c.style == 1) || (c.area && c.style != 1) || c.percent) && (c.sets > 1 || c.percent);
    return c;
}

void Painter::DrawNoData(const QRectF& r)
{
    const QRectF plot = r.adjusted(4 * unit, 4 * unit, -4 * unit, -4 * unit);
    p.setPen(QPen(QColor(0x8a, 0x8a, 0x8a), unit));
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.setPen(Ink());
    p.setFont(o.font);
    p.drawText(plot, Qt::AlignCenter, QCoreApplication::translate("ChartPainter", "No data"));
}

void Painter::FitValueAxis(AxisChart& c) const
{
    // Stacked charts add up the sets of each point.
    double lo = 0, hi = 0;
    // Until a value has been seen, lo and hi are mere placeholders; without this flag their zero
    // would creep into a fitted range.
    bool any = false;
    for (int pt = 0; pt < c.points; ++pt) {
        // Positive and negative values pile up apart, just as DrawBars places them: 5, -2 and 3 at
        // one point need an axis from -2 to 8.
        double pos = 0, neg = 0;
        for (int s = 0; s < c.sets; ++s) {
            const double v = c.Value(s, pt);
            if (c.logAxis && v <= 0)
                continue;
            if (c.stacked) {
                (v >= 0 ? pos : neg) += v;
            } else {
                lo = any ? std::min(lo, v) : v;
                hi = any ? std::max(hi, v) : v;
                any = true;
            }
        }
        if (c.stacked) {
            lo = any ? std::min(lo, neg) : neg;
            hi = any ? std::max(hi, pos) : pos;
            any = true;
        }
    }
    // The axis has to reach the band's bounds, since ValuePos would otherwise press them onto the
    // plot's edge.
    if (HasBand() && !c.logAxis) {
        lo = any ? std::min(lo, o.band.low) : o.band.low;
        hi = any ? std::max(hi, o.band.high) : o.band.high;
        any = true;
    }
    // A fitted axis shows a trend (a weight history) that a zero-based one would flatten;
    // stacked charts keep zero, since their layers are read from it.
    const bool fitted = m.YAxisStyle() == 1 && !c.stacked && any;
    c.tickFont = TickFont();
    c.tickHeight = Fm(c.tickFont);
    const double valueLength = c.horizontal ? c.bounds.width() : c.bounds.height();
    // One tick per 2.2 text heights, between 2 and 10: a length of 220 with texts 16 high gives 6.
    // The tick font therefore has to be chosen first.
    const int ticks = std::clamp(static_cast<int>(valueLength / (c.tickHeight * 2.2)), 2, 10);
    c.axis = c.logAxis ? MakeLogAxis(any ? lo : 1, any ? hi : 10) : MakeAxis(lo, hi, !fitted, ticks);
    // Percentages always get the full scale, in steps of 20 where there is room for five ticks and
    // of 25 otherwise.
    if (c.percent) {
        c.axis.lo = 0;
        c.axis.hi = 100;
        c.axis.step = ticks >= 5 ? 20 : 25;
    }
}

void Painter::MeasureAxisTexts(AxisChart& c) const
{
    // Style 0 shows no axis texts. 1 and 3 show the value axis's, any style but 0 the categories',
    // and 3 also numbers unlabelled points from 1.
    const int labelStyle = m.Labels();
    c.valueLabels = labelStyle == 1 || labelStyle == 3;
    const bool categoryLabels = labelStyle != 0;
    c.categories.assign(static_cast<size_t>(c.points), QString());
    for (int pt = 0; pt < c.points; ++pt) {
        if (!m.Label(pt).empty())
            c.categories[static_cast<size_t>(pt)] = Text(m.Label(pt));
        else if (labelStyle == 3)
            c.categories[static_cast<size_t>(pt)] = QString::number(pt + 1);
    }
    c.haveCategories = categoryLabels && std::any_of(c.categories.begin(), c.categories.end(),
                                                     [](const QString& s) { return !s.isEmpty(); });
    // Category labels shrink (to no less than the normal size) before any is left out.
    c.labelFont = LabelFont();
    if (c.haveCategories && !c.horizontal && c.points > 0) {
        // The width of the tick texts is measured only further down, so 15 percent of the chart is
        // set aside for them. At 600 wide with 10 points and unit 1, each label has 510 / 10 - 6 =
        // 45.
        const double room = (c.bounds.width() - (c.valueLabels ? c.bounds.width() * 0.15 : 0)) / c.points - 6 * unit;
        const qreal normal = Scaled(o.font, 100).pointSizeF();
        for (int i = 0; i < 12 && c.labelFont.pointSizeF() > normal; ++i) {
            double widest = 0;
            for (const QString& s : c.categories)
                widest = std::max(widest, Width(c.labelFont, s));
            if (widest <= room)
                break;
            // Down by a tenth per round: 15 points with a normal size of 10 pass through 13.5,
            // 12.15 and about 10.9 before stopping at 10.
            c.labelFont.setPointSizeF(std::max(normal, c.labelFont.pointSizeF() * 0.9));
        }
    }
    c.labelHeight = Fm(c.labelFont);
    c.tickWidth = 0;
    // Walks the same ticks as DrawGridAndAxes. The half step of tolerance admits the last tick
    // although adding the step repeatedly gathers rounding errors. Keep both loops alike, or texts
    // may outgrow the column.
    if (c.valueLabels)
        for (double t = c.axis.lo; t <= c.axis.hi + c.axis.step * 0.5; t += c.axis.step)
            c.tickWidth = std::max(c.tickWidth, Width(c.tickFont, c.TickText(t)));
    c.categoryWidth = 0;
    if (c.haveCategories)
        for (const QString& s : c.categories)
            c.categoryWidth = std::max(c.categoryWidth, Width(c.labelFont, s));
}

bool Painter::PlacePlot(AxisChart& c) const
{
    // The plot rectangle, leaving room for the axis texts.
    const QRectF& r = c.bounds;
    QRectF plot = r;
    if (c.horizontal) {
        plot.setLeft(r.left() + (c.haveCategories ? c.categoryWidth + 6 * unit : 0));
        plot.setBottom(r.bottom() - (c.valueLabels ? c.tickHeight + 4 * unit : 0));
        // The last tick's text is centred on the right edge, so half of it needs room beyond the
        // plot.
        plot.setRight(r.right() - Width(c.tickFont, c.TickText(c.axis.hi)) / 2);
    } else {
        plot.setLeft(r.left() + (c.valueLabels ? c.tickWidth + 6 * unit : 0));
        plot.setBottom(r.bottom() - (c.haveCategories ? c.labelHeight + 5 * unit : 0));
        // The topmost tick text is centred on the plot's upper edge and reaches half its height
        // above it.
        plot.setTop(r.top() + (c.valueLabels ? c.tickHeight / 2 : 0));
    }
    // Lines keep their end marks off the axes; areas reach them.
    c.inset = !c.bars && !c.area ? 12 * unit : 0;
    // The first and last category labels of lines and areas stand centred on the plot's edges:
    // leave them room inside the control.
    if (!c.horizontal && c.haveCategories && !c.bars) {
        // A label 60 wide with unit 1 and an inset of 12 reaches 30 + 4 - 12 = 22 beyond the plot.
        // The max and min below keep whichever margin is larger.
        const double overhang = c.categoryWidth / 2 + 4 * unit - c.inset;
        plot.setLeft(std::max(plot.left(), r.left() + overhang));
        plot.setRight(std::min(plot.right(), r.right() - overhang));
    }
    // Bars with depth lean up and to the right, so the plot gives up that much at its top and
    // right side.
    c.depth3d = c.bar3d ? std::min(plot.width(), plot.height()) * 0.05 : 0;
    plot.setTop(plot.top() + c.depth3d);
    plot.setRight(plot.right() - c.depth3d);
    c.plot = plot;
    // The fields below stay unset in this case, and DrawAxisChart must not go on to draw.
    if (plot.width() < 8 * unit || plot.height() < 8 * unit)
        return false;
    c.categoryStart = (c.horizontal ? plot.top() : plot.left()) + c.inset;
    c.categoryLength = (c.horizontal ? plot.height() : plot.width()) - 2 * c.inset;
    c.slot = c.categoryLength / std::max(1, c.points);
    return true;
}

void Painter::DrawGridAndAxes(const AxisChart& c)
{
    const QColor gridColour(0xe2, 0xe2, 0xe2);
    const QColor axisColour(0x8a, 0x8a, 0x8a);
    const QRectF& plot = c.plot;
    const Axis& axis = c.axis;
    const int grid = m.GridStyle();
    p.setFont(c.tickFont);
    for (double t = axis.lo; t <= axis.hi + axis.step * 0.5; t += axis.step) {
        // ValuePos expects a real value and takes the logarithm itself, so an exponent is turned
        // back first.
        const double pos = c.ValuePos(axis.log ? std::pow(10.0, t) : t);
        // Grid style 1 draws lines at the ticks, 2 at the categories and 3 both.
        if (grid == 1 || grid == 3) {
            p.setPen(QPen(gridColour, unit * 0.8));
            p.drawLine(c.At(c.horizontal ? plot.top() : plot.left(), pos),
                       c.At(c.horizontal ? plot.bottom() : plot.right(), pos));
        }
        if (c.valueLabels) {
            p.setPen(Ink());
            const QString s = c.TickText(t);
            if (c.horizontal)
                p.drawText(QRectF(pos - 40 * unit, plot.bottom() + 3 * unit, 80 * unit, c.tickHeight),
                           Qt::AlignHCenter | Qt::AlignTop, s);
            else
                p.drawText(QRectF(c.bounds.left(), pos - c.tickHeight / 2, c.tickWidth, c.tickHeight),
                           Qt::AlignRight | Qt::AlignVCenter, s);
        }
    }
    if (grid == 2 || grid == 3) {
        p.setPen(QPen(gridColour, unit * 0.8));
        for (int pt = 0; pt < c.points; ++pt) {
            const double cpos = c.CategoryPos(pt);
            p.drawLine(c.At(cpos, c.horizontal ? plot.left() : plot.bottom()),
                       c.At(cpos, c.horizontal ? plot.right() : plot.top()));
        }
    }
    // The axis line stands at zero, or at the nearest end when zero is off the axis: from 69 to 75
    // it lies at 69, from -20 to 80 inside the plot.
    const double base = c.ValuePos(axis.log ? std::pow(10.0, axis.lo) : std::clamp(0.0, axis.lo, axis.hi));
    p.setPen(QPen(axisColour, unit));
    if (c.horizontal) {
        p.drawLine(QPointF(plot.left(), plot.bottom()), QPointF(plot.right(), plot.bottom()));
        p.drawLine(QPointF(base, plot.top()), QPointF(base, plot.bottom()));
    } else {
        p.drawLine(QPointF(plot.left(), plot.top()), QPointF(plot.left(), plot.bottom()));
        p.drawLine(QPointF(plot.left(), base), QPointF(plot.right(), base));
    }
}

void Painter::DrawCategoryLabels(const AxisChart& c)
{
    // Thinned out so they never overlap.
    p.setFont(c.labelFont);
    p.setPen(Ink());
    const double lh = c.labelHeight;
    const double need = c.horizontal ? lh * 1.1 : c.categoryWidth + 8 * unit;
    // Distance between neighbouring categories, matching CategoryPos: a slot for bars, the gap
    // between two points otherwise.
    const double spacing = c.points > 1 ? (c.bars ? c.slot : c.categoryLength / (c.points - 1)) : c.categoryLength;
    // Labels that need 50 at a spacing of 20 are drawn for each third point: 0, 3, 6. A spacing
    // below 1 counts as 1, which avoids dividing by zero.
    const int every = std::max(1, static_cast<int>(std::ceil(need / std::max(spacing, 1.0))));
    for (int pt = 0; pt < c.points; pt += every) {
        const QString& s = c.categories[static_cast<size_t>(pt)];
        const double cpos = c.CategoryPos(pt);
        if (c.horizontal)
            p.drawText(QRectF(c.bounds.left(), cpos - lh / 2, c.categoryWidth, lh), Qt::AlignRight | Qt::AlignVCenter,
                       s);
        else
            p.drawText(QRectF(cpos - c.categoryWidth / 2 - 4 * unit, c.plot.bottom() + 4 * unit,
                              c.categoryWidth + 8 * unit, lh),
                       Qt::AlignHCenter | Qt::AlignTop, s);
    }
}

void Painter::DrawBars(const AxisChart& c)
{
    // One colour per set; a single set of bars may colour each bar.
    const auto colourOf = [&](int s, int pt) { return c.sets == 1 && m.ColorCode(pt) >= 0 ? Colour(pt) : Colour(s); };
    // The rest of the slot is the gap between groups. A slot of 100 with three sets side by side
    // gives a group of 72 and bars of 24, drawn at 92 percent of that.
    const double groupW = c.slot * 0.72;
    const double barW = c.stacked ? groupW : groupW / c.sets;
    for (int pt = 0; pt < c.points; ++pt) {
        double pos = 0, neg = 0;
        for (int s = 0; s < c.sets; ++s) {
            const double v = c.Value(s, pt);
            // Bars start at zero. If a fitted axis leaves zero out, ValuePos moves that start to
            // the end of the axis.
            double from = 0, to = v;
            if (c.stacked) {
                // A reference, so storing the new end below moves the pile of the matching sign
                // for the next set.
                double& acc = v >= 0 ? pos : neg;
                from = acc;
                to = acc + v;
                acc = to;
            }
            const double c0 = c.CategoryPos(pt) - groupW / 2 + (c.stacked ? 0 : barW * s);
            const double a = c.logAxis ? c.ValuePos(std::pow(10.0, c.axis.lo)) : c.ValuePos(from);
            const double b = c.ValuePos(to);
            // A negative bar ends below its start; min and max keep the rectangle's corners in
            // order either way.
            QRectF bar = c.horizontal ? QRectF(QPointF(std::min(a, b), c0), QPointF(std::max(a, b), c0 + barW * 0.92))
                                      : QRectF(QPointF(c0, std::min(a, b)), QPointF(c0 + barW * 0.92, std::max(a, b)));
            const QColor col = colourOf(s, pt);
            if (c.bar3d && bar.height() >= 0) {
                // Narrow bars get less depth than PlacePlot reserved, so that a side face does not
                // swallow the next bar.
                const double d = std::min(c.depth3d, barW * 0.45);
                QPolygonF topFace(
                    {bar.topLeft(), bar.topLeft() + QPointF(d, -d), bar.topRight() + QPointF(d, -d), bar.topRight()});
                QPolygonF side({bar.topRight(), bar.topRight() + QPointF(d, -d), bar.bottomRight() + QPointF(d, -d),
                                bar.bottomRight()});
                // Both faces come before the front. In a rising stack the next bar is painted over
                // the top face of the one below it.
                p.setPen(Qt::NoPen);
                p.setBrush(col.lighter(125));
                p.drawPolygon(topFace);
                p.setBrush(col.darker(130));
                p.drawPolygon(side);
            }
            p.setPen(Qt::NoPen);
            p.setBrush(col);
            p.drawRect(bar);
        }
    }
}

void Painter::DrawAreas(const AxisChart& c)
{
    const QRectF& plot = c.plot;
    // Running top of each point's pile: sets of 10 and 5 fill 0 to 10 and then 10 to 15.
    std::vector<double> below(static_cast<size_t>(c.points), 0.0);
    for (int s = 0; s < c.sets; ++s) {
        QPolygonF upper, lower;
        for (int pt = 0; pt < c.points; ++pt) {
            // A layer cannot be negative; such values are drawn with no thickness.
            const double v = std::max(0.0, c.Value(s, pt));
            const double from = c.stacked ? below[static_cast<size_t>(pt)] : 0;
            const double to = from + v;
            if (c.stacked)
                below[static_cast<size_t>(pt)] = to;
            const double x = c.CategoryPos(pt);
            upper << c.At(x, c.ValuePos(to));
            lower << c.At(x, c.ValuePos(from));
        }
        if (c.points == 1) {
            // A lone point still shows as a band across the chart.
            const double x0 = c.horizontal ? plot.top() : plot.left();
            const double x1 = c.horizontal ? plot.bottom() : plot.right();
            const QPointF u = upper.front(), l = lower.front();
            // At put the value's position into x or y depending on direction; it is taken out
            // again and spread over both ends of the plot.
            upper = QPolygonF({c.At(x0, c.horizontal ? u.x() : u.y()), c.At(x1, c.horizontal ? u.x() : u.y())});
            lower = QPolygonF({c.At(x0, c.horizontal ? l.x() : l.y()), c.At(x1, c.horizontal ? l.x() : l.y())});
        }
        // The upper edge runs forwards and the lower one backwards, giving a simple ring. Appended
        // in the same direction, the outline would cross itself.
        QPolygonF shape = upper;
        for (auto it = lower.rbegin(); it != lower.rend(); ++it)
            shape << *it;
        QColor fill = Colour(s);
        // Unstacked areas overlap, so they are let through; stacked layers lie next to each other
        // and stay solid.
        if (!c.stacked)
            fill.setAlphaF(0.55);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawPolygon(shape);
        p.setPen(QPen(Colour(s).darker(125), unit * 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(upper);
    }
}

void Painter::DrawLinesAndMarks(const AxisChart& c)
{
    // Style 1 shows marks only, style 2 lines only, any other both. A scatter chart has marks
    // whatever its style.
    const bool lines = c.kind != ChartKind::Scatter && c.style != 1;
    const bool marks = c.kind == ChartKind::Scatter || c.style != 2;
    for (int s = 0; s < c.sets; ++s) {
        const QColor col = Colour(s);
        QPolygonF run;
        // Draws the stretch gathered so far and starts a new one. A stretch of one point has no
        // line and is seen only through its mark.
        auto flush = [&] {
            if (lines && run.size() > 1) {
                p.setPen(QPen(col, unit * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                p.setBrush(Qt::NoBrush);
                p.drawPolyline(run);
            }
            run.clear();
        };
        // Collected across line breaks and drawn last, so the marks lie on top of the set's line.
        std::vector<QPointF> dots;
        for (int pt = 0; pt < c.points; ++pt) {
            const double v = c.Value(s, pt);
            if (c.logAxis && v <= 0) {
                flush();  // no place on a logarithmic axis: break the line
                continue;
            }
            const QPointF q = c.At(c.CategoryPos(pt), c.ValuePos(v));
            run << q;
            dots.push_back(q);
        }
        flush();
        const double spacing = c.points > 1 ? c.categoryLength / (c.points - 1) : c.categoryLength;
        // Marks closer than seven units would merge into a band, so they are dropped, unless no
        // line is drawn or there is one point.
        if (marks && (spacing > unit * 7 || !lines || c.points == 1)) {
            // A quarter of the spacing, held between 2.5 and 4 units: with unit 1 a spacing of 12
            // gives 3 and one of 40 gives 4.
            const double rad = std::min(unit * 4.0, std::max(unit * 2.5, spacing * 0.25));
            p.setPen(QPen(o.background.isValid() ? o.background : QColor(Qt::white), unit));
            p.setBrush(col);
            for (const QPointF& q : dots)
                p.drawEllipse(q, rad, rad);
        }
    }
}

void Painter::DrawAxisChart(QRectF r)
{
    AxisChart chart = AxisChartShape();
    // Comes before the axis steps, which would otherwise fit an axis to nothing.
    if (chart.points == 0) {
        DrawNoData(r);
        return;
    }
    chart.bounds = r;
    FitValueAxis(chart);
    MeasureAxisTexts(chart);
    if (!PlacePlot(chart))
        return;
    DrawGridAndAxes(chart);
    if (chart.haveCategories)
        DrawCategoryLabels(chart);

    p.save();
    // The slack keeps edge strokes and the faces of raised bars whole. Grid and texts were drawn
    // before the clip was set, and the restore below lifts it again.
    p.setClipRect(r.adjusted(-2 * unit, -2 * unit - chart.depth3d, 2 * unit + chart.depth3d, 2 * unit));
    DrawBand(chart, false);
    if (chart.bars)
        DrawBars(chart);
    else if (chart.area)
        DrawAreas(chart);
    else
        DrawLinesAndMarks(chart);
    DrawBand(chart, true);
    p.restore();
}

void Painter::DrawBand(const AxisChart& c, bool bounds)
{
    // The same condition as in FitValueAxis: a logarithmic axis was not widened for the band, so
    // it is not drawn there either.
    if (!HasBand() || c.logAxis)
        return;
    const double a = c.ValuePos(o.band.low);
    const double b = c.ValuePos(o.band.high);
    const QRectF& plot = c.plot;
    const QLineF low = c.horizontal ? QLineF(a, plot.top(), a, plot.bottom()) : QLineF(plot.left(), a, plot.right(), a);
    const QLineF high =
        c.horizontal ? QLineF(b, plot.top(), b, plot.bottom()) : QLineF(plot.left(), b, plot.right(), b);
    if (bounds) {
        p.setPen(QPen(BandColour(), unit * 1.2, Qt::DashLine));
        p.drawLine(low);
        p.drawLine(high);
        return;
    }
    // Nearly transparent, so the grid drawn before it stays visible.
    QColor shade = BandColour();
    shade.setAlpha(45);
    // Spans from the start of the lower bound to the end of the upper one. In vertical charts the
    // upper bound has the smaller y, and normalized() turns the negative height around.
    p.fillRect(QRectF(low.p1(), high.p2()).normalized(), shade);
}

}  // namespace

QColor ChartColor(const CChartModel& model, int index, bool monochrome)
{
    QColor c;
    // A colour number set in the model wins; a negative code means there is none and the index
    // picks a tone.
    if (const int code = model.ColorCode(index); code >= 0) {
        const ChartRgb rgb = ChartPaletteColor(code);
        c = QColor(rgb.r, rgb.g, rgb.b);
    } else {
        const int count = static_cast<int>(std::size(kDefaultTones));
        // The double remainder also covers negative indexes: 12 gives 2, and -1 gives 9 rather
        // than -1.
        c = QColor::fromRgb(kDefaultTones[((index % count) + count) % count]);
    }
    if (monochrome) {
        // Greys far enough apart to tell neighbours apart on paper.
        static constexpr int kGreys[] = {50, 200, 110, 235, 80, 165, 140};
        // Chosen by index instead of by the colour's brightness, since different hues can turn
        // into the same grey. This also overrides colour numbers, and tones repeat after seven.
        const int g = kGreys[((index % 7) + 7) % 7];
        return QColor(g, g, g);
    }
    return c;
}

// The painter must already be open, and it stays open. Lengths are in its current coordinates.
void PaintChart(QPainter& painter, const QRectF& area, const CChartModel& model, const ChartPaintOptions& options)
{
    Painter(painter, area, model, options).Paint();
}

QImage RenderChartImage(const CChartModel& model, QSize size, ChartPaintOptions options)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is filled before painting.
    image.fill(Qt::white);
    QPainter painter(&image);
    // options is a copy, so the caller's stay as they are. A valid background also gives pie edges
    // and mark rims their colour.
    if (!options.background.isValid())
        options.background = Qt::white;
    PaintChart(painter, QRectF(QPointF(0, 0), QSizeF(size)), model, options);
    return image;
}

bool PrintChartPage(QPagedPaintDevice& device, const CChartModel& model, ChartPaintOptions options)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // A margin of its own, since PDF writers may have none.
    const double margin = std::min(device.width(), device.height()) * 0.04;
    // The margin is 4 percent of the shorter side: a page of 4800 by 6800 dots loses 192 on each
    // side and leaves 4416 by 6416.
    const QRectF page = QRectF(0, 0, device.width(), device.height()).adjusted(margin, margin, -margin, -margin);
    // Height is three quarters of the width where the page allows it, here 3312 at the top of the
    // sheet; on a landscape page the page's own height is the limit.
    const double h = std::min(page.height(), page.width() * 0.75);
    if (!options.background.isValid())
        options.background = Qt::white;
    PaintChart(painter, QRectF(page.left(), page.top(), page.width(), h), model, options);
    // Closes the job; a failure to finish it is reported like a failure to start.
    return painter.end();
}

}  // namespace corvane
