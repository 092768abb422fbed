/*
 * Checks the recommended daily intake computed from age, ideal weight and activity level, the
 * dialog model that edits those three inputs, and the loaders that read them back. The model
 * clamps what it finds in the [Caloric Need] section, while the loaders compute from the stored
 * values unclamped. Ok on the model is the step that links the two, since it writes the keys the
 * loaders need. LoadRecommendedIntake takes a callback standing for the dialog and calls it when
 * the stored inputs are incomplete.
 */
#include "support/CalcProfileFixture.h"

#include "core/settings/Profile.h"
#include "core/calc/CCaloricNeedModel.h"
#include "core/calc/RecommendedIntake.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using testing::CalcProfileTest;

struct IntakeCase {
    uint16_t age, weight, activity;
    int32_t energy, protein, carbohydrate, fat, saturatedFat;
};

class RecommendedIntakeCases : public ::testing::TestWithParam<IntakeCase> {};

// Energy is (weight x (100 + 8 x activity) - 90 x (age - 25)) / 9. For 40 years, 180 lb and level
// 5 that is (180 x 140 - 1350) / 9 = 2650. The other expectations follow from the energy with
// fractions cut: carbohydrate is 2650 / 8 = 331, fat 2650 / 30 = 88 and saturated fat 2650 / 90 =
// 29. Cholesterol stays at 300 for each row.
TEST_P(RecommendedIntakeCases, MatchesTheFormula)
{
    const IntakeCase c = GetParam();
    const CNutrients r = ComputeRecommendedIntake(c.age, c.weight, c.activity);
    EXPECT_EQ(r[kWeight], 1);
    EXPECT_EQ(r[kEnergy], c.energy);
    EXPECT_EQ(r[kProtein], c.protein);
    EXPECT_EQ(r[kCarbohydrate], c.carbohydrate);
    EXPECT_EQ(r[kTotalFat], c.fat);
    EXPECT_EQ(r[kSaturatedFat], c.saturatedFat);
    EXPECT_EQ(r[kCholesterol], 300);
}

// The second row is younger than 25, so the age term adds energy: 100 x 108 / 9 + 50 = 1250.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, RecommendedIntakeCases,
                         ::testing::Values(IntakeCase{40, 180, 5, 2650, 65, 331, 88, 29},
                                           IntakeCase{20, 100, 1, 1250, 36, 156, 41, 13},
                                           IntakeCase{65, 300, 10, 5600, 108, 700, 186, 62},
                                           // exact multiple of 9 before the division
                                           IntakeCase{25, 108, 6, 1776, 39, 222, 59, 19},
                                           // no age correction at 25
                                           IntakeCase{25, 150, 1, 1800, 54, 225, 60, 20}));

// The result is held within 0 to 65535. The first call would come to 1200 - 1750 = -550, the
// second far above the upper limit.
TEST(RecommendedIntake, ValuesFromAHandEditedProfileDoNotWrapAround)
{
    // 100 lb at level 1 and 200 years would be negative.
    EXPECT_EQ(ComputeRecommendedIntake(200, 100, 1)[kEnergy], 0);
    EXPECT_EQ(ComputeRecommendedIntake(0, 65535, 65535)[kEnergy], 65535);
}

TEST_F(CalcProfileTest, CaloricNeedOpensWithDefaultsWithoutProfile)
{
    const CCaloricNeedModel model(m_profile);
    EXPECT_EQ(model.inputs(), (CaloricNeedInputs{40, 180, 5}));
    EXPECT_EQ(model.EnergyText(), "2650");
    EXPECT_EQ(model.ProteinText(), "65");
    EXPECT_EQ(model.CarbohydrateText(), "331");
    EXPECT_EQ(model.FatText(), "88");
}

struct ClampCase {
    const char* stored;
    CaloricNeedInputs shown;
};

class CaloricNeedClamping : public CalcProfileTest, public ::testing::WithParamInterface<ClampCase> {};

// The section header is put in front here, so a row lists just its keys; a key left out takes its
// default of 40 years, 180 lb or level 5.
TEST_P(CaloricNeedClamping, ClampsStoredValuesAtOpening)
{
    WriteProfile(std::string("[Caloric Need]\n") + GetParam().stored);
    EXPECT_EQ(CCaloricNeedModel(m_profile).inputs(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(StoredValues, CaloricNeedClamping,
                         ::testing::Values(ClampCase{"Activity=0\n", {40, 180, 1}}, ClampCase{"Age=99\n", {65, 180, 5}},
                                           ClampCase{"Age=19\nWeight=99\nActivity=11\n", {20, 100, 10}},
                                           ClampCase{"Age=65\nWeight=301\n", {65, 300, 5}},
                                           // a negative number is a large unsigned one
                                           ClampCase{"Age=-1\nWeight=-1\nActivity=-1\n", {65, 300, 10}},
                                           // "Ideal Weight" is not what the dialog opens with
                                           ClampCase{"Weight=150\nIdeal Weight=250\n", {40, 150, 5}}));

// Each value starts one step from its limit. A spin returns true when the value moved and false at
// the limit, which tells the caller that nothing needs redrawing.
TEST_F(CalcProfileTest, SpinsStopAtTheirBoundsWithoutRedrawing)
{
    WriteProfile("[Caloric Need]\nAge=64\nWeight=101\nActivity=9\n");
    CCaloricNeedModel model(m_profile);
    EXPECT_TRUE(model.SpinAge(SpinStep::Up));
    EXPECT_FALSE(model.SpinAge(SpinStep::Up));
    EXPECT_EQ(model.inputs().age, 65);
    EXPECT_TRUE(model.SpinWeight(SpinStep::Down));
    EXPECT_FALSE(model.SpinWeight(SpinStep::Down));
    EXPECT_EQ(model.inputs().idealWeight, 100);
    EXPECT_TRUE(model.SpinActivity(SpinStep::Up));
    EXPECT_FALSE(model.SpinActivity(SpinStep::Up));
    EXPECT_EQ(model.inputs().activity, 10);
    // 100 lb, 65 years, level 10: 100 x 180 / 9 - 400
    EXPECT_EQ(model.EnergyText(), "1600");

    // The second model covers the opposite limits: 20 years, 300 lb and level 1.
    WriteProfile("[Caloric Need]\nAge=21\nWeight=299\nActivity=2\n");
    CCaloricNeedModel low(m_profile);
    EXPECT_TRUE(low.SpinAge(SpinStep::Down));
    EXPECT_FALSE(low.SpinAge(SpinStep::Down));
    EXPECT_EQ(low.inputs().age, 20);
    EXPECT_TRUE(low.SpinWeight(SpinStep::Up));
    EXPECT_FALSE(low.SpinWeight(SpinStep::Up));
    EXPECT_EQ(low.inputs().idealWeight, 300);
    EXPECT_TRUE(low.SpinActivity(SpinStep::Down));
    EXPECT_FALSE(low.SpinActivity(SpinStep::Down));
    EXPECT_EQ(low.inputs().activity, 1);
}

// The weight goes under two keys because they have different readers: the dialog opens with
// "Weight", the loaders compute from "Ideal Weight". Storing just one would let the two drift
// apart.
TEST_F(CalcProfileTest, OkStoresTheInputsAndWeightTwice)
{
    CCaloricNeedModel model(m_profile);
    model.SpinWeight(SpinStep::Up);
    model.SpinAge(SpinStep::Down);
    model.Ok();
    // What the diary views reload their recommended intake from.
    EXPECT_EQ(LoadStoredRecommendedIntake(m_profile), ComputeRecommendedIntake(39, 181, 5));
    EXPECT_EQ(m_profile.GetInt("Caloric Need", "Age", 0), 39);
    EXPECT_EQ(m_profile.GetInt("Caloric Need", "Weight", 0), 181);
    EXPECT_EQ(m_profile.GetInt("Caloric Need", "Ideal Weight", 0), 181);
    EXPECT_EQ(m_profile.GetInt("Caloric Need", "Activity", 0), 5);
}

// Spinning changes the model alone. Until Ok there is no profile file, and the stored intake is
// reported as absent instead of being filled from defaults.
TEST_F(CalcProfileTest, OpeningAndSpinningWriteNothing)
{
    CCaloricNeedModel model(m_profile);
    model.SpinAge(SpinStep::Up);
    EXPECT_FALSE(std::filesystem::exists(m_path));
    EXPECT_EQ(LoadStoredRecommendedIntake(m_profile), std::nullopt);
}

// The two weights differ on purpose: 150 lb gives 150 x 108 / 9 = 1800, while 300 lb would give
// 3600. The callback must stay uncalled because the inputs are complete.
TEST_F(CalcProfileTest, LoadRecommendedIntakeReadsTheIdealWeight)
{
    WriteProfile("[Caloric Need]\nAge=25\nWeight=300\nIdeal Weight=150\nActivity=1\n");
    int shown = 0;
    const CNutrients r = LoadRecommendedIntake(m_profile, [&] {
        ++shown;
        return std::optional<CaloricNeedInputs>{};
    });
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(r[kEnergy], 1800);
}

TEST_F(CalcProfileTest, LoadRecommendedIntakeComputesFromTheStoredValuesAsTheyStand)
{
    // 50 lb (below the dialog's 100): E = (50 × 140 − 90 × 15) / 9 = 627.
    WriteProfile("[Caloric Need]\nAge=40\nIdeal Weight=50\nActivity=5\n");
    // An empty callback is enough here, since nothing has to be asked when the keys are stored.
    EXPECT_EQ(LoadRecommendedIntake(m_profile, {})[kEnergy], 627);
    // Activity 0 is level 0 of the formula, not level 1; an age of 200 floors the energy at 0.
    WriteProfile("[Caloric Need]\nAge=40\nIdeal Weight=180\nActivity=0\n");
    EXPECT_EQ(LoadRecommendedIntake(m_profile, {}), ComputeRecommendedIntake(40, 180, 0));
    // 16650 / 9 = 1850; level 1 would give 2010.
    EXPECT_EQ(LoadRecommendedIntake(m_profile, {})[kEnergy], (180 * 100 - 90 * 15) / 9);
    WriteProfile("[Caloric Need]\nAge=200\nIdeal Weight=100\nActivity=0\n");
    EXPECT_EQ(LoadRecommendedIntake(m_profile, {})[kEnergy], 0);
    // The dialog still opens with them clamped.
    EXPECT_EQ(CCaloricNeedModel(m_profile).inputs(), (CaloricNeedInputs{65, 180, 1}));
}

// An empty result from the callback means cancelled, so the loader calls again. On the third call
// Ok stores the inputs and returns them; the age of 30 comes from the profile, the rest from the
// defaults.
TEST_F(CalcProfileTest, LoadRecommendedIntakeAsksUntilConfirmed)
{
    // Age is stored, the ideal weight is not: cancelling brings the dialog back at once.
    WriteProfile("[Caloric Need]\nAge=30\n");
    int shown = 0;
    const CNutrients r = LoadRecommendedIntake(m_profile, [&]() -> std::optional<CaloricNeedInputs> {
        if (++shown < 3) {
            return std::nullopt;
        }
        CCaloricNeedModel model(m_profile);
        return model.Ok();
    });
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(r, ComputeRecommendedIntake(30, 180, 5));
}

// This callback confirms values without writing them. A loader that went back to the profile for
// its answer would find nothing and keep asking, so it has to use the returned inputs.
TEST_F(CalcProfileTest, LoadRecommendedIntakeEndsWhenConfirmedButNotStored)
{
    // The profile cannot be written: the confirmed values are used instead of asking forever.
    int shown = 0;
    const CNutrients r = LoadRecommendedIntake(m_profile, [&] {
        ++shown;
        return std::optional<CaloricNeedInputs>{CaloricNeedInputs{25, 150, 1}};
    });
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(r[kEnergy], 1800);
}

// With neither stored inputs nor a callback the loader must still return: 40 years, 180 lb and
// level 5 give 2650.
TEST_F(CalcProfileTest, LoadRecommendedIntakeWithoutAnyoneToAskTakesTheDialogDefaults)
{
    EXPECT_EQ(LoadRecommendedIntake(m_profile, {})[kEnergy], 2650);
}

}  // namespace
}  // namespace corvane
