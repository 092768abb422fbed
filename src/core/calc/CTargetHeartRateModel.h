#pragma once

#include "core/calc/SpinStep.h"
#include "core/settings/Profile.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace corvane {

// Colours of the gauge bar, as 0x00BBGGRR values.
inline constexpr long kHeartRateBelowTarget = 0x0000FFFF;  // yellow
inline constexpr long kHeartRateOnTarget = 0x0000FF00;     // green
inline constexpr long kHeartRateAboveTarget = 0x000000FF;  // red

// Maximum heart rate per minute for an age: 220 - age.
uint16_t MaximumHeartRate(uint16_t age);
// The exercise heart rate (pulse × 6) in percent of the maximum, remainder dropped.
uint16_t ExerciseShare(uint16_t pulsePer10Seconds, uint16_t maximumHeartRate);
// Yellow below 65 %, green from 65 % to 85 %, red from 86 % up.
long ExerciseShareColor(uint16_t share);

// The rules of the target heart rate dialog: the age (15..65) and the pulse counted in 10
// seconds (10..34) start from the profile, clamped; the target range follows the age, the
// exercise heart rate and its share of the maximum follow both; OK stores the two inputs.
class CTargetHeartRateModel {
public:
    static constexpr uint16_t kMinAge = 15, kMaxAge = 65, kDefaultAge = 40;
    static constexpr uint16_t kMinPulse = 10, kMaxPulse = 34, kDefaultPulse = 22;
    static constexpr long kSpinDelay = 80;  // both spin buttons

    // Reads "THR" from the profile.
    explicit CTargetHeartRateModel(Profile& profile);

    uint16_t age() const { return m_age; }
    uint16_t pulse() const { return m_pulse; }
    uint16_t maximumHeartRate() const { return MaximumHeartRate(m_age); }

    // True when the value changed; at a bound it stays there.
    bool SpinAge(SpinStep step);
    bool SpinPulse(SpinStep step);
    // Typed values, clamped to the ranges.
    void SetAge(uint16_t age) { m_age = std::clamp(age, kMinAge, kMaxAge); }
    void SetPulse(uint16_t pulse) { m_pulse = std::clamp(pulse, kMinPulse, kMaxPulse); }

    std::string AgeText() const { return std::to_string(m_age); }
    // 65 % to 85 % of the maximum: "117 - 153" per minute, "19 - 25" per 10 seconds.
    std::string TargetPerMinuteText() const;
    std::string TargetPer10SecondsText() const;
    std::string PulseText() const { return std::to_string(m_pulse); }
    std::string ExerciseHeartRateText() const { return std::to_string(ExerciseHeartRate()); }
    uint16_t ExerciseHeartRate() const { return static_cast<uint16_t>(m_pulse * 6); }

    // What the gauge shows: "FloodPercent" and "FloodColor".
    uint16_t Share() const { return ExerciseShare(m_pulse, maximumHeartRate()); }
    long ShareColor() const { return ExerciseShareColor(Share()); }

    // Writes "Age" and "Pulse".
    void Ok() const;

private:
    Profile& m_profile;
    uint16_t m_age = kDefaultAge;
    uint16_t m_pulse = kDefaultPulse;
};

}  // namespace corvane
