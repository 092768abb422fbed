#pragma once

#include "core/charts/ChartCall.h"

namespace corvane {

class CChart;

// Passes a dialog model's chart calls on to a chart control, in order.
void SendChartCalls(CChart& chart, const ChartCalls& calls);

}  // namespace corvane
