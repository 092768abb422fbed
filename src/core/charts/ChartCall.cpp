/*
 * Replays a list of property calls on a chart model, passing each to the setter for its kind.
 */
#include "core/charts/ChartCall.h"

namespace corvane {

ChartRequest PlayChartCalls(CChartModel& chart, const ChartCalls& calls)
{
    ChartRequest request = ChartRequest::None;
    for (const ChartCall& call : calls) {
        switch (call.kind) {
        case ChartCall::Kind::Number:
            // A result of None never replaces an earlier request, so a draw followed by plain
            // settings is still returned.
            if (const ChartRequest r = chart.SetNumber(call.name, static_cast<long>(call.value));
                r != ChartRequest::None)
                request = r;
            break;
        case ChartCall::Kind::Real:
            chart.SetReal(call.name, call.value);
            break;
        case ChartCall::Kind::Text:
            chart.SetText(call.name, call.text);
            break;
        }
    }
    return request;
}

}  // namespace corvane
