/*
 * Tests where the report font gets its values and how printer resolution scales them. A font comes
 * either from EnsureDefault at the first print, or from Choose, which converts a size picked at
 * screen resolution to printer resolution. Both set the one description held in ReportFont, so the
 * order of the two calls decides which font a print uses. MulDivRounded is tested last, partly
 * with the figures of those conversions.
 */
#include "core/report/ReportFont.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(ReportFont, TheFirstAnalysisPrintMakesTheDefaultOnce)
{
    ReportFont font;
    EXPECT_FALSE(font.HasFont());
    EXPECT_TRUE(font.firstPrint());
    font.EnsureDefault(230);
    ASSERT_TRUE(font.HasFont());
    FontDescription expected;
    expected.faceName = "Times New Roman";
    expected.height = 230;
    expected.weight = 400;
    expected.pitchAndFamily = 16;
    EXPECT_EQ(font.description(), expected);
    EXPECT_FALSE(font.firstPrint());
    // A later job on another printer does not size it again.
    font.EnsureDefault(50);
    EXPECT_EQ(font.description().height, 230);
}

TEST(ReportFont, AChoiceBeforeTheFirstPrintKeepsTheDefaultAway)
{
    ReportFont font;
    FontDescription chosen;
    chosen.faceName = "Liberation Sans";
    chosen.height = -16;  // 12 points on a 96 dpi screen
    chosen.width = 7;
    chosen.weight = 700;
    chosen.underline = 1;
    chosen.strikeOut = 1;
    font.Choose(chosen, 96, 96, 300, 300);
    EXPECT_TRUE(font.fontChosen());
    // With a font already chosen the 230 is ignored, and firstPrint is false afterwards just as it
    // is when the default is made.
    font.EnsureDefault(230);
    EXPECT_FALSE(font.firstPrint());
    EXPECT_EQ(font.description().faceName, "Liberation Sans");
    EXPECT_EQ(font.description().height, -50);  // 16 × 300 / 96
    EXPECT_EQ(font.description().width, 22);    // 7 × 300 / 96 = 21.875
    EXPECT_EQ(font.description().weight, 700);
    EXPECT_EQ(font.description().underline, 0);  // no effects are offered
    EXPECT_EQ(font.description().strikeOut, 0);
}

TEST(ReportFont, ChoosingAgainReplacesTheFontAndVariantsLeaveItAlone)
{
    ReportFont font;
    font.EnsureDefault(100);
    FontDescription chosen;
    chosen.faceName = std::string(40, 'x');
    chosen.height = 20;
    // Height uses the vertical pair, 20 × 1200 / 120 = 200; the horizontal pair, 96 and 600, would
    // give 125.
    font.Choose(chosen, 96, 120, 600, 1200);
    EXPECT_EQ(font.description().height, 200);
    EXPECT_EQ(font.description().faceName.size(), ReportFont::kMaxFaceName);
    const FontDescription bold = font.MakeVariant(900, true, -300);
    EXPECT_EQ(bold.weight, 900);
    EXPECT_EQ(bold.italic, 1);
    EXPECT_EQ(bold.height, -300);
    EXPECT_EQ(bold.faceName, font.description().faceName);
    EXPECT_EQ(font.description().weight, 400);
    EXPECT_EQ(font.description().height, 200);
}

TEST(ReportFont, ScalingRoundsToTheNearestUnit)
{
    // Halves round away from zero, so 1 × 3 / 2 = 1.5 gives 2 and -1.5 gives -2. A zero divisor
    // yields 0 instead of a division.
    struct Case {
        int32_t a, b, c, expected;
    } cases[] = {{16, 300, 96, 50}, {-16, 300, 96, -50}, {7, 300, 96, 22}, {-7, 300, 96, -22},
                 {1, 3, 2, 2},      {-1, 3, 2, -2},      {1, 1, 3, 0},     {5, 1, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(MulDivRounded(c.a, c.b, c.c), c.expected) << c.a << "×" << c.b << "/" << c.c;
    }
}

}  // namespace
}  // namespace corvane
