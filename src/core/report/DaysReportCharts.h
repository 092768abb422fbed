#pragma once

// The days report's two charts as chart calls, for its printout and PDF (the window draws its
// own): energy per day as bars, and the energy shares of fat, protein and carbohydrate per day
// as stacked bars, each day labelled by its day of the month. A day without entries has no bar.

#include "core/charts/ChartCall.h"
#include "core/report/DaysReport.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

namespace corvane {

ChartCalls DaysEnergyChartCalls(const DaysReport& report, const std::string& title);
// `legends`: fat, protein, carbohydrate.
ChartCalls DaysSharesChartCalls(const DaysReport& report, const std::string& title,
                                const std::array<std::string, 3>& legends);

// The preferred energy range to set against the energy chart, when the user has both bounds.
std::optional<std::pair<int32_t, int32_t>> PreferredEnergyRange(const DaysReportLimits& limits);

}  // namespace corvane
