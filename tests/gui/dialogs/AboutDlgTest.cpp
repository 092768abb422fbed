/*
 * Checks the About box in three ways: the texts it is given, the pixels of its framed icon, and
 * the modal run that ends with Return. The first two tests build the dialog directly with fixed
 * lines, so they do not depend on the machine. The last one goes through ShowAboutBox and reads
 * the real memory line from inside the modal loop.
 */
#include "support/TestApplication.h"
#include "gui/dialogs/AboutDlg.h"

#include "gui/dialogs/DialogTestApp.h"

#include <QLabel>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace corvane {
namespace {

// Finds a label by its object name. A missing label gives a visible marker text, so the comparison
// fails with a readable message instead of dereferencing null.
QString Text(const QDialog& d, const char* name)
{
    const auto* label = d.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<missing>");
}

TEST(CAboutDlg, ShowsTheProgramAndTheMachineLines)
{
    testing::DialogTestApp();
    // 3 x 1024 x 1024 bytes are 3072 KB. An empty optional stands for a disk size that could not
    // be found and gives "Unavailable".
    const AboutLines lines{FormatMemoryLine(3ull * 1024 * 1024), FormatCoprocessorLine(true),
                           FormatDiskSpaceLine(std::nullopt)};
    CAboutDlg d(nullptr, lines);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Corvane"));
    EXPECT_EQ(Text(d, "IDC_NAME"), QStringLiteral("Corvane"));
    EXPECT_EQ(Text(d, "IDC_MEMORY"), QStringLiteral("3072 KB Free"));
    EXPECT_EQ(Text(d, "IDC_COPROCESSOR"), QStringLiteral("Present"));
    EXPECT_EQ(Text(d, "IDC_DISK"), QStringLiteral("Unavailable"));
    // CORVANE_SCREENSHOTS=<folder> keeps a picture for a look.
    if (const char* folder = std::getenv("CORVANE_SCREENSHOTS")) {
        d.show();
        d.grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/about.png"));
    }
}

TEST(CAboutDlg, BigIconHasItsFrameAndShadow)
{
    testing::DialogTestApp();
    CAboutDlg d(nullptr, AboutLines{"1 KB Free", "Present", "2 KB Free"});
    auto* icon = d.findChild<CBigIcon*>(QStringLiteral("IDC_BIGICON"));
    ASSERT_NE(icon, nullptr);
    // The icon's size follows the style's large icon metric: a metric of 32 would give 2 x 32 + 8
    // = 72 pixels a side.
    const int side = icon->style()->pixelMetric(QStyle::PM_LargeIconSize);
    EXPECT_EQ(icon->size(), QSize(2 * side + 8, 2 * side + 8));
    const QImage img = icon->grab().toImage();
    const int w = img.width(), h = img.height();
    EXPECT_EQ(QColor(img.pixel(0, h / 2)), QColor(Qt::black));         // frame, left
    EXPECT_EQ(QColor(img.pixel(w / 2, 0)), QColor(Qt::black));         // frame, top
    EXPECT_EQ(QColor(img.pixel(w - 2, h / 2)), QColor(Qt::darkGray));  // shadow, right
    EXPECT_EQ(QColor(img.pixel(w / 2, h - 2)), QColor(Qt::darkGray));  // shadow, bottom
    EXPECT_NE(QColor(img.pixel(w - 2, 1)), QColor(Qt::darkGray));      // the shadow starts 4 down
    EXPECT_FALSE(CAboutDlg::ProgramIcon().isNull());
}

TEST(ShowAboutBox, OkClosesIt)
{
    testing::DialogTestApp();
    QString memory;
    bool seen = false;
    // The timer has to be set before ShowAboutBox, which blocks in its own event loop until the
    // box closes; the callback runs inside that loop. The flag seen proves afterwards that it
    // found the box.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = true;
        memory = Text(*box, "IDC_MEMORY");
        QTest::keyClick(box, Qt::Key_Return);
    });
    ShowAboutBox(nullptr);
    EXPECT_TRUE(seen);
    // Free memory differs between machines, so just the form of the line is checked.
    EXPECT_TRUE(memory.endsWith(QStringLiteral(" KB Free")) || memory == QStringLiteral("Unavailable"))
        << memory.toStdString();
}

}  // namespace
}  // namespace corvane
