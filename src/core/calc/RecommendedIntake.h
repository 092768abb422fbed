#pragma once

#include "core/food/Nutrients.h"
#include "core/settings/Profile.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace corvane {

// What the caloric need dialog works on and stores.
struct CaloricNeedInputs {
    uint16_t age = 0;          // years
    uint16_t idealWeight = 0;  // pounds
    uint16_t activity = 0;     // 1 = sedentary .. 10 = strenuous
    bool operator==(const CaloricNeedInputs&) const = default;
};

// The recommended daily intake: weight 1, energy, protein, carbohydrate, total fat, saturated fat,
// cholesterol 300.
CNutrients ComputeRecommendedIntake(uint16_t age, uint16_t idealWeight, uint16_t activity);

// Shows the caloric need dialog modally; returns the inputs when the user confirmed it with OK,
// nothing when cancelled. The GUI passes one in, so that the core stays free of windows.
using CaloricNeedDialogRunner = std::function<std::optional<CaloricNeedInputs>()>;

// The recommended intake from the stored "Caloric Need" inputs. While age or ideal weight is not
// stored, `askUser` is run again and again until the user confirms it; without one (command
// line, tests), the values the dialog would open with are taken.
CNutrients LoadRecommendedIntake(Profile& profile, const CaloricNeedDialogRunner& askUser);

// The recommended intake from the stored inputs without asking anybody; nothing while age or
// ideal weight is not stored.
std::optional<CNutrients> LoadStoredRecommendedIntake(const Profile& profile);

}  // namespace corvane
