#pragma once

// A chart is driven by named properties set one after another (see CChartModel.h). Dialog models
// hand their dialogs the calls to make, in order, as a list of ChartCall; the dialog passes them
// on to its chart control unchanged, and tests compare the lists or play them on a CChartModel.

#include "core/charts/CChartModel.h"
#include "core/io/Translatable.h"

#include <string>
#include <utility>
#include <vector>

namespace corvane {

struct ChartCall {
    enum class Kind { Number, Real, Text };
    Kind kind = Kind::Number;
    std::string name;
    double value = 0;    // Number and Real
    std::string text;    // Text
    TextTemplate shown;  // Text: the same as a template, when the GUI is to translate it

    // The calls compare by what they set; `shown` is how the GUI translates the same text.
    bool operator==(const ChartCall& other) const
    {
        return kind == other.kind && name == other.name && value == other.value && text == other.text;
    }
};
using ChartCalls = std::vector<ChartCall>;

inline ChartCall NumberCall(const char* name, long value)
{
    return {ChartCall::Kind::Number, name, static_cast<double>(value), {}, {}};
}
inline ChartCall RealCall(const char* name, double value) { return {ChartCall::Kind::Real, name, value, {}, {}}; }
inline ChartCall TextCall(const char* name, std::string text)
{
    return {ChartCall::Kind::Text, name, 0, std::move(text), {}};
}
inline ChartCall TextCall(const char* name, TextTemplate text)
{
    std::string composed = Compose(text);
    return {ChartCall::Kind::Text, name, 0, std::move(composed), std::move(text)};
}

// Sets the calls on `chart` in order; returns the last draw or print request they made.
ChartRequest PlayChartCalls(CChartModel& chart, const ChartCalls& calls);

}  // namespace corvane
