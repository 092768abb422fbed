// The Tools commands open their dialogs through the router, with or without a diary window, and
// closing a dialog writes nothing: neither the profile nor the trackers' files of the current
// folder.

#include "support/TemporaryProfile.h"
#include "core/io/DataFolder.h"
#include "ToolRouting.h"

#include "core/settings/Profile.h"
#include "gui/app/AppContext.h"
#include "gui/app/CommandIds.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

namespace corvane {
namespace {

TEST(ToolRouting, ToolsCommandsOpenTheirDialogsAndClosingWritesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The current folder belongs to the whole process, so it is read before the change below and
    // put back at the end for the tests that follow.
    const QString savedFolder = QDir::currentPath();
    const testing::TemporaryProfile profile(dir.path().toStdString());
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    AppContext context(profile.path());
    // Has to come after setCurrent: current_path() is read here, and earlier it would give the
    // folder the test run started in.
    context.dataFolder() = DataFolder(std::filesystem::current_path());
    RegisterToolCommands(context);

    const struct {
        CommandId command;
        // Qt's class name with its namespace; a dialog class without Q_OBJECT would report its
        // base class instead.
        const char* dialog;
    } tools[] = {
        {cmd::ToolDesirableWeight, "corvane::CNormalWeightDlg"},
        {cmd::ToolTargetHeartRate, "corvane::CTargetHeartRateDlg"},
        {cmd::ToolBodyMassIndex, "corvane::CBodyMassIndexDlg"},
        {cmd::ToolDietTracker, "corvane::CDietTrackerDlg"},
        {cmd::ToolDaysReport, "corvane::CDaysReportDlg"},
        {cmd::ToolWeightTracker, "corvane::CWeightTrackerDlg"},
        {cmd::ToolWeightControlPlan, "corvane::CWeightControlPlanDlg"},
    };
    for (const auto& tool : tools) {
        for (const bool diary : {false, true}) {
            // A refused command gives "not run" and a command that opens no modal dialog gives an
            // empty string, so both fail here too.
            EXPECT_EQ(testing::RunAndClose(context.router(), tool.command, diary), tool.dialog)
                << "diary window: " << diary;
        }
    }
    // Looked at once after all 14 runs (7 commands, each without and with a diary), so a failure
    // does not tell which dialog wrote.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("corvane.INI")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("dt.dat")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("wt.dat")));

    QDir::setCurrent(savedFolder);
}

}  // namespace
}  // namespace corvane
