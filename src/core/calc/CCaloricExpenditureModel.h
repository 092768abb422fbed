#pragma once

#include "core/io/Translatable.h"
#include "core/calc/SpinStep.h"
#include "core/settings/Profile.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace corvane {

// The rules of the caloric expenditure dialog: weight, duration and activity start from the
// profile, clamped to the dialog's ranges; every change shows the kilocalories spent and how often
// to repeat the activity to lose a pound.
class CCaloricExpenditureModel {
public:
    static constexpr uint16_t kMinWeight = 100, kMaxWeight = 300, kDefaultWeight = 200;
    static constexpr uint16_t kMinDuration = 10, kMaxDuration = 180, kDefaultDuration = 45;
    static constexpr int kSpinDelay = 50;  // both spins

    // Reads "CalExp" from the profile.
    explicit CCaloricExpenditureModel(Profile& profile);

    uint16_t weight() const { return m_weight; }
    uint16_t duration() const { return m_duration; }
    int selection() const { return m_selection; }  // -1: nothing selected

    // True when the value changed.
    bool SpinWeight(SpinStep step);
    bool SpinDuration(SpinStep step);
    // Typed values, clamped to the ranges.
    void SetWeight(uint16_t pounds) { m_weight = std::clamp(pounds, kMinWeight, kMaxWeight); }
    void SetDuration(uint16_t minutes) { m_duration = std::clamp(minutes, kMinDuration, kMaxDuration); }
    // The list's current index (-1 when none).
    void Select(int index);

    int32_t Calories() const;  // 0 without a valid selection
    std::string WeightText() const { return std::to_string(m_weight); }
    std::string DurationText() const { return std::to_string(m_duration); }
    std::string CaloriesText() const { return std::to_string(Calories()); }
    // How often to repeat the activity to lose a pound, or a kilogram.
    std::string RepetitionsText(bool perKilogram = false) const;
    TextTemplate RepetitionsTemplate(bool perKilogram = false) const;  // the same, to be translated

    // Stores the selection as the favourite at once; the dialog stays open.
    void SetFavoriteActivity() const;

    // Stores weight, duration and selection.
    void Ok() const;

private:
    Profile& m_profile;
    uint16_t m_weight = kDefaultWeight;
    uint16_t m_duration = kDefaultDuration;
    int m_selection = 0;
};

}  // namespace corvane
