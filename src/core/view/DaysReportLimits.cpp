#include "core/view/DaysReportLimits.h"

#include "core/calc/IntakePreference.h"
#include "core/calc/RecommendedIntake.h"

namespace corvane {

DaysReportLimits LoadDaysReportLimits()
{
    DaysReportLimits limits;
    const std::optional<PreferredIntake> preferred = LoadPreferredIntake();
    const std::optional<CNutrients> recommended = LoadStoredRecommendedIntake();
    for (int n = kEnergy; n < kNutrientCount; ++n) {
        const auto i = static_cast<size_t>(n);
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
