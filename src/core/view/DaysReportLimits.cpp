/*
 * Gathers a profile's stored preferred range and stored recommended intake into one set of limits,
 * nutrient by nutrient.
 */
#include "core/view/DaysReportLimits.h"

#include "core/calc/IntakePreference.h"
#include "core/calc/RecommendedIntake.h"

namespace corvane {

DaysReportLimits LoadDaysReportLimits(const Profile& profile)
{
    DaysReportLimits limits;
    const std::optional<PreferredIntake> preferred = LoadPreferredIntake(profile);
    const std::optional<CNutrients> recommended = LoadStoredRecommendedIntake(profile);
    for (int n = kEnergy; n < kNutrientCount; ++n) {
        const auto i = static_cast<size_t>(n);
        // The two sources are tested separately, so one stored without the other still fills its
        // own fields.
        if (preferred) {
            limits.preferredFrom[i] = preferred->from[n];
            limits.preferredTo[i] = preferred->to[n];
        }
        if (recommended) {
            limits.recommended[i] = (*recommended)[n];
        }
    }
    return limits;
}

}  // namespace corvane
