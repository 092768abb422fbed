#pragma once

#include "core/charts/CChartModel.h"

#include <vector>

namespace corvane::test {

// The values of one data set of a chart, point by point, to compare with a list in a test.
inline std::vector<double> ChartValues(const CChartModel& chart, int set = 0)
{
    std::vector<double> values;
    for (int p = 0; p < chart.NumPoints(); ++p)
        values.push_back(chart.Value(set, p));
    return values;
}

}  // namespace corvane::test
