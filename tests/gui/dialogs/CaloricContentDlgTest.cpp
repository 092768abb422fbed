/*
 * Checks the dialog that shows the average calories from fat, carbohydrate and protein with their
 * percentages. The first test fills it from a model with round numbers and reads its labels. The
 * second reaches it through the diet tracker: a user and a diary file are added, the percent
 * button is clicked, and the figures shown are compared with totals computed directly from the
 * same day.
 */
#include "DialogTestSupport.h"
#include "core/food/FoodCatalog.h"

#include "core/diary/CDay.h"
#include "core/diary/DiaryFile.h"
#include "gui/dialogs/CCaloricContentDlg.h"
#include "gui/dialogs/CDietTrackerDlg.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace corvane {
namespace {

class CaloricContentDlgTest : public testing::ProfileDialogTest {
protected:
    // Collects the label texts under their object names, so one comparison covers the whole dialog
    // and a failure prints every value together. The second test also calls it from its timer
    // callback, while the dialog is still open.
    static std::map<std::string, QString> Shown(QWidget* dialog)
    {
        std::map<std::string, QString> shown;
        for (const char* name : {"fatCalories", "fatShare", "carbohydrateCalories", "carbohydrateShare",
                                 "proteinCalories", "proteinShare", "totalCalories"})
            shown[name] = Text(dialog, name);
        return shown;
    }
};

TEST_F(CaloricContentDlgTest, ShowsTheAveragesAndTheirShares)
{
    // The model takes protein, carbohydrate, fat and then the total, whereas the dialog lists fat
    // first. With three different amounts a swapped pair would show up: fat is 200 of 1000, hence
    // 20%.
    CCaloricContentDlg dialog(m_profile, CCaloricContentModel(300, 500, 200, 1000));
    Show(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Average Caloric Content of Diet");
    EXPECT_EQ(Shown(&dialog), (std::map<std::string, QString>{{"fatCalories", "200"},
                                                              {"fatShare", "20%"},
                                                              {"carbohydrateCalories", "500"},
                                                              {"carbohydrateShare", "50%"},
                                                              {"proteinCalories", "300"},
                                                              {"proteinShare", "30%"},
                                                              {"totalCalories", "1000"}}));
    EXPECT_EQ(Find<QLabel>(&dialog, "fatShare")->property("controlId").toInt(), 174);
    EXPECT_EQ(Find<QLabel>(&dialog, "totalCalories")->property("controlId").toInt(), 1003);
    // Rows in the order fat, carbohydrate, protein, total.
    EXPECT_LT(Find<QLabel>(&dialog, "fatCalories")->y(), Find<QLabel>(&dialog, "carbohydrateCalories")->y());
    EXPECT_LT(Find<QLabel>(&dialog, "carbohydrateCalories")->y(), Find<QLabel>(&dialog, "proteinCalories")->y());
    EXPECT_LT(Find<QLabel>(&dialog, "proteinCalories")->y(), Find<QLabel>(&dialog, "totalCalories")->y());
    ClickOk(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Looking at the averages and pressing OK must not write the profile's file.
    EXPECT_FALSE(std::filesystem::exists(m_path));
}

TEST_F(CaloricContentDlgTest, DietTrackerPercentButtonOpensIt)
{
    FoodCatalog catalog;
    // The working directory belongs to the whole process, so the old one is remembered here and
    // put back at the end.
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(m_dir);
    CDay day;
    day.meal(2).Add(98, 100);
    ASSERT_TRUE(SaveDiaryFile(m_dir / "monday.qvd", day));
    {
        // The tracker lives in a block of its own, so it is destroyed before the working directory
        // changes back.
        CDietTrackerDlg tracker(catalog, m_profile);
        Show(tracker);
        Find<QLineEdit>(&tracker, "IDC_NAME")->setText(QStringLiteral("Dad"));
        // The user is added before the file, as the file is added for a user.
        QTest::mouseClick(Find<QPushButton>(&tracker, "IDC_ADDUSER"), Qt::LeftButton);
        QTest::mouseClick(Find<QPushButton>(&tracker, "IDC_ADDFILE"), Qt::LeftButton);

        std::map<std::string, QString> shown;
        // The content dialog is modal and blocks the click below, so this callback is queued
        // first. It copies the labels and accepts the dialog, which lets the click return. Without
        // a dialog the map stays empty and the comparisons below fail.
        QTimer::singleShot(0, [&] {
            if (auto* dialog = qobject_cast<CCaloricContentDlg*>(QApplication::activeModalWidget())) {
                shown = Shown(dialog);
                dialog->accept();
            }
        });
        QTest::mouseClick(Find<QPushButton>(&tracker, "IDC_PERCENT"), Qt::LeftButton);
        // One day is in the average, so the average must equal that day's own totals.
        const CNutrients totals = GetDayTotals(catalog, day);
        EXPECT_EQ(shown["fatCalories"].toStdString(), std::to_string(GetFatCalories(totals)));
        EXPECT_EQ(shown["proteinCalories"].toStdString(), std::to_string(GetProteinCalories(totals)));
        // The total row is the sum of the three calorie parts, not the energy value stored for the
        // food.
        const int total = GetFatCalories(totals) + GetCarbohydrateCalories(totals) + GetProteinCalories(totals);
        EXPECT_EQ(shown["totalCalories"].toStdString(), std::to_string(total));
        EXPECT_TRUE(shown["fatShare"].endsWith('%'));
        // No message box may have appeared on the way, neither when adding the user and the file
        // nor when opening the averages.
        EXPECT_TRUE(test_hooks::MessageBoxLog().isEmpty());
    }
    std::filesystem::current_path(previous);
}

}  // namespace
}  // namespace corvane
