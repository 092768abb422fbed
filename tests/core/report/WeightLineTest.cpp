#include "core/report/WeightLine.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

struct WeightLineCase {
    const char* name;
    std::vector<uint16_t> pounds;  // as the tracker keeps them, oldest first
    WeightUnit unit;
    std::vector<double> values;
    std::vector<std::string> texts;
};

class WeightLineTest : public ::testing::TestWithParam<WeightLineCase> {};

// Every entry becomes a point, in the tracker's order, numbered by week from the first; the
// plotted value is the one its text shows.
TEST_P(WeightLineTest, OnePointPerWeekNewestLastInTheDisplayUnit)
{
    const WeightLineCase& c = GetParam();
    CUserWeightHistory user("Ann");
    user.weights() = c.pounds;
    const WeightLine line(user, c.unit);
    EXPECT_EQ(line.user(), "Ann");
    ASSERT_EQ(line.points().size(), c.values.size());
    for (size_t i = 0; i < c.values.size(); ++i) {
        EXPECT_EQ(line.points()[i].week, static_cast<int>(i) + 1);
        EXPECT_DOUBLE_EQ(line.points()[i].value, c.values[i]) << i;
        EXPECT_EQ(line.points()[i].text, c.texts[i]) << i;
    }

    CChartModel chart;
    PlayChartCalls(chart, line.Calls("Weight of Ann"));
    EXPECT_EQ(chart.GraphType(), static_cast<int>(ChartKind::Line));
    EXPECT_EQ(chart.Title(), "Weight of Ann");
    EXPECT_EQ(chart.NumSets(), 1);
    ASSERT_EQ(chart.NumPoints(), static_cast<int>(c.values.size()));
    // Fitted to the weights: an axis from zero would flatten a history of a few pounds.
    EXPECT_EQ(chart.YAxisStyle(), 1);
    for (int i = 0; i < chart.NumPoints(); ++i) {
        EXPECT_DOUBLE_EQ(chart.Value(0, i), c.values[static_cast<size_t>(i)]);
        EXPECT_EQ(chart.Label(i), std::to_string(i + 1));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WeightLineTest,
    ::testing::Values(WeightLineCase{"Pounds",
                                     {180, 178, 181, 175},
                                     WeightUnit::Pound,
                                     {180, 178, 181, 175},
                                     {"180 lb", "178 lb", "181 lb", "175 lb"}},
                      // 180 lb is 81.647 kg: the point sits at the 81.6 its label shows.
                      WeightLineCase{
                          "Kilograms", {180, 150}, WeightUnit::Kilogram, {81.6, 68.0}, {"81.6 kg", "68.0 kg"}},
                      WeightLineCase{"OneEntry", {200}, WeightUnit::Pound, {200}, {"200 lb"}},
                      // The extremes of the stored word are points like any other.
                      WeightLineCase{"StoredExtremes", {0, 65535}, WeightUnit::Pound, {0, 65535}, {"0 lb", "65535 lb"}},
                      WeightLineCase{"NoEntries", {}, WeightUnit::Pound, {}, {}}),
    [](const ::testing::TestParamInfo<WeightLineCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvane
