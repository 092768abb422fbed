#pragma once

// The report font between its stored description and Qt's fonts.

#include "core/report/ReportFont.h"

#include <QFont>

#include <optional>

namespace corvane {

// A font for painting on the printer the description was made for: its height in that device's
// pixels (a cell height is taken as the character height, which Qt sizes by).
QFont MakeQFont(const FontDescription& description);

// The description of a font picked on a screen of `screenDpiY` (a character height in screen
// pixels, as a font chooser gives it), before ReportFont::Choose scales it to the printer.
FontDescription DescribeQFont(const QFont& font, int screenDpiY);

// The report font to select into a printer, or nothing when none has been made in this run (the
// printer then keeps its own font).
std::optional<QFont> SelectedReportFont();

}  // namespace corvane
