#include "core/calc/RecommendedIntake.h"

#include "core/food/UnitConversions.h"
#include "core/settings/Profile.h"
#include "core/calc/CCaloricNeedModel.h"
#include "core/settings/ProfileKeys.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace corvane {

namespace {

CaloricNeedInputs ReadStoredInputs(const Profile& profile)
{
    return {static_cast<uint16_t>(profile.GetInt(profile::kCaloricNeed, profile::kAge, 0)),
            static_cast<uint16_t>(profile.GetInt(profile::kCaloricNeed, profile::kIdealWeight, 0)),
            static_cast<uint16_t>(profile.GetInt(profile::kCaloricNeed, profile::kActivity, 0))};
}

bool IsComplete(const CaloricNeedInputs& inputs) { return inputs.age != 0 && inputs.idealWeight != 0; }
}  // namespace

CNutrients ComputeRecommendedIntake(uint16_t age, uint16_t idealWeight, uint16_t activity)
{
    // E = W * (12 + 8 (A - 1) / 9) - 10 (Y - 25), kept exact by scaling with 9 before truncating.
    // Wide arithmetic and the floor at 0 keep hand-edited profile values from wrapping around.
    const int64_t scaled = int64_t{idealWeight} * (100 + 8 * int64_t{activity}) - 90 * (int64_t{age} - 25);
    const auto energy = static_cast<uint16_t>(std::clamp<int64_t>(scaled / 9, 0, 65535));
    const double protein = static_cast<double>(PoundsToKilograms(idealWeight)) * 0.8;

    CNutrients intake;
    intake[kWeight] = 1;
    intake[kEnergy] = energy;
    intake[kProtein] = static_cast<int32_t>(std::trunc(protein));
    intake[kCarbohydrate] = energy / 8;
    intake[kTotalFat] = energy / 30;
    intake[kSaturatedFat] = energy / 90;
    intake[kCholesterol] = 300;
    return intake;
}

std::optional<CNutrients> LoadStoredRecommendedIntake(const Profile& profile)
{
    const CaloricNeedInputs inputs = ReadStoredInputs(profile);
    if (!IsComplete(inputs)) {
        return std::nullopt;
    }
    return ComputeRecommendedIntake(inputs.age, inputs.idealWeight, inputs.activity);
}

CNutrients LoadRecommendedIntake(Profile& profile, const CaloricNeedDialogRunner& runner)
{
    CaloricNeedInputs inputs = ReadStoredInputs(profile);
    while (!IsComplete(inputs)) {
        if (!runner) {
            // Nobody can ask (command line, tests): take what the dialog would open with.
            inputs = CCaloricNeedModel(profile).inputs();
            break;
        }
        const std::optional<CaloricNeedInputs> confirmed = runner();
        inputs = ReadStoredInputs(profile);
        if (confirmed && !IsComplete(inputs)) {
            // Confirmed but not stored (the profile could not be written): use what the user
            // confirmed rather than asking forever.
            inputs = *confirmed;
        }
    }
    // The stored values as they stand, also hand-edited ones outside the dialog's ranges (only
    // the dialog shows them clamped); the formula itself keeps any of them from overflowing.
    return ComputeRecommendedIntake(inputs.age, inputs.idealWeight, inputs.activity);
}

}  // namespace corvane
