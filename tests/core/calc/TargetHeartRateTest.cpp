/*
 * Checks the target heart rate model: age and a ten-second pulse go in, and a target range, an
 * exercise rate, a share of the maximum rate and a gauge colour come out. The maximum is 220 less
 * the age, and the share is what picks the colour. Parameterized cases write a profile section,
 * open the model on it and compare the shown values. The later tests step through the bounds and
 * check that the profile changes on Ok() and not before.
 */
#include "support/CalcProfileFixture.h"

#include "core/settings/Profile.h"
#include "core/calc/CTargetHeartRateModel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

namespace corvane {
namespace {

using testing::CalcProfileTest;

// The stored text goes in, and age and pulse are what the model must hold after defaults and
// clamping. The share is a whole percentage that may exceed 100.
struct ThrCase {
    const char* stored;
    uint16_t age, pulse;
    const char* perMinute;
    const char* per10Seconds;
    const char* exerciseRate;
    uint16_t share;
    long color;
};

void PrintTo(const ThrCase& c, std::ostream* os) { *os << "age " << c.age << ", pulse " << c.pulse; }

class TargetHeartRateCases : public CalcProfileTest, public ::testing::WithParamInterface<ThrCase> {};

TEST_P(TargetHeartRateCases, ShowsRangeRateAndGauge)
{
    const ThrCase& c = GetParam();
    // An empty stored text still writes the section header, so that case checks the defaults for
    // missing keys.
    WriteProfile(std::string("[THR]\n") + c.stored);
    const CTargetHeartRateModel model(m_profile);
    EXPECT_EQ(model.age(), c.age);
    EXPECT_EQ(model.pulse(), c.pulse);
    EXPECT_EQ(model.AgeText(), std::to_string(c.age));
    EXPECT_EQ(model.PulseText(), std::to_string(c.pulse));
    EXPECT_EQ(model.TargetPerMinuteText(), c.perMinute);
    EXPECT_EQ(model.TargetPer10SecondsText(), c.per10Seconds);
    EXPECT_EQ(model.ExerciseHeartRateText(), c.exerciseRate);
    EXPECT_EQ(model.Share(), c.share);
    EXPECT_EQ(model.ShareColor(), c.color);
}

constexpr long kYellow = kHeartRateBelowTarget;
constexpr long kGreen = kHeartRateOnTarget;
constexpr long kRed = kHeartRateAboveTarget;

// For age 40 the maximum is 180, so the target is 65 % to 85 % of it, 117 to 153 a minute, and a
// sixth of that, 19 to 25, in ten seconds. A pulse of 22 makes 22 x 6 = 132 a minute, and 13200 /
// 180 is cut to 73.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, TargetHeartRateCases,
                         ::testing::Values(
                             // no profile: age 40, pulse 22, maximum 180
                             ThrCase{"", 40, 22, "117 - 153", "19 - 25", "132", 73, kGreen},
                             ThrCase{"Age=15\n", 15, 22, "133 - 174", "22 - 29", "132", 64, kYellow},
                             ThrCase{"Age=65\n", 65, 22, "100 - 131", "16 - 21", "132", 85, kGreen},
                             ThrCase{"Age=60\n", 60, 22, "104 - 136", "17 - 22", "132", 82, kGreen},
                             // the colour changes at 65 % and above 85 %
                             ThrCase{"Age=16\nPulse=22\n", 16, 22, "132 - 173", "22 - 28", "132", 64, kYellow},
                             ThrCase{"Age=17\nPulse=22\n", 17, 22, "131 - 172", "21 - 28", "132", 65, kGreen},
                             ThrCase{"Age=16\nPulse=29\n", 16, 29, "132 - 173", "22 - 28", "174", 85, kGreen},
                             ThrCase{"Age=18\nPulse=29\n", 18, 29, "131 - 171", "21 - 28", "174", 86, kRed},
                             ThrCase{"Pulse=26\n", 40, 26, "117 - 153", "19 - 25", "156", 86, kRed},
                             // above the maximum the share goes past 100 (the gauge shows a full bar)
                             ThrCase{"Age=65\nPulse=34\n", 65, 34, "100 - 131", "16 - 21", "204", 131, kRed},
                             // stored values outside the ranges, a negative one being a large unsigned one
                             ThrCase{"Age=14\nPulse=9\n", 15, 10, "133 - 174", "22 - 29", "60", 29, kYellow},
                             ThrCase{"Age=66\nPulse=35\n", 65, 34, "100 - 131", "16 - 21", "204", 131, kRed},
                             ThrCase{"Age=-1\nPulse=-5\n", 65, 34, "100 - 131", "16 - 21", "204", 131, kRed},
                             ThrCase{"Age=0\nPulse=0\n", 15, 10, "133 - 174", "22 - 29", "60", 29, kYellow}));

// The colour is chosen from the whole percentage: 17400 / 204 is about 85.3, is cut to 85 and
// stays green, while 86 is the first red value.
TEST(TargetHeartRate, ColourBounds)
{
    EXPECT_EQ(ExerciseShareColor(0), kYellow);
    EXPECT_EQ(ExerciseShareColor(64), kYellow);
    EXPECT_EQ(ExerciseShareColor(65), kGreen);
    EXPECT_EQ(ExerciseShareColor(85), kGreen);
    EXPECT_EQ(ExerciseShareColor(86), kRed);
    EXPECT_EQ(ExerciseShareColor(200), kRed);
    // The numbers carry red in the lowest byte and green in the next one: 255 is pure red, 255 x
    // 256 = 65280 pure green, and their sum 65535 yellow.
    EXPECT_EQ(kYellow, 65535);
    EXPECT_EQ(kGreen, 65280);
    EXPECT_EQ(kRed, 255);
}

// Each model starts one step from a bound, so the first spin succeeds and the second is refused
// without changing the value.
TEST_F(CalcProfileTest, HeartRateSpinsStopAtTheirBounds)
{
    WriteProfile("[THR]\nAge=16\nPulse=33\n");
    CTargetHeartRateModel model(m_profile);
    EXPECT_TRUE(model.SpinAge(SpinStep::Down));
    EXPECT_FALSE(model.SpinAge(SpinStep::Down));
    EXPECT_EQ(model.age(), 15);
    // 220 - 15, the highest maximum the age range allows.
    EXPECT_EQ(model.maximumHeartRate(), 205);
    EXPECT_TRUE(model.SpinPulse(SpinStep::Up));
    EXPECT_FALSE(model.SpinPulse(SpinStep::Up));
    EXPECT_EQ(model.pulse(), 34);
    EXPECT_EQ(model.ExerciseHeartRateText(), "204");
    EXPECT_EQ(model.Share(), 99);  // 20400 / 205

    // The opposite bounds of both ranges, read by a second model from the rewritten profile.
    WriteProfile("[THR]\nAge=64\nPulse=11\n");
    CTargetHeartRateModel high(m_profile);
    EXPECT_TRUE(high.SpinAge(SpinStep::Up));
    EXPECT_FALSE(high.SpinAge(SpinStep::Up));
    EXPECT_EQ(high.age(), 65);
    EXPECT_EQ(high.TargetPerMinuteText(), "100 - 131");
    EXPECT_TRUE(high.SpinPulse(SpinStep::Down));
    EXPECT_FALSE(high.SpinPulse(SpinStep::Down));
    EXPECT_EQ(high.pulse(), 10);
    EXPECT_EQ(high.Share(), 38);  // 6000 / 155
}

// The cancelled model goes out of scope before the file is looked for, so neither spinning nor
// destruction may write.
TEST_F(CalcProfileTest, HeartRateOkStoresAgeAndPulseOnly)
{
    {
        CTargetHeartRateModel cancelled(m_profile);
        cancelled.SpinAge(SpinStep::Up);
    }
    EXPECT_FALSE(std::filesystem::exists(m_path));

    CTargetHeartRateModel model(m_profile);
    // From the defaults 40 and 22, one step up and two down give the 41 and 20 expected in the
    // file.
    model.SpinAge(SpinStep::Up);
    model.SpinPulse(SpinStep::Down);
    model.SpinPulse(SpinStep::Down);
    model.Ok();
    // Besides its own keys, the age is the user's latest answer for the other tools.
    EXPECT_EQ(ReadProfile(), "[THR]\nAge=41\nPulse=20\n\n[Personal Details]\nAge=41\n");
    const CTargetHeartRateModel reopened(m_profile);
    EXPECT_EQ(reopened.age(), 41);
    EXPECT_EQ(reopened.pulse(), 20);
}

}  // namespace
}  // namespace corvane
