#pragma once

// A chart is driven by named properties set one after another (see CChartModel.h). Dialog models
// hand their dialogs the calls to make, in order, as a list of ChartCall; the dialog passes them
// on to its chart control unchanged, and tests compare the lists or play them on a CChartModel.

#include "core/charts/CChartModel.h"

#include <string>
#include <utility>
#include <vector>

namespace corvane {

struct ChartCall {
    enum class Kind { Number, Real, Text };
    Kind kind = Kind::Number;
    std::string name;
    double value = 0;  // Number and Real
    std::string text;  // Text
    bool operator==(const ChartCall&) const = default;
};
using ChartCalls = std::vector<ChartCall>;

inline ChartCall NumberCall(const char* name, long value)
{
    return {ChartCall::Kind::Number, name, static_cast<double>(value), {}};
}
inline ChartCall RealCall(const char* name, double value) { return {ChartCall::Kind::Real, name, value, {}}; }
inline ChartCall TextCall(const char* name, std::string text)
{
    return {ChartCall::Kind::Text, name, 0, std::move(text)};
}

// Sets the calls on `chart` in order; returns the last draw or print request they made.
ChartRequest PlayChartCalls(CChartModel& chart, const ChartCalls& calls);

}  // namespace corvane
