#pragma once

#include "core/food/Nutrients.h"
#include "core/settings/Profile.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace corvane {

// The user's preferred daily range of nutrients 1 to 6 (energy .. cholesterol); element 0 (weight)
// is not used. The diary view colours its analysis bars by them.
struct PreferredIntake {
    CNutrients from;
    CNutrients to;
    bool operator==(const PreferredIntake&) const = default;
};

// The ranges "Use RDA" proposes around a recommended intake.
struct RecommendedRanges {
    CNutrients lower;
    CNutrients upper;
};
RecommendedRanges ComputeRecommendedRanges(const CNutrients& recommended);

// A stored bound as a number: leading blanks, an optional sign and decimal digits; no digits give 0.
int32_t ParseStoredBound(std::string_view text);

// The stored preference: when "NIP" / "F1" holds text, both vectors from the profile (a missing
// lower bound reads 1, a missing upper bound 9999); nothing while no preference has been set.
std::optional<PreferredIntake> LoadPreferredIntake(const Profile& profile);

// Whether the first-run questions of a diary view have been answered: "Caloric Need" / "Age"
// stored and not 0; "NIP" / "F1" not empty.
bool IsCaloricNeedAgeStored(const Profile& profile);
bool IsPreferredIntakeStored(const Profile& profile);

}  // namespace corvane
