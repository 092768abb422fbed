#pragma once

#include <cstdint>
#include <string_view>

namespace corvane {

// The leading integer of a text as the program's readers take it: blanks (space, tab), an
// optional sign, then decimal digits up to the first other character. Each reader then applies
// its own width rule (saturate, wrap to 16 bits, refuse).
struct LeadingInteger {
    bool negative = false;
    size_t digitCount = 0;
    uint64_t magnitude = 0;  // saturated at kMaxMagnitude, so long digit runs never overflow
    uint16_t low16 = 0;      // the magnitude modulo 65536, for readings that wrap like 16-bit words
    size_t end = 0;          // index just after the last digit (or after the sign when no digits)

    static constexpr uint64_t kMaxMagnitude = uint64_t{1} << 40;
};

constexpr LeadingInteger ScanLeadingInteger(std::string_view text)
{
    LeadingInteger result;
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        result.negative = text[i] == '-';
        ++i;
    }
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const unsigned digit = static_cast<unsigned>(text[i] - '0');
        result.magnitude = result.magnitude * 10 + digit;
        if (result.magnitude > LeadingInteger::kMaxMagnitude) {
            result.magnitude = LeadingInteger::kMaxMagnitude;
        }
        result.low16 = static_cast<uint16_t>(result.low16 * 10u + digit);
        ++result.digitCount;
    }
    result.end = i;
    return result;
}

}  // namespace corvane
