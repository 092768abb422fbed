#include "support/CalcProfileFixture.h"

#include "core/calc/CBodyMassIndexModel.h"
#include "core/calc/CCaloricExpenditureModel.h"
#include "core/calc/CCaloricNeedModel.h"
#include "core/calc/CNormalWeightModel.h"
#include "core/calc/CTargetHeartRateModel.h"
#include "core/settings/PersonalDetails.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using testing::CalcProfileTest;

// What each tool starts from, read in one go.
struct Starts {
    uint16_t needAge, needWeight, needActivity, expenditureWeight, bmiWeight, bmiHeight, normalHeight, heartAge;
    bool bmiFemale, normalFemale, normalYoung;
    bool operator==(const Starts&) const = default;
};

Starts ReadStarts(Profile& profile)
{
    const CCaloricNeedModel need(profile);
    const CCaloricExpenditureModel expenditure(profile);
    const CBodyMassIndexModel bmi(profile);
    const CNormalWeightModel normal(profile);
    const CTargetHeartRateModel heart(profile);
    return {need.inputs().age,
            need.inputs().idealWeight,
            need.inputs().activity,
            expenditure.weight(),
            bmi.weight(),
            bmi.height(),
            normal.inputs().height,
            heart.age(),
            bmi.IsFemale(),
            normal.inputs().sex == Sex::Female,
            normal.inputs().ageGroup == AgeGroup::From19To34};
}

std::ostream& operator<<(std::ostream& out, const Starts& s)
{
    return out << s.needAge << ' ' << s.needWeight << ' ' << s.needActivity << ' ' << s.expenditureWeight << ' '
               << s.bmiWeight << ' ' << s.bmiHeight << ' ' << s.normalHeight << ' ' << s.heartAge << ' ' << s.bmiFemale
               << s.normalFemale << s.normalYoung;
}

TEST_F(CalcProfileTest, ToolsWithoutAnAnswerOfTheirOwnStartFromTheLatestAnswer)
{
    // Nobody has answered anything: every tool keeps its own default.
    EXPECT_EQ(ReadStarts(m_profile), (Starts{40, 180, 5, 200, 225, 66, 68, 40, false, false, false}));

    // The first run: the caloric need dialog is given 35 years, 150 lb and activity 4.
    {
        CCaloricNeedModel need(m_profile);
        for (int i = 0; i < 5; ++i)
            need.SpinAge(SpinStep::Down);
        for (int i = 0; i < 30; ++i)
            need.SpinWeight(SpinStep::Down);
        need.SpinActivity(SpinStep::Down);
        need.Ok();
    }
    // The expenditure, the body mass index and the heart rate start from those answers; the
    // desirable weight takes its age group from the age (35 is over 34).
    EXPECT_EQ(ReadStarts(m_profile), (Starts{35, 150, 4, 150, 150, 66, 68, 35, false, false, false}));

    // A current weight given later counts for the other tools' current weight; the ideal weight
    // keeps its own key.
    {
        CCaloricExpenditureModel expenditure(m_profile);
        for (int i = 0; i < 20; ++i)
            expenditure.SpinWeight(SpinStep::Up);
        expenditure.Ok();
    }
    {
        CBodyMassIndexModel bmi(m_profile);
        EXPECT_EQ(bmi.weight(), 170);
        bmi.ChooseFemale();
        bmi.SpinHeight(SpinStep::Down);
        bmi.Ok();
    }
    EXPECT_EQ(ReadStarts(m_profile), (Starts{35, 150, 4, 170, 170, 65, 65, 35, true, true, false}));
    RememberPersonalDetail(m_profile, PersonalDetail::Age, 34);
    EXPECT_TRUE(ReadStarts(m_profile).normalYoung);

    // A tool's own stored key still goes first.
    m_profile.WriteInt("THR", "Age", 50);
    m_profile.WriteInt("Recommended Weight", "Sex", 0);
    const Starts own = ReadStarts(m_profile);
    EXPECT_EQ(own.heartAge, 50);
    EXPECT_FALSE(own.normalFemale);
}

TEST_F(CalcProfileTest, LatestAnswersAreClampedToEachToolsRange)
{
    // 75 years and 320 lb suit some tools and not others; each clamps to its own range.
    RememberPersonalDetail(m_profile, PersonalDetail::Age, 75);
    RememberPersonalDetail(m_profile, PersonalDetail::CurrentWeight, 320);
    RememberPersonalDetail(m_profile, PersonalDetail::Height, 84);
    const Starts starts = ReadStarts(m_profile);
    EXPECT_EQ(starts.needAge, 65);
    EXPECT_EQ(starts.heartAge, 65);
    EXPECT_EQ(starts.expenditureWeight, 300);
    EXPECT_EQ(starts.needWeight, 300);  // no ideal weight yet: the current one
    EXPECT_EQ(starts.bmiWeight, 320);
    EXPECT_EQ(starts.bmiHeight, 84);
    EXPECT_EQ(starts.normalHeight, 80);
}

}  // namespace
}  // namespace corvane
