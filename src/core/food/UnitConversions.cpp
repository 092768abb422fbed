#include "core/food/UnitConversions.h"

#include <cmath>
#include <limits>

namespace corvane {

namespace {

// The single-precision constants the results were defined with; widening them, rather than
// writing the exact decimals, keeps results such as 2520 kcal from coming out one lower.
constexpr float kCentimetresToMetres = 0.01f;
constexpr float kTwelve = 12.0f;
constexpr float kOneTenth = 0.1f;

uint16_t ToAmount(double grams)
{
    const double whole = std::trunc(grams);
    if (!(whole > 0))
        return 0;
    if (whole > std::numeric_limits<uint16_t>::max())
        return std::numeric_limits<uint16_t>::max();
    return static_cast<uint16_t>(whole);
}

}  // namespace

float PoundsToKilograms(uint16_t pounds) { return static_cast<float>(pounds * 453.592 * 0.001); }

float InchesToMeters(uint16_t inches)
{
    return static_cast<float>(inches * 2.54 * static_cast<double>(kCentimetresToMetres));
}

int32_t MaintenanceCalories(int activity, uint16_t pounds)
{
    const long double perPound = (activity - 1) * 6 * (1.0L / 9) + 9;
    const long double calories =
        perPound * pounds * static_cast<long double>(kTwelve) * static_cast<long double>(kOneTenth);
    return static_cast<int32_t>(std::trunc(calories));
}

uint16_t OuncesToGrams(double ounces) { return ToAmount(ounces * 28.35); }

uint16_t ServingsToGrams(float multiplier, int32_t servingWeight)
{
    const uint16_t grams = ToAmount(static_cast<double>(multiplier) * servingWeight);
    return grams == 0 ? 1 : grams;
}

}  // namespace corvane
