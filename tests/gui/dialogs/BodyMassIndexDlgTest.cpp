/*
 * Runs the body mass index dialog on a profile file of the test fixture, using the keys and clicks
 * a user would make. Each test prepares the profile first if it needs stored values, because the
 * dialog takes its starting values from there, then shows the dialog, steps or types, and compares
 * the labels with the chart's bars. OK must store the inputs, while Escape must leave the file as
 * it was. The print test sends the chart to a PDF file and searches its text.
 */
#include "DialogTestSupport.h"
#include "support/ChartValues.h"
#include "support/PdfText.h"

#include "core/settings/Profile.h"
#include "gui/controls/CChart.h"
#include "gui/controls/CSpinButton.h"
#include "gui/dialogs/CBodyMassIndexDlg.h"
#include "gui/dialogs/MessageBox.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>

#include <QLineEdit>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace corvane {
namespace {

class BodyMassIndexDlgTest : public testing::ProfileDialogTest {
protected:
    // Narrows the chart's doubles to float so that they can be compared exactly with literals such
    // as 22.7f; the double nearest to 22.7 is a different number.
    static std::vector<float> Bars(QWidget* dialog)
    {
        const std::vector<double> values = test::ChartValues(Find<CChart>(dialog, "IDC_GRAPHBMI")->Model());
        return {values.begin(), values.end()};
    }
};

// In kilograms and centimetres: shown and stepped in those units, stored in pounds and inches
// on the tool's grid of 5 lb.
TEST_F(BodyMassIndexDlgTest, MetricUnitsShowAndStoreTheSameValues)
{
    // The defaults of 225 lb and 66 in appear as 102.1 kg and 168 cm (66 x 2.54 = 167.64). The
    // index does not depend on the units: 102.06 kg / (1.6764 m x 1.6764 m) = 36.32.
    const DisplayUnits metric{EnergyUnit::Kilojoule, WeightUnit::Kilogram, HeightUnit::Centimetre};
    CBodyMassIndexDlg dialog(m_profile, metric, nullptr);
    Show(dialog);
    EXPECT_EQ(Text(&dialog, "weight"), "102.1");
    EXPECT_EQ(Text(&dialog, "height"), "168");
    EXPECT_EQ(Text(&dialog, "bmi"), "36.32");
    // One step still moves by 5 lb, from 225 to 220, so the shown weight falls by 2.3 kg and not
    // by a round metric amount.
    QTest::keyClick(Find<CSpinButton>(&dialog, "IDC_SPINWEIGHT"), Qt::Key_Down);
    EXPECT_EQ(Text(&dialog, "weight"), "99.8");  // 220 lb
    QTest::keyClick(Find<CSpinButton>(&dialog, "IDC_SPINHEIGHT"), Qt::Key_Up);
    EXPECT_EQ(Text(&dialog, "height"), "170");  // 67 in
    auto* height = Find<QLineEdit>(&dialog, "height");
    height->selectAll();
    QTest::keyClicks(height, "180");
    // Return takes the typed height and closes the dialog in one go. 180 / 2.54 = 70.87, which is
    // stored as 71 whole inches.
    QTest::keyClick(height, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(m_profile.GetInt("BMI", "Weight", 0), 220);
    EXPECT_EQ(m_profile.GetInt("BMI", "Height", 0), 71);
}

// Follows one whole session from an empty profile: defaults, keyboard steps, the change of sex and
// back, then OK. The file must not exist until OK is clicked.
TEST_F(BodyMassIndexDlgTest, OpensWithDefaultsSpinsAndStoresOnOk)
{
    CBodyMassIndexDlg dialog(m_profile);
    Show(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Body Mass Index");
    EXPECT_EQ(Text(&dialog, "weight"), "225");
    EXPECT_EQ(Text(&dialog, "height"), "5'6\"");
    EXPECT_EQ(Text(&dialog, "bmi"), "36.32");
    EXPECT_EQ(Text(&dialog, "bmiNote"), "");
    EXPECT_TRUE(Find<QRadioButton>(&dialog, "male")->isChecked());
    EXPECT_EQ(Find<QRadioButton>(&dialog, "male")->text(), "&Male");
    EXPECT_EQ(Find<QRadioButton>(&dialog, "female")->text(), "&Female");
    for (const char* name : {"IDC_SPINWEIGHT", "IDC_SPINHEIGHT"}) {
        auto* spin = Find<CSpinButton>(&dialog, name);
        EXPECT_EQ(spin->Delay(), 50);
        EXPECT_EQ(spin->GetNumProperty("ForeColor"), 0x00FF00FF);
    }

    auto* chart = Find<CChart>(&dialog, "IDC_GRAPHBMI");
    EXPECT_EQ(chart->ControlId(), CBodyMassIndexDlg::IDC_GRAPHBMI);
    EXPECT_EQ(chart->Model().Title(), "Comparison BMI Values");
    EXPECT_EQ(chart->Model().Label(0), "Avg.");
    EXPECT_EQ(chart->Model().Legend(2), "You");
    // The bars are the average, the obese reference and the user's own index, in that order. The
    // first two depend on the chosen sex, the third on weight and height.
    EXPECT_EQ(Bars(&dialog), (std::vector<float>{22.7f, 26.1f, dialog.model().Index()}));

    // The keyboard spins: the weight spin has the focus at opening.
    auto* weightSpin = Find<CSpinButton>(&dialog, "IDC_SPINWEIGHT");
    EXPECT_TRUE(weightSpin->hasFocus());
    // Three steps of 5 lb take 225 down to 210.
    QTest::keyClick(weightSpin, Qt::Key_Down);
    QTest::keyClick(weightSpin, Qt::Key_Down);
    QTest::keyClick(weightSpin, Qt::Key_Down);
    EXPECT_EQ(Text(&dialog, "weight"), "210");
    QTest::keyClick(Find<CSpinButton>(&dialog, "IDC_SPINHEIGHT"), Qt::Key_Up);
    EXPECT_EQ(Text(&dialog, "height"), "5'7\"");
    // 210 lb at 67 inches
    EXPECT_EQ(Text(&dialog, "bmi"), "32.89");
    // The last bar must follow the new index without reopening the dialog.
    EXPECT_EQ(Bars(&dialog).back(), dialog.model().Index());

    // Alt+F picks "Female": the reference bars change, the index does not.
    QTest::keyClick(&dialog, Qt::Key_F, Qt::AltModifier);
    // A mnemonic clicks the way a mouse does, a moment after the key.
    auto* female = Find<QRadioButton>(&dialog, "female");
    // The wait runs the event loop until the button is checked or the time limit passes; testing
    // right after the key would be too early.
    EXPECT_TRUE(QTest::qWaitFor([female] { return female->isChecked(); }));
    EXPECT_EQ(female, QApplication::focusWidget());
    EXPECT_EQ(Text(&dialog, "bmi"), "32.89");
    EXPECT_EQ(Bars(&dialog), (std::vector<float>{22.1f, 25.2f, dialog.model().Index()}));
    QTest::mouseClick(Find<QRadioButton>(&dialog, "male"), Qt::LeftButton);
    EXPECT_EQ(Bars(&dialog), (std::vector<float>{22.7f, 26.1f, dialog.model().Index()}));
    EXPECT_FALSE(std::filesystem::exists(m_path));

    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_TRUE(ok->isDefault());
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(m_profile.GetInt("BMI", "Weight", 0), 210);
    EXPECT_EQ(m_profile.GetInt("BMI", "Height", 0), 67);
    // With male chosen at OK no Sex entry is written, even though the choice went to female and
    // back in between.
    EXPECT_EQ(ReadProfile().find("Sex"), std::string::npos);
    EXPECT_TRUE(test_hooks::MessageBoxLog().isEmpty());
}

// Starts from the upper weight limit and the lowest height used here: 400 lb at 48 in give 122.1.
// The index is shown with four significant digits, hence one decimal here and two at 36.32.
TEST_F(BodyMassIndexDlgTest, EscapeCancelsWithoutStoring)
{
    WriteProfile("[BMI]\nWeight=400\nHeight=48\n");
    // The file text is kept before the dialog opens, so the last line can prove that cancelling
    // changed not a single byte of it, despite the step down to 395.
    const std::string before = ReadProfile();
    CBodyMassIndexDlg dialog(m_profile);
    Show(dialog);
    EXPECT_EQ(Text(&dialog, "bmi"), "122.1");
    auto* weightSpin = Find<CSpinButton>(&dialog, "IDC_SPINWEIGHT");
    QTest::keyClick(weightSpin, Qt::Key_Up);  // at the top already
    EXPECT_EQ(Text(&dialog, "weight"), "400");
    QTest::keyClick(weightSpin, Qt::Key_Down);
    EXPECT_EQ(Text(&dialog, "weight"), "395");
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(ReadProfile(), before);
}

// Stored values out of range are pulled to the nearest limit at opening: 20 lb becomes 50, and 99
// in becomes 85, shown as 7'1". In the [BMI] section Sex=0 selects female, unlike in [Recommended
// Weight], where female is stored as 1.
TEST_F(BodyMassIndexDlgTest, StoredFemaleOpensWithFemaleValuesAndClampedInputs)
{
    WriteProfile("[BMI]\nSex=0\nWeight=20\nHeight=99\n");
    CBodyMassIndexDlg dialog(m_profile);
    Show(dialog);
    EXPECT_TRUE(Find<QRadioButton>(&dialog, "female")->isChecked());
    EXPECT_FALSE(Find<QRadioButton>(&dialog, "male")->isChecked());
    EXPECT_EQ(Text(&dialog, "weight"), "50");
    EXPECT_EQ(Text(&dialog, "height"), "7'1\"");
    EXPECT_EQ(Text(&dialog, "bmi"), "4.866");
    EXPECT_EQ(Bars(&dialog), (std::vector<float>{22.1f, 25.2f, dialog.model().Index()}));
}

TEST_F(BodyMassIndexDlgTest, PrintButtonPrintsTheChart)
{
    CBodyMassIndexDlg dialog(m_profile);
    Show(dialog);
    const QString pdf = QString::fromStdString((m_dir / "bmi.pdf").string());
    // The target file has to be set before the click, because the click prints straight away.
    test_hooks::SetNextChartPrintFile(pdf);
    auto* print = Find<QPushButton>(&dialog, "print");
    EXPECT_EQ(print->text(), "Print");
    EXPECT_FALSE(print->isDefault());
    QTest::mouseClick(print, Qt::LeftButton);
    EXPECT_TRUE(test_hooks::LastChartPrintSucceeded());
    // This check stops the test if there is no file, since the text search below has to read it.
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(Find<CChart>(&dialog, "IDC_GRAPHBMI")->GetNumProperty("PrintStyle"), 1);
    EXPECT_TRUE(dialog.isVisible());  // printing leaves the dialog open

    const QString text = QString::fromStdString(testing::PdfText(pdf));
    for (const char* expected : {"Comparison BMI Values", "Avg.", "Obese", "You"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << " in " << text.toStdString();
}

}  // namespace
}  // namespace corvane
