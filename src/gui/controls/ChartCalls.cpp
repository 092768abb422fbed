#include "gui/controls/ChartCalls.h"

#include "gui/controls/CChart.h"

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
            chart.SetTextProperty(call.name, QString::fromStdString(call.text));
            break;
        }
    }
}

}  // namespace corvane
