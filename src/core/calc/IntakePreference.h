#pragma once

#include "core/food/Nutrients.h"

#include <cstdint>
#include <string_view>

namespace corvane {

// The user's preferred daily range of nutrients 1 to 6 (energy .. cholesterol); element 0 (weight)
// is not used. The diary view colours its analysis bars by them.
extern CNutrients g_preferredIntakeFrom;
extern CNutrients g_preferredIntakeTo;

// The ranges "Use RDA" proposes around a recommended intake.
struct RecommendedRanges {
    CNutrients lower;
    CNutrients upper;
};
RecommendedRanges ComputeRecommendedRanges(const CNutrients& recommended);
// Around LoadRecommendedIntake(), which may have to ask for the caloric need data first.
RecommendedRanges ComputeRecommendedRanges();

// A stored bound as a number: leading blanks, an optional sign and decimal digits; no digits give 0.
int32_t ParseStoredBound(std::string_view text);

// How a diary view loads the preference vectors: when "NIP" / "F1" holds text, fills both vectors
// from the profile and returns true; otherwise leaves them alone and returns false (no preference
// has been set yet).
bool LoadPreferredIntake();

// Whether the first-run questions of a diary view have been answered: "Caloric Need" / "Age"
// stored and not 0; "NIP" / "F1" not empty.
bool IsCaloricNeedAgeStored();
bool IsPreferredIntakeStored();

}  // namespace corvane
