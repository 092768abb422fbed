// The diet tracker command opens its dialog through the router, with or without a diary window;
// it works on "dt.dat" of the current folder.

#include "gui/app/CommandIds.h"
#include "gui/app/CommandRouter.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(DietTrackerRouting, OpensTheDietTrackerAndClosingWritesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    RegisterToolCommands(CommandRouter::instance());
    for (const bool diary : {false, true}) {
        QString opened;
        QTimer::singleShot(0, [&] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                opened = QString::fromLatin1(dialog->metaObject()->className());
                dialog->close();
            }
        });
        ASSERT_TRUE(CommandRouter::instance().run(cmd::ToolDietTracker, diary));
        EXPECT_EQ(opened, "corvane::CDietTrackerDlg");
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("dt.dat")));
    QDir::setCurrent(previous);
}

}  // namespace
}  // namespace corvane
