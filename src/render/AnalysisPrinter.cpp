/*
 * Names the job after the report before painting begins, then lets the layout code draw through a
 * canvas wrapped around the painter.
 */
#include "render/AnalysisPrinter.h"

#include "render/AnalysisPrinterCanvas.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace corvane {

bool PrintAnalysisReport(QPagedPaintDevice& device, const AnalysisReport& report, ReportFont& font)
{
    const QString title = QString::fromStdString(report.title);
    if (auto* printer = dynamic_cast<QPrinter*>(&device)) {
        printer->setDocName(title);
    } else if (auto* pdf = dynamic_cast<QPdfWriter*>(&device)) {
        pdf->setTitle(title);
    }
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    const QFont deviceFont = painter.font();
    AnalysisPrinterCanvas canvas(painter, &device);
    const int pages = LayOutAnalysisReport(report, canvas, font);
    painter.setFont(deviceFont);
    // end() stands first so that the job is closed even when the layout produced no page.
    return painter.end() && pages > 0;
}

}  // namespace corvane
