#pragma once

#include "core/io/Translatable.h"
#include "core/settings/Profile.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace corvane {

// One physical activity: its name as the list shows it, and the kilocalories spent per pound of
// body weight per minute, times 1100.
struct Activity {
    const char* name;
    int16_t factor;
};

inline constexpr int kActivityCount = 130;

const std::array<Activity, kActivityCount>& GetActivities();
bool IsValidActivity(int index);
const char* GetActivityName(int index);  // nullptr outside 0..129
int16_t GetActivityFactor(int index);    // 0 outside 0..129

// weight (lb) x minutes x factor / 1100, remainder dropped; 0 for an unknown activity.
int32_t ComputeCaloriesExpended(uint16_t weight, uint16_t minutes, int activity);

// The energy of one pound of body weight lost, and of one kilogram (the same energy per mass).
inline constexpr double kKcalPerPoundLost = 3200.0;
inline constexpr double kKcalPerKilogramLost = kKcalPerPoundLost / 0.45359237;

// "5.8 times.": how often the activity has to be repeated to lose one pound (3200 kcal), or one
// kilogram (about 7055 kcal) for a user who weighs in kilograms; "? times." when nothing is burnt.
std::string FormatRepetitions(int32_t kcal, bool perKilogram = false);
TextTemplate RepetitionsTemplate(int32_t kcal, bool perKilogram = false);  // the same, to be translated

// Minutes of the activity that burn kcal at the given weight; -1 when the weight is not known
// (not positive) or the activity is unknown.
int32_t ComputeCaloricEquivalence(int32_t kcal, int activity, int32_t currentWeight);

// The same with the weight stored by the caloric expenditure dialog ("CalExp" / "Current Weight").
int32_t ComputeCaloricEquivalence(const Profile& profile, int32_t kcal, int activity);

// The stored current weight, nothing when none has been stored (or a weight that is not positive).
std::optional<int32_t> LoadCurrentWeight(const Profile& profile);

// Whether the caloric expenditure dialog has stored a current weight (a diary view asks for it
// until then).
bool IsCurrentWeightStored(const Profile& profile);

// The stored favourite activity, -1 when there is none.
int LoadFavoriteActivity(const Profile& profile);

// The status bar text for the energy of the food entry the user is looking at (energy -1: none).
std::string FormatCaloricEquivalenceText(int32_t energy, std::optional<int32_t> currentWeight, int favoriteActivity);
std::string BuildCaloricEquivalenceText(const Profile& profile, int32_t energy);
// The same as a template with its arguments (minutes, the activity's marked name), for the GUI.
TextTemplate CaloricEquivalenceTemplate(int32_t energy, std::optional<int32_t> currentWeight, int favoriteActivity);
TextTemplate BuildCaloricEquivalenceTemplate(const Profile& profile, int32_t energy);

}  // namespace corvane
