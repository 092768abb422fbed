#include "gui/app/CommandTable.h"
#include "gui/app/SvgIcon.h"

#include "support/TestApplication.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace corvane {
namespace {

// The program's icons look as Qt's own SVG icons draw them: every command's icon, in each mode,
// at the toolbar's and the menus' sizes and on a screen of twice the density.
TEST(SvgIcon, DrawsWhatQtsSvgIconDraws)
{
    testing::TestApplication();
    int compared = 0;
    for (const CommandInfo& info : AllCommands()) {
        if (info.icon.isEmpty())
            continue;
        const QIcon ours = SvgIcon(info.icon);
        const QIcon qts(info.icon);
        ASSERT_FALSE(ours.isNull()) << info.icon.toStdString();
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
            for (const int size : {16, 24, 32}) {
                for (const qreal ratio : {1.0, 2.0}) {
                    const QPixmap a = ours.pixmap(QSize(size, size), ratio, mode);
                    const QPixmap b = qts.pixmap(QSize(size, size), ratio, mode);
                    ASSERT_FALSE(a.isNull());
                    EXPECT_EQ(a.size(), b.size()) << info.icon.toStdString();
                    EXPECT_EQ(a.devicePixelRatio(), b.devicePixelRatio());
                    EXPECT_TRUE(a.toImage() == b.toImage()) << info.icon.toStdString() << " " << size << " " << ratio;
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
