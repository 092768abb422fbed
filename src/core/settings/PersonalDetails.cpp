/*
 * Stores the latest answer to each shared question under one profile section and picks a tool's
 * start value from it. Weights get a second entry, the typed kilograms as text, which is written
 * and read apart from the pounds. Nothing is cached here: each call reads or writes the Profile it
 * is given.
 */
#include "core/settings/PersonalDetails.h"

#include "core/settings/Profile.h"

#include <string>

namespace corvane {

namespace {

constexpr const char* kSection = "Personal Details";

// These strings are the keys on disk, so changing one loses the answers already kept under it.
const char* KeyOf(PersonalDetail detail)
{
    switch (detail) {
    case PersonalDetail::Age:
        return "Age";
    case PersonalDetail::Female:
        return "Female";
    case PersonalDetail::Height:
        return "Height";
    case PersonalDetail::CurrentWeight:
        return "Current Weight";
    case PersonalDetail::IdealWeight:
        return "Ideal Weight";
    case PersonalDetail::Activity:
        return "Activity";
    }
    return "";
}

// An absent key and an empty value both count as no answer, the same rule GetInt uses for its
// default.
bool HasValue(const Profile& profile, std::string_view section, std::string_view key)
{
    return !profile.GetString(section, key, "").empty();
}

std::string KilogramsKey(PersonalDetail detail) { return std::string(KeyOf(detail)) + " kg"; }

bool IsWeight(PersonalDetail detail)
{
    return detail == PersonalDetail::CurrentWeight || detail == PersonalDetail::IdealWeight;
}

}  // namespace

PersonalDetail OtherWeight(PersonalDetail detail)
{
    switch (detail) {
    case PersonalDetail::CurrentWeight:
        return PersonalDetail::IdealWeight;
    case PersonalDetail::IdealWeight:
        return PersonalDetail::CurrentWeight;
    default:
        return detail;
    }
}

// Expects a value of zero or more, as the remainder of a negative one would carry its own sign;
// RememberTypedKilograms stores positive values only.
std::string FormatKilogramTenths(int tenths) { return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10); }

void RememberPersonalDetail(Profile& profile, PersonalDetail detail, int value)
{
    profile.WriteInt(kSection, KeyOf(detail), value);
}

std::optional<int> LatestPersonalDetail(const Profile& profile, PersonalDetail detail)
{
    if (!HasValue(profile, kSection, KeyOf(detail)))
        return std::nullopt;
    return profile.GetInt(kSection, KeyOf(detail), 0);
}

int StartValue(const Profile& profile, std::string_view section, std::string_view key, PersonalDetail detail,
               int defaultValue)
{
    // The tool's own key comes first, even when it holds 0, since the test is for text and not for
    // a number.
    if (HasValue(profile, section, key))
        return profile.GetInt(section, key, static_cast<int16_t>(defaultValue));
    if (const std::optional<int> latest = LatestPersonalDetail(profile, detail))
        return *latest;
    // With Ideal Weight 150 recorded and no current weight, a question for the current weight
    // starts at 150.
    if (IsWeight(detail))
        return LatestPersonalDetail(profile, OtherWeight(detail)).value_or(defaultValue);
    return defaultValue;
}

void RememberTypedKilograms(Profile& profile, PersonalDetail detail, int tenths)
{
    if (!IsWeight(detail) || tenths <= 0)
        return;
    profile.WriteString(kSection, KilogramsKey(detail), FormatKilogramTenths(tenths));
}

std::optional<int> TypedKilograms(const Profile& profile, PersonalDetail detail)
{
    if (!IsWeight(detail))
        return std::nullopt;
    // Only the form written above: whole kilograms, a point and one digit.
    const std::string text = profile.GetString(kSection, KilogramsKey(detail), "");
    const std::size_t point = text.find('.');
    // At most five places before the point keep the result within 999999, so the sum below cannot
    // overflow an int. "70.5" has its point at 2 and size 4, and builds 7, 70, 705.
    if (point == std::string::npos || point == 0 || point > 5 || point + 2 != text.size())
        return std::nullopt;
    int tenths = 0;
    for (const char c : text) {
        if (c == '.')
            continue;
        if (c < '0' || c > '9')
            return std::nullopt;
        tenths = tenths * 10 + (c - '0');
    }
    // "0.0" has the right form but is refused, as zero is never written either.
    if (tenths <= 0)
        return std::nullopt;
    return tenths;
}

}  // namespace corvane
