/*
 * Checks the body mass index model from opening to Ok: the index, the limits on stored and stepped
 * values, the calls it sends to a chart and what it writes to the profile. WriteProfile has to run
 * before a model is built, since the model takes its values on opening. Weight and height feed the
 * index, while the sex selects the two reference bars. Charts are checked by playing the model's
 * call lists on a CChartModel, and after a change ChartUpdate must be played again.
 */
#include "support/CalcProfileFixture.h"
#include "support/ChartValues.h"

#include "core/food/Format.h"
#include "core/calc/CBodyMassIndexModel.h"
#include "core/charts/CChartModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane {
namespace {

using testing::CalcProfileTest;
using Model = CBodyMassIndexModel;
using Call = Model::ChartCall;

// Plays property calls on a chart the way the dialog's chart control does.
ChartRequest Play(CChartModel& chart, const Model::ChartCalls& calls) { return PlayChartCalls(chart, calls); }

// The chart as the dialog leaves it after opening.
CChartModel OpenedChart(const Model& model)
{
    // The template comes first, then the values, then the labels, legends and colours. Later
    // changes need ChartUpdate alone, as the test for the sex shows.
    CChartModel chart;
    Play(chart, Model::ChartTemplate());
    Play(chart, model.ChartUpdate());
    Play(chart, Model::ChartSetup());
    return chart;
}

// As floats, the model's own type for the index.
std::vector<float> Bars(const CChartModel& chart)
{
    const std::vector<double> values = test::ChartValues(chart);
    // The braces pick the iterator-range constructor, which narrows each double back to float. A
    // float comes through double unchanged, so tests can compare bars exactly with 22.7f.
    return {values.begin(), values.end()};
}

struct IndexCase {
    uint16_t pounds, inches;
    const char* shown;
};

class BodyMassIndexCases : public ::testing::TestWithParam<IndexCase> {};

TEST_P(BodyMassIndexCases, ShowsFourSignificantDigits)
{
    const IndexCase c = GetParam();
    EXPECT_EQ(FormatReal(Model::ComputeIndex(c.pounds, c.inches), 0, 0), c.shown);
}

// 50 lb at 85 in and 400 lb at 48 in are the corners of the allowed range, so the index runs from
// about 4.866 to 122.1. The decimals shrink from three to one as the digits stay at four.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, BodyMassIndexCases,
                         ::testing::Values(IndexCase{225, 66, "36.32"}, IndexCase{50, 85, "4.866"},
                                           IndexCase{400, 48, "122.1"}, IndexCase{150, 70, "21.52"},
                                           // 29.9976 rounds to 30.00: no zeros, no point left
                                           IndexCase{240, 75, "30"}));

TEST(BodyMassIndex, IsKeptInSinglePrecision)
{
    // 102.0582 kg over (1.6764 m)^2, every step rounded to float.
    const float kg = 225 * 0.453592f;
    const float m = 66 * 0.0254f;
    // EXPECT_FLOAT_EQ leaves room for a few units in the last place, so the order of the roundings
    // need not be the same in the model.
    EXPECT_FLOAT_EQ(Model::ComputeIndex(225, 66), kg / (m * m));
}

TEST_F(CalcProfileTest, BodyMassIndexOpensWithDefaultsWithoutProfile)
{
    const Model model(m_profile);
    EXPECT_EQ(model.weight(), 225);
    EXPECT_EQ(model.height(), 66);
    EXPECT_EQ(model.sexCode(), Model::kMale);
    EXPECT_EQ(model.WeightText(), "225");
    EXPECT_EQ(model.HeightText(), "5'6\"");
    EXPECT_EQ(model.IndexText(), "36.32");

    const CChartModel chart = OpenedChart(model);
    EXPECT_EQ(chart.Title(), "Comparison BMI Values");
    EXPECT_EQ(chart.NumSets(), 1);
    EXPECT_EQ(Bars(chart), (std::vector<float>{22.7f, 26.1f, model.Index()}));
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(chart.Label(p), (std::vector<std::string>{"Avg.", "Obese", "You"})[p]);
        EXPECT_EQ(chart.Legend(p), chart.Label(p));
        EXPECT_EQ(chart.ColorCode(p), (std::vector<int>{1, 8, 4})[p]);
    }
    // Opening reads only.
    EXPECT_FALSE(std::filesystem::exists(m_path));
}

// stored holds lines of the [BMI] section. A key left out falls back to its default: 225 lb, 66 in
// or male.
struct OpeningCase {
    const char* stored;
    uint16_t weight, height;
    bool female;
};

// CalcProfileTest already brings the Test base, so the parameter comes from WithParamInterface;
// TestWithParam would add a second one.
class BodyMassIndexOpening : public CalcProfileTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(BodyMassIndexOpening, ClampsStoredValues)
{
    WriteProfile(std::string("[BMI]\n") + GetParam().stored);
    const Model model(m_profile);
    EXPECT_EQ(model.weight(), GetParam().weight);
    EXPECT_EQ(model.height(), GetParam().height);
    EXPECT_EQ(model.IsFemale(), GetParam().female);
    // The index must come from the clamped values: for Weight=49 and Height=47 that means 50 and
    // 48.
    EXPECT_EQ(model.Index(), Model::ComputeIndex(model.weight(), model.height()));
}

// Weight is held to 50 to 400 and height to 48 to 85, with the bounds themselves allowed. A value
// that is not a number, such as "abc", ends at the lower bound 50 and does not bring back the
// default 225.
INSTANTIATE_TEST_SUITE_P(StoredValues, BodyMassIndexOpening,
                         ::testing::Values(OpeningCase{"Weight=150\nHeight=70\n", 150, 70, false},
                                           OpeningCase{"Weight=49\nHeight=47\n", 50, 48, false},
                                           OpeningCase{"Weight=401\nHeight=86\n", 400, 85, false},
                                           OpeningCase{"Weight=50\nHeight=85\n", 50, 85, false},
                                           // a negative number is a large unsigned one
                                           OpeningCase{"Weight=-1\nHeight=-5\n", 400, 85, false},
                                           // off the 5 lb grid is kept as it stands
                                           OpeningCase{"Weight=52\n", 52, 66, false},
                                           OpeningCase{"Weight=abc\n", 50, 66, false},
                                           OpeningCase{"Sex=0\n", 225, 66, true},
                                           // only 0 is female
                                           OpeningCase{"Sex=1\n", 225, 66, false},
                                           OpeningCase{"Sex=2\n", 225, 66, false},
                                           OpeningCase{"Sex=-1\n", 225, 66, false}));

// changed is what the spin call returns: true if the value moved, even by less than a full step.
struct SpinCase {
    const char* stored;
    bool weight;  // else the height
    SpinStep step;
    uint16_t expected;
    bool changed;
};

class BodyMassIndexSpins : public CalcProfileTest, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(BodyMassIndexSpins, StepWithinTheRange)
{
    const SpinCase c = GetParam();
    WriteProfile(std::string("[BMI]\n") + c.stored);
    Model model(m_profile);
    const float before = model.Index();
    const bool changed = c.weight ? model.SpinWeight(c.step) : model.SpinHeight(c.step);
    EXPECT_EQ(changed, c.changed);
    EXPECT_EQ(c.weight ? model.weight() : model.height(), c.expected);
    EXPECT_EQ(model.Index(), Model::ComputeIndex(model.weight(), model.height()));
    if (!c.changed) {
        EXPECT_EQ(model.Index(), before);
    }
}

// Weight moves by 5 and height by 1. From 52 a step down would reach 47 and stops at 50, and from
// 398 a step up would reach 403 and stops at 400; both count as changes. A step up from 52 gives
// 57, so it is not drawn to a multiple of 5.
INSTANTIATE_TEST_SUITE_P(Steps, BodyMassIndexSpins,
                         ::testing::Values(SpinCase{"", true, SpinStep::Up, 230, true},
                                           SpinCase{"", true, SpinStep::Down, 220, true},
                                           SpinCase{"Weight=400\n", true, SpinStep::Up, 400, false},
                                           SpinCase{"Weight=50\n", true, SpinStep::Down, 50, false},
                                           SpinCase{"Weight=55\n", true, SpinStep::Down, 50, true},
                                           SpinCase{"Weight=395\n", true, SpinStep::Up, 400, true},
                                           // off the grid: the step stops at the bound rather than leaving the range
                                           SpinCase{"Weight=52\n", true, SpinStep::Down, 50, true},
                                           SpinCase{"Weight=398\n", true, SpinStep::Up, 400, true},
                                           SpinCase{"Weight=52\n", true, SpinStep::Up, 57, true},
                                           SpinCase{"", false, SpinStep::Up, 67, true},
                                           SpinCase{"", false, SpinStep::Down, 65, true},
                                           SpinCase{"Height=85\n", false, SpinStep::Up, 85, false},
                                           SpinCase{"Height=48\n", false, SpinStep::Down, 48, false},
                                           SpinCase{"Height=49\n", false, SpinStep::Down, 48, true}));

TEST_F(CalcProfileTest, BodyMassIndexWalksTheWholeWeightRangeInSteps)
{
    WriteProfile("[BMI]\nWeight=50\n");
    Model model(m_profile);
    int steps = 0;
    // The loop ends because a spin at the bound returns false; 350 lb in steps of 5 make 70.
    while (model.SpinWeight(SpinStep::Up))
        ++steps;
    EXPECT_EQ(steps, (400 - 50) / 5);
    EXPECT_EQ(model.weight(), 400);
}

TEST_F(CalcProfileTest, BodyMassIndexSexChangesOnlyTheReferenceBars)
{
    Model model(m_profile);
    CChartModel chart = OpenedChart(model);
    const float index = model.Index();

    model.ChooseFemale();
    EXPECT_EQ(model.sexCode(), Model::kFemale);
    EXPECT_EQ(model.Index(), index);
    EXPECT_EQ(model.IndexText(), "36.32");
    // The update resets the data and sends all three bars again, so no old bar stays beside the
    // new ones. Play hands back Draw, which tells the caller that the chart wants drawing.
    EXPECT_EQ(Play(chart, model.ChartUpdate()), ChartRequest::Draw);
    EXPECT_EQ(Bars(chart), (std::vector<float>{22.1f, 25.2f, index}));
    // Labels, legends and colours survive the refill.
    EXPECT_EQ(chart.Label(2), "You");
    EXPECT_EQ(chart.ColorCode(2), 4);

    model.ChooseMale();
    Play(chart, model.ChartUpdate());
    EXPECT_EQ(Bars(chart), (std::vector<float>{22.7f, 26.1f, index}));
}

TEST_F(CalcProfileTest, BodyMassIndexFemaleProfileOpensWithFemaleValues)
{
    WriteProfile("[BMI]\nSex=0\nWeight=150\nHeight=70\n");
    const Model model(m_profile);
    EXPECT_TRUE(model.IsFemale());
    EXPECT_EQ(model.IndexText(), "21.52");
    EXPECT_EQ(Bars(OpenedChart(model)), (std::vector<float>{22.1f, 25.2f, model.Index()}));
}

TEST_F(CalcProfileTest, BodyMassIndexChartCallsGoInTheirOrder)
{
    const Model model(m_profile);
    const Model::ChartCalls update = model.ChartUpdate();
    ASSERT_EQ(update.size(), 5u);
    // The reset has to come before the values. These carry no point number, so their order alone
    // decides which bar each becomes: average, obese, you.
    EXPECT_EQ(update[0], (Call{Call::Kind::Number, "DataReset", 1, {}, {}}));
    // 22.7f widened to double is about 22.70000076, so the plain literal 22.7 would not compare
    // equal.
    EXPECT_EQ(update[1], (Call{Call::Kind::Real, "GraphData", static_cast<double>(22.7f), {}, {}}));
    EXPECT_EQ(update[2], (Call{Call::Kind::Real, "GraphData", static_cast<double>(26.1f), {}, {}}));
    EXPECT_EQ(update[3], (Call{Call::Kind::Real, "GraphData", static_cast<double>(model.Index()), {}, {}}));
    EXPECT_EQ(update[4], (Call{Call::Kind::Number, "DrawMode", 3, {}, {}}));

    const Model::ChartCalls setup = Model::ChartSetup();
    std::vector<std::string> names;
    // Values are cut to whole numbers so that 3 does not print as 3.000000. Here too the order
    // ties a label, legend or colour to its point: the third of each belongs to "You".
    for (const Call& c : setup)
        names.push_back(c.name + "=" +
                        (c.kind == Call::Kind::Text ? c.text : std::to_string(static_cast<long>(c.value))));
    EXPECT_EQ(names, (std::vector<std::string>{"NumPoints=3", "LabelText=Avg.", "LabelText=Obese", "LabelText=You",
                                               "LegendText=Avg.", "LegendText=Obese", "LegendText=You", "ColorData=1",
                                               "ColorData=8", "ColorData=4", "DrawMode=3"}));
}

TEST_F(CalcProfileTest, BodyMassIndexPrintAsksTheChartToPrintInColour)
{
    const Model model(m_profile);
    CChartModel chart = OpenedChart(model);
    // Start from 0, so that the 1 found afterwards must have come from ChartPrint.
    chart.SetNumber("PrintStyle", 0);
    EXPECT_EQ(Play(chart, Model::ChartPrint()), ChartRequest::Print);
    EXPECT_EQ(chart.PrintStyle(), 1);
    // Printing changes nothing of the data.
    EXPECT_EQ(Bars(chart), (std::vector<float>{22.7f, 26.1f, model.Index()}));
}

TEST_F(CalcProfileTest, BodyMassIndexOkStoresWeightAndHeightButNotSex)
{
    WriteProfile("[BMI]\nSex=0\nWeight=52\n");
    Model model(m_profile);
    // 52 steps down to the bound 50, and the height, which is not in the profile, steps from its
    // default 66 to 67.
    model.SpinWeight(SpinStep::Down);
    model.SpinHeight(SpinStep::Up);
    model.ChooseMale();
    model.Ok();
    EXPECT_EQ(m_profile.GetInt("BMI", "Weight", 0), 50);
    EXPECT_EQ(m_profile.GetInt("BMI", "Height", 0), 67);
    // The default 9 sets a missing key apart from a stored 0. The sex stays 0 although ChooseMale
    // was called before Ok.
    EXPECT_EQ(m_profile.GetInt("BMI", "Sex", 9), 0);

    // The next opening starts from what was stored, and from the stored sex again.
    const Model reopened(m_profile);
    EXPECT_EQ(reopened.weight(), 50);
    EXPECT_EQ(reopened.height(), 67);
    EXPECT_TRUE(reopened.IsFemale());
}

TEST_F(CalcProfileTest, BodyMassIndexWithoutOkStoresNothing)
{
    WriteProfile("[BMI]\nWeight=150\n");
    const std::string before = ReadProfile();
    Model model(m_profile);
    model.SpinWeight(SpinStep::Up);
    model.SpinHeight(SpinStep::Down);
    model.ChooseFemale();
    // The whole text is compared, so even a Height key added to the profile would show.
    EXPECT_EQ(ReadProfile(), before);
}

}  // namespace
}  // namespace corvane
