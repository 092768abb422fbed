#pragma once

// Prints the weight control plan on a printer or PDF writer.

#include "core/plan/PlanReport.h"

#include <QFont>

#include <optional>

class QPagedPaintDevice;

namespace corvane {

// The print job's name.
inline constexpr const char* kPlanDocumentName = "WCP";
// When the printer fails.
inline constexpr const char* kPlanNotPrinted =
    QT_TRANSLATE_NOOP("corvane::core", "The weight control plan could not be printed.");

// Paints the report on `device` (not begun yet) with `font`, or with the device's own font when
// there is none. Returns false when the device could not be painted on.
bool PrintPlanReport(QPagedPaintDevice& device, const PlanReport& report, const std::optional<QFont>& font);

}  // namespace corvane
