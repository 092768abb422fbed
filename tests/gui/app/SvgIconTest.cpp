#include "gui/app/CommandTable.h"
#include "gui/app/SvgIcon.h"

#include "support/TestApplication.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace corvane {
namespace {

// The program's icons look as Qt's own SVG icons draw them: the windows' icons and every
// command's icon, in each mode, at the toolbar's and the menus' sizes and on a screen of twice the
// density.
TEST(SvgIcon, DrawsWhatQtsSvgIconDraws)
{
    testing::TestApplication();
    int compared = 0;
    // The windows' own icons as well: the window system is given their sizes and pictures.
    QStringList files = {QStringLiteral(":/corvane/icons/corvane.svg"),
                         QStringLiteral(":/corvane/icons/application-x-quillet30.svg")};
    for (const CommandInfo& info : AllCommands()) {
        if (!info.icon.isEmpty())
            files.append(info.icon);
    }
    for (const QString& file : files) {
        const QIcon ours = SvgIcon(file);
        const QIcon qts(file);
        ASSERT_FALSE(ours.isNull()) << file.toStdString();
        EXPECT_EQ(ours.availableSizes(), qts.availableSizes()) << file.toStdString();
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
            for (const int size : {16, 24, 32}) {
                for (const qreal ratio : {1.0, 2.0}) {
                    const QPixmap a = ours.pixmap(QSize(size, size), ratio, mode);
                    const QPixmap b = qts.pixmap(QSize(size, size), ratio, mode);
                    ASSERT_FALSE(a.isNull());
                    EXPECT_EQ(a.size(), b.size()) << file.toStdString();
                    EXPECT_EQ(a.devicePixelRatio(), b.devicePixelRatio());
                    EXPECT_TRUE(a.toImage() == b.toImage()) << file.toStdString() << " " << size << " " << ratio;
                    ++compared;
                }
            }
        }
        EXPECT_EQ(ours.actualSize(QSize(24, 24)), qts.actualSize(QSize(24, 24)));
    }
    EXPECT_GT(compared, 0);
    EXPECT_TRUE(SvgIcon(QStringLiteral(":/no/such/icon.svg")).pixmap(24).isNull());
}

}  // namespace
}  // namespace corvane
