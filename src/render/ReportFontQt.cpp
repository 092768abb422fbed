#include "render/ReportFontQt.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPaintDevice>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace corvane {

namespace {

int CellHeight(QFont font, int pixelSize, const QPaintDevice* device)
{
    font.setPixelSize(pixelSize);
    return device ? QFontMetrics(font, device).height() : QFontMetrics(font).height();
}

// The largest character height whose cell is at most `cell` high (Qt's font sizes are whole
// pixels, so not every cell height exists).
int CharacterHeightForCell(const QFont& font, int cell, const QPaintDevice* device)
{
    constexpr int kReference = 1000;
    QFont reference = font;
    reference.setPixelSize(kReference);
    const double cellPerEm = std::max(0.1, QFontMetricsF(reference).height() / kReference);
    int pixels = std::max(1, static_cast<int>(std::lround(cell / cellPerEm)));
    while (pixels > 1 && CellHeight(font, pixels, device) > cell) {
        --pixels;
    }
    while (pixels < 4 * cell && CellHeight(font, pixels + 1, device) <= cell) {
        ++pixels;
    }
    return pixels;
}

}  // namespace

QFont MakeQFont(const FontDescription& d, const QPaintDevice* device)
{
    QFont font(QString::fromStdString(d.faceName));
    font.setWeight(static_cast<QFont::Weight>(std::clamp<int>(d.weight == 0 ? 400 : d.weight, 1, 1000)));
    font.setItalic(d.italic != 0);
    font.setUnderline(d.underline != 0);
    font.setStrikeOut(d.strikeOut != 0);
    if ((d.pitchAndFamily & 0xF0) == ReportFont::kRomanFamily) {
        font.setStyleHint(QFont::Serif);
    }
    const int height = std::max(1, std::abs(static_cast<int>(d.height)));
    font.setPixelSize(d.height > 0 ? CharacterHeightForCell(font, height, device) : height);
    if (d.width != 0 && d.height != 0) {
        // Qt stretches in percent of the normal width; a cell's normal width is about half its height.
        const int normal = std::max(1, std::abs(static_cast<int>(d.height)) / 2);
        font.setStretch(std::clamp(std::abs(static_cast<int>(d.width)) * 100 / normal, 1, 4000));
    }
    return font;
}

FontDescription DescribeQFont(const QFont& font, int screenDpiY)
{
    FontDescription d;
    d.faceName = font.family().toStdString();
    const double pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * screenDpiY / 72.0;
    d.height = static_cast<int16_t>(-std::lround(pixels));
    d.weight = static_cast<uint16_t>(font.weight());
    d.italic = font.italic() ? 1 : 0;
    d.pitchAndFamily = font.styleHint() == QFont::Serif ? ReportFont::kRomanFamily : 0;
    return d;
}

FontDescription ReportDescriptionFor(const ReportFont& font, const QPaintDevice& printer)
{
    if (font.HasFont()) {
        return font.description();
    }
    // What the first print makes: sized by the printer's own text height.
    ReportFont first;
    first.EnsureDefault(static_cast<int16_t>(QFontMetrics(QFont(), &printer).height()));
    return first.description();
}

QFont ReportFontForChooser(const ReportFont& font, const QPaintDevice& printer)
{
    QFont made = MakeQFont(ReportDescriptionFor(font, printer), &printer);
    const int dpi = std::max(1, printer.logicalDpiY());
    made.setPointSizeF(std::max(1, made.pixelSize()) * 72.0 / dpi);
    // A chooser lists the families that are there, not the names that stand for them.
    made.setFamily(QFontInfo(made).family());
    return made;
}

std::optional<QFont> SelectedReportFont(const ReportFont& report, const QPaintDevice* printer)
{
    if (!report.HasFont()) {
        return std::nullopt;
    }
    return MakeQFont(report.description(), printer);
}

}  // namespace corvane
