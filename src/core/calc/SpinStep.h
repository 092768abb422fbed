#pragma once

#include <cstdint>

namespace corvane {

// The two events a spin button raises ("SPINDOWN" and "SPINUP").
enum class SpinStep { Down, Up };

// One step of a spun value within [low, high]. Returns true when the value changed (so it has to
// be shown again); at a bound the value is pinned to it and false returned.
inline bool StepWithin(uint16_t& value, SpinStep step, uint16_t low, uint16_t high)
{
    if (step == SpinStep::Down) {
        if (value > low) {
            --value;
            return true;
        }
        value = low;
        return false;
    }
    if (value < high) {
        ++value;
        return true;
    }
    value = high;
    return false;
}

}  // namespace corvane
