// The body mass index command reaches its dialog through the router, with or without a diary.

#include "core/settings/Profile.h"
#include "gui/app/CommandIds.h"
#include "gui/app/CommandRouter.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>

namespace corvane {
namespace {

// Runs the body mass index command twice, first without a diary and then with one, and has a
// queued callback name and close the modal dialog that appears. The profile path is redirected to
// a file that does not exist beforehand, so its absence at the end shows that neither pass stored
// anything.
TEST(BodyMassIndexRouting, ToolsCommandOpensTheDialogAndCancelStoresNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::filesystem::path saved = GetProfilePath();
    const std::filesystem::path profile = dir.filePath("corvane.INI").toStdString();
    SetProfilePath(profile);
    RegisterToolCommands(CommandRouter::instance());

    for (const bool diary : {false, true}) {
        QString opened;
        // Queued before the command runs, because run does not return while the modal dialog is
        // up; the dialog's own event loop fires the callback.
        QTimer::singleShot(0, [&] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                opened = QString::fromLatin1(dialog->metaObject()->className());
                dialog->close();
            }
        });
        EXPECT_TRUE(CommandRouter::instance().run(cmd::ToolBodyMassIndex, diary));
        EXPECT_EQ(opened, "corvane::CBodyMassIndexDlg");
    }
    EXPECT_FALSE(std::filesystem::exists(profile));
    SetProfilePath(saved);
}

}  // namespace
}  // namespace corvane
