/*
 * Computes a weight range in pounds and kilograms from height, sex and age group, using integer
 * arithmetic throughout. The model takes its start values from its own profile section or from
 * personal details shared with other dialogs, and Ok writes back to both. The range is not stored:
 * it is derived from the inputs at each request, and each text is composed from the matching
 * template.
 */
#include "core/calc/CNormalWeightModel.h"
#include "core/io/Translatable.h"

#include "core/food/Format.h"
#include "core/settings/PersonalDetails.h"
#include "core/settings/Profile.h"

#include <algorithm>

namespace corvane {

namespace {

constexpr const char* kRecommendedWeight = QT_TRANSLATE_NOOP("corvane::core", "Recommended Weight");
constexpr const char* kHeight = "Height";
constexpr const char* kAge = "Age";
constexpr const char* kSex = "Sex";

// value × (per / scale), truncated: the factors are exact decimals, so integer arithmetic keeps
// results such as 200 × 0.95 = 190 from coming out one lower.
uint32_t Scale(uint32_t value, uint32_t per, uint32_t scale)
{
    // In 32 bits the product with 453592 would wrap from 9469 pounds on.
    return static_cast<uint32_t>(uint64_t{value} * per / scale);
}

uint16_t PoundsToWholeKilograms(uint32_t pounds) { return static_cast<uint16_t>(Scale(pounds, 453592, 1000000)); }

}  // namespace

// For a man over 34 at 68 inches: 11 inches above 57 add 45 to the offset 96, so the base is 141,
// the lower limit 148 (141 × 1.05) and the upper 180 (141 × 1.28).
WeightRange ComputeWeightRange(const NormalWeightInputs& inputs)
{
    const bool young = inputs.ageGroup == AgeGroup::From19To34;
    const bool female = inputs.sex == Sex::Female;
    // Per inch above 57: 3.722 lb in the younger group, 4.111 lb over 34.
    const uint32_t perInch = young ? 3722 : 4111;
    const uint32_t offset = young ? 86 : 96;
    // The test keeps the unsigned subtraction from wrapping; a height of 57 or less just gets the
    // offset.
    const uint32_t inchesAbove = inputs.height > 57 ? inputs.height - 57u : 0u;

    WeightRange r;
    const uint32_t base = offset + Scale(inchesAbove, perInch, 1000);
    r.baseWeight = static_cast<uint16_t>(base);
    r.lowerPounds = static_cast<uint16_t>(female ? base : Scale(base, 105, 100));
    uint32_t upper = Scale(base, young ? 131 : 128, 100);
    // The female factor applies to the already truncated upper limit. A younger woman at 68 inches
    // has base 126, then 165, then 156.
    if (female) {
        upper = Scale(upper, 95, 100);
    }
    r.upperPounds = static_cast<uint16_t>(upper);
    // Converted from the whole pounds shown, not from the exact product: 148 gives 67 and 180
    // gives 81.
    r.lowerKilograms = PoundsToWholeKilograms(r.lowerPounds);
    r.upperKilograms = PoundsToWholeKilograms(r.upperPounds);
    return r;
}

std::string FormatHeightText(uint16_t inches) { return Compose(HeightTemplate(inches)); }

TextTemplate HeightTemplate(uint16_t inches)
{
    // One inch is 2.54 cm, so 68 inches show as 172, the fraction dropped.
    return MakeTextTemplate(QT_TRANSLATE_NOOP("corvane::core", "%1   or   %2 cm."),
                            {FormatFeetInches(inches), std::to_string(Scale(inches, 254, 100))});
}

std::string FormatWeightRangeText(const WeightRange& range) { return Compose(WeightRangeTemplate(range)); }

TextTemplate WeightRangeTemplate(const WeightRange& range)
{
    return MakeTextTemplate(QT_TRANSLATE_NOOP("corvane::core", "%1 - %2 lbs.    or    %3 - %4 kg."),
                            {std::to_string(range.lowerPounds), std::to_string(range.upperPounds),
                             std::to_string(range.lowerKilograms), std::to_string(range.upperKilograms)});
}

CNormalWeightModel::CNormalWeightModel(Profile& profile) : m_profile(profile)
{
    // Read as unsigned, so a negative stored height is a tall one.
    const auto height = static_cast<uint16_t>(
        static_cast<int16_t>(StartValue(profile, kRecommendedWeight, kHeight, PersonalDetail::Height, kDefaultHeight)));
    m_inputs.height = std::clamp(height, kMinHeight, kMaxHeight);
    m_inputs.sex = StartValue(profile, kRecommendedWeight, kSex, PersonalDetail::Female, kDefaultSex) == 1 ? Sex::Female
                                                                                                           : Sex::Male;
    // An age given elsewhere picks the group: 1 is 19 to 34.
    const std::optional<int> age = LatestPersonalDetail(profile, PersonalDetail::Age);
    // The dialog's own stored code wins; the shared age counts only while that entry is empty. An
    // age of 34 still gives group 1, 35 gives 0.
    const int ageGroup = profile.GetString(kRecommendedWeight, kAge, "").empty() && age
                             ? (*age <= 34 ? 1 : 0)
                             : profile.GetInt(kRecommendedWeight, kAge, kDefaultAgeGroup);
    m_inputs.ageGroup = ageGroup != 0 ? AgeGroup::From19To34 : AgeGroup::Over34;
}

bool CNormalWeightModel::SpinHeight(SpinStep step) { return StepWithin(m_inputs.height, step, kMinHeight, kMaxHeight); }

void CNormalWeightModel::Ok() const
{
    m_profile.WriteInt(kRecommendedWeight, kHeight, m_inputs.height);
    m_profile.WriteInt(kRecommendedWeight, kAge, static_cast<int>(m_inputs.ageGroup));
    m_profile.WriteInt(kRecommendedWeight, kSex, static_cast<int>(m_inputs.sex));
    // Height and sex are shared with other dialogs, the age group is not: its code is 0 or 1,
    // while the shared age is compared with 34 as years.
    RememberPersonalDetail(m_profile, PersonalDetail::Height, m_inputs.height);
    RememberPersonalDetail(m_profile, PersonalDetail::Female, m_inputs.sex == Sex::Female ? 1 : 0);
}

}  // namespace corvane
