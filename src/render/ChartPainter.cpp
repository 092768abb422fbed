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

QColor Grey(const QColor& c)
{
    const int g = qGray(c.rgb());
    return QColor(g, g, g);
}

QString Text(const std::string& s)
{
    return QString::fromStdString(s);
}

QString FormatValue(double v)
{
    if (std::fabs(v - std::round(v)) < 1e-9 || std::fabs(v) >= 100)
        return QString::number(std::llround(v));
    QString s = QString::number(v, 'f', std::fabs(v) >= 10 ? 1 : 2);
    while (s.contains(QLatin1Char('.')) && (s.endsWith(QLatin1Char('0')) || s.endsWith(QLatin1Char('.'))))
        s.chop(1);
    return s;
}

// A value axis's tick: as many decimals as its step needs, so that no two ticks read alike.
QString FormatTick(double v, double step)
{
    if (step >= 1 || std::fabs(v - std::round(v)) < 1e-9)
        return FormatValue(v);
    const int decimals = std::clamp(static_cast<int>(std::ceil(-std::log10(step) - 1e-9)), 1, 6);
    return QString::number(v, 'f', decimals);
}

QFont Scaled(const QFont& base, int percent, bool bold = false)
{
    QFont f = base;
    const qreal pt = base.pointSizeF() > 0 ? base.pointSizeF() : 9.0;
    f.setPointSizeF(std::max(4.0, pt * percent / 100.0));
    f.setBold(bold);
    return f;
}

// Value axis: a range and a step on round numbers.
struct Axis {
    double lo = 0, hi = 1, step = 1;
    bool log = false;
};

double NiceStep(double span, int ticks)
{
    if (span <= 0 || !std::isfinite(span))
        return 1;
    const double raw = span / std::max(1, ticks);
    const double mag = std::pow(10.0, std::floor(std::log10(raw)));
    const double f = raw / mag;
    const double nice = f <= 1 ? 1 : f <= 2 ? 2 : f <= 2.5 ? 2.5 : f <= 5 ? 5 : 10;
    return nice * mag;
}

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
        hi += pad;
        if (!includeZero || lo < 0)
            lo -= pad;
    } else if (!includeZero) {
        const double pad = (hi - lo) * 0.08;
        lo -= pad;
        hi += pad;
    }
    if (nonNegative)
        lo = std::max(lo, 0.0);
    Axis a;
    a.step = NiceStep(hi - lo, ticks);
    a.lo = std::floor(lo / a.step + 1e-9) * a.step;
    a.hi = std::ceil(hi / a.step - 1e-9) * a.step;
    if (a.hi <= a.lo)
        a.hi = a.lo + a.step;
    return a;
}

Axis MakeLogAxis(double lo, double hi)
{
    Axis a;
    a.log = true;
    lo = lo > 0 ? lo : 1;
    hi = std::max(hi, lo);
    a.lo = std::floor(std::log10(lo));
    a.hi = std::ceil(std::log10(hi));
    if (a.hi <= a.lo)
        a.hi = a.lo + 1;
    a.step = 1;
    return a;
}

class Painter {
public:
    Painter(QPainter& p, const QRectF& area, const CChartModel& m, const ChartPaintOptions& o)
        : p(p), area(area), m(m), o(o)
    {
        unit = QFontMetricsF(o.font, p.device()).height() / 16.0;
        if (unit <= 0)
            unit = 1;
    }

    void Paint();

private:
    QColor Colour(int index) const { return ChartColor(m, index, o.monochrome); }
    QColor Ink() const { return o.monochrome ? Grey(o.textColor) : o.textColor; }
    QFont LabelFont() const { return Scaled(o.font, m.FontPercent(ChartFontUse::Labels)); }
    QFont TickFont() const { return Scaled(o.font, std::min(m.FontPercent(ChartFontUse::OtherTitles), 150) * 9 / 10); }
    QFont LegendFont() const { return Scaled(o.font, m.FontPercent(ChartFontUse::Legend)); }
    double Fm(const QFont& f) const { return QFontMetricsF(f, p.device()).height(); }
    double Width(const QFont& f, const QString& s) const { return QFontMetricsF(f, p.device()).horizontalAdvance(s); }

    QRectF DrawTitle(QRectF r);
    // Legend entries: one per set with several sets, else one per point.
    std::vector<std::pair<QString, QColor>> LegendEntries() const;
    QRectF DrawLegend(QRectF r);
    void DrawEmpty(const QRectF& r);
    void DrawPie(const QRectF& r, bool threeD);
    void DrawAxisChart(QRectF r);

    QPainter& p;
    QRectF area;
    const CChartModel& m;
    const ChartPaintOptions& o;
    double unit = 1;
};

void Painter::Paint()
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    if (o.background.isValid())
        p.fillRect(area, o.background);
    QRectF r = area.adjusted(6 * unit, 4 * unit, -6 * unit, -4 * unit);
    r = DrawTitle(r);
    r = DrawLegend(r);
    const auto kind = static_cast<ChartKind>(m.GraphType());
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
    const QRectF box = p.boundingRect(r, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, title);
    p.drawText(r, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, title);
    r.setTop(box.bottom() + 6 * unit);
    return r;
}

std::vector<std::pair<QString, QColor>> Painter::LegendEntries() const
{
    std::vector<std::pair<QString, QColor>> entries;
    if (!m.HasLegends())
        return entries;
    const int count = m.ColorsBySet() ? m.NumSets() : m.NumPoints();
    for (int i = 0; i < count; ++i)
        if (!m.Legend(i).empty())
            entries.emplace_back(Text(m.Legend(i)), Colour(i));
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
        p.drawText(QRectF(x + swatch + gap, y, widest + 2 * unit, h), Qt::AlignLeft | Qt::AlignVCenter, e.first);
    };

    // Beside the chart when there is room, else in rows below it.
    if (r.width() > r.height() * 1.35 && entryW < r.width() * 0.4) {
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
    const int perRow = std::max(1, static_cast<int>(r.width() / cell));
    const int rows = static_cast<int>((entries.size() + static_cast<size_t>(perRow) - 1) / static_cast<size_t>(perRow));
    const double top = r.bottom() - rows * h * 1.25;
    for (size_t i = 0; i < entries.size(); ++i) {
        const int row = static_cast<int>(i) / perRow;
        const int col = static_cast<int>(i) % perRow;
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

void Painter::DrawPie(const QRectF& r, bool threeD)
{
    const int n = m.NumPoints();
    std::vector<double> v(static_cast<size_t>(n));
    double total = 0;
    for (int i = 0; i < n; ++i)
        total += (v[static_cast<size_t>(i)] = std::max(0.0, m.Value(0, i)));
    if (total <= 0) {
        DrawEmpty(r);
        return;
    }
    const bool percent = m.GraphStyle() == 4 || m.GraphStyle() == 5;
    std::vector<QString> labels(static_cast<size_t>(n));
    const QFont lf = LabelFont();
    double labelW = 0;
    for (int i = 0; i < n; ++i) {
        const double share = v[static_cast<size_t>(i)] / total;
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
    const double rx = std::max(4 * unit, std::min((r.width() - 2 * labelW - 8 * unit) / 2,
                                                  (r.height() - 2 * lh - 4 * unit) / (2 * tilt + depthFactor * 2)));
    const double ry = rx * tilt;
    const double depth = rx * depthFactor;
    const QPointF c(r.center().x(), r.center().y() - depth / 2);
    const QRectF top(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
    const QRectF bottom = top.translated(0, depth);

    // Slices run clockwise from twelve o'clock; Qt's angles count counter-clockwise from three.
    struct Slice {
        double start, span;  // degrees, span negative
    };
    std::vector<Slice> slices(static_cast<size_t>(n));
    double at = 90;
    for (int i = 0; i < n; ++i) {
        const double span = -360.0 * v[static_cast<size_t>(i)] / total;
        slices[static_cast<size_t>(i)] = {at, span};
        at += span;
    }
    const QPen edge(o.background.isValid() ? o.background : QColor(Qt::white), std::max(1.0, unit * 1.2));

    if (threeD) {
        // The walls: only the front half of the rim (Qt angles -180..0 here) can be seen.
        for (int i = 0; i < n; ++i) {
            const Slice& s = slices[static_cast<size_t>(i)];
            if (s.span == 0)
                continue;
            const double hi = std::min(s.start, 0.0);
            const double lo = std::max(s.start + s.span, -180.0);
            if (hi <= lo)
                continue;
            QPainterPath wall;
            wall.arcMoveTo(top, hi);
            wall.arcTo(top, hi, lo - hi);
            QPointF bottomAt;
            {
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
        const double cx = std::cos(mid), cy = -std::sin(mid);
        const double extra = cy > 0 ? depth : 0;
        const QPointF at2(c.x() + cx * (rx + 5 * unit), c.y() + cy * (ry + 4 * unit) + extra);
        const double w = Width(lf, s) + 2 * unit;
        QRectF box(0, 0, w, lh);
        box.moveCenter(at2);
        box.translate(cx * w / 2, cy * lh / 2);
        p.drawText(box, Qt::AlignCenter, s);
    }
}

void Painter::DrawAxisChart(QRectF r)
{
    const auto kind = static_cast<ChartKind>(m.GraphType());
    const bool bars = kind == ChartKind::Bar2D || kind == ChartKind::Bar3D || kind == ChartKind::Gantt
                      || (kind != ChartKind::Line && kind != ChartKind::LogLin && kind != ChartKind::Area
                          && kind != ChartKind::Scatter);
    const bool horizontal = kind == ChartKind::Gantt;
    const bool area = kind == ChartKind::Area;
    const bool logAxis = kind == ChartKind::LogLin;
    const bool bar3d = kind == ChartKind::Bar3D;
    const int sets = m.NumSets();
    const int points = m.NumPoints();
    const int style = m.GraphStyle();
    if (points == 0) {
        const QRectF plot = r.adjusted(4 * unit, 4 * unit, -4 * unit, -4 * unit);
        p.setPen(QPen(QColor(0x8a, 0x8a, 0x8a), unit));
        p.drawLine(plot.bottomLeft(), plot.topLeft());
        p.drawLine(plot.bottomLeft(), plot.bottomRight());
        p.setPen(Ink());
        p.setFont(o.font);
        p.drawText(plot, Qt::AlignCenter, QCoreApplication::translate("ChartPainter", "No data"));
        return;
    }
    const bool percent = (bars && style == 2) || (area && style == 2);
    const bool stacked = ((bars && style == 1) || (area && style != 1) || percent) && (sets > 1 || percent);

    // The values as drawn: stacked charts add up the sets, percentage charts scale each point
    // to 100.
    auto value = [&](int s, int pt) {
        double v = m.Value(s, pt);
        if (percent) {
            double sum = 0;
            for (int k = 0; k < sets; ++k)
                sum += std::max(0.0, m.Value(k, pt));
            v = sum > 0 ? std::max(0.0, v) * 100 / sum : 0;
        }
        return v;
    };
    double lo = 0, hi = 0;
    bool any = false;
    for (int pt = 0; pt < points; ++pt) {
        double pos = 0, neg = 0;
        for (int s = 0; s < sets; ++s) {
            const double v = value(s, pt);
            if (logAxis && v <= 0)
                continue;
            if (stacked) {
                (v >= 0 ? pos : neg) += v;
            } else {
                lo = any ? std::min(lo, v) : v;
                hi = any ? std::max(hi, v) : v;
                any = true;
            }
        }
        if (stacked) {
            lo = any ? std::min(lo, neg) : neg;
            hi = any ? std::max(hi, pos) : pos;
            any = true;
        }
    }
    // A fitted axis shows a trend (a weight history) that a zero-based one would flatten;
    // stacked charts keep zero, since their layers are read from it.
    const bool fitted = m.YAxisStyle() == 1 && !stacked && any;
    const QFont tf = TickFont();
    const double th = Fm(tf);
    const double valueLength = horizontal ? r.width() : r.height();
    const int ticks = std::clamp(static_cast<int>(valueLength / (th * 2.2)), 2, 10);
    Axis axis = logAxis ? MakeLogAxis(any ? lo : 1, any ? hi : 10) : MakeAxis(lo, hi, !fitted, ticks);
    if (percent) {
        axis.lo = 0;
        axis.hi = 100;
        axis.step = ticks >= 5 ? 20 : 25;
    }

    const int labelStyle = m.Labels();
    const bool valueLabels = labelStyle == 1 || labelStyle == 3;
    const bool categoryLabels = labelStyle != 0;
    std::vector<QString> categories(static_cast<size_t>(points));
    for (int pt = 0; pt < points; ++pt) {
        if (!m.Label(pt).empty())
            categories[static_cast<size_t>(pt)] = Text(m.Label(pt));
        else if (labelStyle == 3)
            categories[static_cast<size_t>(pt)] = QString::number(pt + 1);
    }
    const bool haveCategories = categoryLabels && std::any_of(categories.begin(), categories.end(),
                                                              [](const QString& s) { return !s.isEmpty(); });
    // Category labels shrink (to no less than the normal size) before any is left out.
    QFont lf = LabelFont();
    if (haveCategories && !horizontal && points > 0) {
        const double room = (r.width() - (valueLabels ? r.width() * 0.15 : 0)) / points - 6 * unit;
        const qreal normal = Scaled(o.font, 100).pointSizeF();
        for (int i = 0; i < 12 && lf.pointSizeF() > normal; ++i) {
            double widest = 0;
            for (const QString& s : categories)
                widest = std::max(widest, Width(lf, s));
            if (widest <= room)
                break;
            lf.setPointSizeF(std::max(normal, lf.pointSizeF() * 0.9));
        }
    }
    const double lh = Fm(lf);

    auto tickText = [&](double t) {
        return axis.log ? FormatValue(std::pow(10.0, t)) : FormatTick(t, axis.step);
    };
    double tickW = 0;
    if (valueLabels)
        for (double t = axis.lo; t <= axis.hi + axis.step * 0.5; t += axis.step)
            tickW = std::max(tickW, Width(tf, tickText(t)));
    double catW = 0;
    if (haveCategories)
        for (const QString& s : categories)
            catW = std::max(catW, Width(lf, s));

    // Plot rectangle, leaving room for the axis texts.
    QRectF plot = r;
    if (horizontal) {
        plot.setLeft(r.left() + (haveCategories ? catW + 6 * unit : 0));
        plot.setBottom(r.bottom() - (valueLabels ? th + 4 * unit : 0));
        plot.setRight(r.right() - Width(tf, tickText(axis.hi)) / 2);
    } else {
        plot.setLeft(r.left() + (valueLabels ? tickW + 6 * unit : 0));
        plot.setBottom(r.bottom() - (haveCategories ? lh + 5 * unit : 0));
        plot.setTop(r.top() + (valueLabels ? th / 2 : 0));
    }
    // Lines keep their end marks off the axes; areas reach them.
    const double inset = !bars && !area ? 12 * unit : 0;
    // The first and last category labels of lines and areas stand centred on the plot's edges:
    // leave them room inside the control.
    if (!horizontal && haveCategories && !bars) {
        const double overhang = catW / 2 + 4 * unit - inset;
        plot.setLeft(std::max(plot.left(), r.left() + overhang));
        plot.setRight(std::min(plot.right(), r.right() - overhang));
    }
    const double depth3d = bar3d ? std::min(plot.width(), plot.height()) * 0.05 : 0;
    plot.setTop(plot.top() + depth3d);
    plot.setRight(plot.right() - depth3d);
    if (plot.width() < 8 * unit || plot.height() < 8 * unit)
        return;

    auto toAxis = [&](double v) { return axis.log ? std::log10(std::max(v, 1e-300)) : v; };
    auto valuePos = [&](double v) {
        const double f = (std::clamp(toAxis(v), axis.lo, axis.hi) - axis.lo) / (axis.hi - axis.lo);
        return horizontal ? plot.left() + f * plot.width() : plot.bottom() - f * plot.height();
    };
    // Bars take slots; lines and areas run from the first point at the left edge to the last
    // at the right.
    const double catStart = (horizontal ? plot.top() : plot.left()) + inset;
    const double catLength = (horizontal ? plot.height() : plot.width()) - 2 * inset;
    const double slot = catLength / std::max(1, points);
    auto categoryPos = [&](int pt) {
        if (bars || points <= 1)
            return catStart + slot * (pt + 0.5);
        return catStart + catLength * pt / (points - 1);
    };
    auto at = [&](double cat, double val) { return horizontal ? QPointF(val, cat) : QPointF(cat, val); };

    // Grid and axes.
    const QColor gridColour(0xe2, 0xe2, 0xe2);
    const QColor axisColour(0x8a, 0x8a, 0x8a);
    const int grid = m.GridStyle();
    p.setFont(tf);
    for (double t = axis.lo; t <= axis.hi + axis.step * 0.5; t += axis.step) {
        const double pos = valuePos(axis.log ? std::pow(10.0, t) : t);
        if (grid == 1 || grid == 3) {
            p.setPen(QPen(gridColour, unit * 0.8));
            p.drawLine(at(horizontal ? plot.top() : plot.left(), pos), at(horizontal ? plot.bottom() : plot.right(), pos));
        }
        if (valueLabels) {
            p.setPen(Ink());
            const QString s = tickText(t);
            if (horizontal)
                p.drawText(QRectF(pos - 40 * unit, plot.bottom() + 3 * unit, 80 * unit, th), Qt::AlignHCenter | Qt::AlignTop, s);
            else
                p.drawText(QRectF(r.left(), pos - th / 2, tickW, th), Qt::AlignRight | Qt::AlignVCenter, s);
        }
    }
    if (grid == 2 || grid == 3) {
        p.setPen(QPen(gridColour, unit * 0.8));
        for (int pt = 0; pt < points; ++pt) {
            const double cpos = categoryPos(pt);
            p.drawLine(at(cpos, horizontal ? plot.left() : plot.bottom()), at(cpos, horizontal ? plot.right() : plot.top()));
        }
    }
    const double base = valuePos(axis.log ? std::pow(10.0, axis.lo) : std::clamp(0.0, axis.lo, axis.hi));
    p.setPen(QPen(axisColour, unit));
    if (horizontal) {
        p.drawLine(QPointF(plot.left(), plot.bottom()), QPointF(plot.right(), plot.bottom()));
        p.drawLine(QPointF(base, plot.top()), QPointF(base, plot.bottom()));
    } else {
        p.drawLine(QPointF(plot.left(), plot.top()), QPointF(plot.left(), plot.bottom()));
        p.drawLine(QPointF(plot.left(), base), QPointF(plot.right(), base));
    }

    // Category labels, thinned out so they never overlap.
    if (haveCategories) {
        p.setFont(lf);
        p.setPen(Ink());
        const double need = horizontal ? lh * 1.1 : catW + 8 * unit;
        const double spacing = points > 1 ? (bars ? slot : catLength / (points - 1)) : catLength;
        const int every = std::max(1, static_cast<int>(std::ceil(need / std::max(spacing, 1.0))));
        for (int pt = 0; pt < points; pt += every) {
            const QString& s = categories[static_cast<size_t>(pt)];
            const double cpos = categoryPos(pt);
            if (horizontal)
                p.drawText(QRectF(r.left(), cpos - lh / 2, catW, lh), Qt::AlignRight | Qt::AlignVCenter, s);
            else
                p.drawText(QRectF(cpos - catW / 2 - 4 * unit, plot.bottom() + 4 * unit, catW + 8 * unit, lh),
                           Qt::AlignHCenter | Qt::AlignTop, s);
        }
    }

    p.save();
    p.setClipRect(r.adjusted(-2 * unit, -2 * unit - depth3d, 2 * unit + depth3d, 2 * unit));

    // One colour per set; a single set of bars may colour each bar.
    auto colourOf = [&](int s, int pt) { return sets == 1 && bars && m.ColorCode(pt) >= 0 ? Colour(pt) : Colour(s); };

    if (bars) {
        const double groupW = slot * 0.72;
        const double barW = stacked ? groupW : groupW / sets;
        for (int pt = 0; pt < points; ++pt) {
            double pos = 0, neg = 0;
            for (int s = 0; s < sets; ++s) {
                const double v = value(s, pt);
                double from = 0, to = v;
                if (stacked) {
                    double& acc = v >= 0 ? pos : neg;
                    from = acc;
                    to = acc + v;
                    acc = to;
                }
                const double c0 = categoryPos(pt) - groupW / 2 + (stacked ? 0 : barW * s);
                const double a = logAxis ? valuePos(std::pow(10.0, axis.lo)) : valuePos(from);
                const double b = valuePos(to);
                QRectF bar = horizontal ? QRectF(QPointF(std::min(a, b), c0), QPointF(std::max(a, b), c0 + barW * 0.92))
                                        : QRectF(QPointF(c0, std::min(a, b)), QPointF(c0 + barW * 0.92, std::max(a, b)));
                const QColor col = colourOf(s, pt);
                if (bar3d && bar.height() >= 0) {
                    const double d = std::min(depth3d, barW * 0.45);
                    QPolygonF topFace({bar.topLeft(), bar.topLeft() + QPointF(d, -d), bar.topRight() + QPointF(d, -d), bar.topRight()});
                    QPolygonF side({bar.topRight(), bar.topRight() + QPointF(d, -d), bar.bottomRight() + QPointF(d, -d), bar.bottomRight()});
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
    } else if (area) {
        std::vector<double> below(static_cast<size_t>(points), 0.0);
        for (int s = 0; s < sets; ++s) {
            QPolygonF upper, lower;
            for (int pt = 0; pt < points; ++pt) {
                const double v = std::max(0.0, value(s, pt));
                const double from = stacked ? below[static_cast<size_t>(pt)] : 0;
                const double to = from + v;
                if (stacked)
                    below[static_cast<size_t>(pt)] = to;
                const double x = categoryPos(pt);
                upper << at(x, valuePos(to));
                lower << at(x, valuePos(from));
            }
            if (points == 1) {
                // A lone point still shows as a band across the chart.
                const double x0 = horizontal ? plot.top() : plot.left();
                const double x1 = horizontal ? plot.bottom() : plot.right();
                const QPointF u = upper.front(), l = lower.front();
                upper = QPolygonF({at(x0, horizontal ? u.x() : u.y()), at(x1, horizontal ? u.x() : u.y())});
                lower = QPolygonF({at(x0, horizontal ? l.x() : l.y()), at(x1, horizontal ? l.x() : l.y())});
            }
            QPolygonF shape = upper;
            for (auto it = lower.rbegin(); it != lower.rend(); ++it)
                shape << *it;
            QColor fill = Colour(s);
            if (!stacked)
                fill.setAlphaF(0.55);
            p.setPen(Qt::NoPen);
            p.setBrush(fill);
            p.drawPolygon(shape);
            p.setPen(QPen(Colour(s).darker(125), unit * 1.4));
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(upper);
        }
    } else {
        const bool lines = kind != ChartKind::Scatter && style != 1;
        const bool marks = kind == ChartKind::Scatter || style != 2;
        for (int s = 0; s < sets; ++s) {
            const QColor col = Colour(s);
            QPolygonF run;
            auto flush = [&] {
                if (lines && run.size() > 1) {
                    p.setPen(QPen(col, unit * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                    p.setBrush(Qt::NoBrush);
                    p.drawPolyline(run);
                }
                run.clear();
            };
            std::vector<QPointF> dots;
            for (int pt = 0; pt < points; ++pt) {
                const double v = value(s, pt);
                if (logAxis && v <= 0) {
                    flush();  // no place on a logarithmic axis: break the line
                    continue;
                }
                const QPointF q = at(categoryPos(pt), valuePos(v));
                run << q;
                dots.push_back(q);
            }
            flush();
            const double spacing = points > 1 ? catLength / (points - 1) : catLength;
            if (marks && (spacing > unit * 7 || !lines || points == 1)) {
                const double rad = std::min(unit * 4.0, std::max(unit * 2.5, spacing * 0.25));
                p.setPen(QPen(o.background.isValid() ? o.background : QColor(Qt::white), unit));
                p.setBrush(col);
                for (const QPointF& q : dots)
                    p.drawEllipse(q, rad, rad);
            }
        }
    }
    p.restore();
}

}  // namespace

QColor ChartColor(const CChartModel& model, int index, bool monochrome)
{
    QColor c;
    if (const int code = model.ColorCode(index); code >= 0) {
        const ChartRgb rgb = ChartPaletteColor(code);
        c = QColor(rgb.r, rgb.g, rgb.b);
    } else {
        const int count = static_cast<int>(std::size(kDefaultTones));
        c = QColor::fromRgb(kDefaultTones[((index % count) + count) % count]);
    }
    if (monochrome) {
        // Greys far enough apart to tell neighbours apart on paper.
        static constexpr int kGreys[] = {50, 200, 110, 235, 80, 165, 140};
        const int g = kGreys[((index % 7) + 7) % 7];
        return QColor(g, g, g);
    }
    return c;
}

void PaintChart(QPainter& painter, const QRectF& area, const CChartModel& model, const ChartPaintOptions& options)
{
    Painter(painter, area, model, options).Paint();
}

QImage RenderChartImage(const CChartModel& model, QSize size, ChartPaintOptions options)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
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
    const QRectF page = QRectF(0, 0, device.width(), device.height()).adjusted(margin, margin, -margin, -margin);
    const double h = std::min(page.height(), page.width() * 0.75);
    if (!options.background.isValid())
        options.background = Qt::white;
    PaintChart(painter, QRectF(page.left(), page.top(), page.width(), h), model, options);
    return painter.end();
}

}  // namespace corvane
