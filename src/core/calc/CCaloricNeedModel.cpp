/*
 * Holds the age, ideal weight and activity level of a caloric need calculation and shows the
 * recommended intake that follows from them. The three inputs travel as one struct, clamped on
 * construction and kept in range by the spin methods. Results are computed anew at each request,
 * so the texts match the current inputs without any refresh. Ok writes the inputs to the profile
 * and returns them to the caller.
 */
#include "core/calc/CCaloricNeedModel.h"

#include "core/settings/PersonalDetails.h"
#include "core/settings/Profile.h"
#include "core/settings/ProfileKeys.h"

#include <algorithm>

namespace corvane {

namespace {
// The result is not yet in range. A stored -1 arrives as 65535, which Clamp then lowers to the
// maximum.
uint16_t ReadUnsigned(const Profile& profile, const char* key, PersonalDetail detail, int16_t defaultValue)
{
    return static_cast<uint16_t>(
        static_cast<int16_t>(StartValue(profile, profile::kCaloricNeed, key, detail, defaultValue)));
}
}  // namespace

CCaloricNeedModel::CCaloricNeedModel(Profile& profile) : m_profile(profile)
{
    // The values are matched by position and have the same type, so swapping two of them would
    // compile and silently mix up the inputs.
    m_inputs = Clamp({ReadUnsigned(profile, profile::kAge, PersonalDetail::Age, kDefaultAge),
                      ReadUnsigned(profile, profile::kWeight, PersonalDetail::IdealWeight, kDefaultWeight),
                      ReadUnsigned(profile, profile::kActivity, PersonalDetail::Activity, kDefaultActivity)});
}

// Works on its own copy and returns it; the caller's struct stays as it was.
CaloricNeedInputs CCaloricNeedModel::Clamp(CaloricNeedInputs inputs)
{
    inputs.age = std::clamp(inputs.age, kMinAge, kMaxAge);
    inputs.idealWeight = std::clamp(inputs.idealWeight, kMinWeight, kMaxWeight);
    inputs.activity = std::clamp(inputs.activity, kMinActivity, kMaxActivity);
    return inputs;
}

bool CCaloricNeedModel::SpinAge(SpinStep step) { return StepWithin(m_inputs.age, step, kMinAge, kMaxAge); }
bool CCaloricNeedModel::SpinWeight(SpinStep step)
{
    return StepWithin(m_inputs.idealWeight, step, kMinWeight, kMaxWeight);
}
bool CCaloricNeedModel::SpinActivity(SpinStep step)
{
    return StepWithin(m_inputs.activity, step, kMinActivity, kMaxActivity);
}

// Each text method below calls this and picks one nutrient, so showing all four runs the
// calculation four times on the same inputs.
CNutrients CCaloricNeedModel::Results() const
{
    return ComputeRecommendedIntake(m_inputs.age, m_inputs.idealWeight, m_inputs.activity);
}

std::string CCaloricNeedModel::AgeText() const { return std::to_string(m_inputs.age); }
std::string CCaloricNeedModel::WeightText() const { return std::to_string(m_inputs.idealWeight); }
std::string CCaloricNeedModel::ActivityText() const { return std::to_string(m_inputs.activity); }
std::string CCaloricNeedModel::EnergyText() const { return std::to_string(Results()[kEnergy]); }
std::string CCaloricNeedModel::ProteinText() const { return std::to_string(Results()[kProtein]); }
std::string CCaloricNeedModel::CarbohydrateText() const { return std::to_string(Results()[kCarbohydrate]); }
std::string CCaloricNeedModel::FatText() const { return std::to_string(Results()[kTotalFat]); }

CaloricNeedInputs CCaloricNeedModel::Ok() const
{
    m_profile.WriteInt(profile::kCaloricNeed, profile::kAge, m_inputs.age);
    m_profile.WriteInt(profile::kCaloricNeed, profile::kWeight, m_inputs.idealWeight);
    // The same weight is stored under two keys; the constructor reads back only kWeight, so that
    // one must be kept for the value to return.
    m_profile.WriteInt(profile::kCaloricNeed, profile::kIdealWeight, m_inputs.idealWeight);
    m_profile.WriteInt(profile::kCaloricNeed, profile::kActivity, m_inputs.activity);
    RememberPersonalDetail(m_profile, PersonalDetail::Age, m_inputs.age);
    // Remembered as the ideal weight, not the current one, matching the detail the constructor
    // starts from.
    RememberPersonalDetail(m_profile, PersonalDetail::IdealWeight, m_inputs.idealWeight);
    RememberPersonalDetail(m_profile, PersonalDetail::Activity, m_inputs.activity);
    return m_inputs;
}

}  // namespace corvane
