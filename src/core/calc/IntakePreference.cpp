/*
 * Turns a recommended intake into lower and upper bounds, and reads a stored preference back from
 * the profile. LoadPreferredIntake first asks IsPreferredIntakeStored, then passes each stored
 * text through ParseStoredBound, which keeps the numbers within int32_t.
 */
#include "core/calc/IntakePreference.h"

#include "core/io/LeadingInteger.h"

#include "core/settings/Profile.h"
#include "core/settings/ProfileKeys.h"

#include <algorithm>
#include <string>

namespace corvane {

RecommendedRanges ComputeRecommendedRanges(const CNutrients& r)
{
    RecommendedRanges ranges;
    // Each product is formed before its division, because 9 / 10 alone would be 0 in integers. An
    // energy of 2000 gives 1800 to 2200, a protein of 57 gives 51 to 68.
    ranges.lower[kEnergy] = r[kEnergy] * 9 / 10;
    ranges.upper[kEnergy] = r[kEnergy] * 11 / 10;
    ranges.lower[kProtein] = r[kProtein] * 9 / 10;
    ranges.upper[kProtein] = r[kProtein] * 12 / 10;
    ranges.lower[kCarbohydrate] = r[kCarbohydrate];
    ranges.upper[kCarbohydrate] = r[kCarbohydrate] * 15 / 10;
    ranges.lower[kTotalFat] = r[kTotalFat] / 2;
    ranges.upper[kTotalFat] = r[kTotalFat];
    ranges.lower[kSaturatedFat] = r[kSaturatedFat] / 2;
    ranges.upper[kSaturatedFat] = r[kSaturatedFat];
    ranges.lower[kCholesterol] = 0;
    ranges.upper[kCholesterol] = r[kCholesterol];
    return ranges;
}

int32_t ParseStoredBound(std::string_view text)
{
    const LeadingInteger number = ScanLeadingInteger(text);
    // Capping the unsigned magnitude before the sign is applied lets both signs fit, so
    // "-5000000000" becomes -2147483647.
    const auto value = static_cast<int64_t>(std::min<uint64_t>(number.magnitude, INT32_MAX));
    return static_cast<int32_t>(number.negative ? -value : value);
}

bool IsCaloricNeedAgeStored(const Profile& profile)
{
    return profile.GetInt(profile::kCaloricNeed, profile::kAge, 0) != 0;
}

bool IsPreferredIntakeStored(const Profile& profile) { return !profile.GetString(profile::kNip, "F1", "").empty(); }

std::optional<PreferredIntake> LoadPreferredIntake(const Profile& profile)
{
    if (!IsPreferredIntakeStored(profile)) {
        return std::nullopt;
    }
    PreferredIntake preferred;
    // The index is both key suffix and nutrient number, so F2 fills from[2]; element 0 keeps its
    // constructed value.
    for (int i = 1; i <= 6; ++i) {
        const std::string n = std::to_string(i);
        preferred.from[i] = ParseStoredBound(profile.GetString(profile::kNip, "F" + n, "1"));
        preferred.to[i] = ParseStoredBound(profile.GetString(profile::kNip, "T" + n, "9999"));
    }
    return preferred;
}

}  // namespace corvane
