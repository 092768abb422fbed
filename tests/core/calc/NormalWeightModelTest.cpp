/*
 * Checks the healthy weight range worked out from height, sex and age group, first through the
 * free functions and then through the model that takes its inputs from a profile. Worked examples
 * fix the pounds, kilograms and display texts, and a sweep over the heights checks order and
 * growth. The fixture tests follow a dialog's life: the constructor reads and clamps the stored
 * values, spins and setters change the model in memory, and Ok() writes the codes back. Where
 * stored values matter, the profile is written before the model is constructed.
 */
#include "support/CalcProfileFixture.h"

#include "core/settings/Profile.h"
#include "core/calc/CNormalWeightModel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

namespace corvane {
namespace {

using testing::CalcProfileTest;

// The range is listed as base weight, lower and upper pounds, then lower and upper kilograms. The
// texts hold the exact spacing the dialog shows, so a changed blank fails the case.
struct RangeCase {
    NormalWeightInputs inputs;
    const char* heightText;
    WeightRange range;
    const char* rangeText;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// RangeCase. Without it a failing case would not be named by its height, sex and age group.
void PrintTo(const RangeCase& c, std::ostream* os)
{
    *os << c.inputs.height << " in, " << (c.inputs.sex == Sex::Female ? "female" : "male") << ", "
        << (c.inputs.ageGroup == AgeGroup::From19To34 ? "19 - 34" : "over 34");
}

class WeightRangeCases : public ::testing::TestWithParam<RangeCase> {};

TEST_P(WeightRangeCases, MatchesTheWorkedExample)
{
    const RangeCase& c = GetParam();
    EXPECT_EQ(FormatHeightText(c.inputs.height), c.heightText);
    const WeightRange r = ComputeWeightRange(c.inputs);
    // Each figure is compared by itself, so a failure tells whether the base, the pounds or the
    // kilograms went wrong before the text is looked at.
    EXPECT_EQ(r.baseWeight, c.range.baseWeight);
    EXPECT_EQ(r.lowerPounds, c.range.lowerPounds);
    EXPECT_EQ(r.upperPounds, c.range.upperPounds);
    EXPECT_EQ(r.lowerKilograms, c.range.lowerKilograms);
    EXPECT_EQ(r.upperKilograms, c.range.upperKilograms);
    EXPECT_EQ(FormatWeightRangeText(r), c.rangeText);
}

constexpr auto kMale = Sex::Male;
constexpr auto kFemale = Sex::Female;
constexpr auto kYoung = AgeGroup::From19To34;
constexpr auto kOlder = AgeGroup::Over34;

// The default case shows the steps: the base is 96 + trunc(4.111 x (68 - 57)) = 141, the male
// bounds are trunc(141 x 1.05) = 148 and trunc(141 x 1.28) = 180. A woman's lower bound is the
// base itself. The younger group starts from 86 with 3.722 per inch and uses 1.31 for the upper
// bound, so a man of 72 inches gets 86 + 55 = 141 and trunc(141 x 1.31) = 184.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, WeightRangeCases,
                         ::testing::Values(
                             // the defaults
                             RangeCase{{68, kMale, kOlder},
                                       "5'8\"   or   172 cm.",
                                       {141, 148, 180, 67, 81},
                                       "148 - 180 lbs.    or    67 - 81 kg."},
                             // both ends of the height range
                             RangeCase{{57, kFemale, kYoung},
                                       "4'9\"   or   144 cm.",
                                       {86, 86, 106, 39, 48},
                                       "86 - 106 lbs.    or    39 - 48 kg."},
                             RangeCase{{80, kMale, kOlder},
                                       "6'8\"   or   203 cm.",
                                       {190, 199, 243, 90, 110},
                                       "199 - 243 lbs.    or    90 - 110 kg."},
                             // the female upper bound is truncated twice: trunc(trunc(108 x 1.28) x 0.95)
                             RangeCase{{60, kFemale, kOlder},
                                       "5'0\"   or   152 cm.",
                                       {108, 108, 131, 48, 59},
                                       "108 - 131 lbs.    or    48 - 59 kg."},
                             RangeCase{{72, kMale, kYoung},
                                       "6'0\"   or   182 cm.",
                                       {141, 148, 184, 67, 83},
                                       "148 - 184 lbs.    or    67 - 83 kg."},
                             // 200 x 0.95 and 180 x 0.95 are exactly 190 and 171, not one lower
                             RangeCase{{72, kFemale, kOlder},
                                       "6'0\"   or   182 cm.",
                                       {157, 157, 190, 71, 86},
                                       "157 - 190 lbs.    or    71 - 86 kg."},
                             RangeCase{{68, kFemale, kOlder},
                                       "5'8\"   or   172 cm.",
                                       {141, 141, 171, 63, 77},
                                       "141 - 171 lbs.    or    63 - 77 kg."}));

// Covers the heights between the worked examples, for all four pairings of sex and age group.
TEST(WeightRange, StaysOrderedAndGrowsWithHeight)
{
    for (const Sex sex : {kMale, kFemale}) {
        for (const AgeGroup group : {kYoung, kOlder}) {
            // Declared inside the group loop so that each pairing starts afresh; the heavier end
            // of one pairing must not be compared with the light start of the next. The first
            // height is compared with a default-constructed range.
            WeightRange previous;
            for (uint16_t height = 57; height <= 80; ++height) {
                const WeightRange r = ComputeWeightRange({height, sex, group});
                EXPECT_LT(r.lowerPounds, r.upperPounds) << height;
                // Kilograms are whole numbers cut from the pounds, so equality is allowed here
                // although the pounds must differ.
                EXPECT_LE(r.lowerKilograms, r.upperKilograms) << height;
                EXPECT_GE(r.lowerPounds, previous.lowerPounds) << height;
                EXPECT_GE(r.upperPounds, previous.upperPounds) << height;
                previous = r;
            }
        }
    }
}

TEST_F(CalcProfileTest, DesirableWeightOpensWithDefaultsWithoutProfile)
{
    const CNormalWeightModel model(m_profile);
    EXPECT_EQ(model.inputs(), (NormalWeightInputs{68, kMale, kOlder}));
    EXPECT_EQ(model.HeightText(), "5'8\"   or   172 cm.");
    EXPECT_EQ(model.RangeText(), "148 - 180 lbs.    or    67 - 81 kg.");
    EXPECT_EQ(model.Range().baseWeight, 141);
}

// The stored text is the body of the section without its header; keys left out of it must come
// back as the defaults 68, male and over 34.
struct StoredCase {
    const char* stored;
    NormalWeightInputs shown;
};

void PrintTo(const StoredCase& c, std::ostream* os) { *os << '"' << c.stored << '"'; }

// CalcProfileTest already brings the GoogleTest base class, so the parameter comes from
// WithParamInterface; TestWithParam would add a second one.
class DesirableWeightOpening : public CalcProfileTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(DesirableWeightOpening, ReadsAndClampsTheStoredInputs)
{
    WriteProfile(std::string("[Recommended Weight]\n") + GetParam().stored);
    EXPECT_EQ(CNormalWeightModel(m_profile).inputs(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(StoredValues, DesirableWeightOpening,
                         ::testing::Values(StoredCase{"Height=90\n", {80, kMale, kOlder}},
                                           StoredCase{"Height=56\n", {57, kMale, kOlder}},
                                           StoredCase{"Height=0\n", {57, kMale, kOlder}},
                                           // a negative number is a large unsigned one
                                           StoredCase{"Height=-1\n", {80, kMale, kOlder}},
                                           StoredCase{"Height=57\nSex=1\nAge=1\n", {57, kFemale, kYoung}},
                                           // only 1 is female; any non-zero age code is the younger group
                                           StoredCase{"Sex=2\nAge=5\n", {68, kMale, kYoung}},
                                           StoredCase{"Sex=-1\nAge=-1\n", {68, kMale, kYoung}}));

TEST_F(CalcProfileTest, HeightSpinStopsAtItsBounds)
{
    WriteProfile("[Recommended Weight]\nHeight=90\n");
    CNormalWeightModel model(m_profile);
    // The stored 90 was already clamped to 80 when the model opened, so the first step up has
    // nowhere to go and reports false. Without that clamp the step down would give 89 and not 79.
    EXPECT_FALSE(model.SpinHeight(SpinStep::Up));
    EXPECT_EQ(model.inputs().height, 80);
    EXPECT_TRUE(model.SpinHeight(SpinStep::Down));
    EXPECT_EQ(model.HeightText(), "6'7\"   or   200 cm.");
    // 96 + trunc(4.111 x 22) = 186
    EXPECT_EQ(model.RangeText(), "195 - 238 lbs.    or    88 - 107 kg.");

    // One step above the lower bound: the first step down still succeeds, the second is refused
    // and leaves 57 in place.
    WriteProfile("[Recommended Weight]\nHeight=58\n");
    CNormalWeightModel low(m_profile);
    EXPECT_TRUE(low.SpinHeight(SpinStep::Down));
    EXPECT_FALSE(low.SpinHeight(SpinStep::Down));
    EXPECT_EQ(low.inputs().height, 57);
    EXPECT_EQ(low.HeightText(), "4'9\"   or   144 cm.");
}

TEST_F(CalcProfileTest, SexAndAgeGroupChangeTheRange)
{
    CNormalWeightModel model(m_profile);
    model.SetSex(kFemale);
    EXPECT_EQ(model.RangeText(), "141 - 171 lbs.    or    63 - 77 kg.");
    model.SetAgeGroup(kYoung);
    // 86 + trunc(3.722 x 11) = 126; trunc(trunc(126 x 1.31) x 0.95) = 156
    EXPECT_EQ(model.Range(), (WeightRange{126, 126, 156, 57, 70}));
    // Going back to male keeps the younger group, so the base stays 126 while the bounds become
    // trunc(126 x 1.05) = 132 and trunc(126 x 1.31) = 165.
    model.SetSex(kMale);
    EXPECT_EQ(model.Range(), (WeightRange{126, 132, 165, 59, 74}));
}

// Sex=2 and Age=5 are read as male and younger, which makes it visible whether the file still
// holds the old codes or the ones Ok() writes.
TEST_F(CalcProfileTest, OkStoresTheCodesAndNothingElseWritesThem)
{
    WriteProfile("[Recommended Weight]\nHeight=70\nSex=2\nAge=5\n");
    const std::string before = ReadProfile();
    {
        // Spinning and choosing without OK is what Cancel leaves behind.
        CNormalWeightModel model(m_profile);
        model.SpinHeight(SpinStep::Up);
        model.SetSex(kFemale);
    }
    EXPECT_EQ(ReadProfile(), before);

    CNormalWeightModel model(m_profile);
    model.SpinHeight(SpinStep::Up);
    model.Ok();
    // The fallbacks passed to GetInt differ from the expected values, so a missing key fails too.
    // Sex and Age come back as 0 and 1 and not as the 2 and 5 read at the start.
    EXPECT_EQ(m_profile.GetInt("Recommended Weight", "Height", 0), 71);
    EXPECT_EQ(m_profile.GetInt("Recommended Weight", "Sex", -1), 0);
    EXPECT_EQ(m_profile.GetInt("Recommended Weight", "Age", -1), 1);

    // Reopening shows what was stored.
    model.SetSex(kFemale);
    // Both choices now differ from what the first Ok() stored, so the reopened model can match
    // only if the second call replaced the codes.
    model.SetAgeGroup(kOlder);
    model.Ok();
    EXPECT_EQ(CNormalWeightModel(m_profile).inputs(), (NormalWeightInputs{71, kFemale, kOlder}));
}

// Neither constructing the model nor spinning may create the profile; the file has to be absent
// even while the changed model is still alive.
TEST_F(CalcProfileTest, OpeningWithoutProfileWritesNothing)
{
    CNormalWeightModel model(m_profile);
    model.SpinHeight(SpinStep::Down);
    EXPECT_FALSE(std::filesystem::exists(m_path));
}

}  // namespace
}  // namespace corvane
