/*
 * Checks the dialog that charts how much each of the six meals adds to one nutrient, chosen from a
 * list. The tests hand it made-up meal totals, change the choice with the keyboard, and compare
 * the chart's title, legends and values. The choice is kept in the profile as an index into the
 * list, so they also check when it is written and how it is read back. Printing goes to a PDF file
 * whose text is then searched.
 */
#include "DialogTestSupport.h"
#include "support/ChartValues.h"
#include "support/PdfText.h"

#include "core/settings/Profile.h"
#include "gui/controls/CChart.h"
#include "gui/dialogs/CNutrientGraphDlg.h"

#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace corvane {
namespace {

class NutrientGraphDlgTest : public testing::ProfileDialogTest {
protected:
    // Meal m holds (m + 1) × 100 kcal and (m + 1) × 10 mg cholesterol.
    static CNutrientGraphModel::MealTotals Day()
    {
        // The braces set the nutrients not filled in below to zero.
        CNutrientGraphModel::MealTotals meals{};
        for (int m = 0; m < 6; ++m) {
            // Meal 0 gets 100 kcal and 10 mg, meal 5 gets 600 kcal and 60 mg. The two series
            // differ, so a chart left on the old nutrient is noticed.
            meals[static_cast<size_t>(m)][kEnergy] = (m + 1) * 100;
            meals[static_cast<size_t>(m)][kCholesterol] = (m + 1) * 10;
        }
        return meals;
    }

    static std::vector<double> Values(const CNutrientGraphDlg& dialog)
    {
        return test::ChartValues(dialog.chart()->Model());
    }
};

TEST_F(NutrientGraphDlgTest, FreshProfileChartsEnergyAndOkStoresTheChoice)
{
    CNutrientGraphDlg dialog(m_profile, Day());
    Show(dialog);
    EXPECT_EQ(dialog.windowTitle(), "QuilletGraph");
    QComboBox* list = dialog.nutrientList();
    EXPECT_FALSE(list->isEditable());
    ASSERT_EQ(list->count(), 7);
    EXPECT_EQ(list->itemText(0), "Weight");
    EXPECT_EQ(list->itemText(5), "Sat. Fat");
    EXPECT_EQ(list->currentText(), "Energy");
    // The list must have the focus from the start, so that the keyboard can change the nutrient
    // without a click.
    EXPECT_TRUE(list->hasFocus());

    CChart* chart = Find<CChart>(&dialog, "IDC_GRAPH");
    EXPECT_EQ(chart->ControlId(), CNutrientGraphDlg::IDC_GRAPH);
    EXPECT_EQ(chart->Model().Title(), "Energy Percentage from Each Meal");
    EXPECT_EQ(chart->Model().GraphType(), static_cast<int>(ChartKind::Pie3D));
    EXPECT_EQ(chart->Model().Legend(0), "BREAKFAST");
    EXPECT_EQ(chart->Model().Legend(5), "SNACK - Evening");
    EXPECT_EQ(Values(dialog), (std::vector<double>{100, 200, 300, 400, 500, 600}));

    // The keyboard picks the last entry: the chart follows, the legends stay.
    QTest::keyClick(list, Qt::Key_End);
    EXPECT_EQ(list->currentText(), "Cholesterol");
    EXPECT_EQ(chart->Model().Title(), "Cholesterol Percentage from Each Meal");
    EXPECT_EQ(Values(dialog), (std::vector<double>{10, 20, 30, 40, 50, 60}));
    EXPECT_EQ(chart->Model().Legend(3), "SNACK - Afternoon");
    // Changing the choice only redraws the chart; the profile file is not created before OK.
    EXPECT_FALSE(std::filesystem::exists(m_path));

    ClickOk(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The list has seven entries counted from 0, so the last one is stored as 6. The default of -1
    // cannot be taken for a stored index.
    EXPECT_EQ(m_profile.GetInt("QuilletGraph", "Nutrient", -1), 6);

    // Not shown, as the stored choice is already in the list and the chart once the dialog is
    // built.
    CNutrientGraphDlg again(m_profile, Day());
    EXPECT_EQ(again.nutrientList()->currentText(), "Cholesterol");
    EXPECT_EQ(again.chart()->Model().Title(), "Cholesterol Percentage from Each Meal");
    EXPECT_TRUE(test_hooks::MessageBoxLog().isEmpty());
}

TEST_F(NutrientGraphDlgTest, EscapeLeavesTheStoredChoice)
{
    // Index 2 is Protein. Home then moves to Weight at index 0, so the stored choice and the one
    // on screen differ when Escape is pressed.
    WriteProfile("[QuilletGraph]\nNutrient=2\n");
    const std::string before = ReadProfile();
    CNutrientGraphDlg dialog(m_profile, Day());
    Show(dialog);
    EXPECT_EQ(dialog.nutrientList()->currentText(), "Protein");
    QTest::keyClick(dialog.nutrientList(), Qt::Key_Home);
    EXPECT_EQ(dialog.chart()->Model().Title(), "Weight Percentage from Each Meal");
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(ReadProfile(), before);
}

TEST_F(NutrientGraphDlgTest, StoredNutrientOutsideTheListOpensOnEnergyAndAnEmptyDayChartsZeros)
{
    // The valid indexes are 0 to 6, so 9 falls back to Energy, as with a fresh profile.
    WriteProfile("[QuilletGraph]\nNutrient=9\n");
    CNutrientGraphDlg dialog(m_profile, CNutrientGraphModel::MealTotals{});
    EXPECT_EQ(dialog.nutrientList()->currentText(), "Energy");
    // A day without food still charts one value for each of the six meals.
    EXPECT_EQ(Values(dialog), std::vector<double>(6, 0.0));
}

TEST_F(NutrientGraphDlgTest, PrintButtonPrintsTheChart)
{
    CNutrientGraphDlg dialog(m_profile, Day());
    Show(dialog);
    const QString pdf = QString::fromStdString((m_dir / "graph.pdf").string());
    // Must be set before the click, so that the print goes to this file.
    test_hooks::SetNextChartPrintFile(pdf);
    auto* print = Find<QPushButton>(&dialog, "print");
    EXPECT_EQ(print->text(), "Print");
    // The default button is the one Enter presses, and that must not start a print.
    EXPECT_FALSE(print->isDefault());
    QTest::mouseClick(print, Qt::LeftButton);
    EXPECT_TRUE(test_hooks::LastChartPrintSucceeded());
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(dialog.chart()->GetNumProperty("PrintStyle"), 1);
    EXPECT_TRUE(dialog.isVisible());

    // Reads the text back from the page: the title and the first and last legends show that the
    // chart itself was printed, where a check that the file exists would accept an empty page.
    const QString text = QString::fromStdString(testing::PdfText(pdf));
    for (const char* expected : {"Energy Percentage from Each Meal", "BREAKFAST", "SNACK - Evening"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << " in " << text.toStdString();
}

}  // namespace
}  // namespace corvane
