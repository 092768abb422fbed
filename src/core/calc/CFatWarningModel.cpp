/*
 * Moves one percentage between the profile and a spin control: the constructor loads and caps it,
 * Spin steps it within 0 to 99, and Ok writes it back.
 */
#include "core/calc/CFatWarningModel.h"

#include "core/food/Nutrients.h"
#include "core/settings/Profile.h"
#include "core/settings/ProfileKeys.h"

#include <algorithm>

namespace corvane {

CFatWarningModel::CFatWarningModel(Profile& profile) : m_profile(profile)
{
    const auto stored =
        static_cast<uint16_t>(profile.GetInt(profile::kOptions, profile::kFatWarningPercent, kDefaultLevel));
    m_level = std::min(stored, kMaxLevel);
}

bool CFatWarningModel::Spin(SpinStep step) { return StepWithin(m_level, step, 0, kMaxLevel); }

void CFatWarningModel::Ok() const { m_profile.WriteInt(profile::kOptions, profile::kFatWarningPercent, m_level); }

uint16_t LoadFatWarningLevel(const Profile& profile)
{
    // Unlike the constructor this applies no cap, so a stored 150 comes back as 150.
    return static_cast<uint16_t>(
        profile.GetInt(profile::kOptions, profile::kFatWarningPercent, CFatWarningModel::kDefaultLevel));
}

}  // namespace corvane
