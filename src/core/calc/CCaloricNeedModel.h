#pragma once

#include "core/food/Nutrients.h"
#include "core/calc/RecommendedIntake.h"
#include "core/calc/SpinStep.h"
#include "core/settings/Profile.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace corvane {

// The rules of the caloric need dialog: starts from the profile, clamped to the dialog's ranges;
// every spin step recomputes the results; OK stores the inputs.
class CCaloricNeedModel {
public:
    static constexpr uint16_t kMinAge = 20, kMaxAge = 65, kDefaultAge = 40;
    static constexpr uint16_t kMinWeight = 100, kMaxWeight = 300, kDefaultWeight = 180;
    static constexpr uint16_t kMinActivity = 1, kMaxActivity = 10, kDefaultActivity = 5;
    static constexpr int kWeightSpinDelay = 100;  // the other two spins keep their own

    // Reads "Caloric Need" from the profile.
    explicit CCaloricNeedModel(Profile& profile);

    static CaloricNeedInputs Clamp(CaloricNeedInputs inputs);

    const CaloricNeedInputs& inputs() const { return m_inputs; }

    // Each returns true when the value changed, so the results have to be shown again.
    bool SpinAge(SpinStep step);
    bool SpinWeight(SpinStep step);
    bool SpinActivity(SpinStep step);
    // Typed values, clamped to the ranges.
    void SetAge(uint16_t age) { m_inputs.age = std::clamp(age, kMinAge, kMaxAge); }
    void SetWeight(uint16_t pounds) { m_inputs.idealWeight = std::clamp(pounds, kMinWeight, kMaxWeight); }
    void SetActivity(uint16_t level) { m_inputs.activity = std::clamp(level, kMinActivity, kMaxActivity); }

    CNutrients Results() const;

    std::string AgeText() const;
    std::string WeightText() const;
    std::string ActivityText() const;
    std::string EnergyText() const;
    std::string ProteinText() const;
    std::string CarbohydrateText() const;
    std::string FatText() const;

    // Stores the inputs; open diary views see the new recommended intake when they reload it.
    CaloricNeedInputs Ok() const;

private:
    Profile& m_profile;
    CaloricNeedInputs m_inputs;
};

}  // namespace corvane
