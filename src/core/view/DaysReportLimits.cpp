#include "core/view/DaysReportLimits.h"

#include "core/calc/IntakePreference.h"
#include "core/calc/RecommendedIntake.h"

namespace corvane {

DaysReportLimits LoadDaysReportLimits()
{
    DaysReportLimits limits;
    if (const std::optional<PreferredIntake> preferred = LoadPreferredIntake()) {
        limits.preferredEnergyFrom = preferred->from[kEnergy];
        limits.preferredEnergyTo = preferred->to[kEnergy];
    }
    if (const std::optional<CNutrients> recommended = LoadStoredRecommendedIntake()) {
        limits.recommendedEnergy = (*recommended)[kEnergy];
    }
    return limits;
}

}  // namespace corvane
