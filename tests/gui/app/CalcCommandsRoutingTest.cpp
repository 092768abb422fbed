// The caloric need, caloric expenditure, fat warning and intake preference commands reach their
// dialogs through the router, and the main window puts the caloric equivalence on the status bar.

#include "support/TemporaryProfile.h"
#include "core/io/DataFolder.h"
#include "ToolRouting.h"

#include "core/settings/Profile.h"
#include "gui/app/AppContext.h"
#include "gui/app/CMainFrame.h"
#include "gui/app/CommandIds.h"
#include "gui/app/CommandRouter.h"
#include "gui/dialogs/CCaloricExpenditureDlg.h"
#include "gui/dialogs/CCaloricNeedDlg.h"
#include "gui/dialogs/CFatWarningDlg.h"
#include "gui/dialogs/CIntakePreferenceDlg.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>

namespace corvane {
namespace {

// Gives each test a temporary profile directory and an application context whose router has the
// tool commands registered. The routing tests send command ids through that router and compare the
// class name of the dialog that opened, or "not run" when the command was refused. The status bar
// test skips the router and calls a main window built on the same context, rewriting the profile
// between calls.
class CalcRoutingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        RegisterToolCommands(m_context);
    }

    QString RunAndClose(CommandId id, bool diaryActive)
    {
        return testing::RunAndClose(m_context.router(), id, diaryActive);
    }

    // The order of these three members matters: each initializer uses the member before it, and
    // destruction runs in reverse, so the directory is removed last.
    QTemporaryDir m_dir;
    testing::TemporaryProfile m_profile{m_dir.path().toStdString()};
    AppContext m_context{m_profile.path()};
};

TEST_F(CalcRoutingTest, ToolsCommandsOpenTheirDialogsWithAndWithoutADiary)
{
    for (const bool diary : {false, true}) {
        EXPECT_EQ(RunAndClose(cmd::ToolCaloricNeed, diary), "corvane::CCaloricNeedDlg");
        EXPECT_EQ(RunAndClose(cmd::ToolCaloricExpenditure, diary), "corvane::CCaloricExpenditureDlg");
    }
}

TEST_F(CalcRoutingTest, OptionsCommandsNeedADiaryWindow)
{
    EXPECT_EQ(RunAndClose(cmd::OptFatWarningLevel, false), "not run");
    EXPECT_EQ(RunAndClose(cmd::OptFatWarningLevel, true), "corvane::CFatWarningDlg");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the next command runs.
    std::ofstream(m_dir.filePath("corvane.INI").toStdString()) << "[Caloric Need]\nAge=40\nIdeal Weight=180\n";
    EXPECT_EQ(RunAndClose(cmd::OptIntakePreference, false), "not run");
    EXPECT_EQ(RunAndClose(cmd::OptIntakePreference, true), "corvane::CIntakePreferenceDlg");
}

TEST_F(CalcRoutingTest, CaloricEquivalenceGoesToTheStatusBar)
{
    CMainFrame frame(m_context);
    frame.ShowCaloricEquivalence(250);
    EXPECT_EQ(frame.MessageText(), "");  // no weight stored yet

    std::ofstream(m_dir.filePath("corvane.INI").toStdString()) << "[CalExp]\nCurrent Weight=150\n";
    frame.ShowCaloricEquivalence(250);
    EXPECT_EQ(frame.MessageText(), "Please select your favorite exercise from Caloric Expenditure Dialog.");

    // Opening the stream truncates the file, so the weight has to be written again beside the
    // activity. Activity 0 counts as a choice: the same 250 that gave the prompt without the key
    // now gives minutes.
    std::ofstream(m_dir.filePath("corvane.INI").toStdString()) << "[CalExp]\nCurrent Weight=150\nFavorite Activity=0\n";
    frame.ShowCaloricEquivalence(250);
    EXPECT_EQ(frame.MessageText(), "Caloric equivalence: 27 minutes of Aerobic dance, intense");

    // The previous message is still showing here, so the empty text proves that a negative amount
    // clears it.
    frame.ShowCaloricEquivalence(-1);
    EXPECT_EQ(frame.MessageText(), "");
}

}  // namespace
}  // namespace corvane
