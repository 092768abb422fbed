#include "gui/dialogs/MessageBox.h"

#include "DialogTestApp.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QStyle>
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

// Without a style sheet of the user's, each dialog gets the colours, and nothing else does: the
// main window's widgets keep the plain style.
TEST(DialogColors, GoOnEveryDialogAndOnNothingElse)
{
    QApplication& app = testing::DialogTestApp();
    const QString saved = app.styleSheet();
    app.setStyleSheet(QString());
    ApplyDialogColors();
    ApplyDialogColors();  // a second call adds nothing
    EXPECT_TRUE(app.styleSheet().isEmpty());

    QDialog dialog;
    auto* label = new QLabel(QStringLiteral("Text"), &dialog);
    dialog.setStyleSheet(QStringLiteral("QPushButton { color: #123456; }"));
    QWidget window;
    auto* plain = new QLabel(QStringLiteral("Text"), &window);
    dialog.ensurePolished();
    window.ensurePolished();

    EXPECT_TRUE(dialog.styleSheet().startsWith(DialogStyleSheet()));
    EXPECT_TRUE(dialog.styleSheet().endsWith(QStringLiteral("QPushButton { color: #123456; }")));
    EXPECT_EQ(dialog.palette().color(dialog.backgroundRole()), QColor(0xff, 0xff, 0xff));
    EXPECT_EQ(label->palette().color(label->foregroundRole()), QColor(0x00, 0x00, 0xff));
    EXPECT_TRUE(window.styleSheet().isEmpty());
    EXPECT_NE(plain->palette().color(plain->foregroundRole()), QColor(0x00, 0x00, 0xff));
    EXPECT_FALSE(plain->style()->inherits("QStyleSheetStyle"));
    // The dialogs of the other tests keep the look they were written for.
    delete app.findChild<QObject*>(QStringLiteral("corvaneDialogColors"), Qt::FindDirectChildrenOnly);
    app.setStyleSheet(saved);
}

}  // namespace
}  // namespace corvane
