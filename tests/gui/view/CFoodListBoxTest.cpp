#include "support/TestApplication.h"
#include "core/food/FoodCatalog.h"
#include "gui/view/CFoodListBox.h"

#include "core/diary/CMeal.h"
#include "core/food/FoodTable.h"
#include "core/view/FoodListModel.h"

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QMenu>
#include <QTimer>
#include <QSignalSpy>
#include <QPointer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace corvane {
namespace {

// The application exists before the box, a base constructed first.
struct WithApp {
    WithApp() { testing::TestApplication(); }
};

class FoodListBoxTest : public ::testing::Test, private WithApp {
protected:
    void Show(int width, int height)
    {
        box.resize(width, height);
        box.show();
        QApplication::processEvents();
    }

    FoodCatalog catalog;  // built-in foods only
    CFoodListBox box{catalog};
};

QModelIndex Line(const CFoodListBox& box, int row) { return box.model()->index(row, 0); }

bool IsReddish(QRgb c) { return qRed(c) > 180 && qGreen(c) < 90 && qBlue(c) < 90; }
bool IsBluish(QRgb c) { return qBlue(c) > 180 && qRed(c) < 90 && qGreen(c) < 90; }

int CountPixels(const QImage& image, const QRect& area, bool (*test)(QRgb))
{
    int n = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            n += test(image.pixel(x, y));
    }
    return n;
}

TEST_F(FoodListBoxTest, ShowsLinesWithoutNumbersAndKeepsTheirFoods)
{
    QSignalSpy rowChanges(&box, &CFoodListBox::currentRowChanged);
    box.SetLines({"245;Apples, raw, peeled, sliced [1 cup]", "961;Rice cake", "9999;Name missing from database!"}, 1);
    EXPECT_EQ(rowChanges.count(), 0);  // filling is not a selection by the user
    ASSERT_EQ(box.count(), 3);
    EXPECT_EQ(Line(box, 0).data().toString(), "- Apples, raw, peeled, sliced [1 cup]");
    EXPECT_EQ(Line(box, 0).data(Qt::UserRole).toString(), "245;Apples, raw, peeled, sliced [1 cup]");
    EXPECT_EQ(Line(box, 2).data(CFoodListBox::FoodRole).toInt(), 9999);
    EXPECT_EQ(box.SelectedLine(), 1);
    EXPECT_EQ(box.SelectedFood(), 961);

    box.SetLines({"1;A", "2;B"}, -1);
    EXPECT_EQ(box.count(), 2);
    EXPECT_EQ(box.SelectedLine(), -1);
    EXPECT_EQ(box.SelectedFood(), -1);
    box.SetLines({}, 0);
    EXPECT_EQ(box.SelectedLine(), -1);
}

TEST_F(FoodListBoxTest, ShowsTheModelAndReportsTheUsersChoice)
{
    FoodBrowsingState shared;
    CFoodListModel model(shared, catalog);
    model.FillGroup(0);
    box.ShowModel(model);
    ASSERT_EQ(static_cast<size_t>(box.count()), model.Lines().size());
    EXPECT_EQ(box.SelectedFood(), GetFoodGroups()[0].first);

    Show(300, 200);
    QSignalSpy rowChanges(&box, &CFoodListBox::currentRowChanged);
    box.setFocus();
    box.setCurrentRow(2);
    ASSERT_EQ(rowChanges.count(), 1);
    model.SetSelection(rowChanges.takeFirst().at(0).toInt());
    EXPECT_EQ(model.SelectedFood(), box.SelectedFood());
}

TEST_F(FoodListBoxTest, SelectedLineIsRedOthersBlueOnTheBackground)
{
    box.SetLines({"1;MMMMMMMM", "2;MMMMMMMM", "3;MMMMMMMM"}, 1);
    Show(240, 160);
    const QImage image = box.viewport()->grab().toImage();
    const QRect selected = box.visualRect(Line(box, 1));
    const QRect unselected = box.visualRect(Line(box, 0));
    EXPECT_GT(CountPixels(image, selected, IsReddish), 10);
    EXPECT_EQ(CountPixels(image, selected, IsBluish), 0);
    EXPECT_GT(CountPixels(image, unselected, IsBluish), 10);
    EXPECT_EQ(CountPixels(image, unselected, IsReddish), 0);
    // No highlight bar: the selected line's background is the unselected line's background.
    EXPECT_EQ(image.pixel(selected.right() - 2, selected.center().y()),
              image.pixel(unselected.right() - 2, unselected.center().y()));
}

// The lines' colours are fixed, so is their white background: a dark desktop palette given to
// the list does not make blue text on a dark ground.
TEST_F(FoodListBoxTest, BackgroundStaysWhiteUnderADarkPalette)
{
    QPalette dark = QApplication::palette();
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    const QPalette saved = QApplication::palette();
    QApplication::setPalette(dark);
    CFoodListBox fresh(catalog);
    fresh.SetLines({"1;MMMMMMMM"}, 0);
    fresh.resize(240, 160);
    fresh.show();
    QApplication::processEvents();
    const QImage image = fresh.viewport()->grab().toImage();
    QApplication::setPalette(saved);
    EXPECT_EQ(QColor(image.pixel(image.width() - 3, image.height() - 3)), QColor(Qt::white));
}

TEST_F(FoodListBoxTest, LinesAreAsHighAsTheirWrappedText)
{
    const std::string longLine =
        "962;Chicken and vegetable casserole with brown rice, mushrooms and a cream sauce, home made";
    box.SetLines({"1;Egg", longLine}, 0);
    Show(160, 300);
    const int shortHeight = box.visualRect(Line(box, 0)).height();
    const int narrowHeight = box.visualRect(Line(box, 1)).height();
    EXPECT_GE(narrowHeight, 3 * shortHeight);

    box.resize(900, 300);
    QApplication::processEvents();
    const int wideHeight = box.visualRect(Line(box, 1)).height();
    EXPECT_LT(wideHeight, narrowHeight);
    EXPECT_EQ(box.visualRect(Line(box, 0)).height(), shortHeight);
}

TEST_F(FoodListBoxTest, SortMenuOpensBesideTheListAndGivesTheChosenCommand)
{
    Show(300, 400);
    FoodBrowsingState shared;
    CFoodListModel model(shared, catalog);
    const auto items = model.OpenSortMenu(SortDirection::Ascending);
    struct Case {
        int item;  // -1: closed without a choice
        int command;
    };
    for (const Case c : {Case{4, kSortCommandBase + 3}, Case{0, 0}, Case{-1, 0}}) {
        QPoint openedAt;
        QStringList texts;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            openedAt = menu->pos();
            for (const QAction* action : menu->actions())
                texts << action->text();
            if (c.item >= 0) {
                menu->setActiveAction(menu->actions().at(c.item));
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                QTest::keyClick(menu, Qt::Key_Escape);
            }
        });
        EXPECT_EQ(box.ExecSortMenu(items), c.command) << c.item;
        EXPECT_EQ(openedAt, box.SortMenuPosition());
        ASSERT_EQ(texts.size(), 8);
        EXPECT_EQ(texts[0], "Sort ASCENDING:");
        EXPECT_EQ(texts[7], "Cholesterol");
    }
    EXPECT_EQ(box.SortMenuPosition(), box.mapToGlobal(QPoint(0, 200)));
}

TEST_F(FoodListBoxTest, SortedValueOpensLeftOfTheList)
{
    box.move(400, 100);
    Show(300, 400);
    EXPECT_EQ(box.ShowSortedValuePopup({}), nullptr);
    QPointer<QWidget> popup = box.ShowSortedValuePopup({"Energy:", "52 kcal"});
    ASSERT_NE(popup, nullptr);
    QApplication::processEvents();
    QStringList texts;
    for (const QLabel* label : popup->findChildren<QLabel*>())
        texts << label->text();
    EXPECT_EQ(texts, (QStringList{"Energy:", "52 kcal"}));
    EXPECT_EQ(popup->geometry().right() + 1, box.mapToGlobal(QPoint(0, 0)).x());
    EXPECT_EQ(popup->geometry().top(), box.mapToGlobal(QPoint(0, 200)).y());
    // It takes neither the mouse nor the keyboard.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_FALSE(popup->isActiveWindow());

    // Lines of the list as it was: a new fill ends the value.
    box.SetLines({"1;One", "2;Two"}, 0);
    QApplication::processEvents();
    EXPECT_TRUE(popup.isNull());
    // A key for another control ends it too.
    QLineEdit other;
    other.show();
    popup = box.ShowSortedValuePopup({"Energy:", "52 kcal"});
    QTest::keyClick(&other, Qt::Key_A);
    QApplication::processEvents();
    EXPECT_TRUE(popup.isNull());

    // The next value replaces it; a click anywhere closes it and still reaches its target.
    popup = box.ShowSortedValuePopup({"Energy:", "52 kcal"});
    QPointer<QWidget> next = box.ShowSortedValuePopup({"Energy:", "60 kcal"});
    QApplication::processEvents();
    EXPECT_TRUE(popup.isNull());
    ASSERT_FALSE(next.isNull());
    QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, box.visualRect(box.model()->index(1, 0)).center());
    QApplication::processEvents();
    EXPECT_TRUE(next.isNull());
    EXPECT_EQ(box.SelectedLine(), 1);
}

// Adding and removing entries moves only the lines below them: every line must end up where a
// box filled afresh puts it, wrapped lines included.
TEST_F(FoodListBoxTest, EntriesAddedAndRemovedLieWhereAFreshFillPutsThem)
{
    CMeal meal;
    for (const int16_t food : {0, 12, 250, 961, 300})
        meal.Add(food, 100);
    box.setFocusPolicy(Qt::NoFocus);
    Show(150, 300);
    box.ShowMeal(meal, -1);
    QApplication::processEvents();
    std::vector<int> heights;
    for (int row = 0; row < meal.GetCount(); ++row)
        heights.push_back(box.visualRect(Line(box, row)).height());
    ASSERT_GT(*std::max_element(heights.begin(), heights.end()), *std::min_element(heights.begin(), heights.end()));
    const auto expectFresh = [&](const char* step) {
        CFoodListBox fresh(catalog);
        fresh.setFocusPolicy(Qt::NoFocus);
        fresh.resize(box.size());
        fresh.show();
        fresh.ShowMeal(meal, box.SelectedLine());
        QApplication::processEvents();
        ASSERT_EQ(box.count(), meal.GetCount()) << step;
        for (int row = 0; row < meal.GetCount(); ++row) {
            EXPECT_EQ(box.visualRect(Line(box, row)), fresh.visualRect(Line(fresh, row))) << step << " line " << row;
        }
        // What is on the screen too: lines moved rather than drawn again must look the same.
        const QImage shown = box.screen()->grabWindow(box.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown, fresh.grab().toImage().convertToFormat(QImage::Format_RGB32)) << step;
    };
    meal.Add(5, 100);
    box.EntriesInserted(5, 1, 5);
    expectFresh("appended");
    EXPECT_EQ(box.SelectedLine(), 5);
    CMeal middle;
    middle.Add(40, 100);
    middle.Add(41, 100);
    meal.InsertAt(2, middle);
    box.EntriesInserted(2, 2, -1);
    expectFresh("inserted in the middle");
    EXPECT_EQ(box.SelectedLine(), -1);
    meal.RemoveAt(0);
    box.EntriesRemoved(0, 1, 0);
    expectFresh("first removed");
    meal.RemoveAt(meal.GetCount() - 1);
    box.EntriesRemoved(meal.GetCount(), 1, -1);
    expectFresh("last removed");
}

TEST_F(FoodListBoxTest, KeysAndClicksChooseTheLine)
{
    std::vector<std::string> lines;
    for (int food = 0; food < 200; ++food)
        lines.push_back(std::to_string(food) + ";Food " + std::to_string(food));
    box.SetLines(lines, -1);
    Show(200, 160);
    box.setFocus();
    QSignalSpy choices(&box, &CFoodListBox::LineSelectionChanged);
    struct Case {
        Qt::Key key;
        int line;
    };
    const int perPage = box.viewport()->height() / box.visualRect(Line(box, 0)).height();
    // Taking the focus made the first line current, not selected, as in any Qt list.
    for (const Case c : {Case{Qt::Key_Down, 1}, Case{Qt::Key_Down, 2}, Case{Qt::Key_End, 199}, Case{Qt::Key_Up, 198},
                         Case{Qt::Key_Home, 0}, Case{Qt::Key_PageDown, perPage - 1}}) {
        QTest::keyClick(&box, c.key);
        EXPECT_EQ(box.SelectedLine(), c.line) << c.key;
        EXPECT_EQ(box.SelectedFood(), c.line) << c.key;
    }
    EXPECT_EQ(choices.count(), 6);
    // The chosen line is in view, and a click picks the line under the mouse.
    QTest::keyClick(&box, Qt::Key_End);
    EXPECT_TRUE(box.viewport()->rect().contains(box.visualRect(Line(box, 199))));
    const QRect above = box.visualRect(Line(box, 197));
    QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, above.center());
    EXPECT_EQ(box.SelectedLine(), 197);
    EXPECT_EQ(box.indexAt(above.center()).row(), 197);
    EXPECT_FALSE(box.indexAt(QPoint(5, box.visualRect(Line(box, 199)).bottom() + 2)).isValid());
    QTest::keyClick(&box, Qt::Key_Home);
    EXPECT_EQ(box.visualRect(Line(box, 0)).top(), 0);
}

// The largest list (every built-in and every personal food) fills and lays out.
// Records what a scroll bar's range is when it is first painted.
class FirstPaintedRange : public QObject {
public:
    explicit FirstPaintedRange(QScrollBar* bar) : m_bar(bar) { bar->installEventFilter(this); }
    int maximum = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_bar && event->type() == QEvent::Paint && maximum < 0)
            maximum = m_bar->maximum();
        return false;
    }

private:
    QScrollBar* m_bar;
};

// A window being shown passes its lists through several widths before they are painted; they are
// measured at the last, and the scroll bar shows their height from its first paint on.
TEST_F(FoodListBoxTest, FirstPaintedAtTheLastOfSeveralWidths)
{
    std::vector<std::string> lines;
    for (int food = 0; food < 300; ++food)
        lines.push_back(std::to_string(food) + ";Chicken and vegetable casserole with brown rice, number " +
                        std::to_string(food));
    box.SetLines(lines, 0);
    box.resize(150, 300);
    box.show();
    box.resize(520, 300);
    box.resize(260, 300);
    FirstPaintedRange painted(box.verticalScrollBar());
    QApplication::processEvents();

    CFoodListBox fresh(catalog);
    fresh.SetLines(lines, 0);
    fresh.resize(260, 300);
    fresh.show();
    QApplication::processEvents();
    ASSERT_GT(fresh.verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(painted.maximum, fresh.verticalScrollBar()->maximum());
    for (const int row : {0, 1, 150, 299})
        EXPECT_EQ(box.visualRect(Line(box, row)), fresh.visualRect(Line(fresh, row))) << "line " << row;
}

// The list's scroll bar is drawn by the style into a picture of its own, piece by piece: it
// must look exactly as the style draws a scroll bar, wherever its handle is.
TEST_F(FoodListBoxTest, ScrollBarLooksAsTheStyleDrawsIt)
{
    std::vector<std::string> lines;
    for (int food = 0; food < 500; ++food)
        lines.push_back(std::to_string(food) + ";Food " + std::to_string(food));
    box.SetLines(lines, 0);
    Show(300, 700);
    QScrollBar* bar = box.verticalScrollBar();
    // In the same window, so with the same palette and window state.
    QScrollBar plain(Qt::Vertical, &box);
    plain.hide();
    plain.resize(bar->size());
    for (const int value : {bar->minimum(), bar->maximum() / 3, bar->maximum()}) {
        bar->setValue(value);
        QApplication::processEvents();
        plain.setRange(bar->minimum(), bar->maximum());
        plain.setPageStep(bar->pageStep());
        plain.setValue(value);
        EXPECT_EQ(bar->grab().toImage(), plain.grab().toImage()) << "at " << value;
    }
}

TEST_F(FoodListBoxTest, FillsTheLargestList)
{
    std::vector<std::string> lines;
    for (int food = 0; food < 32768; ++food) {
        lines.push_back(std::to_string(food) + ";Food " + std::to_string(food) + " home made [1 cup]");
    }
    Show(300, 400);
    box.SetLines(lines, 0);
    box.scrollToBottom();
    QApplication::processEvents();
    EXPECT_EQ(box.count(), 32768);
}

}  // namespace
}  // namespace corvane
