/*
 * Holds the weight, duration and activity of a caloric expenditure calculation and derives the
 * calories and the repetitions text from them on demand. The constructor forces profile values
 * into range, and later spins and selections keep them valid. Nothing derived is stored, so a
 * change needs no recalculation step. The profile is written only by Ok and SetFavoriteActivity.
 */
#include "core/calc/CCaloricExpenditureModel.h"

#include "core/settings/PersonalDetails.h"
#include "core/settings/Profile.h"
#include "core/calc/CaloricExpenditure.h"
#include "core/settings/ProfileKeys.h"
#include "core/calc/RecommendedIntake.h"

#include <algorithm>

namespace corvane {

namespace {
// A negative number wraps to a large one, so clamping takes it to the upper bound: a stored
// duration of -1 becomes 65535 and then 180.
uint16_t ReadUnsigned(const Profile& profile, const char* key, int16_t defaultValue)
{
    return static_cast<uint16_t>(profile.GetInt(profile::kCalExp, key, defaultValue));
}
}  // namespace

CCaloricExpenditureModel::CCaloricExpenditureModel(Profile& profile)
    : m_profile(profile),
      m_weight(std::clamp(
          static_cast<uint16_t>(static_cast<int16_t>(StartValue(profile, profile::kCalExp, profile::kCurrentWeight,
                                                                PersonalDetail::CurrentWeight, kDefaultWeight))),
          kMinWeight, kMaxWeight)),
      m_duration(std::clamp(ReadUnsigned(profile, profile::kDuration, kDefaultDuration), kMinDuration, kMaxDuration)),
      m_selection(std::min<int>(ReadUnsigned(profile, profile::kActivity, 0), kActivityCount - 1))
{}

bool CCaloricExpenditureModel::SpinWeight(SpinStep step) { return StepWithin(m_weight, step, kMinWeight, kMaxWeight); }
bool CCaloricExpenditureModel::SpinDuration(SpinStep step)
{
    return StepWithin(m_duration, step, kMinDuration, kMaxDuration);
}

// An index outside the activity list becomes -1, the one value for no selection.
void CCaloricExpenditureModel::Select(int index) { m_selection = IsValidActivity(index) ? index : -1; }

int32_t CCaloricExpenditureModel::Calories() const
{
    // The check keeps -1 from reaching the calculation as an activity index.
    return IsValidActivity(m_selection) ? ComputeCaloriesExpended(m_weight, m_duration, m_selection) : 0;
}

std::string CCaloricExpenditureModel::RepetitionsText(bool perKilogram) const
{
    return Compose(RepetitionsTemplate(perKilogram));
}

TextTemplate CCaloricExpenditureModel::RepetitionsTemplate(bool perKilogram) const
{
    // The namespace must be spelled out: inside the class the plain name finds this member, which
    // hides the free function.
    return corvane::RepetitionsTemplate(IsValidActivity(m_selection) ? Calories() : 0, perKilogram);
}

void CCaloricExpenditureModel::SetFavoriteActivity() const
{
    m_profile.WriteInt(profile::kCalExp, profile::kFavoriteActivity, m_selection);
}

void CCaloricExpenditureModel::Ok() const
{
    m_profile.WriteInt(profile::kCalExp, profile::kCurrentWeight, m_weight);
    m_profile.WriteInt(profile::kCalExp, profile::kDuration, m_duration);
    m_profile.WriteInt(profile::kCalExp, profile::kActivity, m_selection);
    // Also shares the weight as a personal detail, the same one the constructor passes to
    // StartValue.
    RememberPersonalDetail(m_profile, PersonalDetail::CurrentWeight, m_weight);
}

}  // namespace corvane
