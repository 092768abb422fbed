/*
 * Checks CChartModel, which is driven by named properties the way a chart control is: SetNumber,
 * SetReal and SetText change it, and the tests read the result back. Data, colours and texts go
 * into successive slots, so much of the checking is about where the next value lands and how
 * DataReset, ThisSet and ThisPoint affect that. Other tests cover counts outside the range, the
 * draw and print requests that SetNumber returns, and the palette. Names count sets and points
 * from 1, while the reading methods count from 0.
 */
#include "core/charts/CChartModel.h"
#include "support/ChartValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace corvane {
namespace {

// The copy taken before the unknown names is the reference for showing that they changed neither
// the number of points nor the values.
TEST(CChartModel, UnknownNamesAreIgnoredAndReadAsZero)
{
    CChartModel m;
    m.SetNumber("NumPoints", 3);
    m.SetReal("GraphData", 7);
    const CChartModel before = m;
    EXPECT_EQ(m.SetNumber("NoSuchThing", 5), ChartRequest::None);
    m.SetReal("AlsoUnknown", 2.5);
    m.SetText("UnknownText", "x");
    m.SetText("NumPoints", "9");  // a text does not set a number
    EXPECT_EQ(m.GetNumber("NoSuchThing"), 0);
    EXPECT_EQ(m.NumPoints(), before.NumPoints());
    EXPECT_EQ(test::ChartValues(m, 0), test::ChartValues(before, 0));
    // One value has been written to point 1, so the position has moved on to 2 and the ignored
    // calls did not move it.
    EXPECT_EQ(m.GetNumber("ThisPoint"), 2);
}

TEST(CChartModel, NamesCompareWithoutRegardToCase)
{
    CChartModel m;
    m.SetNumber("graphtype", 6);
    m.SetNumber("NUMPOINTS", 2);
    EXPECT_EQ(m.GetNumber("GraphType"), 6);
    EXPECT_EQ(m.GetNumber("numpoints"), 2);
}

// Two sets of three points hold six values: 1 to 3 fill the first set, 4 to 6 the second, and 7
// replaces the 1.
TEST(CChartModel, ConsecutiveDataFillConsecutivePointsThenSetsAndWrap)
{
    CChartModel m;
    m.SetNumber("NumSets", 2);
    m.SetNumber("NumPoints", 3);
    for (double v : {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0})
        m.SetReal("GraphData", v);
    EXPECT_EQ(test::ChartValues(m, 0), (std::vector<double>{7, 2, 3}));  // the seventh wrapped to the start
    EXPECT_EQ(test::ChartValues(m, 1), (std::vector<double>{4, 5, 6}));
}

TEST(CChartModel, ThisSetAndThisPointPlaceEachValue)
{
    // The diet tracker's order: per day, per series, slot then value.
    CChartModel m;
    m.SetNumber("DataReset", 1);
    m.SetNumber("NumPoints", 2);
    m.SetNumber("NumSets", 3);
    const double values[] = {10, 20, 30, 11, 21, 31};
    for (int p = 1; p <= 2; ++p)
        for (int s = 1; s <= 3; ++s) {
            // Both positions are named before each value, because writing a value moves the
            // position on by itself.
            m.SetNumber("ThisSet", s);
            m.SetNumber("ThisPoint", p);
            // The array is laid out day by day, three series each: day 2, series 3 is index 3 x 1
            // + 2 = 5, the value 31.
            m.SetReal("GraphData", values[3 * (p - 1) + (s - 1)]);
        }
    EXPECT_EQ(test::ChartValues(m, 0), (std::vector<double>{10, 11}));
    EXPECT_EQ(test::ChartValues(m, 1), (std::vector<double>{20, 21}));
    EXPECT_EQ(test::ChartValues(m, 2), (std::vector<double>{30, 31}));
}

TEST(CChartModel, DataGivenBeforeTheirCountAreKept)
{
    // The energy-share pie sets its three values first and the number of points after.
    CChartModel m;
    for (double v : {18.0, 52.0, 30.0})
        m.SetReal("GraphData", v);
    m.SetNumber("DrawMode", 3);
    m.SetNumber("GraphType", 2);
    m.SetNumber("GraphStyle", 4);
    m.SetNumber("NumPoints", 3);
    EXPECT_EQ(test::ChartValues(m, 0), (std::vector<double>{18, 52, 30}));
}

// The codes are separate choices and not bits to combine: 3 clears nothing, although 1 and 2 clear
// values and colours, and 5 clears the legends alone. 9 clears all four.
TEST(CChartModel, DataResetClearsOnlyWhatItNames)
{
    // Builds a fresh chart for each code, with all four kinds of content filled, so that one reset
    // cannot hide the effect of the next.
    auto filled = [] {
        CChartModel m;
        m.SetNumber("NumPoints", 3);
        for (const char* t : {"Avg.", "Obese", "You"}) {
            m.SetText("LabelText", t);
            m.SetText("LegendText", t);
        }
        for (int c : {1, 8, 4})
            m.SetNumber("ColorData", c);
        for (double v : {22.7, 26.1, 36.32})
            m.SetReal("GraphData", v);
        return m;
    };
    struct Case {
        long code;
        bool values, colours, labels, legends;
    } cases[] = {
        {1, true, false, false, false}, {2, false, true, false, false}, {4, false, false, true, false},
        {5, false, false, false, true}, {9, true, true, true, true},    {3, false, false, false, false},
    };
    for (const Case& c : cases) {
        CChartModel m = filled();
        m.SetNumber("DataReset", c.code);
        EXPECT_EQ(m.Value(0, 2) == 0.0, c.values) << c.code;
        // -1 is what a slot without a colour reads as; 0 cannot serve, since it is a palette code
        // of its own.
        EXPECT_EQ(m.ColorCode(0) == -1, c.colours) << c.code;
        EXPECT_EQ(m.Label(1).empty(), c.labels) << c.code;
        EXPECT_EQ(m.Legend(2).empty(), c.legends) << c.code;
        EXPECT_EQ(m.NumPoints(), 3) << c.code;
    }
}

TEST(CChartModel, RefillAfterDataResetStartsAtTheFirstSlotAndKeepsLegends)
{
    // The nutrient graph refills its six meal values on every change of nutrient.
    CChartModel m;
    m.SetNumber("GraphType", 2);
    m.SetNumber("NumPoints", 6);
    m.SetNumber("DataReset", 1);
    for (const char* meal : {"BREAKFAST", "SNACK - Morning", "LUNCH", "SNACK - Afternoon", "DINNER", "SNACK - Evening"})
        m.SetText("LegendText", meal);
    for (int i = 0; i < 6; ++i)
        m.SetReal("GraphData", i + 1);
    m.SetNumber("DataReset", 1);
    // Two values after the reset are enough: they must land in the first two slots, and the four
    // zeros behind them show that the old 3 to 6 are gone.
    m.SetReal("GraphData", 40);
    m.SetReal("GraphData", 60);
    EXPECT_EQ(test::ChartValues(m, 0), (std::vector<double>{40, 60, 0, 0, 0, 0}));
    EXPECT_EQ(m.Legend(0), "BREAKFAST");
    EXPECT_EQ(m.Legend(5), "SNACK - Evening");
}

// With three points the texts wrap after the third, so the second round replaces the first and a
// seventh label lands in slot 0 again. Labels and legends are written in turn and still each fill
// their own slots.
TEST(CChartModel, TextsWrittenAgainOverwriteFromTheFirst)
{
    CChartModel m;
    m.SetNumber("NumPoints", 3);
    for (int round = 0; round < 2; ++round)
        for (const char* t : {"Protein", "Carbo.", "Fat"}) {
            m.SetText("LabelText", t);
            m.SetText("LegendText", t);
        }
    m.SetText("LabelText", "P");
    EXPECT_EQ(m.Label(0), "P");
    EXPECT_EQ(m.Label(1), "Carbo.");
    EXPECT_EQ(m.Label(2), "Fat");
    EXPECT_EQ(m.Label(3), "");
    EXPECT_EQ(m.Legend(2), "Fat");
}

// Without a set being named, successive colours belong to successive points; after ThisSet they
// belong to the series it names.
TEST(CChartModel, ColoursGoToPointsOrToTheSetsThisSetNames)
{
    CChartModel bars;
    bars.SetNumber("NumPoints", 3);
    for (int c : {1, 8, 4})
        bars.SetNumber("ColorData", c);
    EXPECT_FALSE(bars.ColorsBySet());
    EXPECT_EQ((std::vector<int>{bars.ColorCode(0), bars.ColorCode(1), bars.ColorCode(2), bars.ColorCode(3)}),
              (std::vector<int>{1, 8, 4, -1}));

    // The diet tracker gives its series colours before it has said how many series there are.
    CChartModel series;
    const int colours[] = {2, 0, 12};
    for (int s = 1; s <= 3; ++s) {
        series.SetNumber("ThisSet", s);
        series.SetNumber("ColorData", colours[s - 1]);
    }
    // The counts come after the colours on purpose: the colours of sets 2 and 3 were given while
    // the chart still had its initial number of sets, and must be kept.
    series.SetNumber("NumSets", 3);
    series.SetNumber("NumPoints", 1);
    EXPECT_TRUE(series.ColorsBySet());
    EXPECT_EQ((std::vector<int>{series.ColorCode(0), series.ColorCode(1), series.ColorCode(2)}),
              (std::vector<int>{2, 0, 12}));
}

// Counts are brought into range and not refused: -4 points become 0, a huge number becomes
// kMaxPoints, and 0 sets become 1.
TEST(CChartModel, EmptyDataAndOutOfRangeCountsAreSafe)
{
    CChartModel m;
    m.SetNumber("DataReset", 1);
    m.SetNumber("NumPoints", 0);
    m.SetReal("GraphData", 0);  // the weight tracker without weights
    EXPECT_EQ(m.NumPoints(), 0);
    EXPECT_EQ(m.Value(0, 0), 0.0);
    m.SetNumber("NumPoints", -4);
    EXPECT_EQ(m.NumPoints(), 0);
    m.SetNumber("NumPoints", 1L << 40);
    EXPECT_EQ(m.NumPoints(), CChartModel::kMaxPoints);
    m.SetNumber("NumSets", 0);
    EXPECT_EQ(m.NumSets(), 1);
    m.SetNumber("NumPoints", 2);
    m.SetNumber("ThisSet", 5);  // no such set: the value goes nowhere
    m.SetReal("GraphData", 9);
    EXPECT_EQ(test::ChartValues(m, 0), (std::vector<double>{0, 0}));
    m.SetNumber("ThisSet", 1);
    m.SetNumber("ThisPoint", 2);
    // A value that is not a number is stored as 0, so it cannot spread into later arithmetic on
    // the data.
    m.SetReal("GraphData", std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(m.Value(0, 1), 0.0);
}

// The rows run in order on one chart, so FontUse in the table selects the labels for the FontSize
// row after it. DrawMode 2 and 3 ask for drawing, 5 for printing, and 1 is stored without a
// request.
TEST(CChartModel, SettingsReadBackAndDrawModeAsksForDrawingOrPrinting)
{
    CChartModel m;
    struct Case {
        const char* name;
        long set;
        long read;
        ChartRequest request;
    } cases[] = {
        {"GraphType", 8, 8, ChartRequest::None}, {"GraphStyle", 2, 2, ChartRequest::None},
        {"Labels", 3, 3, ChartRequest::None},    {"YAxisStyle", 1, 1, ChartRequest::None},
        {"GridStyle", 0, 0, ChartRequest::None}, {"PrintStyle", 1, 1, ChartRequest::None},
        {"DrawMode", 3, 3, ChartRequest::Draw},  {"DrawMode", 2, 2, ChartRequest::Draw},
        {"DrawMode", 5, 5, ChartRequest::Print}, {"DrawMode", 1, 1, ChartRequest::None},
        {"FontUse", 2, 2, ChartRequest::None},   {"FontSize", 200, 200, ChartRequest::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(m.SetNumber(c.name, c.set), c.request) << c.name;
        EXPECT_EQ(m.GetNumber(c.name), c.read) << c.name;
    }
    EXPECT_EQ(m.FontPercent(ChartFontUse::Labels), 200);
    EXPECT_EQ(m.FontPercent(ChartFontUse::Title), 100);
    m.SetReal("NumPoints", 6.0);  // a number given as a real
    EXPECT_EQ(m.NumPoints(), 6);
    m.SetText("GraphTitle", "1850 calories");
    EXPECT_EQ(m.Title(), "1850 calories");
    m.SetText("GraphTitle", "");
    EXPECT_EQ(m.Title(), "");
}

// The first eight codes are the darker colours and adding 8 gives the lighter partner, as with 1
// and 9 for blue.
TEST(ChartPaletteColor, ClassicOrderOfTheSixteenColours)
{
    struct Case {
        long code;
        const char* hue;  // which primary leads
    } cases[] = {{1, "b"}, {2, "g"}, {4, "r"}, {9, "b"}, {10, "g"}, {12, "r"}};
    for (const Case& c : cases) {
        const ChartRgb rgb = ChartPaletteColor(c.code);
        const int lead = std::string(c.hue) == "r" ? rgb.r : std::string(c.hue) == "g" ? rgb.g : rgb.b;
        // Greater than the maximum less one means the lead is itself the maximum. The next check
        // asks for more than 60 above the weakest part, so a near-grey would fail.
        EXPECT_GT(lead, std::max({rgb.r, rgb.g, rgb.b}) - 1) << c.code;
        EXPECT_GT(lead, std::min({rgb.r, rgb.g, rgb.b}) + 60) << c.code;
    }
    EXPECT_EQ(ChartPaletteColor(15), (ChartRgb{255, 255, 255}));
    EXPECT_LT(ChartPaletteColor(0).r, 0x40);
    EXPECT_EQ(ChartPaletteColor(7).r, ChartPaletteColor(7).b);   // greys are grey
    EXPECT_LT(ChartPaletteColor(8).r, ChartPaletteColor(7).r);   // dark grey is darker
    EXPECT_GT(ChartPaletteColor(12).g, ChartPaletteColor(4).g);  // light red is lighter
    EXPECT_EQ(ChartPaletteColor(16), ChartPaletteColor(0));
    // Codes outside 0 to 15 fall back to colour 0; counting -3 round the sixteen colours would
    // have given 13.
    EXPECT_EQ(ChartPaletteColor(-3), ChartPaletteColor(0));
}

}  // namespace
}  // namespace corvane
