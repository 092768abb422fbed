/*
 * Replays a list of chart calls on a chart, choosing the setter by each call's kind; texts are
 * translated on the way.
 */
#include "gui/controls/ChartCalls.h"

#include "gui/controls/CChart.h"
#include "gui/controls/CoreText.h"

namespace corvane {

void SendChartCalls(CChart& chart, const ChartCalls& calls)
{
    for (const ChartCall& call : calls) {
        switch (call.kind) {
        case ChartCall::Kind::Number:
            chart.SetNumProperty(call.name, static_cast<long>(call.value));
            break;
        case ChartCall::Kind::Real:
            chart.SetRealProperty(call.name, call.value);
            break;
        case ChartCall::Kind::Text:
            // A composed template, when there is one, takes precedence over the plain marked text.
            chart.SetTextProperty(call.name, call.shown.empty() ? CoreText(call.text) : CoreText(call.shown));
            break;
        }
    }
}

}  // namespace corvane
