/*
 * Checks the functions that turn counts, measured values, servings and heights into display text.
 * Measured values and servings run as parameterised tests: each table row becomes a test of its
 * own, and the PrintTo overloads give googletest readable text for a row. The strings must match
 * exactly, down to the blank after NA.
 */
#include "core/food/Format.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace corvane {
namespace {

TEST(FormatCountTest, NegativeValuesAreNotAvailable)
{
    EXPECT_EQ(FormatCount(-1), "NA ");
    EXPECT_EQ(FormatCount(std::numeric_limits<int16_t>::min()), "NA ");
    EXPECT_EQ(FormatCount(0), "0");
    EXPECT_EQ(FormatCount(32767), "32767");
    EXPECT_EQ(FormatLong(-1), "NA ");
    EXPECT_EQ(FormatLong(std::numeric_limits<int32_t>::min()), "NA ");
    EXPECT_EQ(FormatLong(0), "0");
    EXPECT_EQ(FormatLong(245756), "245756");
}

// One call of FormatReal. decimals is the number of fraction digits kept, with 0 leaving the
// four-digit text uncut, and a nonzero maxIntDigits drops the fraction once the integer part has
// reached that many digits.
struct RealCase {
    float x;
    int decimals;
    int maxIntDigits;
    const char* text;
};

void PrintTo(const RealCase& c, std::ostream* os) { *os << c.x << " " << c.decimals << " " << c.maxIntDigits; }

class FormatRealTest : public ::testing::TestWithParam<RealCase> {};

TEST_P(FormatRealTest, Formats)
{
    const RealCase& c = GetParam();
    EXPECT_EQ(FormatReal(c.x, c.decimals, c.maxIntDigits), c.text) << c.x << " " << c.decimals << " " << c.maxIntDigits;
}

// The value is first written with four significant digits and then cut, so 99.96 stays 99.96 and
// then becomes 99.9. Tiny values differ, since 0.07 gives 0.1 where a cut would leave 0.0.
INSTANTIATE_TEST_SUITE_P(Cases, FormatRealTest,
                         ::testing::Values(RealCase{0.04f, 1, 0, "0"}, RealCase{0.07f, 1, 0, "0.1"},
                                           RealCase{0.05f, 1, 0, "0.1"}, RealCase{-5.0f, 1, 0, "0"},
                                           RealCase{12.0f, 1, 0, "12"}, RealCase{3.14159f, 1, 0, "3.1"},
                                           RealCase{3.14159f, 2, 0, "3.14"},
                                           RealCase{3.14159f, 0, 0, "3.142"},  // four significant digits, rounded
                                           RealCase{123.45f, 1, 3, "123"},     // integer part too long for a fraction
                                           RealCase{123.45f, 1, 4, "123.4"},
                                           RealCase{99.96f, 1, 0, "99.9"},  // cut, not rounded again
                                           RealCase{6.35f, 1, 0, "6.3"}, RealCase{2.5f, 3, 0, "2.5"},
                                           RealCase{9999.0f, 1, 0, "9999"}, RealCase{1234.56f, 1, 0, "1235"},
                                           // From 10000 up the text is in exponent form; the cut keeps the exponent.
                                           RealCase{123456.0f, 1, 0, "1.2e+05"}, RealCase{123456.0f, 0, 0, "1.235e+05"},
                                           RealCase{123456.0f, 1, 1, "1e+05"}));

struct ServingsCase {
    double x;
    const char* text;
};

void PrintTo(const ServingsCase& c, std::ostream* os) { *os << c.x; }

class FormatServingsTest : public ::testing::TestWithParam<ServingsCase> {};

TEST_P(FormatServingsTest, Formats) { EXPECT_EQ(FormatServings(GetParam().x), GetParam().text) << GetParam().x; }

// One decimal is rounded half up, so 0.25 gives 0.3, and a value that rounds to zero loses its
// leading 0. Once the rounded value reaches 10, the fraction is dropped from the unrounded one:
// 9.97 gives 9 and 12.7 gives 12.
INSTANTIATE_TEST_SUITE_P(Cases, FormatServingsTest,
                         ::testing::Values(ServingsCase{0.0, ".0"}, ServingsCase{0.04, ".0"}, ServingsCase{0.25, "0.3"},
                                           ServingsCase{0.5, "0.5"}, ServingsCase{0.96, "1.0"},
                                           ServingsCase{1.5, "1.5"}, ServingsCase{7.0, "7.0"},
                                           ServingsCase{9.94, "9.9"}, ServingsCase{9.97, "9"},  // rounds to 10.0
                                           ServingsCase{12.7, "12"}, ServingsCase{65535.0 / 28, "2340"}));

TEST(FormatFeetInchesTest, SplitsIntoFeetAndInches)
{
    // 68 is 5 × 12 + 8. Feet are shown even when zero, and inches stay below 12.
    EXPECT_EQ(FormatFeetInches(68), "5'8\"");
    EXPECT_EQ(FormatFeetInches(72), "6'0\"");
    EXPECT_EQ(FormatFeetInches(11), "0'11\"");
    EXPECT_EQ(FormatFeetInches(0), "0'0\"");
}

}  // namespace
}  // namespace corvane
