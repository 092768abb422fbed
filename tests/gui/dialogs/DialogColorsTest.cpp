#include "gui/dialogs/MessageBox.h"

#include "DialogTestApp.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace corvane {
namespace {

// Qt's -stylesheet option gives the application "file:///" and a path: the program's colours go
// in front of the user's rules instead of being appended to the path.
TEST(DialogColors, KeepTheUsersStyleSheetFile)
{
    QApplication& app = testing::DialogTestApp();
    const QString saved = app.styleSheet();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("user.qss"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("QPushButton { color: #123456; }");
    file.close();

    app.setStyleSheet(QStringLiteral("file:///") + path);
    ApplyDialogColors();
    const QString sheet = app.styleSheet();
    EXPECT_TRUE(sheet.startsWith(DialogStyleSheet()));
    EXPECT_TRUE(sheet.endsWith(QStringLiteral("QPushButton { color: #123456; }")));
    ApplyDialogColors();  // a second call adds nothing
    EXPECT_EQ(app.styleSheet(), sheet);
    app.setStyleSheet(saved);
}

}  // namespace
}  // namespace corvane
