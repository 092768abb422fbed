#include "core/settings/PersonalDetails.h"

#include "core/settings/Profile.h"

#include <string>

namespace corvane {

namespace {

constexpr const char* kSection = "Personal Details";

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

bool HasValue(std::string_view section, std::string_view key) { return !GetProfileString(section, key, "").empty(); }

std::string KilogramsKey(PersonalDetail detail) { return std::string(KeyOf(detail)) + " kg"; }

bool IsWeight(PersonalDetail detail)
{
    return detail == PersonalDetail::CurrentWeight || detail == PersonalDetail::IdealWeight;
}

}  // namespace

void RememberPersonalDetail(PersonalDetail detail, int value) { WriteProfileInt(kSection, KeyOf(detail), value); }

std::optional<int> LatestPersonalDetail(PersonalDetail detail)
{
    if (!HasValue(kSection, KeyOf(detail)))
        return std::nullopt;
    return GetProfileInt(kSection, KeyOf(detail), 0);
}

int StartValue(std::string_view section, std::string_view key, PersonalDetail detail, int defaultValue)
{
    if (HasValue(section, key))
        return GetProfileInt(section, key, static_cast<int16_t>(defaultValue));
    if (const std::optional<int> latest = LatestPersonalDetail(detail))
        return *latest;
    if (detail == PersonalDetail::CurrentWeight || detail == PersonalDetail::IdealWeight) {
        const PersonalDetail other =
            detail == PersonalDetail::CurrentWeight ? PersonalDetail::IdealWeight : PersonalDetail::CurrentWeight;
        return LatestPersonalDetail(other).value_or(defaultValue);
    }
    return defaultValue;
}

void RememberTypedKilograms(PersonalDetail detail, int tenths)
{
    if (!IsWeight(detail) || tenths <= 0)
        return;
    WriteProfileString(kSection, KilogramsKey(detail), std::to_string(tenths / 10) + "." + std::to_string(tenths % 10));
}

std::optional<int> TypedKilograms(PersonalDetail detail)
{
    if (!IsWeight(detail))
        return std::nullopt;
    // Only the form written above: whole kilograms, a point and one digit.
    const std::string text = GetProfileString(kSection, KilogramsKey(detail), "");
    const std::size_t point = text.find('.');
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
    if (tenths <= 0)
        return std::nullopt;
    return tenths;
}

}  // namespace corvane
