/*
 * Turns typed bounds into checked integers and moves them between the edits, the working arrays
 * and the profile. The constructor fills each bound from the profile or, where that text is empty,
 * from freshly computed ranges. UseRda changes only the working arrays. Ok parses all texts into
 * local arrays first, so a refused edit leaves both the members and the profile as they were.
 */
#include "core/calc/CIntakePreferenceModel.h"
#include "core/io/Translatable.h"

#include "core/io/LeadingInteger.h"

#include "core/settings/Profile.h"
#include "core/settings/ProfileKeys.h"

#include <algorithm>
#include <utility>

namespace corvane {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string FromKey(int nutrient) { return "F" + std::to_string(nutrient); }
std::string ToKey(int nutrient) { return "T" + std::to_string(nutrient); }

TextTemplate OutOfRangeTemplate()
{
    return MakeTextTemplate(
        QT_TRANSLATE_NOOP("corvane::core", "Please enter an integer between %1 and %2."),
        {std::to_string(CIntakePreferenceModel::kMinBound), std::to_string(CIntakePreferenceModel::kMaxBound)});
}
}  // namespace

// Writes value only when the result is Valid. Blanks and tabs after the digits are accepted,
// anything else there is not: "12 " gives 12, "12 x" is NotAnInteger.
IntegerCheck CheckIntegerText(std::string_view text, int32_t low, int32_t high, int32_t& value)
{
    const LeadingInteger scanned = ScanLeadingInteger(text);
    if (scanned.digitCount == 0) {
        return IntegerCheck::NotAnInteger;
    }
    size_t i = scanned.end;
    while (i < text.size() && IsBlank(text[i])) {
        ++i;
    }
    if (i != text.size()) {
        return IntegerCheck::NotAnInteger;
    }
    const auto magnitude = static_cast<int64_t>(scanned.magnitude);
    // The sign is applied and the range compared in 64 bits; the later narrowing loses nothing
    // because low and high are int32_t themselves.
    const int64_t number = scanned.negative ? -magnitude : magnitude;
    if (number < low || number > high) {
        return IntegerCheck::OutOfRange;
    }
    value = static_cast<int32_t>(number);
    return IntegerCheck::Valid;
}

CIntakePreferenceModel::CIntakePreferenceModel(Profile& profile, CaloricNeedDialogRunner askCaloricNeed)
    : m_profile(profile), m_askCaloricNeed(std::move(askCaloricNeed))
{
    // Computed even when every bound is stored, so constructing the model can ask for the caloric
    // need data in any case.
    const RecommendedRanges ranges = ComputeRanges();
    for (int n = kFirstNutrient; n <= kLastNutrient; ++n) {
        const auto i = static_cast<size_t>(n);
        const std::string from = profile.GetString(profile::kNip, FromKey(n), "");
        const std::string to = profile.GetString(profile::kNip, ToKey(n), "");
        // Each bound falls back on its own, so a row can pair a stored "from" with a recommended
        // "to".
        m_from[i] = from.empty() ? ranges.lower[n] : ParseStoredBound(from);
        m_to[i] = to.empty() ? ranges.upper[n] : ParseStoredBound(to);
    }
}

RecommendedRanges CIntakePreferenceModel::ComputeRanges() const
{
    return ComputeRecommendedRanges(LoadRecommendedIntake(m_profile, m_askCaloricNeed));
}

CIntakePreferenceModel::EditTexts CIntakePreferenceModel::Texts() const
{
    EditTexts texts;
    for (int n = kFirstNutrient; n <= kLastNutrient; ++n) {
        texts.from[static_cast<size_t>(n)] = FromText(n);
        texts.to[static_cast<size_t>(n)] = ToText(n);
    }
    return texts;
}

void CIntakePreferenceModel::UseRda(int nutrient)
{
    if (nutrient < kFirstNutrient || nutrient > kLastNutrient) {
        return;
    }
    const RecommendedRanges ranges = ComputeRanges();
    m_from[static_cast<size_t>(nutrient)] = ranges.lower[nutrient];
    m_to[static_cast<size_t>(nutrient)] = ranges.upper[nutrient];
}

std::optional<CIntakePreferenceModel::InvalidEdit> CIntakePreferenceModel::Ok(const EditTexts& texts)
{
    std::array<int32_t, 7> from{};
    std::array<int32_t, 7> to{};
    for (int n = kFirstNutrient; n <= kLastNutrient; ++n) {
        const auto i = static_cast<size_t>(n);
        for (const bool isTo : {false, true}) {
            const std::string& text = isTo ? texts.to[i] : texts.from[i];
            int32_t& value = isTo ? to[i] : from[i];
            // The first refused edit ends the call, with "from" checked before "to" in each row.
            switch (CheckIntegerText(text, kMinBound, kMaxBound, value)) {
            case IntegerCheck::Valid:
                break;
            case IntegerCheck::NotAnInteger:
                return InvalidEdit{n, isTo, QT_TRANSLATE_NOOP("corvane::core", "Please enter an integer.")};
            case IntegerCheck::OutOfRange:
                return InvalidEdit{n, isTo, Compose(OutOfRangeTemplate()), OutOfRangeTemplate()};
            }
        }
        // A reversed row is put in order rather than refused: 80 and 20 become 20 and 80.
        if (from[i] > to[i]) {
            std::swap(from[i], to[i]);
        }
    }
    // Must follow the loop, which has parsed and ordered both rows by then. Capping both ends
    // keeps the row in order: saturated fat 50 to 70 with total fat 40 to 60 becomes 40 to 60.
    from[kSaturatedFat] = std::min(from[kSaturatedFat], from[kTotalFat]);
    to[kSaturatedFat] = std::min(to[kSaturatedFat], to[kTotalFat]);

    m_from = from;
    m_to = to;
    for (int n = kFirstNutrient; n <= kLastNutrient; ++n) {
        const auto i = static_cast<size_t>(n);
        m_profile.WriteString(profile::kNip, FromKey(n), std::to_string(from[i]));
        m_profile.WriteString(profile::kNip, ToKey(n), std::to_string(to[i]));
    }
    return std::nullopt;
}

}  // namespace corvane
