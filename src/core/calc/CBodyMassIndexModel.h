#pragma once

#include "core/charts/ChartCall.h"
#include "core/calc/SpinStep.h"
#include "core/io/Translatable.h"
#include "core/settings/Profile.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

// The rules of the body mass index dialog: weight and height start from the profile ("BMI"),
// clamped to the dialog's ranges; every change recomputes the index and refills the comparison
// chart (average and obesity values of the chosen sex beside the user's index); OK stores weight
// and height. The sex is read at every opening and never stored.
//
// The chart is driven by named properties, so the model hands the dialog the property calls to
// make, in order; the dialog passes them on to its chart control unchanged.
class CBodyMassIndexModel {
public:
    static constexpr uint16_t kMinWeight = 50, kMaxWeight = 400, kDefaultWeight = 225, kWeightStep = 5;
    static constexpr uint16_t kMinHeight = 48, kMaxHeight = 85, kDefaultHeight = 66, kHeightStep = 1;
    static constexpr int16_t kMale = 1, kFemale = 0, kDefaultSex = kMale;

    static constexpr int kSpinDelay = 50;
    static constexpr long kSpinForeColor = 0x00FF00FF;  // magenta, as 0x00BBGGRR

    // Reference values of the chart: the average and the obesity index of each sex.
    static constexpr float kMaleAverage = 22.7f, kMaleObese = 26.1f;
    static constexpr float kFemaleAverage = 22.1f, kFemaleObese = 25.2f;

    static constexpr const char* kChartTitle = QT_TRANSLATE_NOOP("corvane::core", "Comparison BMI Values");

    using ChartCall = corvane::ChartCall;
    using ChartCalls = corvane::ChartCalls;

    // Reads "BMI" from the profile.
    explicit CBodyMassIndexModel(Profile& profile);

    // Kilograms over metres squared, in single precision.
    static float ComputeIndex(uint16_t pounds, uint16_t inches);

    uint16_t weight() const { return m_weight; }
    uint16_t height() const { return m_height; }
    int16_t sexCode() const { return m_sexCode; }
    // Only 0 is female; any other stored code counts as male.
    bool IsFemale() const { return m_sexCode == kFemale; }
    // The index last computed.
    float Index() const { return m_index; }
    float AverageValue() const { return IsFemale() ? kFemaleAverage : kMaleAverage; }
    float ObeseValue() const { return IsFemale() ? kFemaleObese : kMaleObese; }

    std::string WeightText() const;
    std::string HeightText() const;  // 5'6"
    std::string IndexText() const;   // four significant digits: 36.32, 24.5, 30, 122.1

    // Each returns true when the value changed: it is then shown again, the index recomputed and
    // ChartUpdate() sent. At a bound the value stays there.
    bool SpinWeight(SpinStep step);
    bool SpinHeight(SpinStep step);
    // Typed values, clamped to the ranges; the index follows.
    void SetWeight(uint16_t pounds)
    {
        m_weight = std::clamp(pounds, kMinWeight, kMaxWeight);
        Compute();
    }
    void SetHeight(uint16_t inches)
    {
        m_height = std::clamp(inches, kMinHeight, kMaxHeight);
        Compute();
    }

    // The radio buttons. The index does not depend on sex; the caller sends ChartUpdate().
    void ChooseMale() { m_sexCode = kMale; }
    void ChooseFemale() { m_sexCode = kFemale; }

    // What the dialog template sets on the chart before anything else.
    static ChartCalls ChartTemplate();
    // Set once at opening, after the first ChartUpdate(): points, labels, legends, colours.
    static ChartCalls ChartSetup();
    // New data after every change: average, obese, the user's index.
    ChartCalls ChartUpdate() const;
    // The "Print" button: the chart prints itself.
    static ChartCalls ChartPrint();

    // Stores weight and height (not the sex).
    void Ok() const;

private:
    void Compute() { m_index = ComputeIndex(m_weight, m_height); }

    Profile& m_profile;
    uint16_t m_weight = kDefaultWeight;
    uint16_t m_height = kDefaultHeight;
    int16_t m_sexCode = kDefaultSex;
    float m_index = 0;
};

}  // namespace corvane
