/*
 * Steps age and pulse in the target heart rate dialog and checks that the target ranges, the
 * exercise rate and the coloured gauge all follow. The maximum rate is 220 minus the age, the
 * gauge shows the exercise rate as a percentage of it, and the pulse is counted over 10 seconds.
 * One test ends with OK and finds both inputs in the profile; the other starts from stored values
 * out of range and cancels.
 */
#include "DialogTestSupport.h"

#include "core/settings/Profile.h"
#include "gui/controls/C3DPanel.h"
#include "gui/controls/CSpinButton.h"
#include "gui/dialogs/CTargetHeartRateDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace corvane {
namespace {

// Takes the profile and the dialog helpers from the shared fixture unchanged.
class TargetHeartRateDlgTest : public testing::ProfileDialogTest {};

TEST_F(TargetHeartRateDlgTest, SpinsRecolourTheGaugeAndOkStores)
{
    CTargetHeartRateDlg dialog(m_profile);
    Show(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Target Heart Rate");
    EXPECT_EQ(Text(&dialog, "age"), "40");
    // For age 40 the maximum is 180, and 65 to 85 percent of it are 117 to 153. A sixth of each,
    // 19.5 and 25.5, is cut to 19 and 25.
    EXPECT_EQ(Text(&dialog, "targetPerMinute"), "117 - 153");
    EXPECT_EQ(Text(&dialog, "targetPer10Seconds"), "19 - 25");
    EXPECT_EQ(Text(&dialog, "pulse"), "22");
    // 22 beats in 10 seconds are 132 a minute, and 13200 / 180 = 73.3 gives the gauge its 73
    // percent. That lies within the target range, so the bar is green.
    EXPECT_EQ(Text(&dialog, "exerciseRate"), "132");
    auto* gauge = Find<C3DPanel>(&dialog, "IDC_PANELTHR");
    EXPECT_EQ(gauge->GetNumProperty("FloodPercent"), 73);
    EXPECT_EQ(gauge->GetNumProperty("FloodColor"), 0x0000FF00);
    auto* ageSpin = Find<CSpinButton>(&dialog, "IDC_SPINAGE");
    auto* pulseSpin = Find<CSpinButton>(&dialog, "IDC_SPINPULSE");
    EXPECT_EQ(ageSpin->Delay(), 80);
    EXPECT_EQ(pulseSpin->Delay(), 80);
    EXPECT_EQ(QApplication::focusWidget(), ageSpin);

    // Four beats more: 26 x 600 / 180 = 86, red.
    QTest::keyClick(&dialog, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), pulseSpin);
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(pulseSpin, Qt::Key_Up);
    }
    EXPECT_EQ(Text(&dialog, "pulse"), "26");
    EXPECT_EQ(Text(&dialog, "exerciseRate"), "156");
    EXPECT_EQ(gauge->GetNumProperty("FloodPercent"), 86);
    // 156 beats are above the upper target of 153, so the bar turns red; the low byte of the
    // colour is red.
    EXPECT_EQ(gauge->GetNumProperty("FloodColor"), 0x000000FF);

    // Twenty years younger: maximum 200, 15600 / 200 = 78, green again.
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(ageSpin, Qt::Key_Down);
    }
    EXPECT_EQ(Text(&dialog, "age"), "20");
    EXPECT_EQ(Text(&dialog, "targetPerMinute"), "130 - 170");
    EXPECT_EQ(Text(&dialog, "targetPer10Seconds"), "21 - 28");
    // The pulse has not changed, but the higher maximum brings 156 back inside 130 to 170 and the
    // colour with it.
    EXPECT_EQ(gauge->GetNumProperty("FloodPercent"), 78);
    EXPECT_EQ(gauge->GetNumProperty("FloodColor"), 0x0000FF00);
    EXPECT_FALSE(std::filesystem::exists(m_path));

    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "OK");
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Age and pulse are what gets stored; the rates and the percentage can be worked out from them
    // again.
    EXPECT_EQ(m_profile.GetInt("THR", "Age", 0), 20);
    EXPECT_EQ(m_profile.GetInt("THR", "Pulse", 0), 26);
}

TEST_F(TargetHeartRateDlgTest, OpensClampedStopsAtBoundsAndCancelWritesNothing)
{
    std::ofstream(m_path, std::ios::binary) << "[THR]\nAge=3\nPulse=99\n";
    const std::string before = ReadProfile();
    CTargetHeartRateDlg dialog(m_profile);
    Show(dialog);
    // The stored age of 3 is raised to 15 and the pulse of 99 lowered to 34. The maximum is then
    // 205, and 133.25 to 174.25 is shown as 133 - 174.
    EXPECT_EQ(Text(&dialog, "age"), "15");
    EXPECT_EQ(Text(&dialog, "targetPerMinute"), "133 - 174");
    EXPECT_EQ(Text(&dialog, "targetPer10Seconds"), "22 - 29");
    EXPECT_EQ(Text(&dialog, "pulse"), "34");
    EXPECT_EQ(Text(&dialog, "exerciseRate"), "204");
    auto* gauge = Find<C3DPanel>(&dialog, "IDC_PANELTHR");
    EXPECT_EQ(gauge->GetNumProperty("FloodPercent"), 99);  // 20400 / 205
    EXPECT_EQ(gauge->GetNumProperty("FloodColor"), 0x000000FF);

    // At 65 the same pulse is 131 % of the maximum of 155, and the gauge says so.
    for (int i = 0; i < 50; ++i) {
        QTest::keyClick(Find<CSpinButton>(&dialog, "IDC_SPINAGE"), Qt::Key_Up);
    }
    EXPECT_EQ(Text(&dialog, "age"), "65");
    EXPECT_EQ(gauge->GetNumProperty("FloodPercent"), 131);  // 20400 / 155
    EXPECT_EQ(gauge->accessibleDescription(), QStringLiteral("131%"));
    for (int i = 0; i < 50; ++i) {
        QTest::keyClick(Find<CSpinButton>(&dialog, "IDC_SPINAGE"), Qt::Key_Down);
    }
    // The pulse is already at its upper limit, so Up must leave it at 34, while the Down that
    // follows still works.
    QTest::keyClick(Find<CSpinButton>(&dialog, "IDC_SPINPULSE"), Qt::Key_Up);
    EXPECT_EQ(Text(&dialog, "age"), "15");
    EXPECT_EQ(Text(&dialog, "pulse"), "34");
    QTest::keyClick(Find<CSpinButton>(&dialog, "IDC_SPINPULSE"), Qt::Key_Down);
    EXPECT_EQ(Text(&dialog, "pulse"), "33");
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // Neither the clamping at opening nor the steps may reach the file: it must still hold the age
    // of 3 and the pulse of 99.
    EXPECT_EQ(ReadProfile(), before);
}

}  // namespace
}  // namespace corvane
