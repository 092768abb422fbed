/*
 * Checks the arithmetic that turns weight, minutes and an activity into kilocalories, and energy
 * back into minutes of an activity, together with the dialog model built on it. Plain functions
 * come first with worked numbers, then the calls that take the weight and the favorite activity
 * from the [CalExp] section, then CCaloricExpenditureModel, which opens from that section and
 * writes back to it. Both directions rest on one formula, kcal = weight x minutes x factor / 1100.
 * Tests with stored values write the profile before building the model, because they check what it
 * opens with.
 */
#include "support/CalcProfileFixture.h"

#include "core/settings/Profile.h"
#include "core/calc/CCaloricExpenditureModel.h"
#include "core/calc/CaloricExpenditure.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace corvane {
namespace {

using testing::CalcProfileTest;

// Positions matter here as much as contents: the profile stores an activity as its index, so
// inserting or moving an entry changes what an already stored number means.
TEST(ActivityTable, HoldsTheActivitiesInAlphabeticalOrder)
{
    const auto& activities = GetActivities();
    ASSERT_EQ(activities.size(), 130u);
    std::set<std::string> names;
    for (size_t i = 0; i < activities.size(); ++i) {
        names.insert(activities[i].name);
        EXPECT_GT(activities[i].factor, 0) << activities[i].name;
        if (i > 0) {
            // std::string makes this compare characters; two bare C strings would be compared by
            // address. The strict less-than also rules out equal neighbours.
            EXPECT_LT(std::string(activities[i - 1].name), std::string(activities[i].name));
        }
    }
    EXPECT_EQ(names.size(), 130u);
    EXPECT_STREQ(GetActivityName(0), "Aerobic dance, intense");
    EXPECT_STREQ(GetActivityName(57), "Jumping rope,  70 jumps per minute");
    EXPECT_STREQ(GetActivityName(79), "Running,  6 min mile");
    EXPECT_STREQ(GetActivityName(129), "Writing, sitting");
    EXPECT_EQ(GetActivityFactor(3), 148);
    EXPECT_EQ(GetActivityFactor(63), 8);
    // One past the end and a negative index both give a null pointer, so callers have to check
    // before using the name as text.
    EXPECT_EQ(GetActivityName(130), nullptr);
    EXPECT_EQ(GetActivityName(-1), nullptr);
}

// kcal is the expected result of the calculation and then the input of the formatting, so one row
// covers both steps.
struct ExpenditureCase {
    uint16_t weight, minutes;
    int activity;
    int32_t kcal;
    const char* repetitions;
};

class ExpenditureCases : public ::testing::TestWithParam<ExpenditureCase> {};

TEST_P(ExpenditureCases, KilocaloriesAndRepetitions)
{
    const ExpenditureCase c = GetParam();
    EXPECT_EQ(ComputeCaloriesExpended(c.weight, c.minutes, c.activity), c.kcal);
    EXPECT_EQ(FormatRepetitions(c.kcal), c.repetitions);
}

// Second row: 300 x 180 x 148 / 1100 = 7265.45, cut to 7265, and 3200 / 7265 = 0.44 shows as 0.4.
// Third row: 100 x 10 x 8 / 1100 = 7.27, cut to 7, and 3200 / 7 = 457.1 shows as 457. The last row
// has neither a weight nor a valid index; its 0 kcal must give a question mark instead of a
// division by zero.
INSTANTIATE_TEST_SUITE_P(Dialog, ExpenditureCases,
                         ::testing::Values(ExpenditureCase{200, 45, 0, 548, "5.8 times."},
                                           ExpenditureCase{300, 180, 3, 7265, "0.4 times."},
                                           ExpenditureCase{100, 10, 63, 7, "457 times."},
                                           ExpenditureCase{0, 45, 130, 0, "? times."}));

// The count is 3200 / kcal. Whether a decimal is shown depends on the rounded value, but the whole
// number is cut from the unrounded one, which is why 321 kcal gives 9 and not 10.
TEST(Repetitions, RoundsBelowTenAndTruncatesFromTen)
{
    EXPECT_EQ(FormatRepetitions(512), "6.3 times.");  // 6.25
    EXPECT_EQ(FormatRepetitions(321), "9 times.");    // 9.968 rounds to 10.0
    EXPECT_EQ(FormatRepetitions(320), "10 times.");
    EXPECT_EQ(FormatRepetitions(3200), "1.0 times.");
}

// A kilogram is told with the same energy per mass as the pound: 3200 kcal / 0.45359237 kg.
TEST(Repetitions, PerKilogramTakesTheSameEnergyPerMass)
{
    // 3200 / 0.45359237 is about 7054.8, so 7055 kcal make one kilogram to one decimal.
    EXPECT_EQ(FormatRepetitions(7055, true), "1.0 times.");
    EXPECT_EQ(FormatRepetitions(3200, true), "2.2 times.");  // 2.2046 times the pound's count
    EXPECT_EQ(FormatRepetitions(548, true), "12 times.");    // the pound's 5.8 times
    EXPECT_EQ(FormatRepetitions(0, true), "? times.");
}

struct EquivalenceCase {
    int32_t kcal;
    int activity;
    int32_t weight;
    int32_t minutes;
};

class EquivalenceCases : public ::testing::TestWithParam<EquivalenceCase> {};

// This is the formula solved for minutes: kcal x 1100 / (weight x factor). For 500 kcal, 300 lb
// and factor 148 that is 550000 / 44400 = 12.39, giving 12. The result -1 means no answer, which
// keeps it apart from a real 0 minutes.
TEST_P(EquivalenceCases, MinutesOfTheActivity)
{
    const EquivalenceCase c = GetParam();
    EXPECT_EQ(ComputeCaloricEquivalence(c.kcal, c.activity, c.weight), c.minutes);
}

INSTANTIATE_TEST_SUITE_P(Weights, EquivalenceCases,
                         ::testing::Values(EquivalenceCase{100, 119, 150, 18}, EquivalenceCase{500, 3, 300, 12},
                                           EquivalenceCase{250, 0, 150, 27},
                                           // nothing to divide by: no weight known
                                           EquivalenceCase{250, 0, 0, -1}, EquivalenceCase{250, 0, -20, -1},
                                           EquivalenceCase{250, 130, 150, -1}));

// The same profile object is asked after each write, so the weight has to be read at the time of
// the call. A stored 0 counts as no weight, just like a missing key.
TEST_F(CalcProfileTest, EquivalenceReadsTheStoredCurrentWeight)
{
    EXPECT_EQ(ComputeCaloricEquivalence(m_profile, 100, 119), -1);
    WriteProfile("[CalExp]\nCurrent Weight=150\n");
    EXPECT_EQ(ComputeCaloricEquivalence(m_profile, 100, 119), 18);
    WriteProfile("[CalExp]\nCurrent Weight=0\n");
    EXPECT_EQ(ComputeCaloricEquivalence(m_profile, 100, 119), -1);
}

struct TextCase {
    const char* profile;
    int32_t energy;
    const char* text;
};

class EquivalenceText : public CalcProfileTest, public ::testing::WithParamInterface<TextCase> {};

// The order of the checks shows in the text: negative energy or no usable weight gives an empty
// string even when the favorite is missing too. The request to pick a favorite appears once the
// weight is usable. Energy 0 is valid and reads as 0 minutes.
TEST_P(EquivalenceText, StatusBarText)
{
    WriteProfile(GetParam().profile);
    EXPECT_EQ(BuildCaloricEquivalenceText(m_profile, GetParam().energy), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, EquivalenceText,
    ::testing::Values(TextCase{"[CalExp]\nCurrent Weight=150\nFavorite Activity=0\n", -1, ""}, TextCase{"", 250, ""},
                      TextCase{"[CalExp]\nFavorite Activity=0\n", 250, ""},
                      TextCase{"[CalExp]\nCurrent Weight=0\nFavorite Activity=0\n", 250, ""},
                      TextCase{"[CalExp]\nCurrent Weight=150\n", 250,
                               "Please select your favorite exercise from Caloric Expenditure Dialog."},
                      TextCase{"[CalExp]\nCurrent Weight=150\nFavorite Activity=130\n", 250,
                               "Please select your favorite exercise from Caloric Expenditure Dialog."},
                      TextCase{"[CalExp]\nCurrent Weight=150\nFavorite Activity=0\n", 250,
                               "Caloric equivalence: 27 minutes of Aerobic dance, intense"},
                      TextCase{"[CalExp]\nCurrent Weight=150\nFavorite Activity=79\n", 0,
                               "Caloric equivalence: 0 minutes of Running,  6 min mile"}));

TEST_F(CalcProfileTest, ExpenditureOpensWithDefaults)
{
    const CCaloricExpenditureModel model(m_profile);
    EXPECT_EQ(model.WeightText(), "200");
    EXPECT_EQ(model.DurationText(), "45");
    EXPECT_EQ(model.selection(), 0);
    EXPECT_EQ(model.CaloriesText(), "548");
    EXPECT_EQ(model.RepetitionsText(), "5.8 times.");
}

// The limits are 100 to 300 for weight, 10 to 180 for duration and 0 to 129 for the activity. A
// stored activity of -1 ends at the last entry, not the first, as a large unsigned number would.
TEST_F(CalcProfileTest, ExpenditureClampsStoredValues)
{
    WriteProfile("[CalExp]\nCurrent Weight=99\nDuration=181\nActivity=200\n");
    const CCaloricExpenditureModel low(m_profile);
    EXPECT_EQ(low.weight(), 100);
    EXPECT_EQ(low.duration(), 180);
    EXPECT_EQ(low.selection(), 129);
    WriteProfile("[CalExp]\nCurrent Weight=301\nDuration=9\nActivity=-1\n");
    const CCaloricExpenditureModel high(m_profile);
    EXPECT_EQ(high.weight(), 300);
    EXPECT_EQ(high.duration(), 10);
    EXPECT_EQ(high.selection(), 129);
}

// Both values start one step from a limit, so the first spin moves and returns true, and the
// second changes nothing and returns false.
TEST_F(CalcProfileTest, ExpenditureSpinsAndSelection)
{
    WriteProfile("[CalExp]\nCurrent Weight=101\nDuration=179\nActivity=3\n");
    CCaloricExpenditureModel model(m_profile);
    EXPECT_TRUE(model.SpinWeight(SpinStep::Down));
    EXPECT_FALSE(model.SpinWeight(SpinStep::Down));
    EXPECT_EQ(model.weight(), 100);
    EXPECT_TRUE(model.SpinDuration(SpinStep::Up));
    EXPECT_FALSE(model.SpinDuration(SpinStep::Up));
    EXPECT_EQ(model.duration(), 180);
    EXPECT_EQ(model.CaloriesText(), "2421");  // 100 x 180 x 148 / 1100
    // Selecting recalculates at once with the spun values: 100 x 180 x 8 / 1100 = 130.9, cut to
    // 130.
    model.Select(63);
    EXPECT_EQ(model.CaloriesText(), "130");
    model.Select(-1);
    EXPECT_EQ(model.CaloriesText(), "0");
    EXPECT_EQ(model.RepetitionsText(), "? times.");
}

TEST_F(CalcProfileTest, FavoriteIsStoredAtOnceOkStoresTheRest)
{
    CCaloricExpenditureModel model(m_profile);
    model.Select(119);
    model.SetFavoriteActivity();
    // The default of -1 tells a missing key from a stored one: the favorite is in the profile
    // already, the weight is not.
    EXPECT_EQ(m_profile.GetInt("CalExp", "Favorite Activity", -1), 119);
    EXPECT_EQ(m_profile.GetInt("CalExp", "Current Weight", -1), -1);

    model.SpinWeight(SpinStep::Up);
    model.Ok();
    EXPECT_EQ(m_profile.GetInt("CalExp", "Current Weight", -1), 201);
    EXPECT_EQ(m_profile.GetInt("CalExp", "Duration", -1), 45);
    EXPECT_EQ(m_profile.GetInt("CalExp", "Activity", -1), 119);
    // The text uses the weight of 201 that Ok stored; the same energy and activity took 18 minutes
    // at 150 lb.
    EXPECT_EQ(BuildCaloricEquivalenceText(m_profile, 100),
              "Caloric equivalence: 13 minutes of Walking, normal pace, asphalt road");
}

}  // namespace
}  // namespace corvane
