/*
 * Exercises the panel that sets the nutrients of a food item, a meal and a day beside the
 * recommended intake. The tests climb from the pixel layout through the small rules for
 * percentages, colours and bar widths to the complete model, which BuildAnalysisPanelModel derives
 * from an AnalysisPanelInput and a layout. Nothing is drawn, so expectations are rectangles, texts
 * and colours. The model tests start from EmptyDay and Layout640 and change a few inputs. The last
 * tests read recommended intake and preferred ranges from an INI file in a temporary profile.
 */
#include "support/TemporaryProfile.h"
#include "core/view/AnalysisPanel.h"

#include "core/settings/Profile.h"
#include "core/calc/IntakePreference.h"
#include "core/calc/RecommendedIntake.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

namespace corvane {
namespace {

// Arguments follow the nutrient index that also numbers the panel rows: energy is 1, total fat 4.
// A negative argument stands for a value that is not available.
CNutrients Values(int32_t weight, int32_t energy, int32_t protein, int32_t carbohydrate, int32_t fat, int32_t saturated,
                  int32_t cholesterol)
{
    CNutrients v;
    const int32_t all[] = {weight, energy, protein, carbohydrate, fat, saturated, cholesterol};
    for (int i = 0; i < 7; ++i)
        v[i] = all[i];
    return v;
}

// 640 x 480 with a 16-pixel line: h = 8, columns 97 wide every 105 pixels from x = 8, panel top 328.
AnalysisPanelLayout Layout640() { return ComputeAnalysisPanelLayout(640, 480, 16); }

// Limits of 1 to 9999 put a zero intake in the yellow band and ordinary test intakes in the green
// one, so a test sets just the range it is about. Index 0, weight, is left out since the % RDA
// column has no weight row.
AnalysisPanelInput EmptyDay()
{
    AnalysisPanelInput input;
    input.recommendedIntake = Values(1, 2000, 50, 300, 66, 22, 300);
    for (int i = 1; i < 7; ++i) {
        input.preferredFrom[i] = 1;
        input.preferredTo[i] = 9999;
    }
    input.fatWarningLevel = 30;
    return input;
}

// The width holds six columns and seven gaps of 8: (640 - 56) / 6 = 97. A header strip takes 20
// pixels, so bodies begin at 348, and row r begins at 352 + 16 x r.
TEST(AnalysisPanelLayoutTest, ColumnsBodiesAndCellsFollowTheLineHeight)
{
    const AnalysisPanelLayout layout = Layout640();
    EXPECT_EQ(layout.lineHeight, 16);
    EXPECT_EQ(layout.halfLine, 8);
    EXPECT_EQ(layout.upperArea, (PanelRect{0, 0, 640, 324}));
    EXPECT_EQ(layout.columns[0], (PanelRect{8, 328, 105, 472}));
    EXPECT_EQ(layout.columns[5], (PanelRect{533, 328, 630, 472}));
    EXPECT_EQ(layout.bodies[1], (PanelRect{113, 348, 210, 472}));
    // The first column's cells reach closer to its right edge; "% RDA" cells are 2 pixels lower.
    EXPECT_EQ(layout.cells[0][0], (PanelRect{16, 352, 103, 368}));
    // This cell is inset by 8 pixels at both sides, which leaves 97 - 16 = 81; the bar tests reuse
    // that width.
    EXPECT_EQ(layout.cells[1][0], (PanelRect{121, 352, 202, 368}));
    EXPECT_EQ(layout.cells[3][6], (PanelRect{331, 448, 412, 464}));
    // Row 2 starts at 384 as elsewhere, but this cell is 14 pixels high instead of 16.
    EXPECT_EQ(layout.cells[4][2], (PanelRect{436, 384, 517, 398}));
}

// AnalysisPanelHeight has to match the layout exactly: a view of that height leaves nothing above
// the columns. The odd line heights 13 and 19 catch a half line rounded differently in the two
// functions, as 13 / 2 is 6.
TEST(AnalysisPanelLayoutTest, AWidgetOfThePanelHeightHasItsColumnsAtTheTop)
{
    for (int ch : {13, 16, 19}) {
        const int height = AnalysisPanelHeight(ch);
        const AnalysisPanelLayout layout = ComputeAnalysisPanelLayout(700, height, ch);
        EXPECT_EQ(layout.columns[0].top, 0) << ch;
        EXPECT_EQ(layout.columns[0].bottom, height - ch / 2) << ch;
        EXPECT_LE(layout.cells[0][6].bottom, layout.columns[0].bottom) << ch;
    }
}

// Six columns and their gaps cannot fit into 20 pixels; the plain formula (20 - 56) / 6 would be
// negative. Bars and scale lines derived from such cells must come out empty too.
TEST(AnalysisPanelLayoutTest, ATinyViewGivesEmptyCellsNotNegativeOnes)
{
    const AnalysisPanelLayout layout = ComputeAnalysisPanelLayout(20, 100, 16);
    for (const auto& column : layout.columns)
        EXPECT_GE(column.width(), 0);
    EXPECT_EQ(GetEnergyShareBarWidth(layout.cells[1][2].width(), 100), 0);
    EXPECT_EQ(GetRdaBarWidth(layout.cells[4][1].width(), 200), 0);
    EXPECT_TRUE(GetScaleLineXs(0, -5).empty());
}

TEST(AnalysisPanelRulesTest, RdaPercent)
{
    struct Case {
        int32_t day, recommended, percent;
    };
    // The percentage is day x 100 / recommended, truncated, so 1999 of 2000 gives 99. A
    // recommendation of 0 gives 0 instead of a division by zero.
    const Case cases[] = {
        {0, 2000, 0},
        {3000, 2000, 150},
        {5000, 2000, 250},
        {1, 3, 33},
        {1999, 2000, 99},
        {123, 0, 0},
        {0, 0, 0},
        {100, -50, -200},
        // A hand-edited day far beyond any food saturates instead of wrapping around.
        {2000000000, 1, std::numeric_limits<int32_t>::max()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetRdaPercent(c.day, c.recommended), c.percent) << c.day << " / " << c.recommended;
    }
}

TEST(AnalysisPanelRulesTest, IntakeBandsAgainstThePreferredRange)
{
    struct Case {
        int32_t day, from, to;
        IntakeBand band;
        PanelColour colour;
    };
    // The range includes its lower end and excludes its upper one. Above it, half the range's
    // width separates slight from far: for 1800 to 2200 red begins at 2200 + 400 / 2 = 2400.
    const Case cases[] = {
        {1799, 1800, 2200, IntakeBand::Below, panel_colour::kYellow},
        {1800, 1800, 2200, IntakeBand::Within, panel_colour::kGreen},
        {2199, 1800, 2200, IntakeBand::Within, panel_colour::kGreen},
        {2200, 1800, 2200, IntakeBand::SlightlyAbove, panel_colour::kMagenta},
        {2399, 1800, 2200, IntakeBand::SlightlyAbove, panel_colour::kMagenta},
        {2400, 1800, 2200, IntakeBand::FarAbove, panel_colour::kRed},
        {0, 0, 0, IntakeBand::FarAbove, panel_colour::kRed},           // an empty range: any intake is too much
        {4, 1, 4, IntakeBand::SlightlyAbove, panel_colour::kMagenta},  // half of 3 truncates to 1
        {5, 1, 4, IntakeBand::FarAbove, panel_colour::kRed},
        {std::numeric_limits<int32_t>::max(), 0, std::numeric_limits<int32_t>::max(), IntakeBand::SlightlyAbove,
         panel_colour::kMagenta},  // no overflow at the limit
    };
    for (const Case& c : cases) {
        const IntakeBand band = ClassifyIntake(c.day, c.from, c.to);
        EXPECT_EQ(band, c.band) << c.day << " in " << c.from << ".." << c.to;
        EXPECT_EQ(GetIntakeBandColour(band), c.colour) << c.day;
    }
}

TEST(AnalysisPanelRulesTest, RdaBarsStandFor300PercentAndStopAt200)
{
    struct Case {
        int cellWidth;
        int32_t percent;
        int width;
    };
    // The width is cell x percent / 300, with the percent held to 0 .. 200: 81 x 150 / 300 = 40.5
    // gives 40, and 99999 is drawn as 200, which is 54.
    const Case cases[] = {
        {300, 0, 0},   {300, 100, 100}, {300, 150, 150}, {300, 200, 200}, {300, 250, 200},
        {300, -40, 0}, {81, 150, 40},   {81, 1, 0},      {81, 99999, 54}, {0, 150, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetRdaBarWidth(c.cellWidth, c.percent), c.width) << c.cellWidth << " " << c.percent;
    }
}

TEST(AnalysisPanelRulesTest, EnergyShareBarsCover66PercentAtMost)
{
    struct Case {
        int cellWidth;
        uint16_t percent;
        int width;
    };
    // Cell width, 0.66 and share are multiplied before truncating: 81 x 0.66 x 0.30 = 16.04 gives
    // 16, while cutting 53.46 to 53 first would give 15. Shares above 100 are drawn as 100.
    const Case cases[] = {
        {100, 0, 0},
        {100, 100, 66},
        {100, 50, 33},
        {1000, 100, 660},
        {81, 100, 53},
        {81, 30, 16},
        {50, 100, 33},
        {97, 1, 0},
        {100, 150, 66},
        // A share computed from a not-available (negative) value wraps to a huge number.
        {100, 65535, 66},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetEnergyShareBarWidth(c.cellWidth, c.percent), c.width) << c.cellWidth << " " << c.percent;
    }
}

TEST(AnalysisPanelRulesTest, ScaleHasTenStepsAndFillsUpTo100Percent)
{
    // 0.66 x 100 = 66, steps of 6: lines at 5, 11 .. 59, then every x from 60 to 66.
    std::vector<int> expected;
    // A line lies on the last pixel of its step, hence the - 1.
    for (int k = 1; k <= 10; ++k)
        expected.push_back(k * 6 - 1);
    for (int x = 60; x <= 66; ++x)
        expected.push_back(x);
    EXPECT_EQ(GetScaleLineXs(0, 100), expected);

    // 0.66 x 81 = 53, steps of 5 from x = 121: the tenth line at 170, then 171 .. 174.
    const std::vector<int> xs = GetScaleLineXs(121, 81);
    // Ten step lines and four filled ones; the last, 121 + 53 = 174, is the right edge a 100 % bar
    // gets in the same cell.
    ASSERT_EQ(xs.size(), 14u);
    EXPECT_EQ(xs.front(), 125);
    EXPECT_EQ(xs[9], 170);
    EXPECT_EQ(xs.back(), 174);
}

TEST(AnalysisPanelRulesTest, RowColoursServingsTextAndFatLevel)
{
    for (int row = 0; row < 7; ++row) {
        EXPECT_EQ(GetRowTextColour(row), row % 2 ? panel_colour::kBlue : panel_colour::kBlack) << row;
    }
    EXPECT_EQ(FormatServingsText(2.0), "2.0 units");
    EXPECT_EQ(FormatServingsText(0.5), "0.5 units");
    EXPECT_EQ(FormatServingsText(12.0), "12 units");

    // 10 g of fat in 300 kcal: exactly 30 % from fat.
    const CNutrients thirty = Values(100, 300, 10, 10, 10, 3, 0);
    // The fat share is fat x 9 kcal over energy, 90 / 300. Asserting it first keeps the level
    // checks from resting on another share than the one they are about.
    ASSERT_EQ(GetFatPercent(thirty), 30);
    EXPECT_TRUE(IsAtOrAboveFatWarningLevel(thirty, 30));
    EXPECT_TRUE(IsAtOrAboveFatWarningLevel(thirty, 29));
    EXPECT_FALSE(IsAtOrAboveFatWarningLevel(thirty, 31));
    // Without energy the share counts as 0, which reaches a level of 0 but not one of 1.
    EXPECT_TRUE(IsAtOrAboveFatWarningLevel(CNutrients{}, 0));
    EXPECT_FALSE(IsAtOrAboveFatWarningLevel(CNutrients{}, 1));
}

TEST(AnalysisPanelModelTest, EmptyDayShowsZerosEverywhereAndNoBars)
{
    const AnalysisPanelModel model = BuildAnalysisPanelModel(EmptyDay(), Layout640());

    // With no entry selected the food item column stays blank, while meal and day show zeros. Its
    // background is set all the same and spans the seven cells, from 352 to 352 + 7 x 16 = 464.
    const ValueColumnModel& item = model.values[0];
    EXPECT_FALSE(item.filled);
    EXPECT_TRUE(item.texts.empty());
    EXPECT_EQ(item.background, (PanelRect{121, 352, 202, 464}));

    // Entries of values are shifted by one against the layout's cell columns, because cell column
    // 0 holds the nutrient names.
    for (int c = 1; c < 3; ++c) {
        const ValueColumnModel& column = model.values[static_cast<size_t>(c)];
        EXPECT_TRUE(column.filled);
        ASSERT_EQ(column.texts.size(), 7u);
        for (int row = 0; row < 7; ++row) {
            const PanelText& text = column.texts[static_cast<size_t>(row)];
            EXPECT_EQ(text.text, "0");
            EXPECT_EQ(text.align, TextAlign::RightVCenter);
            EXPECT_EQ(text.colour, GetRowTextColour(row));
            EXPECT_EQ(text.rect, model.layout.cells[static_cast<size_t>(c + 1)][static_cast<size_t>(row)]);
        }
        for (const EnergyShareBar& bar : column.shareBars) {
            EXPECT_TRUE(bar.rect.isEmpty()) << c << " row " << bar.row;
            EXPECT_EQ(bar.fill, panel_colour::kGrey);
        }
        // The scale covers the three rows with share bars, protein to total fat: rows 2 to 4, from
        // 352 + 2 x 16 = 384 to 432.
        EXPECT_EQ(column.scaleArea, (PanelRect{model.layout.cells[static_cast<size_t>(c + 1)][2].left, 384,
                                               model.layout.cells[static_cast<size_t>(c + 1)][2].right, 432}));
        EXPECT_FALSE(column.scaleLineXs.empty());
    }
    // Zero lies below the lower limit of 1, hence yellow; an empty bar gets no highlight lines.
    for (const RdaRowModel& rda : model.rda) {
        EXPECT_EQ(rda.text.text, "0%") << rda.row;
        EXPECT_EQ(rda.barColour, panel_colour::kYellow) << rda.row;
        EXPECT_TRUE(rda.bar.isEmpty()) << rda.row;
        EXPECT_TRUE(rda.barHighlight.empty()) << rda.row;
    }
    EXPECT_EQ(model.fatIndicator, FatIndicator::Hidden);
    EXPECT_FALSE(model.chartButtonVisible);
}

TEST(AnalysisPanelModelTest, TitlesNamesAndUnits)
{
    const AnalysisPanelModel model = BuildAnalysisPanelModel(EmptyDay(), Layout640());
    const char* titles[] = {"  Information", "  Food Item", "  Meal Total", "  Day Total", "  % RDA", "  Unit"};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(model.headers[i].text, titles[i]);
        EXPECT_EQ(model.headers[i].colour, panel_colour::kHeaderText);
        EXPECT_TRUE(model.headers[i].opaque);
        EXPECT_EQ(model.headers[i].background, panel_colour::kLightGrey);
        EXPECT_EQ(model.headers[i].rect.top, model.layout.columns[i].top);
    }
    const char* names[] = {"Weight", "Energy", "Protein", "Carbohydrate", "Total Fat", "Sat. Fat", "Cholesterol"};
    const char* units[] = {"gram", "kcalorie", "gram", "gram", "gram", "gram", "milligram"};
    for (size_t r = 0; r < 7; ++r) {
        EXPECT_EQ(model.names[r].text, names[r]);
        EXPECT_EQ(model.units[r].text, units[r]);
        EXPECT_EQ(model.names[r].colour, GetRowTextColour(static_cast<int>(r)));
        EXPECT_EQ(model.units[r].rect, model.layout.cells[5][r]);
    }
    // Each body gets a grey frame and a white one a pixel lower right; each header strip 4 edges.
    EXPECT_EQ(model.frameOutlines.size(), 12u);
    EXPECT_EQ(model.headerEdges.size(), 24u);
    EXPECT_EQ(model.upperArea, model.layout.upperArea);
}

TEST(AnalysisPanelModelTest, SelectedEntryFillsTheFoodItemColumnAndTheIndicators)
{
    AnalysisPanelInput input = EmptyDay();
    input.hasEntry = true;
    // The -1 must surface as "NA " in its cell, not as a number.
    input.entry = Values(100, 300, 10, 10, 10, 3, -1);  // 30 % fat; cholesterol not available
    input.servingsText = FormatServingsText(2.0);
    input.meal = input.entry;
    input.day = input.entry;

    AnalysisPanelModel model = BuildAnalysisPanelModel(input, Layout640());
    const ValueColumnModel& item = model.values[0];
    ASSERT_TRUE(item.filled);
    ASSERT_EQ(item.texts.size(), 7u);
    // Row 0 of this column shows the servings text in place of the weight of 100; the rows after
    // it follow the nutrient index.
    EXPECT_EQ(item.texts[0].text, "2.0 units");
    EXPECT_EQ(item.texts[0].align, TextAlign::TopRight);
    EXPECT_EQ(item.texts[0].colour, panel_colour::kBlack);
    EXPECT_EQ(item.texts[0].rect, model.layout.cells[1][0]);
    const char* values[] = {"300", "10", "10", "10", "3", "NA "};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(item.texts[i + 1].text, values[i]) << i;
    EXPECT_EQ(item.texts[2].colour, panel_colour::kBlack);  // row 2
    EXPECT_EQ(item.texts[1].colour, panel_colour::kBlue);   // row 1

    // The fat share equals the warning level: warning indicator and a white fat bar.
    EXPECT_EQ(model.fatIndicator, FatIndicator::AtOrAbove);
    EXPECT_TRUE(model.chartButtonVisible);
    EXPECT_EQ(item.shareBars[2].row, kTotalFat);
    EXPECT_EQ(item.shareBars[2].percent, 30);
    EXPECT_EQ(item.shareBars[2].fill, panel_colour::kWhite);
    EXPECT_EQ(item.shareBars[0].fill, panel_colour::kGrey);

    // One percent more, and the same 30 % food is below the level: indicator and bar colour must
    // switch together.
    input.fatWarningLevel = 31;
    model = BuildAnalysisPanelModel(input, Layout640());
    EXPECT_EQ(model.fatIndicator, FatIndicator::Below);
    EXPECT_EQ(model.values[0].shareBars[2].fill, panel_colour::kGrey);
}

// Each cell read out as a screen reader gets it: every column and row, the value drawn there.
TEST(AnalysisPanelModelTest, CellTextsAreWhatTheCellsShow)
{
    AnalysisPanelInput input = EmptyDay();
    input.hasEntry = true;
    input.entry = Values(100, 300, 10, 10, 10, 3, -1);
    input.servingsText = FormatServingsText(2.0);
    input.meal = Values(200, 600, 20, 20, 20, 6, 40);
    input.day = Values(300, 1000, 25, 30, 40, 9, 60);
    const AnalysisPanelModel model = BuildAnalysisPanelModel(input, Layout640());
    struct Case {
        int column, row;
        const char* text;
    };
    // Column 4 has no weight row and column 9 does not exist; both give an empty text instead of
    // an access out of range. Energy reads 50% because the day has 1000 of the recommended 2000
    // kcal.
    const Case cases[] = {
        {0, 1, "Energy"},   {1, 0, "2.0 units"}, {1, 1, "300"}, {1, 6, "NA "}, {2, 1, "600"},
        {2, 6, "40"},       {3, 1, "1000"},      {3, 4, "40"},  {4, 1, "50%"}, {4, 0, ""},
        {5, 1, "kcalorie"}, {5, 6, "milligram"}, {9, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PanelCellText(model, c.column, c.row), c.text) << c.column << "," << c.row;
}

// Kilojoules change the energy row's values and unit only; the bars and percentages stay.
TEST(AnalysisPanelModelTest, KilojoulesInTheEnergyRow)
{
    AnalysisPanelInput input = EmptyDay();
    input.hasEntry = true;
    input.entry = Values(100, 300, 10, 10, 10, 3, -1);
    input.servingsText = FormatServingsText(2.0);
    input.meal = input.entry;
    input.day = Values(300, 1000, 25, 30, 40, 9, 60);
    const AnalysisPanelModel kcal = BuildAnalysisPanelModel(input, Layout640());
    input.energyUnit = EnergyUnit::Kilojoule;
    const AnalysisPanelModel kj = BuildAnalysisPanelModel(input, Layout640());
    // 300 kcal x 4.184 = 1255.2, shown as 1255.
    EXPECT_EQ(PanelCellText(kj, 1, 1), "1255");
    EXPECT_EQ(PanelCellText(kj, 3, 1), "4184");
    EXPECT_EQ(PanelCellText(kj, 5, 1), "kjoule");
    // The two models must agree in the cells outside the energy values and their unit; the name
    // and the % RDA column are compared in the energy row too.
    for (int column : {0, 1, 2, 3, 4, 5}) {
        for (int row = 0; row < kPanelRowCount; ++row) {
            if (row != kEnergy || column == 0 || column == 4) {
                EXPECT_EQ(PanelCellText(kj, column, row), PanelCellText(kcal, column, row)) << column << "," << row;
            }
        }
    }
    EXPECT_EQ(kj.values[0].shareBars[2].percent, kcal.values[0].shareBars[2].percent);
}

TEST(AnalysisPanelModelTest, EnergyShareBarsSitInsideTheirCells)
{
    AnalysisPanelInput input = EmptyDay();
    // Fat supplies 10 x 9 = 90 of the 300 kcal; the other 70 % splits evenly because protein and
    // carbohydrate weigh the same.
    input.day = Values(100, 300, 10, 10, 10, 3, 0);  // 35 % protein, 35 % carbohydrate, 30 % fat
    const AnalysisPanelModel model = BuildAnalysisPanelModel(input, Layout640());
    const ValueColumnModel& day = model.values[2];
    const PanelRect& fatCell = model.layout.cells[3][kTotalFat];
    const uint16_t shares[] = {GetProteinPercent(input.day), GetCarbohydratePercent(input.day),
                               GetFatPercent(input.day)};
    for (size_t i = 0; i < 3; ++i) {
        const EnergyShareBar& bar = day.shareBars[i];
        const PanelRect& cell = model.layout.cells[3][static_cast<size_t>(bar.row)];
        EXPECT_EQ(bar.percent, shares[i]);
        // Bars begin at the cell's left edge and leave 2 pixels free above and below.
        EXPECT_EQ(bar.rect, (PanelRect{cell.left, cell.top + 2, cell.left + GetEnergyShareBarWidth(81, shares[i]),
                                       cell.bottom - 2}));
    }
    // The literal 16 pins the width independently of GetEnergyShareBarWidth, which the loop itself
    // relies on.
    EXPECT_EQ(day.shareBars[2].rect, (PanelRect{fatCell.left, fatCell.top + 2, fatCell.left + 16, fatCell.bottom - 2}));
}

TEST(AnalysisPanelModelTest, FatOnlyFoodShowsAFullFatBar)
{
    AnalysisPanelInput input = EmptyDay();
    input.hasEntry = true;
    // 14 g of fat at 9 kcal make 126 kcal, more than the 120 stated; the share must stop at 100
    // and leave nothing for the other two bars.
    input.entry = Values(14, 120, 0, 0, 14, 2, 0);
    const AnalysisPanelModel model = BuildAnalysisPanelModel(input, Layout640());
    const ValueColumnModel& item = model.values[0];
    EXPECT_EQ(item.shareBars[2].percent, 100);
    EXPECT_EQ(item.shareBars[2].rect.width(), 53);  // 66 % of 81
    EXPECT_TRUE(item.shareBars[0].rect.isEmpty());
    EXPECT_TRUE(item.shareBars[1].rect.isEmpty());
}

TEST(AnalysisPanelModelTest, RdaRowsShowTheTruePercentAndACappedBar)
{
    AnalysisPanelInput input = EmptyDay();
    // Total fat gets a recommendation of 0 to cover a row with nothing to divide by.
    input.recommendedIntake = Values(1, 2000, 50, 300, 0, 22, 300);
    input.preferredFrom[kEnergy] = 1800;
    input.preferredTo[kEnergy] = 2200;
    input.day = Values(900, 3000, 125, 150, 40, 11, 300);
    const AnalysisPanelModel model = BuildAnalysisPanelModel(input, Layout640());
    // The rda rows start at energy, so rda[i] belongs to nutrient i + 1.
    ASSERT_EQ(model.rda[0].row, kEnergy);
    const PanelRect& cell = model.layout.cells[4][kEnergy];

    struct Expected {
        const char* text;
        int barWidth;
    };
    // Protein's 125 / 50 = 250 % is written in full but drawn as 200 %. Widths truncate: 81 x 50 /
    // 300 = 13.5 gives 13.
    const Expected expected[] = {
        {"150%", 40},  // energy: half the 81-pixel cell
        {"250%", 54},  // protein: stops at 200 %, two thirds
        {"50%", 13},   // carbohydrate
        {"0%", 0},     // total fat: nothing recommended
        {"50%", 13},   // saturated fat
        {"100%", 27},  // cholesterol
    };
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(model.rda[i].text.text, expected[i].text) << i;
        EXPECT_EQ(model.rda[i].bar.width(), expected[i].barWidth) << i;
    }
    // Energy 3000 is far above 1800 .. 2200.
    EXPECT_EQ(model.rda[0].band, IntakeBand::FarAbove);
    EXPECT_EQ(model.rda[0].barColour, panel_colour::kRed);
    // Protein kept EmptyDay's range of 1 to 9999, so 125 counts as within even at 250 %: the
    // colour follows the preferred range, not the percentage.
    EXPECT_EQ(model.rda[1].barColour, panel_colour::kGreen);

    EXPECT_EQ(model.rda[0].bar, (PanelRect{cell.left, cell.top, cell.left + 40, cell.bottom}));
    // Right and bottom of a rectangle are exclusive, so the highlight runs along the last pixel
    // row, bottom - 1, and the last pixel column, left + 39 of a 40-pixel bar.
    ASSERT_EQ(model.rda[0].barHighlight.size(), 2u);
    const PanelLine& bottom = model.rda[0].barHighlight[0];
    const PanelLine& right = model.rda[0].barHighlight[1];
    EXPECT_EQ(bottom.y1, cell.bottom - 1);
    EXPECT_EQ(bottom.x1, cell.left);
    EXPECT_EQ(bottom.x2, cell.left + 39);
    EXPECT_EQ(right.x1, cell.left + 39);
    EXPECT_EQ(right.y2, cell.top);
    EXPECT_EQ(bottom.colour, panel_colour::kWhite);
    // Text box: one pixel in at top and bottom, two at the right.
    EXPECT_EQ(model.rda[0].text.rect, (PanelRect{cell.left, cell.top + 1, cell.right - 2, cell.bottom - 1}));
    EXPECT_EQ(model.rda[0].text.align, TextAlign::TopRight);
    EXPECT_EQ(model.rda[0].text.colour, panel_colour::kBlue);
    EXPECT_FALSE(model.rda[0].text.clip);
    EXPECT_TRUE(model.rda[3].barHighlight.empty());
}

// Writes the INI file anew before each test. m_dir refers into m_profile, so m_profile has to be
// declared first: members are initialised in declaration order.
class AnalysisPanelProfileTest : public ::testing::Test {
protected:
    void SetUp() override { m_profile.Write("[Caloric Need]\nAge=25\nWeight=150\nIdeal Weight=150\nActivity=1\n"); }
    testing::TemporaryProfile m_profile;
    const std::filesystem::path& m_dir = m_profile.folder();
};

TEST_F(AnalysisPanelProfileTest, RecommendedIntakeIsReloadedOnlyAfterAChange)
{
    CNutrients recommended = ComputeRecommendedIntake(25, 150, 1);
    // The values handed in already match the stored data, so the call reports no change and leaves
    // them as they are.
    EXPECT_FALSE(ReloadRecommendedIntakeIfChanged(m_profile, recommended));
    EXPECT_EQ(recommended, ComputeRecommendedIntake(25, 150, 1));

    // The caloric need dialog (or a hand edit) stores other data.
    std::ofstream(m_dir / "corvane.INI") << "[Caloric Need]\nAge=30\nIdeal Weight=160\nActivity=2\n";
    // The temporary stream is closed at the end of its statement, so the new data is in the file
    // before this call. The file now has an Ideal Weight but no Weight, which shows that the
    // result is worked out from the ideal one.
    EXPECT_TRUE(ReloadRecommendedIntakeIfChanged(m_profile, recommended));
    EXPECT_EQ(recommended, ComputeRecommendedIntake(30, 160, 2));
    EXPECT_FALSE(ReloadRecommendedIntakeIfChanged(m_profile, recommended));

    // Incomplete data is asked for at the first run, not taken here.
    std::ofstream(m_dir / "corvane.INI") << "[Caloric Need]\nAge=30\n";
    // Ideal weight and activity are missing now, so the values for 30, 160 and 2 must survive.
    EXPECT_FALSE(ReloadRecommendedIntakeIfChanged(m_profile, recommended));
    EXPECT_EQ(recommended, ComputeRecommendedIntake(30, 160, 2));
}

TEST_F(AnalysisPanelProfileTest, InputTakesTheGivenLevelAndTheStoredRanges)
{
    // No preference stored yet: no ranges.
    EXPECT_EQ(MakeAnalysisPanelInput(m_profile, 25).preferredTo, CNutrients{});

    // Opened to append so that the [Caloric Need] section stays. F1 and T1 hold the lower and
    // upper limit of nutrient 1, energy.
    std::ofstream(m_dir / "corvane.INI", std::ios::app) << "[NIP]\nF1=1800\nT1=2200\n";
    const AnalysisPanelInput input = MakeAnalysisPanelInput(m_profile, 25);
    EXPECT_EQ(input.preferredFrom[kEnergy], 1800);
    EXPECT_EQ(input.preferredTo[kEnergy], 2200);
    // The level is the argument of the call; the file written here has no entry for it.
    EXPECT_EQ(input.fatWarningLevel, 25);
    EXPECT_FALSE(input.hasEntry);
}

}  // namespace
}  // namespace corvane
