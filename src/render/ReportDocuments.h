#pragma once

// Reports written to PDF without a print dialog: the days report (also as the HTML the window
// shows) and the printed analysis of a day. Each returns the reason when the file could not be
// written, empty on success.

#include "core/report/AnalysisReport.h"
#include "core/report/DaysReport.h"
#include "core/report/ReportFont.h"
#include "core/report/WeightLine.h"

#include <QPagedPaintDevice>
#include <QString>

#include <string>

namespace corvane {

// `withDays`: with the table of days (the printout), or only what sums them up (beside the
// window's own table). `weight`: the weight tracker's line the user chose, or none.
QString DaysReportHtml(const DaysReport& report, const DaysReportLimits& limits, bool withDays = true,
                       const WeightLine* weight = nullptr);
// Paints the days report on a printer or PDF writer, page after page; a chosen weight line
// gets a page of its own at the end.
void PaintDaysReport(QPagedPaintDevice& device, const DaysReport& report, const DaysReportLimits& limits,
                     const WeightLine* weight = nullptr);
std::string WriteDaysReportPdf(const DaysReport& report, const DaysReportLimits& limits, const QString& file,
                               const WeightLine* weight = nullptr);
// The title of a weight line's chart, on screen and on paper.
QString WeightLineTitle(const WeightLine& weight);
// In `font` (made on the first print of a run unless chosen, as on a printer).
std::string WriteAnalysisPdf(const AnalysisReport& report, const QString& file, ReportFont& font);

}  // namespace corvane
