// The diary view opens the nutrient graph and the caloric analysis of its day, and its chart
// button the caloric analysis of the selected entry once the tool commands are registered.

#include "support/TemporaryProfile.h"
#include "core/food/FoodCatalog.h"
#include "support/ChartValues.h"
#include "core/io/DataFolder.h"
#include "core/diary/CVelDoc.h"
#include "core/food/Nutrients.h"
#include "core/settings/Profile.h"
#include "gui/app/CommandIds.h"
#include "gui/app/CommandRouter.h"
#include "gui/controls/CChart.h"
#include "gui/dialogs/CCaloricAnalysisDlg.h"
#include "gui/dialogs/CNutrientGraphDlg.h"
#include "gui/view/CFoodListBox.h"
#include "gui/view/CPictureButton.h"
#include "gui/view/CVelView.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

namespace corvane {
namespace {

// Drives a real diary view over a small in-memory diary and checks that its two analysis commands
// and its chart button open the right dialog with the right numbers. The profile below is written
// before the view is built. Each dialog is modal, so Inspect queues a callback that examines and
// rejects it while the opening call is still blocked. Expected values are computed from the same
// catalog and diary with the core nutrient functions, then compared with what the dialog's model
// or chart holds.
constexpr const char* kAnsweredProfile = "[Caloric Need]\nAge=35\nIdeal Weight=150\nActivity=5\n"
                                         "[NIP]\nF1=1800\nT1=2200\n"
                                         "[CalExp]\nCurrent Weight=150\n";

std::vector<double> Values(const CChart* chart) { return test::ChartValues(chart->Model()); }

// Runs `open`, which shows a modal dialog, and hands that dialog to `inspect` before closing it.
template <typename Dialog> bool Inspect(const std::function<void()>& open, const std::function<void(Dialog&)>& inspect)
{
    // Stays false when the active modal widget is missing or is of another class, since
    // qobject_cast then yields null. Callers check the result, because the expectations inside the
    // inspect callback would otherwise be skipped without a failure.
    bool seen = false;
    // The timer must be queued before open is called: open blocks in the dialog's event loop, and
    // that loop delivers the callback. This also keeps the captured references valid, as the
    // function is still on the stack.
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            seen = true;
            inspect(*dialog);
            dialog->reject();
        }
    });
    open();
    return seen;
}

class ChartCommandsRoutingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The file object is local, so its destructor flushes and closes the profile at the end of
        // SetUp, before the test body creates the view.
        QFile file(m_dir.filePath("corvane.INI"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kAnsweredProfile);
    }
    QTemporaryDir m_dir;
    testing::TemporaryProfile m_profile{m_dir.path().toStdString()};
};

TEST_F(ChartCommandsRoutingTest, ViewChartsItsDayAndItsSelectedEntry)
{
    FoodCatalog catalog;
    CVelDoc doc;
    // Food 98 appears in two meals with different amounts, 100 here and 28 in meal 2, so a chart
    // that used the wrong entry or meal would show different totals.
    doc.meal(0).Add(98, 100);
    doc.meal(2).Add(1, 200);
    doc.meal(2).Add(98, 28);
    DiarySession session;
    CVelView view(doc, session, catalog, m_profile);
    view.resize(1024, 700);
    view.show();
    ASSERT_TRUE(view.InitialUpdateDone());

    for (CommandId id : {cmd::ViewCaloricAnalysis, cmd::ViewNutrientAnalysis}) {
        CommandState state;
        EXPECT_TRUE(view.OnUpdateCommand(id, state)) << id;
        EXPECT_TRUE(state.enabled) << id;
    }

    // The nutrient graph: the chosen nutrient of each meal.
    EXPECT_TRUE(Inspect<CNutrientGraphDlg>([&] { EXPECT_TRUE(view.OnCommand(cmd::ViewNutrientAnalysis)); },
                                           [&](CNutrientGraphDlg& dialog) {
                                               EXPECT_EQ(dialog.nutrientList()->currentText(), "Energy");
                                               // One value per meal in meal order, with the empty
                                               // meals included: only positions 0 and 2 have
                                               // entries behind them.
                                               std::vector<double> expected;
                                               for (int m = 0; m < 6; ++m)
                                                   expected.push_back(GetMealTotals(catalog, doc.meal(m))[kEnergy]);
                                               EXPECT_EQ(Values(dialog.chart()), expected);
                                               // Guards against a hollow match, since two lists of
                                               // zeros would also compare equal.
                                               EXPECT_GT(expected[2], 0);
                                           }));

    // The caloric analysis of the whole day.
    const CNutrients day = GetDayTotals(catalog, doc);
    EXPECT_TRUE(Inspect<CCaloricAnalysisDlg>([&] { EXPECT_TRUE(view.OnCommand(cmd::ViewCaloricAnalysis)); },
                                             [&](CCaloricAnalysisDlg& dialog) {
                                                 EXPECT_EQ(dialog.model().label(), "current day");
                                                 EXPECT_EQ(dialog.model().values(), day);
                                                 EXPECT_EQ(dialog.energyChart()->Model().Title(),
                                                           std::to_string(day[kEnergy]) + " calories");
                                             }));

    // The chart button: the selected entry.
    view.mealSelector()->setCurrentIndex(2);
    // Rows follow the order of the Add calls, so row 1 of meal 2 is the second entry, food 98 with
    // amount 28. The meal has to be selected first, because the row refers to the list of the
    // current meal.
    view.mealList()->setCurrentRow(1);
    ASSERT_TRUE(view.chartButton()->isVisible());
    const CNutrients entry = GetFoodNutrients(catalog, 98, 28);
    EXPECT_EQ(view.state().itemTotals(), entry);
    // The click is handled synchronously, so mouseClick returns only after the callback has
    // rejected the dialog, just as the direct OnCommand calls do above.
    EXPECT_TRUE(Inspect<CCaloricAnalysisDlg>([&] { QTest::mouseClick(view.chartButton(), Qt::LeftButton); },
                                             [&](CCaloricAnalysisDlg& dialog) {
                                                 EXPECT_EQ(dialog.model().label(), "food item");
                                                 EXPECT_EQ(dialog.model().values(), entry);
                                                 EXPECT_EQ(dialog.gramsChart()->Model().Title(),
                                                           "Nutrients from food item");
                                             }));
}

}  // namespace
}  // namespace corvane
