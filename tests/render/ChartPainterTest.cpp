/*
 * Sets up CChartModel objects through named properties, draws them as images or PDF pages, and
 * checks the result by counting pixels of a colour or by reading back the printed words. Setting
 * the same property repeatedly fills successive points, so the order of the calls is part of the
 * data. Scenarios() is the shared list of models: one test draws them all, and others pick an
 * entry by its position. App() has to run before anything is drawn.
 */
#include "render/ChartPainter.h"
#include "RenderTestApp.h"
#include "support/PdfText.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <functional>
#include <string>

namespace corvane {
namespace {

void App() { testing::EnsureRenderTestApp(); }

// The name also serves as the file name of the preview pictures, and fill expects a newly made
// model, since it sets only the properties its chart needs.
struct Scenario {
    const char* name;
    std::function<void(CChartModel&)> fill;
};

// The charts the dialogs draw, set up the way the dialogs set them up.
const std::vector<Scenario>& Scenarios()
{
    // Built once, on the first call. The order matters because entries are picked by index: 3 is
    // "bmi-bar" for the PDF test and 7 is "diet-area-percent" for the entry after it. Add new
    // scenarios at the end, or adjust those numbers.
    static const std::vector<Scenario> list = {
        {"nutrient-pie",
         [](CChartModel& m) {
             m.SetNumber("GraphType", 2);
             m.SetNumber("NumPoints", 6);
             m.SetText("GraphTitle", "Energy Percentage from Each Meal");
             m.SetNumber("DataReset", 1);
             // One call per slice, in the same order as the values below, so the first name
             // belongs to 420 and the last to 120.
             for (const char* meal :
                  {"BREAKFAST", "SNACK - Morning", "LUNCH", "SNACK - Afternoon", "DINNER", "SNACK - Evening"})
                 m.SetText("LegendText", meal);
             for (double v : {420.0, 150.0, 610.0, 90.0, 780.0, 120.0})
                 m.SetReal("GraphData", v);
             m.SetNumber("DrawMode", 3);
         }},
        {"energy-share-pie",
         [](CChartModel& m) {
             m.SetText("GraphTitle", "1850 calories");
             // Here the values arrive before the graph type and the number of points, so the model
             // has to take data whose count it has not been told yet.
             for (double v : {18.0, 52.0, 30.0})
                 m.SetReal("GraphData", v);
             m.SetNumber("DrawMode", 3);
             m.SetNumber("GraphType", 2);
             m.SetNumber("GraphStyle", 4);
             m.SetNumber("NumPoints", 3);
         }},
        {"nutrient-grams-bar",
         [](CChartModel& m) {
             m.SetText("GraphTitle", "Nutrients from current day");
             m.SetNumber("GraphType", 3);
             m.SetNumber("NumPoints", 3);
             m.SetNumber("FontUse", 2);
             m.SetNumber("FontSize", 200);
             for (const char* t : {"Protein", "Carbo.", "Fat"})
                 m.SetText("LabelText", t);
             for (double v : {83.0, 240.0, 61.0})
                 m.SetReal("GraphData", v);
         }},
        {"bmi-bar",
         [](CChartModel& m) {
             m.SetNumber("DataReset", 1);
             for (double v : {22.7, 26.1, 36.32})
                 m.SetReal("GraphData", v);
             m.SetNumber("NumPoints", 3);
             // Each text is given twice because labels and legend entries are separate lists, each
             // with its own place for the next text.
             for (const char* t : {"Avg.", "Obese", "You"}) {
                 m.SetText("LabelText", t);
                 m.SetText("LegendText", t);
             }
             // One colour number per bar, in the order of the values. The pie test further down
             // finds 1 as blue, 8 as grey and 4 as red.
             for (int c : {1, 8, 4})
                 m.SetNumber("ColorData", c);
             m.SetNumber("DrawMode", 3);
         }},
        {"weight-line",
         [](CChartModel& m) {
             m.SetNumber("GraphType", 6);
             m.SetNumber("Labels", 3);
             m.SetNumber("YAxisStyle", 1);
             m.SetNumber("DataReset", 1);
             const double w[] = {182, 181, 181, 179, 178, 178, 176, 175, 176, 174, 173, 171};
             // The count comes from the array itself, so weights can be added or removed without
             // the two falling out of step.
             m.SetNumber("NumPoints", static_cast<long>(std::size(w)));
             for (double v : w)
                 m.SetReal("GraphData", v);
             m.SetNumber("GridStyle", 1);
             m.SetNumber("DrawMode", 2);
         }},
        {"weight-bar",
         [](CChartModel& m) {
             m.SetNumber("GraphType", 3);
             m.SetNumber("Labels", 3);
             m.SetNumber("YAxisStyle", 1);
             m.SetNumber("DataReset", 1);
             const double w[] = {182, 181, 181, 179, 178, 178, 176, 175};
             m.SetNumber("NumPoints", static_cast<long>(std::size(w)));
             for (double v : w)
                 m.SetReal("GraphData", v);
             m.SetNumber("GridStyle", 0);
             m.SetNumber("DrawMode", 2);
         }},
        {"weight-area",
         [](CChartModel& m) {
             m.SetNumber("GraphType", 8);
             m.SetNumber("Labels", 3);
             m.SetNumber("YAxisStyle", 1);
             m.SetNumber("DataReset", 1);
             const double w[] = {182, 181, 181, 179, 178, 178, 176, 175};
             m.SetNumber("NumPoints", static_cast<long>(std::size(w)));
             for (double v : w)
                 m.SetReal("GraphData", v);
             m.SetNumber("GridStyle", 1);
         }},
        {"diet-area-percent",
         [](CChartModel& m) {
             const int colours[] = {2, 0, 12};
             // Sets are numbered from 1, but the array from 0, hence s - 1. ThisSet comes first
             // because it selects the set whose colour is given next.
             for (int s = 1; s <= 3; ++s) {
                 m.SetNumber("ThisSet", s);
                 m.SetNumber("ColorData", colours[s - 1]);
             }
             for (const char* t : {"Pro", "Car", "Fat"})
                 m.SetText("LegendText", t);
             m.SetNumber("GridStyle", 1);
             m.SetNumber("GraphType", 8);
             m.SetNumber("GraphStyle", 2);
             m.SetNumber("Labels", 3);
             m.SetNumber("YAxisStyle", 1);
             // Stored day by day, with the three sets side by side: day 2 of set 3 is v[3 * 1 + 2]
             // = v[5] = 700.
             const double v[] = {320, 1100, 650, 300, 1250, 700, 360, 980, 810, 280, 1150, 560, 340, 1000, 720};
             const int days = 5;
             m.SetNumber("DataReset", 1);
             m.SetNumber("NumPoints", days);
             m.SetNumber("NumSets", 3);
             for (int p = 1; p <= days; ++p)
                 for (int s = 1; s <= 3; ++s) {
                     // The values come day by day rather than set by set, so both the set and the
                     // point are named before each one instead of relying on the model to move on.
                     m.SetNumber("ThisSet", s);
                     m.SetNumber("ThisPoint", p);
                     m.SetReal("GraphData", v[3 * (p - 1) + (s - 1)]);
                 }
             m.SetNumber("DrawMode", 2);
         }},
        {"diet-area-calories",
         [](CChartModel& m) {
             // Takes over the whole previous scenario and then changes the style alone. The call
             // is made when this entry is filled, after the list is complete; calling Scenarios()
             // while the list is being built would re-enter its initialisation.
             Scenarios()[7].fill(m);
             m.SetNumber("GraphStyle", 0);
         }},
        {"bar-3d-sets",
         [](CChartModel& m) {
             m.SetNumber("GraphType", 4);
             m.SetNumber("NumSets", 2);
             m.SetNumber("NumPoints", 4);
             // Eight values for two sets of four points.
             for (double v : {3.0, 5.0, 2.0, 6.0, 4.0, 4.5, 3.5, 5.5})
                 m.SetReal("GraphData", v);
             for (const char* t : {"Mon", "Tue", "Wed", "Thu"})
                 m.SetText("LabelText", t);
             for (const char* t : {"This week", "Last week"})
                 m.SetText("LegendText", t);
         }},
        {"pie-2d",
         [](CChartModel& m) {
             m.SetNumber("GraphType", 1);
             m.SetNumber("NumPoints", 4);
             for (double v : {1.0, 2.0, 3.0, 4.0})
                 m.SetReal("GraphData", v);
             for (const char* t : {"A", "B", "C", "D"})
                 m.SetText("LabelText", t);
         }},
        {"gantt",
         [](CChartModel& m) {
             m.SetNumber("GraphType", 5);
             m.SetNumber("NumPoints", 3);
             for (double v : {3.0, 7.0, 5.0})
                 m.SetReal("GraphData", v);
             for (const char* t : {"One", "Two", "Three"})
                 m.SetText("LabelText", t);
         }},
        {"log-line",
         [](CChartModel& m) {
             m.SetNumber("GraphType", 7);
             m.SetNumber("NumPoints", 5);
             // The zero has no logarithm, so the painter must cope with a point that cannot be
             // placed on the scale.
             for (double v : {2.0, 20.0, 0.0, 900.0, 4000.0})
                 m.SetReal("GraphData", v);
         }},
        {"scatter",
         [](CChartModel& m) {
             m.SetNumber("GraphType", 9);
             m.SetNumber("NumPoints", 6);
             for (double v : {2.0, 4.0, 3.0, 6.0, 5.0, 7.0})
                 m.SetReal("GraphData", v);
         }},
        {"weight-empty",
         [](CChartModel& m) {
             m.SetNumber("GraphType", 6);
             m.SetNumber("DataReset", 1);
             // A history without weights: the number of points is 0 although a value is still
             // handed over. The chart must draw something all the same.
             m.SetNumber("NumPoints", 0);
             m.SetReal("GraphData", 0);
         }},
        {"pie-empty",
         [](CChartModel& m) {
             m.SetNumber("GraphType", 2);
             // Six slices are announced but no values are set, so there is nothing here to divide
             // the circle by.
             m.SetNumber("NumPoints", 6);
         }},
    };
    return list;
}

// Takes pure white as the background. Anything else counts, including the pale pixels along
// smoothed edges.
int NonWhitePixels(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (QColor(img.pixel(x, y)) != QColor(Qt::white))
                ++n;
    return n;
}

TEST(PaintChart, EveryChartKindDrawsSomething)
{
    App();
    // CORVANE_CHART_PREVIEW=<folder> keeps the pictures for a look.
    const char* preview = std::getenv("CORVANE_CHART_PREVIEW");
    for (const Scenario& s : Scenarios()) {
        // A fresh model for each scenario, so no setting carries over from the chart before.
        CChartModel m;
        s.fill(m);
        const QImage img = RenderChartImage(m, QSize(420, 300));
        // The threshold is half a percent of the picture, 126000 / 200 = 630 pixels: enough to
        // tell a drawing from a blank or nearly blank image without fixing its looks.
        EXPECT_GT(NonWhitePixels(img), 420 * 300 / 200) << s.name;
        if (preview) {
            const QDir dir(QString::fromLocal8Bit(preview));
            img.save(dir.filePath(QString::fromLatin1(s.name) + ".png"));
            QPdfWriter writer(dir.filePath(QString::fromLatin1(s.name) + ".pdf"));
            writer.setResolution(1200);
            ChartPaintOptions paper;
            paper.font.setPointSizeF(11);
            // One scenario is previewed in greys, the rest in colour. The name is a char pointer,
            // so it is made a string to compare the text and not the address.
            paper.monochrome = std::string(s.name) == "nutrient-pie";
            PrintChartPage(writer, m, paper);
        }
    }
}

// Counts exact matches only. Smoothed edges blend two colours and are left out, which is why the
// tests compare such counts with a tolerance.
int PixelsOf(const QImage& img, QColor colour)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (QColor(img.pixel(x, y)) == colour)
                ++n;
    return n;
}

// Turns a colour number into the colour the painter is expected to use, in a form that can be
// compared with pixels.
QColor Palette(long code)
{
    const ChartRgb c = ChartPaletteColor(code);
    return QColor(c.r, c.g, c.b);
}

TEST(PaintChart, PieSlicesTakeTheirColourNumbersInProportion)
{
    App();
    CChartModel m;
    m.SetNumber("GraphType", 1);
    m.SetNumber("NumPoints", 3);
    for (int c : {1, 8, 4})
        m.SetNumber("ColorData", c);
    // Half the circle and two quarters: the red and grey areas should be equal and the blue one
    // twice as large, as the ratios below check.
    for (double v : {50.0, 25.0, 25.0})
        m.SetReal("GraphData", v);
    const QImage img = RenderChartImage(m, QSize(300, 300));
    const int blue = PixelsOf(img, Palette(1));
    const int grey = PixelsOf(img, Palette(8));
    const int red = PixelsOf(img, Palette(4));
    // A twentieth of the picture, 4500 pixels. Requiring that much grey keeps the ratios below
    // from resting on a few stray pixels.
    EXPECT_GT(grey, 300 * 300 / 20);
    EXPECT_NEAR(static_cast<double>(red) / grey, 1.0, 0.1);
    EXPECT_NEAR(static_cast<double>(blue) / grey, 2.0, 0.2);
}

TEST(PaintChart, BarsWithoutColourNumbersShareOneColourAndEachSetHasItsOwn)
{
    App();
    CChartModel m;
    m.SetNumber("GraphType", 3);
    m.SetNumber("NumSets", 2);
    m.SetNumber("NumPoints", 2);
    // Four equal bars, two to a set, so each set's colour must cover about the same area.
    for (double v : {5.0, 5.0, 5.0, 5.0})
        m.SetReal("GraphData", v);
    const QImage img = RenderChartImage(m, QSize(300, 200));
    // ChartColor gives the colour a set is drawn in when the model names none, so the test does
    // not depend on particular shades.
    const QColor first = ChartColor(m, 0), second = ChartColor(m, 1);
    EXPECT_NE(first, second);
    EXPECT_GT(PixelsOf(img, first), 1000);
    EXPECT_NEAR(static_cast<double>(PixelsOf(img, first)) / PixelsOf(img, second), 1.0, 0.1);
    // In greys for a printer without colour.
    EXPECT_EQ(ChartColor(m, 0, true).saturation(), 0);
}

// A preferred range is shaded across the plot behind the bars, its bounds lie within the value
// axis even above every bar, and the legend names it.
TEST(PaintChart, ABandShadesItsRangeAndTheAxisReachesIt)
{
    App();
    CChartModel m;
    m.SetNumber("GraphType", 3);
    m.SetNumber("NumPoints", 3);
    // The highest bar is 1200, well below the band of 2000 to 2500, so an axis fitted to the bars
    // alone would leave the band out of the plot.
    for (double v : {800.0, 1200.0, 1000.0})
        m.SetReal("GraphData", v);
    ChartPaintOptions options;
    // Drawn before the band is set, as the picture to compare with: same model, same size, no
    // shade.
    const QImage plain = RenderChartImage(m, QSize(400, 300), options);
    options.band = {2000, 2500, QStringLiteral("Preferred range")};
    const QImage banded = RenderChartImage(m, QSize(400, 300), options);
    // The shade over white: the band colour at a low opacity.
    const auto shaded = [](const QImage& img) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c(img.pixel(x, y));
                // A pixel counts when all three channels are within 4 of the expected shade, which
                // allows for rounding in the blend. The comparison is a bool and adds 1 or 0.
                n += std::abs(c.red() - 218) <= 4 && std::abs(c.green() - 235) <= 4 && std::abs(c.blue() - 225) <= 4;
            }
        return n;
    };
    EXPECT_EQ(shaded(plain), 0);
    EXPECT_GT(shaded(banded), 2000);
    // Bars drawn at the same colour, lower on a taller axis.
    EXPECT_GT(PixelsOf(plain, ChartColor(m, 0)), PixelsOf(banded, ChartColor(m, 0)));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("band.pdf"));
    {
        QPdfWriter writer(pdf);
        // The painter is declared after the writer and so is destroyed first, ending the drawing
        // while its device still exists. Both are gone before the file is read.
        QPainter painter(&writer);
        PaintChart(painter, QRectF(0, 0, writer.width(), writer.height()), m, options);
    }
    const std::string text = testing::PdfText(pdf);
    EXPECT_NE(text.find("Preferred range"), std::string::npos) << text;
    EXPECT_NE(text.find("2500"), std::string::npos) << text;
}

// A weight history as the weight tracker charts it.
CChartModel WeightChart(long graphType, const std::vector<double>& weights)
{
    CChartModel m;
    m.SetNumber("GraphType", graphType);
    m.SetNumber("Labels", 3);
    m.SetNumber("YAxisStyle", 1);
    m.SetNumber("DataReset", 1);
    m.SetNumber("NumPoints", static_cast<long>(weights.size()));
    for (double v : weights)
        m.SetReal("GraphData", v);
    m.SetNumber("GridStyle", 1);
    // The caller may still change the model, as the tick test does with "Labels".
    return m;
}

// The value axis's ticks as printed, bottom to top.
std::vector<std::string> Ticks(const CChartModel& m)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("ticks.pdf"));
    {
        QPdfWriter writer(pdf);
        writer.setResolution(1200);
        EXPECT_TRUE(PrintChartPage(writer, m));
    }
    std::vector<testing::PdfWord> words = testing::PdfWords(pdf);
    // The ticks stand left of the plot, one above the other.
    double left = 1e9;
    // Finds the leftmost word on the page. If nothing was printed, left keeps its huge start value
    // and the list of ticks comes back empty.
    for (const auto& w : words)
        left = std::min(left, w.xMin);
    // The height is stored negated because y grows down the page: ticks at 300 and 100 become -300
    // and -100, so an ascending sort puts the lower one first.
    std::vector<std::pair<double, std::string>> column;
    // The 20 points leave room for numbers of different widths, which need not start at the same
    // x, and shut out words further right.
    for (const auto& w : words)
        if (w.xMin < left + 20)
            column.emplace_back(-w.yMin, w.text);
    std::sort(column.begin(), column.end());
    std::vector<std::string> ticks;
    for (const auto& [y, text] : column)
        ticks.push_back(text);
    return ticks;
}

TEST(PaintChart, AFittedAxisStaysWithinWhatTheDataCanBeAndNoTwoTicksReadAlike)
{
    App();
    // Covers a huge span, a value close to zero, a span of only 2, a single weight and an ordinary
    // history. Room left below the data could push an axis under zero, and a narrow span needs
    // steps so small that rounded ticks might look the same.
    const std::vector<std::vector<double>> histories = {{65535, 150}, {150, 3}, {150, 148}, {150}, {182, 181, 179}};
    for (const auto& weights : histories) {
        SCOPED_TRACE(weights.front());
        for (long type : {6L, 3L, 8L}) {
            CChartModel chart = WeightChart(type, weights);
            // Ticks() takes whatever stands at the left, so category labels have to be off or the
            // first ones could be read as values.
            chart.SetNumber("Labels", 1);  // the value axis alone
            const std::vector<std::string> ticks = Ticks(chart);
            // Stops here if there are too few ticks, since the loop below would pass on an empty
            // list without checking anything.
            ASSERT_GE(ticks.size(), 2u) << type;
            for (size_t i = 0; i < ticks.size(); ++i) {
                EXPECT_GE(std::stod(ticks[i]), 0.0) << type << " " << ticks[i];
                if (i > 0) {
                    // Compares the numbers as printed, not as calculated, so two ticks that round
                    // to the same text fail just as a wrong order does.
                    EXPECT_GT(std::stod(ticks[i]), std::stod(ticks[i - 1])) << type << " " << ticks[i];
                }
            }
        }
    }
}

TEST(PaintChart, TheLastCategoryLabelStaysInsideTheControl)
{
    App();
    for (long type : {6L, 8L}) {
        SCOPED_TRACE(type);
        const QImage img =
            RenderChartImage(WeightChart(type, {182, 181, 179, 178, 176, 175, 174, 173, 172, 171}), QSize(420, 260));
        // Below the plot only the labels are drawn: none may touch the control's edges.
        int inkAtEdges = 0;
        // Looks at the lowest tenth, rows 234 to 259 of 260, and there only at the two outermost
        // columns on either side. A label cut off at the edge would leave ink in them.
        for (int y = img.height() * 9 / 10; y < img.height(); ++y)
            for (int x : {0, 1, img.width() - 2, img.width() - 1})
                inkAtEdges += QColor(img.pixel(x, y)) != QColor(Qt::white) ? 1 : 0;
        EXPECT_EQ(inkAtEdges, 0);
    }
}

TEST(PrintChartPage, PdfHoldsTheTitleAndTheLabels)
{
    App();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("chart.pdf"));
    CChartModel m;
    Scenarios()[3].fill(m);  // the body mass index bars
    // Set after the fill, as that scenario has no title of its own. Its apostrophe must come
    // through to the PDF text as well.
    m.SetText("GraphTitle", "Ann's weight trend over 12 weeks");
    {
        QPdfWriter writer(pdf);
        writer.setResolution(1200);
        ASSERT_TRUE(PrintChartPage(writer, m));
    }
    const QString out = QString::fromStdString(corvane::testing::PdfText(pdf));
    if (const char* preview = std::getenv("CORVANE_CHART_PREVIEW"))
        QFile::copy(pdf, QDir(QString::fromLocal8Bit(preview)).filePath(QStringLiteral("chart.pdf")));
    EXPECT_TRUE(out.contains(QStringLiteral("Ann's weight trend over 12 weeks"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("Obese"))) << out.toStdString();
}

}  // namespace
}  // namespace corvane
