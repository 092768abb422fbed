/*
 * Feeds hand-picked pixel sizes to ComputeViewLayout and compares the returned rectangles and
 * points with positions worked out by hand. The tests start from one roomy view, then vary a
 * single condition at a time: too little height, a narrow font, a low screen. The last test checks
 * the picture numbers that ChooseViewPictures returns for a colour mode and screen height. Both
 * functions get all their input as arguments, so no window is needed and the tests can run in any
 * order.
 */
#include "core/view/ViewLayout.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// A 1024 x 700 view with a font of 8-pixel characters on 16-pixel lines: h 8, eh 24, bh 32, bw 72.
ViewMetrics Metrics(int width, int height, int screenHeight = 768)
{
    // The view's height and the screen's height are separate inputs: a test that leaves out the
    // third argument gets 768, however small its view is.
    ViewMetrics m;
    m.width = width;
    m.height = height;
    m.charWidth = 8;
    m.lineHeight = 16;
    m.iconWidth = 32;
    m.iconHeight = 32;
    m.screenHeight = screenHeight;
    return m;
}

TEST(ViewLayoutTest, ControlsOfALargeView)
{
    const ViewLayout l = ComputeViewLayout(Metrics(1024, 700));
    EXPECT_EQ(l.h, 8);
    EXPECT_EQ(l.eh, 24);
    EXPECT_EQ(l.bh, 32);
    EXPECT_EQ(l.bw, 72);
    // 700 - 164 = 536, the bottom edge shared by both lists and the OK button.
    const int listBottom = 700 - 144 - 16 - 4;  // H - 9ch - 2h - h/2
    struct Case {
        const char* name;
        ViewRect actual;
        ViewRect expected;
    };
    const Case cases[] = {
        {"meal selector", l.mealSelector, {8, 8, 512 - 16 - 72, 144}},
        {"group selector", l.groupSelector, {520, 8, 1024 - 16 - 72, 512}},
        {"search field", l.searchField, {520, 8, 936, 32}},
        {"search button", l.searchButton, {1024 - 8 - 72, 8, 1024 - 8, 32}},
        {"meal list", l.mealList, {8, 40, 424, listBottom}},
        {"food list", l.foodList, {520, 40, 936, listBottom}},
        {"delete", l.deleteButton, {432, 40, 504, 72}},
        {"amount ok", l.amountOkButton, {432, listBottom - 32, 504, listBottom}},
        {"amount field", l.amountField, {432, listBottom - 32 - 8 - 24, 504, listBottom - 32 - 8}},
        {"i eat", l.eatButton, {944, 40, 1016, 72}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.name;
    }
    // 80 is Delete's bottom, 72, plus the gap h of 8; the chart picture follows one icon width to
    // the right, 432 + 32 = 464.
    EXPECT_EQ(l.fatIndicatorCell, (ViewPoint{432, 80}));
    EXPECT_EQ(l.chartButtonCell, (ViewPoint{464, 80}));
    EXPECT_EQ(l.normalGlobalCell, (ViewPoint{944, 8}));
    EXPECT_EQ(l.reverseLocalCell, (ViewPoint{976, 8}));
    EXPECT_EQ(l.sortAscendingCell, (ViewPoint{944, listBottom - 32}));
    EXPECT_EQ(l.sortDescendingCell, (ViewPoint{976, listBottom - 32}));
    // The panel starts at 548, 12 pixels below the lists, and the upper area stops at 544, halfway
    // into the last gap h between them.
    EXPECT_EQ(l.panelTop, 700 - 144 - 8);
    EXPECT_EQ(l.panelBottom, 692);
    EXPECT_EQ(l.upperArea, (ViewRect{0, 0, 1024, 700 - 144 - 8 - 4}));
}

TEST(ViewLayoutTest, CrampedViewMovesTheFatIndicatorsBesideTheFoodList)
{
    // Lists end at 260 - 164 = 96: the amount field starts at 32, above the cell at 80.
    const ViewLayout l = ComputeViewLayout(Metrics(640, 260));
    // With the list bottom at 96 the cell's top is 96 - 68 + 4 = 32.
    EXPECT_EQ(l.fatIndicatorCell, (ViewPoint{l.eatButton.left, l.foodList.bottom - 2 * 34 + 4}));
    EXPECT_EQ(l.chartButtonCell.x, l.eatButton.left + 32);

    // Just enough room: the cell's bottom one pixel above the amount field stays by Delete.
    ViewMetrics fits = Metrics(640, 0);
    // The list bottom becomes 341 - 164 = 177, and 177 - 32 - 8 - 24 = 113, while the 32-pixel
    // cell ends at 112.
    fits.height = 80 + 32 + 1 + 8 + 24 + 32 + 164;  // amount field top = 113
    const ViewLayout f = ComputeViewLayout(fits);
    EXPECT_EQ(f.amountField.top, 113);
    EXPECT_EQ(f.fatIndicatorCell, (ViewPoint{f.deleteButton.left, 80}));
    // One pixel less puts the amount field's top at 112, touching the cell's bottom, and that
    // already counts as too cramped.
    fits.height -= 1;
    EXPECT_EQ(ComputeViewLayout(fits).fatIndicatorCell.x, ComputeViewLayout(fits).eatButton.left);
}

// A narrow font makes the right column narrower than two pictures: the pairs end at the right
// margin instead of past the window's edge, whatever the view's width.
TEST(ViewLayoutTest, PicturePairsStayInsideTheViewWithANarrowFont)
{
    for (int width : {300, 640, 1024, 1920}) {
        // The height of 260 is the cramped one from the test above, so the chart picture is
        // checked in the right column too.
        ViewMetrics m = Metrics(width, 260);
        m.charWidth = 6;  // a 54-pixel column for two 32-pixel pictures
        const ViewLayout l = ComputeViewLayout(m);
        for (const ViewPoint& right : {l.reverseLocalCell, l.sortDescendingCell, l.chartButtonCell})
            EXPECT_LE(right.x + m.iconWidth, width - l.h) << width;
        // Staying inside the margin must not make the two pictures overlap: the second still
        // begins where the first ends.
        EXPECT_EQ(l.sortAscendingCell.x + m.iconWidth, l.sortDescendingCell.x);
    }
    // Where the column is wide enough, the pictures start at its left edge as before.
    const ViewLayout wide = ComputeViewLayout(Metrics(1024, 700));
    // Here the column is 72 pixels wide and the pair needs 64.
    EXPECT_EQ(wide.sortAscendingCell.x, wide.eatButton.left);
}

TEST(ViewLayoutTest, SmallScreenLowersTheSortButtons)
{
    const ViewLayout normal = ComputeViewLayout(Metrics(640, 330, 480));
    const ViewLayout small = ComputeViewLayout(Metrics(640, 330, 350));
    // Both views are 330 high, so the shift comes from the screen height alone; 8 / 3 is integer
    // division, giving 2 pixels.
    EXPECT_EQ(small.sortAscendingCell.y, normal.sortAscendingCell.y + 8 / 3);
}

TEST(ViewLayoutTest, PicturesForTheScreen)
{
    // The rows below are filled by position, so the order of these fields must match the order of
    // the numbers.
    struct Case {
        bool monochrome;
        int screenHeight;
        int fatBelow, fatAtOrAbove, ascIdle, descIdle, ascSorted, descSorted;
        int reverseInactive, reverseActive, normalInactive, normalActive;
    };
    // The numbers do not always rise from idle to active: at height 350 the normal pair is 160
    // then 159, at 480 it is 155 then 156. The sort pictures change between 600 and 768, and the
    // monochrome row differs from the 768 row only in the fat pair.
    const Case cases[] = {
        {false, 350, 134, 135, 140, 141, 145, 144, 157, 158, 160, 159},
        {false, 480, 134, 135, 140, 141, 145, 144, 153, 154, 155, 156},
        {false, 600, 134, 135, 140, 141, 145, 144, 153, 154, 155, 156},
        {false, 768, 134, 135, 142, 143, 146, 147, 153, 154, 155, 156},
        {true, 1024, 137, 138, 142, 143, 146, 147, 153, 154, 155, 156},
    };
    for (const Case& c : cases) {
        const ViewPictures p = ChooseViewPictures(c.monochrome, c.screenHeight);
        EXPECT_EQ(p.fatBelow, c.fatBelow) << c.screenHeight;
        EXPECT_EQ(p.fatAtOrAbove, c.fatAtOrAbove) << c.screenHeight;
        EXPECT_EQ(p.sortAscendingIdle, c.ascIdle) << c.screenHeight;
        EXPECT_EQ(p.sortDescendingIdle, c.descIdle) << c.screenHeight;
        EXPECT_EQ(p.sortAscendingSorted, c.ascSorted) << c.screenHeight;
        EXPECT_EQ(p.sortDescendingSorted, c.descSorted) << c.screenHeight;
        EXPECT_EQ(p.reverseInactive, c.reverseInactive) << c.screenHeight;
        EXPECT_EQ(p.reverseActive, c.reverseActive) << c.screenHeight;
        EXPECT_EQ(p.normalInactive, c.normalInactive) << c.screenHeight;
        EXPECT_EQ(p.normalActive, c.normalActive) << c.screenHeight;
        // These three are the same for every row, so they stay out of the table.
        EXPECT_EQ(p.chart, 139);
        EXPECT_EQ(p.global, 162);
        EXPECT_EQ(p.local, 163);
    }
}

}  // namespace
}  // namespace corvane
