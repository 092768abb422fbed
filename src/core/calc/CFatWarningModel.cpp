#include "core/calc/CFatWarningModel.h"

#include "core/food/Nutrients.h"
#include "core/settings/Profile.h"
#include "core/settings/ProfileKeys.h"

#include <algorithm>

namespace corvane {

CFatWarningModel::CFatWarningModel()
{
    const auto stored =
        static_cast<uint16_t>(GetProfileInt(profile::kOptions, profile::kFatWarningPercent, kDefaultLevel));
    m_level = std::min(stored, kMaxLevel);
}

bool CFatWarningModel::Spin(SpinStep step) { return StepWithin(m_level, step, 0, kMaxLevel); }

void CFatWarningModel::Ok() const { WriteProfileInt(profile::kOptions, profile::kFatWarningPercent, m_level); }

uint16_t LoadFatWarningLevel()
{
    return static_cast<uint16_t>(
        GetProfileInt(profile::kOptions, profile::kFatWarningPercent, CFatWarningModel::kDefaultLevel));
}

}  // namespace corvane
