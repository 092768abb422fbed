#pragma once

// Reports written to PDF without a print dialog: the days report (also as the HTML the window
// shows) and the printed analysis of a day. Each returns the reason when the file could not be
// written, empty on success.

#include "core/report/AnalysisReport.h"
#include "core/report/DaysReport.h"
#include "core/report/ReportFont.h"

#include <QPagedPaintDevice>
#include <QString>

#include <string>

namespace corvane {

// `withDays`: with the table of days (the printout), or only what sums them up (beside the
// window's own table).
QString DaysReportHtml(const DaysReport& report, const DaysReportLimits& limits, bool withDays = true);
// Paints the days report on a printer or PDF writer, page after page.
void PaintDaysReport(QPagedPaintDevice& device, const DaysReport& report, const DaysReportLimits& limits);
std::string WriteDaysReportPdf(const DaysReport& report, const DaysReportLimits& limits, const QString& file);
// In `font` (made on the first print of a run unless chosen, as on a printer).
std::string WriteAnalysisPdf(const AnalysisReport& report, const QString& file, ReportFont& font);

}  // namespace corvane
