/*
 * Opens the chart popup of the caloric analysis with fixed nutrient amounts and reads back what
 * its two charts hold, then checks which input closes it. The model, built from a source and a set
 * of nutrients, supplies the titles, the gram bars and the energy shares. The last test takes the
 * longer path: a saved day goes into the weight control plan, and the plan's chart button opens
 * the same popup for it.
 */
#include "DialogTestSupport.h"
#include "core/food/FoodCatalog.h"
#include "support/ChartValues.h"

#include "core/diary/CDay.h"
#include "core/diary/DiaryFile.h"
#include "gui/controls/CChart.h"
#include "gui/dialogs/CCaloricAnalysisDlg.h"
#include "gui/dialogs/CWeightControlPlanDlg.h"
#include "gui/controls/C3DButton.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace corvane {
namespace {

// Energy is passed in by itself and is not worked out from the grams, so a test chooses the
// calorie figure and the nutrient amounts independently.
CNutrients Vector(int32_t energy, int32_t protein, int32_t carbohydrate, int32_t fat)
{
    CNutrients v;
    v[kEnergy] = energy;
    v[kProtein] = protein;
    v[kCarbohydrate] = carbohydrate;
    v[kTotalFat] = fat;
    return v;
}

std::vector<double> Values(const CChart* chart) { return test::ChartValues(chart->Model()); }

class CaloricAnalysisDlgTest : public testing::ProfileDialogTest {};

TEST_F(CaloricAnalysisDlgTest, TwoChartsOfTheDayOnABorderlessPopup)
{
    CCaloricAnalysisDlg dialog(CCaloricAnalysisModel(CaloricAnalysisSource::CurrentDay, Vector(1850, 50, 200, 60)));
    Show(dialog);
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    // With neither a frame nor a button, the popup can only be dismissed by the keys and clicks
    // that the later tests try out.
    EXPECT_TRUE(dialog.findChildren<QPushButton*>().isEmpty());

    CChart* grams = Find<CChart>(&dialog, "IDC_GRAPHDAYINFO");
    CChart* energy = Find<CChart>(&dialog, "IDC_GRAPHFATPERCENT");
    EXPECT_EQ(grams->ControlId(), 183);
    EXPECT_EQ(energy->ControlId(), 184);
    // Side by side, grams on the left, the same size.
    EXPECT_LT(grams->geometry().right(), energy->geometry().left());
    EXPECT_EQ(grams->size(), energy->size());

    EXPECT_EQ(grams->Model().Title(), "Nutrients from current day");
    EXPECT_EQ(grams->Model().GraphType(), static_cast<int>(ChartKind::Bar2D));
    EXPECT_EQ(grams->Model().Label(1), "Carbo.");
    // The bars hold grams in the order protein, carbohydrate, fat, which is why label 1 above is
    // the carbohydrate one.
    EXPECT_EQ(Values(grams), (std::vector<double>{50, 200, 60}));
    EXPECT_EQ(energy->Model().Title(), "1850 calories");
    EXPECT_EQ(energy->Model().GraphType(), static_cast<int>(ChartKind::Pie3D));
    EXPECT_EQ(energy->Model().GraphStyle(), 4);
    // The slices have the same order as the bars but are shares of energy, in whole percent. By
    // weight fat would be 60 of 310 g, about 19; the pie expects 29.
    EXPECT_EQ(Values(energy), (std::vector<double>{14, 57, 29}));
}

TEST_F(CaloricAnalysisDlgTest, EmptyDayAndPureFat)
{
    // A day without nutrients has a zero total to divide by, so the shares must come out as 0
    // rather than as an invalid number.
    CCaloricAnalysisDlg empty(CCaloricAnalysisModel(CaloricAnalysisSource::CurrentDay, {}));
    EXPECT_EQ(empty.energyChart()->Model().Title(), "0 calories");
    EXPECT_EQ(Values(empty.energyChart()), (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(Values(empty.gramsChart()), (std::vector<double>{0, 0, 0}));

    CCaloricAnalysisDlg fat(CCaloricAnalysisModel(CaloricAnalysisSource::FoodItem, Vector(884, 0, 0, 100)));
    EXPECT_EQ(fat.gramsChart()->Model().Title(), "Nutrients from food item");
    // With fat as the sole nutrient the whole pie falls to the third slice, whatever the size of
    // the amounts.
    EXPECT_EQ(Values(fat.energyChart()), (std::vector<double>{0, 0, 100}));
}

// Each row pairs an input with whether it dismisses the popup. Shift and the arrow key type no
// character and must leave it open, as must the right button. Clicks are sent to the charts as
// well as to the dialog's own corner, because a chart is a separate widget and receives the mouse
// event first.
TEST_F(CaloricAnalysisDlgTest, ATypedCharacterOrALeftClickCloses)
{
    const struct {
        const char* what;
        std::function<void(CCaloricAnalysisDlg&)> act;
        bool closes;
    } cases[] = {
        {"letter", [](CCaloricAnalysisDlg& d) { QTest::keyClick(&d, Qt::Key_X); }, true},
        {"space", [](CCaloricAnalysisDlg& d) { QTest::keyClick(&d, Qt::Key_Space); }, true},
        {"escape", [](CCaloricAnalysisDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); }, true},
        {"enter", [](CCaloricAnalysisDlg& d) { QTest::keyClick(&d, Qt::Key_Return); }, true},
        {"shift", [](CCaloricAnalysisDlg& d) { QTest::keyClick(&d, Qt::Key_Shift); }, false},
        {"arrow", [](CCaloricAnalysisDlg& d) { QTest::keyClick(&d, Qt::Key_Left); }, false},
        {"click on the border", [](CCaloricAnalysisDlg& d) { QTest::mouseClick(&d, Qt::LeftButton, {}, QPoint(0, 0)); },
         true},
        {"click on the grams", [](CCaloricAnalysisDlg& d) { QTest::mouseClick(d.gramsChart(), Qt::LeftButton); }, true},
        {"click on the shares", [](CCaloricAnalysisDlg& d) { QTest::mouseClick(d.energyChart(), Qt::LeftButton); },
         true},
        {"right click", [](CCaloricAnalysisDlg& d) { QTest::mouseClick(d.energyChart(), Qt::RightButton); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new dialog for each row, since a row that closes its popup would leave nothing visible
        // for the next one.
        CCaloricAnalysisDlg dialog(CCaloricAnalysisModel(CaloricAnalysisSource::CurrentDay, Vector(100, 5, 10, 2)));
        Show(dialog);
        c.act(dialog);
        EXPECT_EQ(dialog.isVisible(), !c.closes);
    }
}

TEST_F(CaloricAnalysisDlgTest, ChartEventClosesToo)
{
    // The charts' own "CLICK" event, as the control raises it on a release over it.
    CCaloricAnalysisDlg dialog(CCaloricAnalysisModel(CaloricAnalysisSource::CurrentDay, {}));
    Show(dialog);
    // A release alone, with no press before it, is enough to close the popup.
    QTest::mouseRelease(dialog.gramsChart(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(CaloricAnalysisDlgTest, PlanChartButtonOpensThePlanDay)
{
    FoodCatalog catalog;
    CDay day;
    day.meal(0).Add(98, 300);
    // Saved before the plan dialog is built, so that the day is already in the folder when the
    // dialog lists the diary files.
    ASSERT_TRUE(SaveDiaryFile(m_dir / "Sunday.qvd", day));

    CWeightControlPlanDlg plan(catalog, m_profile, m_dir, nullptr);
    Show(plan);
    Find<QListWidget>(&plan, "diaryFiles")->setCurrentRow(0);
    QTest::mouseClick(Find<QPushButton>(&plan, "addToPlan"), Qt::LeftButton);
    Find<QListWidget>(&plan, "plan")->setCurrentRow(0);

    QString title;
    std::vector<double> grams;
    // Queued before the button is pressed, because the popup is modal and holds up the key press
    // below until it closes. The callback runs meanwhile, copies what the charts show and closes
    // the popup with Space. If no such popup is active, title and grams stay empty and the
    // comparisons below fail.
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<CCaloricAnalysisDlg*>(QApplication::activeModalWidget())) {
            title = QString::fromStdString(dialog->gramsChart()->Model().Title());
            grams = Values(dialog->gramsChart());
            QTest::keyClick(dialog, Qt::Key_Space);
        }
    });
    auto* chart = Find<C3DButton>(&plan, "IDC_CMDGRAPH");
    chart->setFocus();
    QTest::keyClick(chart, Qt::Key_Space);
    EXPECT_EQ(title, "Nutrients from Sunday.qvd");
    const CNutrients totals = GetDayTotals(catalog, day);
    // The expected grams come from the same catalog and day, so the test doesn't depend on the
    // food's figures. The casts are needed because a braced list of doubles accepts no narrowing
    // from integers.
    EXPECT_EQ(grams,
              (std::vector<double>{static_cast<double>(totals[kProtein]), static_cast<double>(totals[kCarbohydrate]),
                                   static_cast<double>(totals[kTotalFat])}));
    // Closing the popup must not take the plan dialog with it.
    EXPECT_TRUE(plan.isVisible());
}

}  // namespace
}  // namespace corvane
