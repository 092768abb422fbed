/*
 * Checks the report over a range of days and the charts made from it. The fixture writes diary
 * files into a temporary folder, DaysReport::Build reads the range back through the catalog, and
 * the tests compare day states, totals, averages, extremes, limits and leading foods with sums
 * worked out by hand. The chart test replays the chart calls into a CChartModel and reads the bars
 * from there. The fixture's days are shared by most tests, so changing one entry changes many
 * expected numbers.
 */
#include "core/report/DaysReport.h"
#include "core/report/DaysReportCharts.h"
#include "core/food/FoodCatalog.h"

#include "core/diary/CDay.h"
#include "core/diary/DiaryFile.h"
#include "core/food/UserFoodFile.h"
#include "support/TestFiles.h"

#include <fstream>
#include <gtest/gtest.h>

namespace corvane {
namespace {

using namespace std::chrono;
using corvane::testing::TempDir;

constexpr DayDate Dec(unsigned d) { return DayDate{year(2026), December, day(d)}; }

// Values come in nutrient order: weight, energy, protein, carbohydrate, fat, saturated fat,
// cholesterol.
CNutrients Values(const std::array<int32_t, 7>& values)
{
    CNutrients nutrients;
    for (int i = 0; i < 7; ++i) {
        nutrients[i] = values[static_cast<size_t>(i)];
    }
    return nutrients;
}

// Six days: the 19th damaged, the 20th missing, the 21st two built-in foods, the 22nd empty, the
// 23rd a personal food, the 24th Swiss cheese twice.
class DaysReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // CreateDaysFolder returns an error text, empty on success.
        ASSERT_EQ(m_data.CreateDaysFolder(), "");
        // The stream is a temporary, so the file is written and closed by the end of this
        // statement.
        std::ofstream(m_data.DayFile(Dec(19)), std::ios::binary) << "damaged";
        Save(Dec(21), {{98, 50}, {5, 28}});
        Save(Dec(22), {});
        Save(Dec(23), {{961, 100}});
        Save(Dec(24), {{98, 50}, {98, 50}});
    }
    // Puts the entries into one meal, as the report works with whole days. The assertion leaves
    // just this function when saving fails; SetUp goes on with the next day.
    void Save(DayDate date, std::vector<std::pair<int16_t, uint16_t>> entries)
    {
        CDay day;
        for (const auto& [food, grams] : entries) {
            day.meal(2).Add(food, grams);
        }
        ASSERT_TRUE(SaveDiaryFile(m_data.DayFile(date), day));
    }

    // The order of these members matters: m_data takes its path from m_dir, and m_personal
    // registers its food in m_catalog. They are built in this order and destroyed in reverse, and
    // the personal food is in place before SetUp runs.
    TempDir m_dir;
    DataFolder m_data{m_dir.path};
    FoodCatalog m_catalog;
    // 100 g of it: 600 kcal, 30 g protein, 50 g carbohydrate, 30 g fat, 12 g saturated, 90 mg.
    test::UserFoodFile m_personal{m_catalog, "\"Granny lasagne\",100,600,30,50,30,12,90\r\n"};
};

TEST_F(DaysReportTest, DaysAreMissingEmptyUnreadableOrTotalled)
{
    const DaysReport report = DaysReport::Build(m_catalog, m_data, Dec(19), Dec(24));
    using State = DaysReportDay::State;
    ASSERT_EQ(report.days().size(), 6u);
    const State expected[] = {State::Unreadable, State::Missing, State::Entries,
                              State::Empty,      State::Entries, State::Entries};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(report.days()[i].date, Dec(19 + static_cast<unsigned>(i)));
        EXPECT_EQ(report.days()[i].state, expected[i]) << i;
    }
    EXPECT_EQ(report.days()[0].problem, "Unexpected file format.");
    // 50 g of food 98 bring 187 kcal and 28 g of food 5 another 110, together 297.
    EXPECT_EQ(report.days()[2].totals, Values({78, 297, 18, 21, 16, 8, 46}));
    EXPECT_EQ(report.days()[4].totals, Values({100, 600, 30, 50, 30, 12, 90}));
    EXPECT_EQ(report.days()[5].totals, Values({100, 374, 28, 2, 28, 16, 92}));
    EXPECT_EQ(report.days()[3].totals, CNutrients{});
    EXPECT_EQ(report.DaysWithEntries(), 3);
}

TEST_F(DaysReportTest, AverageAndExtremesCountOnlyDaysWithEntries)
{
    const DaysReport report = DaysReport::Build(m_catalog, m_data, Dec(19), Dec(24));
    // (297 + 600 + 374) / 3 and so on, the empty and the missing day left out.
    EXPECT_EQ(report.average(), Values({92, 423, 25, 24, 24, 12, 76}));
    struct Case {
        int nutrient;
        int32_t low;
        DayDate lowDate;
        int32_t high;
        DayDate highDate;
    };
    const Case cases[] = {
        {kWeight, 78, Dec(21), 100, Dec(23)},  // a tie names the first day
        {kEnergy, 297, Dec(21), 600, Dec(23)},
        {kCarbohydrate, 2, Dec(24), 50, Dec(23)},
        {kCholesterol, 46, Dec(21), 92, Dec(24)},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(report.minimum(c.nutrient) && report.maximum(c.nutrient));
        EXPECT_EQ(report.minimum(c.nutrient)->value, c.low) << c.nutrient;
        EXPECT_EQ(report.minimum(c.nutrient)->date, c.lowDate) << c.nutrient;
        EXPECT_EQ(report.maximum(c.nutrient)->value, c.high) << c.nutrient;
        EXPECT_EQ(report.maximum(c.nutrient)->date, c.highDate) << c.nutrient;
    }

    // One damaged and one missing day leave nothing to divide by: the average stays zero, and
    // there is no minimum and no leading food.
    const DaysReport nothing = DaysReport::Build(m_catalog, m_data, Dec(19), Dec(20));
    EXPECT_EQ(nothing.DaysWithEntries(), 0);
    EXPECT_EQ(nothing.average(), CNutrients{});
    EXPECT_FALSE(nothing.minimum(kEnergy));
    EXPECT_TRUE(nothing.TopFoods(kEnergy).empty());
}

TEST_F(DaysReportTest, DaysOutsideTheRangesAndTheFoodsOfMost)
{
    DaysReportLimits limits;
    // Of 297, 600 and 374 kcal, the first lies below 300, the second above 500 and the third
    // inside the range. Against the recommended 400 the third counts as below.
    limits.preferredFrom[kEnergy] = 300;
    limits.preferredTo[kEnergy] = 500;
    limits.recommended[kEnergy] = 400;
    limits.preferredFrom[kProtein] = 10;
    limits.preferredTo[kProtein] = 25;
    limits.recommended[kCholesterol] = 90;
    const DaysReport report = DaysReport::Build(m_catalog, m_data, Dec(19), Dec(24), limits);
    EXPECT_EQ(report.AbovePreferred(), std::vector<DayDate>{Dec(23)});
    EXPECT_EQ(report.BelowPreferred(), std::vector<DayDate>{Dec(21)});
    EXPECT_EQ(report.AboveRecommended(), std::vector<DayDate>{Dec(23)});
    EXPECT_EQ(report.BelowRecommended(), (std::vector<DayDate>{Dec(21), Dec(24)}));
    // Each nutrient by its own limits; a limit not set judges nothing.
    EXPECT_EQ(report.AbovePreferred(kProtein), (std::vector<DayDate>{Dec(23), Dec(24)}));
    EXPECT_TRUE(report.BelowPreferred(kProtein).empty());
    // The 23rd has exactly 90 mg, the recommended amount, and so is in neither list.
    EXPECT_EQ(report.AboveRecommended(kCholesterol), std::vector<DayDate>{Dec(24)});
    EXPECT_EQ(report.BelowRecommended(kCholesterol), std::vector<DayDate>{Dec(21)});
    EXPECT_TRUE(report.AbovePreferred(kTotalFat).empty());
    EXPECT_TRUE(DaysReport::Build(m_catalog, m_data, Dec(19), Dec(24)).AbovePreferred().empty());  // no preference set

    const std::vector<FoodContribution>& energy = report.TopFoods(kEnergy);
    ASSERT_EQ(energy.size(), 3u);
    EXPECT_EQ(energy[0].food, 961);
    EXPECT_EQ(energy[0].amount, 600);
    EXPECT_EQ(energy[0].grams, 100);
    EXPECT_NEAR(energy[0].share, 100.0 * 600 / 1271, 1e-9);
    EXPECT_EQ(energy[1].food, 98);
    // A food is added up over the whole range: 187 kcal on the 21st and 374 on the 24th make 561,
    // from 50 + 100 g. The three foods together give the 1271 that shares refer to.
    EXPECT_EQ(energy[1].amount, 561);
    EXPECT_EQ(energy[1].grams, 150);
    EXPECT_EQ(energy[2].food, 5);
    // A food without cholesterol is not among its sources.
    const std::vector<FoodContribution>& cholesterol = report.TopFoods(kCholesterol);
    ASSERT_EQ(cholesterol.size(), 2u);
    EXPECT_EQ(cholesterol[0].food, 98);
    EXPECT_EQ(cholesterol[0].amount, 138);
    EXPECT_EQ(cholesterol[1].food, 961);
}

TEST(DaysReportTop, KeepsTheTenFoodsOfMostTiesByNumber)
{
    FoodCatalog catalog;
    TempDir dir;
    const DataFolder data(dir.path);
    ASSERT_EQ(data.CreateDaysFolder(), "");
    CDay day;
    // Twelve rounds enter foods 20 down to 9 and food 5 each time, 13 different foods for 10
    // places. The falling numbers matter: a tie left in order of entry would fail the check below.
    for (int16_t food = 20; food > 8; --food) {
        day.meal(0).Add(5, 28);  // the same food again and again is one food
        day.meal(1).Add(food, 0);
    }
    ASSERT_TRUE(SaveDiaryFile(data.DayFile(Dec(1)), day));
    const DaysReport report = DaysReport::Build(catalog, data, Dec(1), Dec(1));
    const std::vector<FoodContribution>& top = report.TopFoods(kEnergy);
    ASSERT_EQ(top.size(), 10u);
    EXPECT_EQ(top[0].food, 5);
    EXPECT_EQ(top[0].grams, 12 * 28);
    for (size_t i = 1; i < top.size(); ++i) {
        EXPECT_TRUE(top[i - 1].amount > top[i].amount ||
                    (top[i - 1].amount == top[i].amount && top[i - 1].food < top[i].food));
    }
}

// The printed charts: one bar per day of the range (none for a day without entries), labelled by
// the day of the month; the shares stacked set by set.
TEST_F(DaysReportTest, ChartsHaveABarPerDayAndTheSharesStacked)
{
    const DaysReport report = DaysReport::Build(m_catalog, m_data, Dec(19), Dec(24));
    CChartModel energy;
    PlayChartCalls(energy, DaysEnergyChartCalls(report, "Energy"));
    ASSERT_EQ(energy.NumPoints(), 6);
    EXPECT_EQ(energy.Title(), "Energy");
    // Days without entries keep their place on the axis with a value of 0, so bar i always belongs
    // to the 19th plus i.
    const double kcal[] = {0, 0, 297, 0, 600, 374};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(energy.Value(0, i), kcal[i]) << i;
        EXPECT_EQ(energy.Label(i), std::to_string(19 + i));
    }
    CChartModel shares;
    PlayChartCalls(shares, DaysSharesChartCalls(report, "Shares", {"Fat", "Protein", "Carbohydrate"}));
    ASSERT_EQ(shares.NumSets(), 3);
    EXPECT_EQ(shares.GraphStyle(), 1);  // stacked
    EXPECT_EQ(shares.Legend(2), "Carbohydrate");
    // Index 4 is the 23rd. Sets follow the order of the names passed in: fat, protein,
    // carbohydrate.
    const DaysReportDay& lasagne = report.days()[4];
    EXPECT_EQ(shares.Value(0, 4), lasagne.fatPercent);
    EXPECT_EQ(shares.Value(1, 4), lasagne.proteinPercent);
    EXPECT_EQ(shares.Value(2, 4), lasagne.carbohydratePercent);
    // The 20th has no file, so its three shares are 0.
    EXPECT_EQ(shares.Value(0, 1) + shares.Value(1, 1) + shares.Value(2, 1), 0);

    DaysReportLimits limits;
    EXPECT_FALSE(PreferredEnergyRange(limits).has_value());
    limits.preferredFrom[kEnergy] = 2000;
    // A range needs both ends; a lower limit alone gives none.
    EXPECT_FALSE(PreferredEnergyRange(limits).has_value());
    limits.preferredTo[kEnergy] = 2500;
    EXPECT_EQ(PreferredEnergyRange(limits), (std::pair<int32_t, int32_t>{2000, 2500}));
}

}  // namespace
}  // namespace corvane
