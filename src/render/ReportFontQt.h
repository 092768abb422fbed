#pragma once

// The report font between its stored description and Qt's fonts.

#include "core/report/ReportFont.h"

#include <QFont>

#include <optional>

class QPaintDevice;

namespace corvane {

// A font for painting on the printer the description was made for, its height in that device's
// pixels. Qt sizes fonts by the character (em) height, which a negative height gives; a positive
// height is the whole cell, internal leading included, so the font's own lines on `device` (the
// screen when null) are that high, or as near below as the font's sizes come.
QFont MakeQFont(const FontDescription& description, const QPaintDevice* device = nullptr);

// The description of a font picked on a screen of `screenDpiY` (a character height in screen
// pixels, as a font chooser gives it), before ReportFont::Choose scales it to the printer.
FontDescription DescribeQFont(const QFont& font, int screenDpiY);

// The current report font's description, or before one has been made the default that the first
// print on `printer` makes.
FontDescription ReportDescriptionFor(const ReportFont& font, const QPaintDevice& printer);

// That font as a font chooser for `printer` starts on it, sized in points.
QFont ReportFontForChooser(const ReportFont& font, const QPaintDevice& printer);

// The report font to select into a printer, or nothing when none has been made in this run (the
// printer then keeps its own font).
std::optional<QFont> SelectedReportFont(const ReportFont& report, const QPaintDevice* printer = nullptr);

}  // namespace corvane
