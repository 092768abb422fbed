// The desirable weight and target heart rate commands open their dialogs through the router,
// with or without a diary window.

#include "core/settings/Profile.h"
#include "gui/app/CommandIds.h"
#include "gui/app/CommandRouter.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>

namespace corvane {
namespace {

// Runs the command; returns the class name of the modal dialog it opened (closed at once).
QString RunAndClose(int id, bool diaryActive)
{
    QString opened;
    QTimer::singleShot(0, [&] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            opened = QString::fromLatin1(dialog->metaObject()->className());
            dialog->close();
        }
    });
    if (!CommandRouter::instance().run(id, diaryActive)) {
        return QStringLiteral("not run");
    }
    return opened;
}

TEST(HealthToolRouting, DesirableWeightAndTargetHeartRateOpenTheirDialogs)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::filesystem::path saved = GetProfilePath();
    SetProfilePath(dir.filePath("corvane.INI").toStdString());
    RegisterToolCommands(CommandRouter::instance());
    for (const bool diary : {false, true}) {
        EXPECT_EQ(RunAndClose(cmd::ToolDesirableWeight, diary), "corvane::CNormalWeightDlg");
        EXPECT_EQ(RunAndClose(cmd::ToolTargetHeartRate, diary), "corvane::CTargetHeartRateDlg");
    }
    // Closing is Cancel: nothing was written.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("corvane.INI")));
    SetProfilePath(saved);
}

}  // namespace
}  // namespace corvane
