/*
 * Checks how preferred nutrient ranges are derived from the recommended intake, edited, validated
 * and stored in the [NIP] section, and how the fat warning level is kept under [Options].
 * CIntakePreferenceModel starts from ranges around the recommended intake, so it needs the caloric
 * need inputs first, and lays stored bounds over them. Its Ok takes the edit texts, checks them,
 * puts the rows in order and then writes them. LoadPreferredIntake and LoadFatWarningLevel read
 * the same keys without a model and treat missing or oversized values differently from it.
 */
#include "support/CalcProfileFixture.h"

#include "core/food/Nutrients.h"
#include "core/settings/Profile.h"
#include "core/calc/CCaloricNeedModel.h"
#include "core/calc/CFatWarningModel.h"
#include "core/calc/CIntakePreferenceModel.h"
#include "core/calc/IntakePreference.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using testing::CalcProfileTest;

// 40 years, 180 lb, level 5: energy 2650, protein 65, carbohydrate 331, fat 88, saturated fat 29.
constexpr const char* kCaloricNeed = "[Caloric Need]\nAge=40\nWeight=180\nIdeal Weight=180\nActivity=5\n";

// Bounds are shares of the intake with fractions cut. Energy is 90 to 110 percent of 2650, protein
// 90 to 120 percent of 65 (58.5 becomes 58), carbohydrate 100 to 150 percent of 331 (496.5 becomes
// 496). Both fats run from half the recommended amount to the full amount, and cholesterol from 0
// to 300.
TEST(RecommendedRanges, AroundTheRecommendedIntake)
{
    const RecommendedRanges ranges = ComputeRecommendedRanges(ComputeRecommendedIntake(40, 180, 5));
    const int32_t lower[7] = {0, 2385, 58, 331, 44, 14, 0};
    const int32_t upper[7] = {0, 2915, 78, 496, 88, 29, 300};
    // Index 0 is the weight, which has no range, so the loop starts at energy.
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(ranges.lower[n], lower[n]) << "nutrient " << n;
        EXPECT_EQ(ranges.upper[n], upper[n]) << "nutrient " << n;
    }
}

// Three kinds of stored text are told apart: a missing or empty key keeps the recommended bound,
// leading digits are taken as the number, and text without digits counts as 0.
TEST_F(CalcProfileTest, PreferenceOpensWithRecommendedRangesAndStoredBounds)
{
    WriteProfile(std::string(kCaloricNeed) + "[NIP]\nF1=2000\nT1=\nF3=12abc\nT3=x\nT6=NA \n");
    const CIntakePreferenceModel model(m_profile);
    EXPECT_EQ(model.from(kEnergy), 2000);
    EXPECT_EQ(model.to(kEnergy), 2915);  // an empty key is not set
    EXPECT_EQ(model.from(kCarbohydrate), 12);
    EXPECT_EQ(model.to(kCarbohydrate), 0);  // text without digits
    EXPECT_EQ(model.from(kProtein), 58);
    EXPECT_EQ(model.to(kCholesterol), 0);  // a negative bound was stored as "NA "
}

TEST_F(CalcProfileTest, UseRdaRefillsOnlyItsRow)
{
    WriteProfile(std::string(kCaloricNeed) + "[NIP]\nF1=1\nT1=2\nF2=3\nT2=4\n");
    CIntakePreferenceModel model(m_profile);
    // Refilling uses the recommended range, 58 to 78 for protein, and not the stored 3 to 4.
    model.UseRda(kProtein);
    EXPECT_EQ(model.from(kProtein), 58);
    EXPECT_EQ(model.to(kProtein), 78);
    EXPECT_EQ(model.from(kEnergy), 1);
    EXPECT_EQ(model.to(kEnergy), 2);
    const auto texts = model.Texts();
    EXPECT_EQ(texts.from[kProtein], "58");
    EXPECT_EQ(texts.to[kEnergy], "2");
}

// Two corrections happen between checking and storing. A row entered the wrong way round is
// swapped, so energy 2500 to 1800 becomes 1800 to 2500. Saturated fat is part of total fat, so its
// 20 to 40 is cut bound by bound to total fat's 10 to 30.
TEST_F(CalcProfileTest, OkOrdersRowsCapsSaturatedFatAndStores)
{
    WriteProfile(kCaloricNeed);
    CIntakePreferenceModel model(m_profile);
    CIntakePreferenceModel::EditTexts texts = model.Texts();
    texts.from[kEnergy] = "2500";
    texts.to[kEnergy] = "1800";
    texts.from[kTotalFat] = "10";
    texts.to[kTotalFat] = "30";
    texts.from[kSaturatedFat] = "20";
    texts.to[kSaturatedFat] = "40";
    // Blanks around a number are accepted and do not reach the profile, where F6 holds a plain 7.
    texts.from[kCholesterol] = " 7 ";
    EXPECT_EQ(model.Ok(texts), std::nullopt);

    EXPECT_EQ(m_profile.GetString("NIP", "F1", ""), "1800");
    EXPECT_EQ(m_profile.GetString("NIP", "T1", ""), "2500");
    EXPECT_EQ(m_profile.GetString("NIP", "F5", ""), "10");
    EXPECT_EQ(m_profile.GetString("NIP", "T5", ""), "30");
    EXPECT_EQ(m_profile.GetString("NIP", "F6", ""), "7");
    // The protein row was not edited, yet its recommended bound is stored too, so later loads no
    // longer depend on the recommendation.
    EXPECT_EQ(m_profile.GetString("NIP", "T2", ""), "78");

    const std::optional<PreferredIntake> loaded = LoadPreferredIntake(m_profile);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->from[kEnergy], 1800);
    EXPECT_EQ(loaded->to[kSaturatedFat], 30);
    EXPECT_EQ(loaded->to[kEnergy], 2500);
}

struct InvalidCase {
    const char* text;
    const char* message;
};

class PreferenceValidation : public CalcProfileTest, public ::testing::WithParamInterface<InvalidCase> {};

// Checking has to finish before anything is written: one wrong edit leaves the profile text as it
// was, including the rows that were valid. The result names the nutrient and the side, which is
// enough for a caller to find the edit.
TEST_P(PreferenceValidation, RefusesTheEditAndStoresNothing)
{
    WriteProfile(kCaloricNeed);
    const std::string before = ReadProfile();
    CIntakePreferenceModel model(m_profile);
    CIntakePreferenceModel::EditTexts texts = model.Texts();
    texts.to[kCarbohydrate] = GetParam().text;
    texts.from[kCholesterol] = "also wrong";  // later in keyboard order: not the one reported
    const auto invalid = model.Ok(texts);
    ASSERT_TRUE(invalid.has_value());
    EXPECT_EQ(invalid->nutrient, kCarbohydrate);
    EXPECT_TRUE(invalid->isTo);
    EXPECT_EQ(invalid->message, GetParam().message);
    EXPECT_EQ(ReadProfile(), before);
    EXPECT_EQ(LoadPreferredIntake(m_profile), std::nullopt);
}

// Text that is not a number gets the first message, a number outside 0 to 9999 the second. The
// last row is too large for 32 bits and must still count as out of range, not as malformed.
INSTANTIATE_TEST_SUITE_P(
    Texts, PreferenceValidation,
    ::testing::Values(InvalidCase{"", "Please enter an integer."}, InvalidCase{"12a", "Please enter an integer."},
                      InvalidCase{"-", "Please enter an integer."}, InvalidCase{"1 2", "Please enter an integer."},
                      InvalidCase{"10000", "Please enter an integer between 0 and 9999."},
                      InvalidCase{"-1", "Please enter an integer between 0 and 9999."},
                      InvalidCase{"99999999999999", "Please enter an integer between 0 and 9999."}));

TEST(IntegerText, AcceptsTheBoundsWithBlanksAndSign)
{
    // Starting at -1, outside the accepted range, shows that the check really wrote the value,
    // even when the result is 0.
    int32_t value = -1;
    EXPECT_EQ(CheckIntegerText("0", 0, 9999, value), IntegerCheck::Valid);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(CheckIntegerText(" +9999\t", 0, 9999, value), IntegerCheck::Valid);
    EXPECT_EQ(value, 9999);
}

// With no caloric need stored, the constructor calls the callback before it can build its ranges.
// Ok on the inner model stores and returns the defaults, whose energy of 2650 gives the lower
// bound 2385.
TEST_F(CalcProfileTest, PreferenceAsksForTheCaloricNeedFirst)
{
    int shown = 0;
    const CIntakePreferenceModel model(m_profile, [&] {
        ++shown;
        return std::optional<CaloricNeedInputs>(CCaloricNeedModel(m_profile).Ok());
    });
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(model.from(kEnergy), 2385);
}

// Unlike the dialog model, this loader does not fill gaps from the recommended intake: a missing
// lower bound becomes 1 and a missing upper bound 9999. With no bounds stored it returns nothing
// at all.
TEST_F(CalcProfileTest, DiaryViewLoadsPreferencesOnlyOnceStored)
{
    EXPECT_FALSE(LoadPreferredIntake(m_profile));
    WriteProfile("[NIP]\nF1=5\nT3=70\n");
    const std::optional<PreferredIntake> loaded = LoadPreferredIntake(m_profile);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->from[kEnergy], 5);
    EXPECT_EQ(loaded->from[kProtein], 1);  // missing lower bound
    EXPECT_EQ(loaded->to[kEnergy], 9999);  // missing upper bound
    EXPECT_EQ(loaded->to[kCarbohydrate], 70);
}

struct FatLevelCase {
    const char* stored;
    uint16_t shown;
};

class FatWarningOpening : public CalcProfileTest, public ::testing::WithParamInterface<FatLevelCase> {};

// A missing key gives 30. The stored -5 ends at 99 and not at 0, because a negative number is read
// as a large unsigned one.
TEST_P(FatWarningOpening, ShowsTheStoredLevelAtMost99)
{
    WriteProfile(GetParam().stored);
    EXPECT_EQ(CFatWarningModel(m_profile).level(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Stored, FatWarningOpening,
                         ::testing::Values(FatLevelCase{"", 30}, FatLevelCase{"[Options]\nFat Warning Percent=0\n", 0},
                                           FatLevelCase{"[Options]\nFat Warning Percent=99\n", 99},
                                           FatLevelCase{"[Options]\nFat Warning Percent=100\n", 99},
                                           FatLevelCase{"[Options]\nFat Warning Percent=150\n", 99},
                                           FatLevelCase{"[Options]\nFat Warning Percent=-5\n", 99}));

TEST_F(CalcProfileTest, FatWarningSpinStopsAt0And99AndOkStores)
{
    WriteProfile("[Options]\nFat Warning Percent=1\n");
    CFatWarningModel low(m_profile);
    EXPECT_TRUE(low.Spin(SpinStep::Down));
    EXPECT_FALSE(low.Spin(SpinStep::Down));
    EXPECT_EQ(low.LevelText(), "0");

    WriteProfile("[Options]\nFat Warning Percent=150\n");
    CFatWarningModel high(m_profile);
    // The stored 150 was already brought down to 99 at opening, so there is no room to go up.
    EXPECT_FALSE(high.Spin(SpinStep::Up));
    EXPECT_EQ(high.level(), 99);
    high.Ok();
    EXPECT_EQ(m_profile.GetInt("Options", "Fat Warning Percent", 0), 99);
    // A diary view takes the stored level as it stands.
    WriteProfile("[Options]\nFat Warning Percent=150\n");
    // The limit of 99 belongs to the model, so a reader of the stored level has to cope with
    // larger numbers until Ok rewrites the key.
    EXPECT_EQ(LoadFatWarningLevel(m_profile), 150);
}

}  // namespace
}  // namespace corvane
