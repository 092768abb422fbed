#pragma once

// Prints the nutritional analysis of a diary day on a printer or PDF writer.

#include "core/report/AnalysisReport.h"
#include "core/report/ReportFont.h"

class QPagedPaintDevice;

namespace corvane {

// Paints the report on `device` (not begun yet) in the report font, which the first job of a run
// makes from the device's own font unless the user has chosen one. The device's font is restored
// at the end. Returns false when the device could not be painted on or could not take a page.
bool PrintAnalysisReport(QPagedPaintDevice& device, const AnalysisReport& report, ReportFont& font);

}  // namespace corvane
