/*
 * Pins the food unit conversions to fixed numbers, so a changed factor, rounding or limit shows up
 * as a failed case.
 */
#include "core/food/UnitConversions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace corvane {
namespace {

TEST(MaintenanceCaloriesTest, MatchesTheWorkedExamples)
{
    struct Case {
        int activity;
        uint16_t pounds;
        int32_t calories;
    };
    // The expected values fit pounds times (10 + 0.8 per activity level), fraction dropped: level
    // 4 at 123 pounds is 13.2 * 123 = 1623.6, so 1623.
    for (const Case& c :
         {Case{5, 180, 2520}, Case{1, 150, 1620}, Case{10, 100, 1800}, Case{1, 0, 0}, Case{4, 123, 1623}}) {
        EXPECT_EQ(MaintenanceCalories(c.activity, c.pounds), c.calories) << c.activity << " " << c.pounds;
    }
}

TEST(BodyUnitsTest, ConvertPoundsAndInches)
{
    EXPECT_FLOAT_EQ(PoundsToKilograms(150), 68.0388f);
    // The cast drops the fraction: 154 pounds is about 69.85 kg.
    EXPECT_EQ(static_cast<int>(PoundsToKilograms(154)), 69);
    EXPECT_EQ(static_cast<int>(PoundsToKilograms(65535)), 29726);
    EXPECT_FLOAT_EQ(InchesToMeters(68), 1.7272f);
    EXPECT_FLOAT_EQ(InchesToMeters(0), 0.0f);
}

TEST(EnteredAmountsTest, OuncesTruncate)
{
    // Rounding would fail here: 2 ounces are about 56.7 g and must give 56.
    const uint16_t grams[] = {0, 28, 56, 85, 113, 141, 170, 198, 226};
    for (int ounces = 0; ounces <= 8; ++ounces)
        EXPECT_EQ(OuncesToGrams(ounces), grams[ounces]);
}

TEST(EnteredAmountsTest, ServingsTruncateToAtLeastOneGram)
{
    EXPECT_EQ(ServingsToGrams(0.33f, 100), 33);  // 0.33f is a little above 0.33
    EXPECT_EQ(ServingsToGrams(0.1f, 30), 3);
    EXPECT_EQ(ServingsToGrams(0.1f, 5), 1);  // 0.5 truncates to 0
    EXPECT_EQ(ServingsToGrams(1.5f, 28), 42);
    EXPECT_EQ(ServingsToGrams(5.0f, 0), 1);  // the food without a serving weight
    // 5 * 32767 = 163835 is held at 65535, the 16-bit maximum, instead of wrapping to 32763.
    EXPECT_EQ(ServingsToGrams(5.0f, 32767), 65535);
}

}  // namespace
}  // namespace corvane
