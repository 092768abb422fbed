#pragma once

#include "core/charts/ChartCall.h"

#include <cstdio>
#include <string>
#include <vector>

namespace corvane::testing {

// "GraphType=2", "GraphData=12.5", "LegendText=LUNCH": chart calls in a form a failing test
// prints readably. Reals carry an "r" so a real call never passes for a number call.
inline std::vector<std::string> CallTexts(const ChartCalls& calls)
{
    std::vector<std::string> texts;
    for (const ChartCall& call : calls) {
        switch (call.kind) {
        case ChartCall::Kind::Number:
            texts.push_back(call.name + "=" + std::to_string(static_cast<long>(call.value)));
            break;
        case ChartCall::Kind::Real: {
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, "%gr", call.value);
            texts.push_back(call.name + "=" + buffer);
            break;
        }
        case ChartCall::Kind::Text:
            texts.push_back(call.name + "=" + call.text);
            break;
        }
    }
    return texts;
}

}  // namespace corvane::testing
