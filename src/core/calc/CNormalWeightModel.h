#pragma once

#include "core/calc/SpinStep.h"
#include "core/io/Translatable.h"
#include "core/settings/Profile.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace corvane {

// The codes stored under "Recommended Weight": any non-zero age code is the younger group, and
// only 1 is female.
enum class AgeGroup : uint16_t { Over34 = 0, From19To34 = 1 };
enum class Sex : uint16_t { Male = 0, Female = 1 };

struct NormalWeightInputs {
    uint16_t height = 68;  // inches, without shoes
    Sex sex = Sex::Male;
    AgeGroup ageGroup = AgeGroup::Over34;

    friend bool operator==(const NormalWeightInputs&, const NormalWeightInputs&) = default;
};

// The normal body weight (without clothes) for a height, a sex and an age group.
struct WeightRange {
    uint16_t baseWeight = 0;  // pounds, before the sex and the upper factor
    uint16_t lowerPounds = 0;
    uint16_t upperPounds = 0;
    uint16_t lowerKilograms = 0;
    uint16_t upperKilograms = 0;

    friend bool operator==(const WeightRange&, const WeightRange&) = default;
};

// Every factor is applied exactly as its decimal and truncated toward zero.
WeightRange ComputeWeightRange(const NormalWeightInputs& inputs);

// "5'8\"   or   172 cm."
std::string FormatHeightText(uint16_t inches);
TextTemplate HeightTemplate(uint16_t inches);  // the same, to be translated
// "148 - 180 lbs.    or    67 - 81 kg."
std::string FormatWeightRangeText(const WeightRange& range);
TextTemplate WeightRangeTemplate(const WeightRange& range);

// The rules of the desirable weight dialog: inputs start from the profile (the height clamped to
// 57..80 inches), the range follows every change, OK stores the inputs, closing otherwise stores
// nothing.
class CNormalWeightModel {
public:
    static constexpr uint16_t kMinHeight = 57, kMaxHeight = 80, kDefaultHeight = 68;
    static constexpr int16_t kDefaultSex = 0, kDefaultAgeGroup = 0;

    // The height spin button's look and repeat delay.
    static constexpr long kSpinDelay = 150;
    static constexpr long kSpinOrientation = 1;
    static constexpr long kSpinForeColor = 0x00FF00FF;  // magenta, as 0x00BBGGRR
    static constexpr long kSpinBorderThickness = 1;
    static constexpr long kSpinTdThickness = 2;

    // Reads "Recommended Weight" from the profile.
    explicit CNormalWeightModel(Profile& profile);

    const NormalWeightInputs& inputs() const { return m_inputs; }

    // True when the height changed; at a bound it stays there.
    bool SpinHeight(SpinStep step);
    // A typed height, clamped to the range.
    void SetHeight(uint16_t inches) { m_inputs.height = std::clamp(inches, kMinHeight, kMaxHeight); }
    void SetSex(Sex sex) { m_inputs.sex = sex; }
    void SetAgeGroup(AgeGroup group) { m_inputs.ageGroup = group; }

    WeightRange Range() const { return ComputeWeightRange(m_inputs); }
    std::string HeightText() const { return FormatHeightText(m_inputs.height); }
    std::string RangeText() const { return FormatWeightRangeText(Range()); }
    TextTemplate HeightShown() const { return HeightTemplate(m_inputs.height); }
    TextTemplate RangeShown() const { return WeightRangeTemplate(Range()); }

    // Writes "Height", "Age" and "Sex" as their codes.
    void Ok() const;

private:
    Profile& m_profile;
    NormalWeightInputs m_inputs;
};

}  // namespace corvane
