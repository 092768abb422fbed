/*
 * Runs a plan report through a QPainterCanvas: names the document before painting begins, starts a
 * painter, applies the font, then lets LayOutPlanReport draw the pages.
 */
#include "render/PlanPrinter.h"

#include "render/QPainterCanvas.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace corvane {

bool PrintPlanReport(QPagedPaintDevice& device, const PlanReport& report, const std::optional<QFont>& font)
{
    if (auto* printer = dynamic_cast<QPrinter*>(&device)) {
        printer->setDocName(QString::fromLatin1(kPlanDocumentName));
    } else if (auto* pdf = dynamic_cast<QPdfWriter*>(&device)) {
        pdf->setTitle(QString::fromLatin1(kPlanDocumentName));
    }
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    if (font) {
        painter.setFont(*font);
    }
    QPainterCanvas canvas(painter, &device);
    const int pages = LayOutPlanReport(report, canvas);
    // end() stands first so that it runs even when no page was laid out.
    return painter.end() && pages > 0;
}

}  // namespace corvane
