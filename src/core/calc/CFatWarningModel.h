#pragma once

#include "core/calc/SpinStep.h"
#include "core/settings/Profile.h"

#include <cstdint>
#include <string>

namespace corvane {

// The rules of the fat warning dialog: the percentage of calories from fat above which a food is
// flagged, 0..99.
class CFatWarningModel {
public:
    static constexpr uint16_t kMaxLevel = 99;
    static constexpr int16_t kDefaultLevel = 30;
    static constexpr int kSpinDelay = 50;

    // Reads "Options" / "Fat Warning Percent"; 100 or more (a negative number too) shows as 99.
    explicit CFatWarningModel(Profile& profile);

    uint16_t level() const { return m_level; }
    std::string LevelText() const { return std::to_string(m_level); }

    // True when the value changed.
    bool Spin(SpinStep step);

    // Stores the level; the caller makes it the diary views' level.
    void Ok() const;

private:
    Profile& m_profile;
    uint16_t m_level = 0;
};

// The level a new diary view starts with: the stored one as it stands, 30 when missing.
uint16_t LoadFatWarningLevel(const Profile& profile);

}  // namespace corvane
