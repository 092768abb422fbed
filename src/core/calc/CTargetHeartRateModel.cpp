/*
 * Derives a target pulse range and the share of the maximum heart rate from an age and a pulse
 * counted over 10 seconds. The constructor clamps both inputs, the spin methods keep them in
 * range, and every result is recomputed from them on request. Ok stores both but shares only the
 * age as a personal detail.
 */
#include "core/calc/CTargetHeartRateModel.h"

#include "core/settings/PersonalDetails.h"
#include "core/settings/Profile.h"

#include <algorithm>
#include <optional>

namespace corvane {

namespace {

constexpr const char* kThr = "THR";
constexpr const char* kAge = "Age";
constexpr const char* kPulse = "Pulse";

// Read as unsigned, so a negative stored value clamps to the top of the range.
uint16_t ReadClamped(const Profile& profile, const char* key, std::optional<PersonalDetail> detail,
                     uint16_t defaultValue, uint16_t low, uint16_t high)
{
    // The age has a shared detail for StartValue to consider; the pulse has none and is read from
    // its own key alone.
    const int16_t start = detail ? static_cast<int16_t>(StartValue(profile, kThr, key, *detail, defaultValue))
                                 : profile.GetInt(kThr, key, static_cast<int16_t>(defaultValue));
    const auto stored = static_cast<uint16_t>(start);
    return std::clamp(stored, low, high);
}

std::string RangeText(uint32_t low, uint32_t high) { return std::to_string(low) + " - " + std::to_string(high); }

}  // namespace

// The test keeps an age of 220 or more from giving a negative number that would wrap in the cast.
uint16_t MaximumHeartRate(uint16_t age) { return static_cast<uint16_t>(age < 220 ? 220 - age : 0); }

uint16_t ExerciseShare(uint16_t pulsePer10Seconds, uint16_t maximumHeartRate)
{
    if (maximumHeartRate == 0) {
        return 0;
    }
    // The factor 600 is 6 for a full minute times 100 for percent: 22 beats at a maximum of 180
    // give 13200 / 180 = 73.
    return static_cast<uint16_t>(uint32_t{pulsePer10Seconds} * 600 / maximumHeartRate);
}

long ExerciseShareColor(uint16_t share)
{
    if (share < 65) {
        return kHeartRateBelowTarget;
    }
    // The share arrives truncated, so 85.2 % counts as 85 and is still on target.
    return share <= 85 ? kHeartRateOnTarget : kHeartRateAboveTarget;
}

CTargetHeartRateModel::CTargetHeartRateModel(Profile& profile)
    : m_profile(profile),
      m_age(ReadClamped(profile, kAge, PersonalDetail::Age, kDefaultAge, kMinAge, kMaxAge)),
      m_pulse(ReadClamped(profile, kPulse, std::nullopt, kDefaultPulse, kMinPulse, kMaxPulse))
{}

bool CTargetHeartRateModel::SpinAge(SpinStep step) { return StepWithin(m_age, step, kMinAge, kMaxAge); }
bool CTargetHeartRateModel::SpinPulse(SpinStep step) { return StepWithin(m_pulse, step, kMinPulse, kMaxPulse); }

std::string CTargetHeartRateModel::TargetPerMinuteText() const
{
    const uint32_t m = maximumHeartRate();
    return RangeText(m * 65 / 100, m * 85 / 100);
}

std::string CTargetHeartRateModel::TargetPer10SecondsText() const
{
    const uint32_t m = maximumHeartRate();
    // Divides the maximum once by 600 instead of reusing the rounded per-minute limits: 180 gives
    // 11700 / 600 = 19 and 15300 / 600 = 25.
    return RangeText(m * 65 / 600, m * 85 / 600);
}

void CTargetHeartRateModel::Ok() const
{
    m_profile.WriteInt(kThr, kAge, m_age);
    m_profile.WriteInt(kThr, kPulse, m_pulse);
    RememberPersonalDetail(m_profile, PersonalDetail::Age, m_age);
}

}  // namespace corvane
