/*
 * Describes the report's days as ordered lists of property calls for a bar chart, one for energy
 * and one for the three energy shares. Both lists are put together alike: BarChartStart resets and
 * sizes the chart, the values follow, and AddDayLabels adds the labels and ends with the DrawMode
 * call.
 */
#include "core/report/DaysReportCharts.h"

#include "core/food/Nutrients.h"

namespace corvane {

namespace {

// NumPoints counts every day of the report, with or without entries. The callers must therefore
// add one value per day and set: 7 days in 3 sets need 21 GraphData calls.
ChartCalls BarChartStart(const DaysReport& report, int sets, int style, const std::string& title)
{
    return {
        NumberCall("DataReset", 9),
        NumberCall("GraphType", static_cast<long>(ChartKind::Bar2D)),
        NumberCall("GraphStyle", style),
        NumberCall("NumSets", sets),
        NumberCall("NumPoints", static_cast<long>(report.days().size())),
        NumberCall("Labels", 1),
        NumberCall("GridStyle", 1),
        TextCall("GraphTitle", title),
    };
}

void AddDayLabels(const DaysReport& report, ChartCalls& calls)
{
    for (const DaysReportDay& day : report.days())
        calls.push_back(TextCall("LabelText", std::to_string(static_cast<unsigned>(day.date.day()))));
    calls.push_back(NumberCall("DrawMode", 2));
}

}  // namespace

ChartCalls DaysEnergyChartCalls(const DaysReport& report, const std::string& title)
{
    ChartCalls calls = BarChartStart(report, 1, 0, title);
    for (const DaysReportDay& day : report.days())
        calls.push_back(RealCall("GraphData", day.totals[kEnergy]));
    AddDayLabels(report, calls);
    return calls;
}

// The legends are passed on in the order given, so they must name fat, protein and carbohydrate in
// that order to match the sets.
ChartCalls DaysSharesChartCalls(const DaysReport& report, const std::string& title,
                                const std::array<std::string, 3>& legends)
{
    ChartCalls calls = BarChartStart(report, 3, 1, title);
    // Set by set, each filling its points in turn.
    for (uint16_t DaysReportDay::*share :
         {&DaysReportDay::fatPercent, &DaysReportDay::proteinPercent, &DaysReportDay::carbohydratePercent}) {
        for (const DaysReportDay& day : report.days())
            calls.push_back(RealCall("GraphData", day.*share));
    }
    for (const std::string& legend : legends)
        calls.push_back(TextCall("LegendText", legend));
    AddDayLabels(report, calls);
    return calls;
}

// Gives a range only when both energy bounds are set; one bound alone yields nullopt.
std::optional<std::pair<int32_t, int32_t>> PreferredEnergyRange(const DaysReportLimits& limits)
{
    const auto& from = limits.preferredFrom[kEnergy];
    const auto& to = limits.preferredTo[kEnergy];
    if (!from || !to)
        return std::nullopt;
    return std::pair{*from, *to};
}

}  // namespace corvane
