#include "core/settings/PersonalDetails.h"

#include "core/settings/Profile.h"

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

}  // namespace corvane
