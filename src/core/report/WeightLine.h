#pragma once

// The weight tracker's history of one user as a line beside the days report. The tracker keeps
// one weight per recorded week and no dates, so the line cannot be set against the report's
// days: its points are numbered by week from the user's first entry, oldest first.

#include "core/charts/ChartCall.h"
#include "core/trackers/Tracker.h"
#include "core/units/Units.h"

#include <string>
#include <vector>

namespace corvane {

struct WeightLinePoint {
    int week = 0;      // 1 for the first entry
    double value = 0;  // in the display unit, as the text shows it
    std::string text;  // "180 lb", "81.6 kg"
};

class WeightLine {
public:
    // Every stored weight of `user`, in the order the tracker keeps them (newest last).
    WeightLine(const CUserWeightHistory& user, WeightUnit unit);

    const std::string& user() const { return m_user; }
    WeightUnit unit() const { return m_unit; }
    const std::vector<WeightLinePoint>& points() const { return m_points; }
    bool empty() const { return m_points.empty(); }

    // The chart of the line under `title`: one point per week labelled by its number, and a
    // value axis fitted to the weights rather than starting at zero, which would flatten the
    // few pounds a history moves by.
    ChartCalls Calls(const std::string& title) const;

private:
    std::string m_user;
    WeightUnit m_unit;
    std::vector<WeightLinePoint> m_points;
};

}  // namespace corvane
