#include "core/food/Format.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace corvane {

std::string FormatCount(int16_t n) { return n < 0 ? kNotAvailable : std::to_string(n); }

std::string FormatLong(int32_t n) { return n < 0 ? kNotAvailable : std::to_string(n); }

std::string FormatReal(float x, int decimals, int maxIntDigits)
{
    // Tiny amounts read as nothing, small ones as the least we show, so 0.07 g of fat is not "0".
    if (x < 0.05) {
        x = 0.0f;
    } else if (x < 0.1) {
        x = 0.1f;
    }

    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.4g", static_cast<double>(x));
    std::string text = buffer;

    // The digit cuts below apply to the mantissa only: cutting an exponent form after its first
    // fraction digits would drop the exponent and show 12345 as "1.2".
    std::string exponent;
    if (const auto e = text.find_first_of("eE"); e != std::string::npos) {
        exponent = text.substr(e);
        text.erase(e);
    }

    if (!text.empty() && text.back() == '.') {
        text.pop_back();
        return text + exponent;
    }
    if (decimals == 0)
        return text + exponent;
    const auto point = text.find('.');
    if (point == std::string::npos)
        return text + exponent;
    if (maxIntDigits != 0 && point >= static_cast<size_t>(maxIntDigits)) {
        text.erase(point);
    } else if (decimals > 0 && text.size() - point - 1 > static_cast<size_t>(decimals)) {
        text.erase(point + 1 + static_cast<size_t>(decimals));
    }
    return text + exponent;
}

std::string FormatServings(double x)
{
    if (!std::isfinite(x) || x < 0)
        return kNotAvailable;
    // Tenths, halves rounded upward.
    const double tenths = std::floor(x * 10.0 + 0.5);
    if (tenths < 1)
        return ".0";
    if (tenths < 10)
        return "0." + std::to_string(static_cast<int>(tenths));
    if (tenths < 100) {
        const int t = static_cast<int>(tenths);
        return std::to_string(t / 10) + "." + std::to_string(t % 10);
    }
    const double whole = std::trunc(x);
    if (whole > std::numeric_limits<int32_t>::max())
        return FormatLong(std::numeric_limits<int32_t>::max());
    return FormatLong(static_cast<int32_t>(whole));
}

std::string FormatFeetInches(uint16_t inches)
{
    return std::to_string(inches / 12) + "'" + std::to_string(inches % 12) + "\"";
}

}  // namespace corvane
