/*
 * Checks the caloric analysis model, which turns a nutrient vector into two charts: a pie of
 * energy shares and a bar chart of grams. The model describes each chart as a list of named calls;
 * the tests compare that list as text, and also play it into a CChartModel to see what the chart
 * ends up holding. The order of the calls matters, because the chart fills its slots in sequence
 * and applies a font size to the use selected before it.
 */
#include "support/ChartCallText.h"
#include "support/ChartValues.h"

#include "core/charts/CCaloricAnalysisModel.h"
#include "core/charts/CChartModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane {
namespace {

using testing::CallTexts;
using Model = CCaloricAnalysisModel;
using Strings = std::vector<std::string>;

// Builds a day or food from its energy and three nutrients. The weight is their sum, so the food
// has no water or other matter in it.
CNutrients Vector(int32_t energy, int32_t protein, int32_t carbohydrate, int32_t fat)
{
    CNutrients v;
    v[kWeight] = protein + carbohydrate + fat;
    v[kEnergy] = energy;
    v[kProtein] = protein;
    v[kCarbohydrate] = carbohydrate;
    v[kTotalFat] = fat;
    return v;
}

// The three shares are listed in the order the pie takes them: protein, carbohydrate, fat. Where
// there is neither protein nor carbohydrate, as in the pure fat row, fat is expected to take the
// full 100 and not stop at 99.
struct ShareCase {
    const char* what;
    CNutrients values;
    const char* title;
    double protein, carbohydrate, fat;
};

// Fat share: fat × 900 / energy capped at 99; protein takes its part of the rest by weight
// against carbohydrate; carbohydrate what is left.
const ShareCase kShareCases[] = {
    {"empty day", {}, "0 calories", 0, 0, 0},
    {"pure fat", Vector(90, 0, 0, 10), "90 calories", 0, 0, 100},
    // 60 × 900 / 1850 = 29; 50 × 71 / 250 = 14; 100 − 14 − 29 = 57
    {"mixed day", Vector(1850, 50, 200, 60), "1850 calories", 14, 57, 29},
    {"no carbohydrate", Vector(200, 30, 0, 10), "200 calories", 55, 0, 45},
    {"no fat", Vector(400, 25, 75, 0), "400 calories", 25, 75, 0},
    {"fat without energy", Vector(0, 5, 5, 3), "0 calories", 0, 1, 99},
    {"fat share capped", Vector(100, 1, 1, 50), "100 calories", 0, 1, 99},
    {"negative energy", Vector(-1, 0, 0, 0), "NA  calories", 0, 0, 0},
};

// Each title is checked on the model and again after the calls were played, so a title lost on the
// way to the chart shows up.
TEST(CaloricAnalysis, EnergySharesTitleAndPercentages)
{
    for (const ShareCase& c : kShareCases) {
        SCOPED_TRACE(c.what);
        const Model model(CaloricAnalysisSource::CurrentDay, c.values);
        EXPECT_EQ(model.EnergyTitle(), c.title);
        CChartModel chart;
        PlayChartCalls(chart, model.EnergyChart());
        EXPECT_EQ(chart.Title(), c.title);
        EXPECT_EQ(test::ChartValues(chart), (std::vector<double>{c.protein, c.carbohydrate, c.fat}));
    }
    // Shown in kilojoules, only the title changes.
    Model kj(CaloricAnalysisSource::CurrentDay, Vector(1850, 50, 200, 60));
    // The unit text brings its own leading blank. The shares must still come from the 1850
    // calories: with 7740 in the formula the fat share would fall from 29 to 54000 / 7740 = 6.
    kj.ShowEnergyAs(7740, " kJ");
    CChartModel chart;
    PlayChartCalls(chart, kj.EnergyChart());
    EXPECT_EQ(chart.Title(), "7740 kJ");
    EXPECT_EQ(test::ChartValues(chart), (std::vector<double>{14, 57, 29}));
}

// Pins the exact sequence for both charts. The pie sends its values before NumPoints, while the
// bar chart gives its number of points and labels first.
TEST(CaloricAnalysis, ChartsAreSetInTheirOrder)
{
    const Model model(CaloricAnalysisSource::CurrentDay, Vector(1850, 50, 200, 60));
    EXPECT_EQ(CallTexts(model.EnergyChart()),
              (Strings{"GraphTitle=1850 calories", "GraphData=14r", "GraphData=57r", "GraphData=29r", "DrawMode=3",
                       "GraphType=2", "GraphStyle=4", "NumPoints=3", "LegendText=Protein", "LegendText=Carbo.",
                       "LegendText=Fat"}));
    // FontUse=2 selects the labels, so it must come before FontSize=200 for the size to reach
    // them.
    EXPECT_EQ(CallTexts(model.GramsChart()),
              (Strings{"GraphTitle=Nutrients from current day", "GraphType=3", "NumPoints=3", "FontUse=2",
                       "FontSize=200", "LabelText=Protein", "LabelText=Carbo.", "LabelText=Fat", "GraphData=50r",
                       "GraphData=200r", "GraphData=60r"}));
}

TEST(CaloricAnalysis, ChartsOnFreshControlsShowThreePoints)
{
    // The shares are set before the number of points; a fresh chart has room for them already.
    const Model model(CaloricAnalysisSource::FoodItem, Vector(1850, 50, 200, 60));
    CChartModel energy;
    // DrawMode comes before several other calls in the list, so the request to draw must survive
    // the calls that follow it.
    EXPECT_EQ(PlayChartCalls(energy, model.EnergyChart()), ChartRequest::Draw);
    EXPECT_EQ(energy.NumPoints(), 3);
    EXPECT_EQ(energy.GraphType(), static_cast<int>(ChartKind::Pie3D));
    EXPECT_EQ(energy.GraphStyle(), 4);
    EXPECT_EQ(test::ChartValues(energy), (std::vector<double>{14, 57, 29}));
    EXPECT_EQ((Strings{energy.Legend(0), energy.Legend(1), energy.Legend(2)}), (Strings{"Protein", "Carbo.", "Fat"}));

    CChartModel grams;
    PlayChartCalls(grams, model.GramsChart());
    EXPECT_EQ(grams.NumPoints(), 3);
    EXPECT_EQ(grams.GraphType(), static_cast<int>(ChartKind::Bar2D));
    EXPECT_EQ(grams.FontPercent(ChartFontUse::Labels), 200);
    // The title keeps its normal size, which shows that the 200 went to the labels alone.
    EXPECT_EQ(grams.FontPercent(ChartFontUse::Title), 100);
    EXPECT_EQ(grams.Title(), "Nutrients from food item");
    EXPECT_EQ((Strings{grams.Label(0), grams.Label(1), grams.Label(2)}), (Strings{"Protein", "Carbo.", "Fat"}));
    EXPECT_EQ(test::ChartValues(grams), (std::vector<double>{50, 200, 60}));
}

// A plan label counts for a plan day and is ignored for the current day, even when one is passed
// in.
TEST(CaloricAnalysis, EachSourceHasItsLabel)
{
    const struct {
        CaloricAnalysisSource source;
        const char* planLabel;
        const char* label;
    } cases[] = {
        {CaloricAnalysisSource::CurrentDay, "", "current day"},
        {CaloricAnalysisSource::CurrentDay, "MONDAY.QVD", "current day"},
        {CaloricAnalysisSource::FoodItem, "", "food item"},
        {CaloricAnalysisSource::PlanDay, "MONDAY.QVD", "MONDAY.QVD"},
    };
    for (const auto& c : cases) {
        const Model model(c.source, {}, c.planLabel);
        EXPECT_EQ(model.label(), c.label);
        EXPECT_EQ(model.GramsTitle(), std::string("Nutrients from ") + c.label);
    }
}

}  // namespace
}  // namespace corvane
