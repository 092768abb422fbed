#include "support/TestApplication.h"
#include "gui/view/CAnalysisPanel.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>

namespace corvane {
namespace {

QApplication& PanelTestApp() { return testing::TestApplication(); }

CNutrients Values(int32_t weight, int32_t energy, int32_t protein, int32_t carbohydrate, int32_t fat, int32_t saturated,
                  int32_t cholesterol)
{
    CNutrients v;
    const int32_t all[] = {weight, energy, protein, carbohydrate, fat, saturated, cholesterol};
    for (int i = 0; i < 7; ++i)
        v[i] = all[i];
    return v;
}

AnalysisPanelInput SampleDay()
{
    AnalysisPanelInput input;
    input.recommendedIntake = Values(1, 2000, 50, 300, 66, 22, 300);
    input.preferredFrom = Values(0, 1800, 40, 250, 40, 10, 100);
    input.preferredTo = Values(0, 2200, 60, 350, 70, 20, 300);
    input.fatWarningLevel = 30;
    input.hasEntry = true;
    input.entry = Values(100, 300, 10, 10, 10, 3, 25);  // exactly 30 % of energy from fat
    input.servingsText = FormatServingsText(2.0);
    input.meal = Values(350, 900, 30, 120, 30, 9, 90);
    input.day = Values(1200, 3000, 50, 100, 60, 24, 150);
    return input;
}

QColor At(const QImage& image, int x, int y) { return image.pixelColor(x, y); }
QColor Q(const PanelColour& c) { return QColor(c.red, c.green, c.blue); }

class CAnalysisPanelTest : public ::testing::Test {
protected:
    void SetUp() override { PanelTestApp(); }

    // The whole view surface 640 x 480 with a 16-pixel line, the screen colour behind it.
    QImage Render(const AnalysisPanelModel& model, const char* pngName)
    {
        QImage image(640, 480, QImage::Format_RGB32);
        image.fill(QColor(255, 255, 0));
        {
            QPainter painter(&image);
            PaintAnalysisPanel(painter, model, true);
        }
        // Set CORVANE_SAVE_PNG to a folder to look at the result.
        if (const char* dir = std::getenv("CORVANE_SAVE_PNG"))
            image.save(QString(dir) + "/" + pngName);
        return image;
    }
};

TEST_F(CAnalysisPanelTest, PaintsFramesBarsAndRdaColours)
{
    const AnalysisPanelModel model = BuildAnalysisPanelModel(SampleDay(), ComputeAnalysisPanelLayout(640, 480, 16));
    const QImage image = Render(model, "analysis-panel.png");
    const AnalysisPanelLayout& layout = model.layout;

    // Upper area: grey outline, light grey inside.
    EXPECT_EQ(At(image, 0, 0), Q(panel_colour::kGrey));
    EXPECT_EQ(At(image, 200, 200), Q(panel_colour::kLightGrey));
    // Between the columns and in the label columns the screen colour shows.
    EXPECT_EQ(At(image, layout.columns[0].right + 3, 400), QColor(255, 255, 0));
    EXPECT_EQ(At(image, layout.cells[0][0].right - 2, layout.cells[0][0].bottom - 2), QColor(255, 255, 0));
    // Etched body frame: grey, then white one pixel further.
    const PanelRect& body = layout.bodies[2];
    EXPECT_EQ(At(image, body.left, body.top + 30), Q(panel_colour::kGrey));
    EXPECT_EQ(At(image, body.right, body.top + 30), Q(panel_colour::kWhite));

    // Value cells are light grey where no text or bar is.
    const PanelRect& mealWeight = layout.cells[2][0];
    EXPECT_EQ(At(image, mealWeight.left + 2, mealWeight.top + 2), Q(panel_colour::kLightGrey));

    // Energy-share bars: grey for protein; the entry's fat bar is white at the warning level.
    const EnergyShareBar& mealProtein = model.values[1].shareBars[0];
    ASSERT_FALSE(mealProtein.rect.isEmpty());
    EXPECT_EQ(At(image, mealProtein.rect.left + 1, mealProtein.rect.top + 1), Q(panel_colour::kGrey));
    const EnergyShareBar& itemFat = model.values[0].shareBars[2];
    ASSERT_EQ(itemFat.fill, panel_colour::kWhite);
    EXPECT_EQ(At(image, itemFat.rect.left + 1, itemFat.rect.top + 1), Q(panel_colour::kWhite));
    // Just below a bar, 2 pixels from the cell's edge, the cell shows again.
    EXPECT_EQ(At(image, mealProtein.rect.left + 1, mealProtein.rect.bottom), Q(panel_colour::kLightGrey));

    // "% RDA": energy 3000 of 1800..2200 is red, protein 50 green, carbohydrate 100 yellow,
    // saturated fat 24 of 10..20 magenta.
    const PanelColour expected[] = {panel_colour::kRed,   panel_colour::kGreen,   panel_colour::kYellow,
                                    panel_colour::kGreen, panel_colour::kMagenta, panel_colour::kGreen};
    for (size_t i = 0; i < 6; ++i) {
        const RdaRowModel& rda = model.rda[i];
        ASSERT_GT(rda.bar.width(), 3) << i;
        EXPECT_EQ(At(image, rda.bar.left + 2, rda.bar.top + 2), Q(expected[i])) << i;
        EXPECT_EQ(At(image, rda.bar.left, rda.bar.top + 2), Q(panel_colour::kGrey)) << i;
        EXPECT_EQ(At(image, rda.bar.right - 1, rda.bar.top + 3), Q(panel_colour::kWhite)) << i;
    }
}

TEST_F(CAnalysisPanelTest, TextsAreDrawnInTheRowColours)
{
    const AnalysisPanelModel model = BuildAnalysisPanelModel(SampleDay(), ComputeAnalysisPanelLayout(640, 480, 16));
    const QImage image = Render(model, "analysis-panel-texts.png");

    auto contains = [&](const PanelRect& r, const QColor& colour) {
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) {
                if (At(image, x, y) == colour)
                    return true;
            }
        }
        return false;
    };
    // Energy (row 1) in blue, protein (row 2) in black, in the "Day Total" column.
    EXPECT_TRUE(contains(model.layout.cells[3][1], QColor(0, 0, 255)));
    EXPECT_TRUE(contains(model.layout.cells[3][2], QColor(0, 0, 0)));
    EXPECT_FALSE(contains(model.layout.cells[3][2], QColor(0, 0, 255)));
    // Header titles in their own colour.
    const PanelRect& strip = model.headers[3].rect;
    EXPECT_TRUE(contains(strip, Q(panel_colour::kHeaderText)));
}

TEST_F(CAnalysisPanelTest, WidgetWithoutEntryShowsAnEmptyFoodItemColumn)
{
    CAnalysisPanel panel;
    panel.SetBackgroundColour(QColor(255, 255, 255));
    const int ch = AnalysisPanelLineHeight(panel);
    panel.resize(800, AnalysisPanelHeight(ch));
    AnalysisPanelInput input = SampleDay();
    input.hasEntry = false;
    panel.SetInput(input);

    const AnalysisPanelModel model = panel.Model();
    EXPECT_EQ(model.layout.columns[0].top, 0);
    EXPECT_EQ(model.fatIndicator, FatIndicator::Hidden);
    EXPECT_FALSE(model.chartButtonVisible);

    const QImage image = panel.grab().toImage();
    if (const char* dir = std::getenv("CORVANE_SAVE_PNG"))
        image.save(QString(dir) + "/analysis-panel-widget.png");
    const PanelRect& item = model.values[0].background;
    for (int y = item.top; y < item.bottom; y += 3) {
        for (int x = item.left; x < item.right; x += 3) {
            ASSERT_EQ(image.pixelColor(x, y), Q(panel_colour::kLightGrey)) << x << "," << y;
        }
    }
    EXPECT_EQ(image.pixelColor(model.layout.columns[0].right + 2, 10), QColor(255, 255, 255));

    input.hasEntry = true;
    panel.SetInput(input);
    EXPECT_EQ(panel.Model().fatIndicator, FatIndicator::AtOrAbove);
    EXPECT_TRUE(panel.Model().chartButtonVisible);
}

}  // namespace
}  // namespace corvane
