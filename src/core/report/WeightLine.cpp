/*
 * Turns a user's stored weights into numbered points once, at construction, and from them builds
 * the call list of a line chart on request. The points are a copy, so weights recorded later need
 * a new WeightLine.
 */
#include "core/report/WeightLine.h"

#include <cstdlib>

namespace corvane {

WeightLine::WeightLine(const CUserWeightHistory& user, WeightUnit unit) : m_user(user.GetName()), m_unit(unit)
{
    m_points.reserve(user.weights().size());
    int week = 0;
    for (const uint16_t pounds : user.weights()) {
        WeightLinePoint point;
        point.week = ++week;
        // The plotted value is the shown one, so a point and its label never disagree.
        point.value = std::strtod(FormatWeight(pounds, unit, false).c_str(), nullptr);
        point.text = FormatWeight(pounds, unit);
        m_points.push_back(std::move(point));
    }
}

ChartCalls WeightLine::Calls(const std::string& title) const
{
    ChartCalls calls{
        NumberCall("DataReset", 9),
        NumberCall("GraphType", static_cast<long>(ChartKind::Line)),
        NumberCall("GraphStyle", 0),
        NumberCall("NumSets", 1),
        NumberCall("NumPoints", static_cast<long>(m_points.size())),
        NumberCall("Labels", 1),
        NumberCall("YAxisStyle", 1),
        NumberCall("GridStyle", 1),
        TextCall("GraphTitle", title),
    };
    for (const WeightLinePoint& point : m_points)
        calls.push_back(RealCall("GraphData", point.value));
    // Labels go out in a second pass in the same order as the values, which is what pairs them.
    for (const WeightLinePoint& point : m_points)
        calls.push_back(TextCall("LabelText", std::to_string(point.week)));
    calls.push_back(NumberCall("DrawMode", 2));
    return calls;
}

}  // namespace corvane
