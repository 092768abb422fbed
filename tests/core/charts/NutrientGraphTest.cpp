/*
 * Checks the model behind a pie chart that compares one nutrient across the meals of a day. The
 * cases build the model from a table of meal totals and a profile, then compare the chart calls it
 * returns as text or play them into a CChartModel and look at the state they leave. Calls from
 * ChartOpening have to be played before those from Select, because Select sends a new title and
 * new data but no legends or graph type. The chosen nutrient starts from the profile and goes back
 * to it only through Ok.
 */
#include "support/CalcProfileFixture.h"
#include "support/ChartValues.h"
#include "support/ChartCallText.h"

#include "core/settings/Profile.h"
#include "core/charts/CChartModel.h"
#include "core/charts/CNutrientGraphModel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace corvane {
namespace {

using testing::CalcProfileTest;
using testing::CallTexts;
using Model = CNutrientGraphModel;
using Strings = std::vector<std::string>;

// A day whose meals differ in every nutrient: meal m holds (m + 1) × the nutrient's base value,
// so each value in a chart says which meal and which nutrient it came from.
Model::MealTotals SampleDay()
{
    // The index is the nutrient number that NutrientName takes, so 200 at index 1 is Energy and 60
    // at index 6 is Cholesterol. Lunch is m = 2, which makes its Cholesterol 3 × 60 = 180.
    const int base[7] = {100, 200, 3, 40, 5, 2, 60};
    Model::MealTotals meals{};
    for (int m = 0; m < 6; ++m)
        for (int n = 0; n < 7; ++n)
            meals[static_cast<size_t>(m)][n] = (m + 1) * base[n];
    return meals;
}

// Pairs a profile text with the nutrient number a model must start on after reading it.
struct StoredCase {
    const char* profile;
    int selected;
};

class NutrientGraphStoredTest : public CalcProfileTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(NutrientGraphStoredTest, StoredNutrientOutsideTheListBecomesEnergy)
{
    // The profile is written before the model is built, because the starting selection comes from
    // it.
    WriteProfile(GetParam().profile);
    EXPECT_EQ(Model(SampleDay(), m_profile).selected(), GetParam().selected);
}

// Valid numbers run from 0 to 6, so 0 and 6 test the two ends and -1 and 7 the values just past
// them. A missing key falls back to 1 as well, also when a Nutrient key exists but stands in
// another section.
INSTANTIATE_TEST_SUITE_P(
    Profiles, NutrientGraphStoredTest,
    ::testing::Values(StoredCase{"", 1}, StoredCase{"[QuilletGraph]\nNutrient=0\n", 0},
                      StoredCase{"[QuilletGraph]\nNutrient=6\n", 6}, StoredCase{"[QuilletGraph]\nNutrient=3\n", 3},
                      StoredCase{"[QuilletGraph]\nNutrient=7\n", 1}, StoredCase{"[QuilletGraph]\nNutrient=-1\n", 1},
                      StoredCase{"[QuilletGraph]\nNutrient=32767\n", 1}, StoredCase{"[Other]\nNutrient=4\n", 1}));

TEST(NutrientGraph, ListAndTitlesInNutrientOrder)
{
    const Strings names{"Weight", "Energy", "Protein", "Carbohydrate", "Total Fat", "Sat. Fat", "Cholesterol"};
    for (int n = 0; n < 7; ++n) {
        EXPECT_EQ(Model::NutrientName(n), names[static_cast<size_t>(n)]);
    }
    EXPECT_EQ(Model::NutrientName(7), "");
    EXPECT_EQ(Model::NutrientName(-1), "");
}

TEST_F(CalcProfileTest, NutrientGraphOpensOnEnergyWithMealLegendsAndValues)
{
    const Model model(SampleDay(), m_profile);
    EXPECT_EQ(model.Title(), "Energy Percentage from Each Meal");
    // Energy is 200 × (m + 1), hence 200 for breakfast up to 1200 for the evening snack. The lists
    // are compared in order, so a call that is moved, added or dropped fails here too.
    EXPECT_EQ(
        CallTexts(model.ChartOpening()),
        (Strings{"GraphType=2", "NumPoints=6", "GraphTitle=Energy Percentage from Each Meal", "DataReset=1",
                 "LegendText=BREAKFAST", "LegendText=SNACK - Morning", "LegendText=LUNCH",
                 "LegendText=SNACK - Afternoon", "LegendText=DINNER", "LegendText=SNACK - Evening", "GraphData=200r",
                 "GraphData=400r", "GraphData=600r", "GraphData=800r", "GraphData=1000r", "GraphData=1200r"}));

    CChartModel chart;
    PlayChartCalls(chart, model.ChartOpening());
    EXPECT_EQ(chart.GraphType(), static_cast<int>(ChartKind::Pie3D));
    EXPECT_EQ(chart.Title(), "Energy Percentage from Each Meal");
    EXPECT_EQ(test::ChartValues(chart), (std::vector<double>{200, 400, 600, 800, 1000, 1200}));
    EXPECT_EQ(chart.Legend(0), "BREAKFAST");
    EXPECT_EQ(chart.Legend(5), "SNACK - Evening");
}

TEST_F(CalcProfileTest, NutrientGraphSelectionRetitlesAndRefillsKeepingLegends)
{
    Model model(SampleDay(), m_profile);
    CChartModel chart;
    PlayChartCalls(chart, model.ChartOpening());

    // Select changes the model's choice and also returns the calls that bring an open chart up to
    // date.
    const ChartCalls select = model.Select(kCholesterol);
    EXPECT_EQ(model.selected(), kCholesterol);
    EXPECT_EQ(CallTexts(select), (Strings{"DataReset=1", "GraphTitle=Cholesterol Percentage from Each Meal",
                                          "GraphData=60r", "GraphData=120r", "GraphData=180r", "GraphData=240r",
                                          "GraphData=300r", "GraphData=360r", "DrawMode=3"}));
    // The closing DrawMode=3 comes back from PlayChartCalls as a Draw request; in the print case
    // DrawMode=5 comes back as Print.
    EXPECT_EQ(PlayChartCalls(chart, select), ChartRequest::Draw);
    EXPECT_EQ(chart.Title(), "Cholesterol Percentage from Each Meal");
    EXPECT_EQ(test::ChartValues(chart), (std::vector<double>{60, 120, 180, 240, 300, 360}));
    // This legend was set by the opening calls, and the DataReset=1 that starts a selection must
    // not clear it.
    EXPECT_EQ(chart.Legend(2), "LUNCH");

    PlayChartCalls(chart, model.Select(kWeight));
    EXPECT_EQ(chart.Title(), "Weight Percentage from Each Meal");
    EXPECT_EQ(test::ChartValues(chart), (std::vector<double>{100, 200, 300, 400, 500, 600}));
    EXPECT_EQ(chart.Legend(5), "SNACK - Evening");

    // Nothing that is not in the list changes the choice.
    EXPECT_TRUE(model.Select(7).empty());
    EXPECT_TRUE(model.Select(-1).empty());
    EXPECT_EQ(model.selected(), kWeight);
}

TEST_F(CalcProfileTest, NutrientGraphOfAnEmptyDayChartsSixZeros)
{
    // A day without food still sends one value per meal, so the chart holds six zeros and not an
    // empty list.
    const Model model(Model::MealTotals{}, m_profile);
    CChartModel chart;
    PlayChartCalls(chart, model.ChartOpening());
    EXPECT_EQ(test::ChartValues(chart), (std::vector<double>(6, 0.0)));
}

TEST_F(CalcProfileTest, NutrientGraphPrintAsksTheChartToPrintInColour)
{
    EXPECT_EQ(CallTexts(Model::ChartPrint()), (Strings{"PrintStyle=1", "DrawMode=5"}));
    CChartModel chart;
    // Starts from 0 so that the 1 read at the end can only come from the played calls.
    chart.SetNumber("PrintStyle", 0);
    EXPECT_EQ(PlayChartCalls(chart, Model::ChartPrint()), ChartRequest::Print);
    EXPECT_EQ(chart.PrintStyle(), 1);
}

TEST_F(CalcProfileTest, NutrientGraphStoresTheChoiceOnlyOnOk)
{
    WriteProfile("[QuilletGraph]\nNutrient=2\n");
    const std::string before = ReadProfile();
    {
        // The inner scope destroys the model before the profile is read again, so a write from its
        // destructor would be noticed as well.
        Model model(SampleDay(), m_profile);
        model.Select(kCholesterol);
        // Closed without OK: nothing written.
    }
    EXPECT_EQ(ReadProfile(), before);

    Model model(SampleDay(), m_profile);
    EXPECT_EQ(model.selected(), kProtein);
    model.Select(kCholesterol);
    model.Ok();
    // The default of -5 is no nutrient number, so a missing key could not pass for the stored 6.
    EXPECT_EQ(m_profile.GetInt("QuilletGraph", "Nutrient", -5), 6);
    EXPECT_EQ(Model(SampleDay(), m_profile).selected(), kCholesterol);
}

TEST_F(CalcProfileTest, NutrientGraphOkOnAFreshProfileStoresEnergy)
{
    Model(SampleDay(), m_profile).Ok();
    // Ok writes the selection even when nobody changed it: an empty profile starts on Energy, so 1
    // is stored.
    EXPECT_EQ(ReadProfile(), "[QuilletGraph]\nNutrient=1\n");
}

}  // namespace
}  // namespace corvane
