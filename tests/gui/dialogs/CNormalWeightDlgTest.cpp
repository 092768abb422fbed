/*
 * Runs the normal weight dialog through typed heights, spin steps and the two choices of sex and
 * age group, and compares the weight range shown in pounds and kilograms after each change. The
 * dialog reads its start values and height unit from the profile, so tests that need special ones
 * write them before constructing it. Profile entries change on OK alone in these tests; cancelling
 * must leave the file text untouched.
 */
#include "DialogTestSupport.h"

#include "core/settings/Profile.h"
#include "gui/controls/CSpinButton.h"
#include "gui/dialogs/CNormalWeightDlg.h"
#include "gui/dialogs/MessageBox.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace corvane {
namespace {

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class NormalWeightDlgTest : public testing::ProfileDialogTest {};

// The height is shown in both units as always and typed in the chosen one; a height out of the
// table's range is refused with the range in that unit.
TEST_F(NormalWeightDlgTest, TypedHeightInCentimetres)
{
    // The unit must be in the profile before the dialog is constructed, as no unit is passed to
    // the constructor.
    m_profile.WriteString("Units", "Height", "cm");
    CNormalWeightDlg dialog(m_profile);
    Show(dialog);
    auto* height = Find<QLineEdit>(&dialog, "height");
    height->selectAll();
    QTest::keyClicks(height, "230");
    // The answer is queued before Return is pressed, because the message box opens during that key
    // press and would otherwise have no reply waiting.
    test_hooks::PushMessageBoxAnswer(QMessageBox::Ok);
    QTest::keyClick(height, Qt::Key_Return);
    EXPECT_EQ(test_hooks::LastMessageBoxText(), "230 is out of range. Please enter a value from 145 to 203 cm.");
    EXPECT_TRUE(dialog.isVisible());
    // The refused 230 is replaced by the last valid height. 68 in are 172.72 cm, and the label
    // cuts the fraction off instead of rounding.
    EXPECT_EQ(Text(&dialog, "height"), "5'8\"   or   172 cm.");
    height->selectAll();
    QTest::keyClicks(height, "180");
    // A valid height is taken and the dialog accepted by the same Return. 180 / 2.54 = 70.87 is
    // stored as 71 in.
    QTest::keyClick(height, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(m_profile.GetInt("Recommended Weight", "Height", 0), 71);
    m_profile.WriteString("Units", "Height", "");
}

// Starts at the default of 68 in, male and over 34, then changes height, sex and age one after the
// other so that each result can be traced to a single change.
TEST_F(NormalWeightDlgTest, SpinsChoosesAndStoresOnOk)
{
    CNormalWeightDlg dialog(m_profile);
    Show(dialog);
    EXPECT_EQ(dialog.windowTitle(), "NORMAL WEIGHT");
    EXPECT_EQ(Text(&dialog, "height"), "5'8\"   or   172 cm.");
    EXPECT_EQ(Text(&dialog, "result"), "148 - 180 lbs.    or    67 - 81 kg.");
    EXPECT_TRUE(Find<QRadioButton>(&dialog, "male")->isChecked());
    EXPECT_TRUE(Find<QRadioButton>(&dialog, "over34")->isChecked());
    auto* spin = Find<CSpinButton>(&dialog, "IDC_SPINHEIGHT");
    EXPECT_EQ(spin->Delay(), 150);
    EXPECT_EQ(spin->GetNumProperty("SpinOrientation"), 1);
    EXPECT_EQ(spin->GetNumProperty("ForeColor"), 0x00FF00FF);
    EXPECT_EQ(QApplication::focusWidget(), spin);

    // Four steps up from the keyboard, then Female by its mnemonic.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(spin, Qt::Key_Up);
    }
    EXPECT_EQ(Text(&dialog, "height"), "6'0\"   or   182 cm.");
    // Kilograms are cut off too: 200 lb are 90.7 kg and appear as 90.
    EXPECT_EQ(Text(&dialog, "result"), "164 - 200 lbs.    or    74 - 90 kg.");
    // A mnemonic clicks its button after a short animation.
    auto* female = Find<QRadioButton>(&dialog, "female");
    QTest::keyClick(&dialog, Qt::Key_F, Qt::AltModifier);
    // The result may be read once the button is checked, so the test waits for that and not for a
    // fixed time.
    EXPECT_TRUE(QTest::qWaitFor([female] { return female->isChecked(); }));
    EXPECT_EQ(Text(&dialog, "result"), "157 - 190 lbs.    or    71 - 86 kg.");
    // The age group has no mnemonics: Tab reaches it, Space chooses.
    auto* young = Find<QRadioButton>(&dialog, "age19to34");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Tab lands on the younger group although the other button is the checked one, so Space is
    // still needed to choose it.
    EXPECT_EQ(QApplication::focusWidget(), young);
    QTest::keyClick(young, Qt::Key_Space);
    EXPECT_TRUE(Find<QRadioButton>(&dialog, "age19to34")->isChecked());
    EXPECT_FALSE(Find<QRadioButton>(&dialog, "over34")->isChecked());
    // Sex and age are separate exclusive groups: choosing an age must not clear the sex.
    EXPECT_TRUE(Find<QRadioButton>(&dialog, "female")->isChecked());
    // 86 + trunc(3.722 x 15) = 141; trunc(trunc(141 x 1.31) x 0.95) = 174
    EXPECT_EQ(Text(&dialog, "result"), "141 - 174 lbs.    or    63 - 78 kg.");
    EXPECT_FALSE(std::filesystem::exists(m_path));

    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "OK");
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(m_profile.GetInt("Recommended Weight", "Height", 0), 72);
    // Here 1 stands for female, and the Age entry of 1 for the group from 19 to 34.
    EXPECT_EQ(m_profile.GetInt("Recommended Weight", "Sex", -1), 1);
    EXPECT_EQ(m_profile.GetInt("Recommended Weight", "Age", -1), 1);
}

TEST_F(NormalWeightDlgTest, OpensClampedAndCancelWritesNothing)
{
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // ReadProfile reads it back.
    std::ofstream(m_path, std::ios::binary) << "[Recommended Weight]\nHeight=90\nSex=1\nAge=0\n";
    const std::string before = ReadProfile();
    CNormalWeightDlg dialog(m_profile);
    Show(dialog);
    // The stored 90 in is pulled down to the upper limit of 80 in, or 6'8". The next Up must
    // therefore do nothing, while Down still gives 79 in.
    EXPECT_EQ(Text(&dialog, "height"), "6'8\"   or   203 cm.");
    EXPECT_TRUE(Find<QRadioButton>(&dialog, "female")->isChecked());
    auto* spin = Find<CSpinButton>(&dialog, "IDC_SPINHEIGHT");
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(Text(&dialog, "height"), "6'8\"   or   203 cm.");
    QTest::keyClick(spin, Qt::Key_Down);
    EXPECT_EQ(Text(&dialog, "height"), "6'7\"   or   200 cm.");
    auto* male = Find<QRadioButton>(&dialog, "male");
    QTest::keyClick(&dialog, Qt::Key_M, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([male] { return male->isChecked(); }));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(ReadProfile(), before);

    // This dialog is not shown, so the constructor alone must fill in the fields. It finds the old
    // height and sex again, which shows that neither the step down nor the change to male was
    // kept.
    CNormalWeightDlg reopened(m_profile);
    EXPECT_EQ(Text(&reopened, "height"), "6'8\"   or   203 cm.");
    EXPECT_TRUE(Find<QRadioButton>(&reopened, "female")->isChecked());
}

}  // namespace
}  // namespace corvane
