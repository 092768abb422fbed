#pragma once

#include <cstdint>
#include <string>

namespace corvane {

// Shown for a value that is not available (a negative count or total).
inline constexpr const char* kNotAvailable = "NA ";

// n in decimal, or "NA " when n is negative.
std::string FormatCount(int16_t n);
std::string FormatLong(int32_t n);

// At most 4 significant digits, values under 0.05 shown as 0 and under 0.1 as 0.1; then at most
// `decimals` digits after the point, and none at all when the integer part has `maxIntDigits` or
// more digits (0: no such limit).
std::string FormatReal(float x, int decimals, int maxIntDigits);

// A number of servings with one decimal ("0.5", "2.0"), whole servings from 10 on ("12").
std::string FormatServings(double x);

// 68 gives 5'8" (feet, a quote, inches, a double quote).
std::string FormatFeetInches(uint16_t inches);

}  // namespace corvane
