/*
 * Tests the diary view as a user meets it: clicks, keys and commands go in, and the checks read
 * its widgets, its state, the document and the stored profile. The fixture owns the documents and
 * views, which share one session, catalog and profile, and it records the signals each view opened
 * through Open() sends. Most tests write an answered profile first, since a view without one opens
 * its first-run dialogs. Menus and modal dialogs block the call that opens them, so a timer that
 * answers them is started beforehand.
 */
#include "support/TemporaryProfile.h"
#include "support/TestApplication.h"
#include "gui/view/CAnalysisPanel.h"
#include "gui/view/CVelView.h"
#include <nlohmann/json.hpp>
#include "support/PdfText.h"
#include "core/report/DayExport.h"
#include "core/food/PersonalFoodDatabase.h"
#include "core/food/PersonalFoodFile.h"
#include "gui/dialogs/CSaveMealAsFoodDlg.h"
#include "support/NutrientValues.h"
#include <QSignalSpy>
#include <fstream>

#include "core/diary/CVelDoc.h"
#include "core/food/FoodTable.h"
#include "core/settings/Profile.h"
#include "core/calc/IntakePreference.h"
#include "core/calc/RecommendedIntake.h"
#include "gui/view/CAnalysisPanel.h"
#include "core/view/DiarySession.h"
#include "gui/app/CommandIds.h"
#include "gui/dialogs/MessageBox.h"
#include "gui/view/CFoodListBox.h"
#include "gui/view/CPictureButton.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMdiSubWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace corvane {
namespace {

// Holds a stored answer for each of the three first-run dialogs, so a view opened on it is ready
// at once. F1 and T1 are the ends of the preferred energy range, 1800 to 2200.
constexpr const char* kAnsweredProfile = "[Caloric Need]\nAge=35\nIdeal Weight=150\nActivity=5\n"
                                         "[NIP]\nF1=1800\nT1=2200\n"
                                         "[CalExp]\nCurrent Weight=150\n";

// Each test gets its own folder, profile, session and catalog, so no option or clipboard content
// carries over. The message box queue and log are shared by the whole program and are therefore
// cleared in SetUp.
class CVelViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing::TestApplication();
        ASSERT_TRUE(m_dir.isValid());
        test_hooks::ClearMessageBoxAnswers();
        test_hooks::ClearMessageBoxLog();
    }
    void TearDown() override
    {
        // The views go first, while the documents and session they refer to still exist.
        // m_commands and m_energies are declared after m_views and would be destroyed before it,
        // so a signal from a late view would write into a dead vector.
        m_views.clear();
        EXPECT_EQ(test_hooks::PendingMessageBoxAnswers(), 0);
    }

    // Has to run before Open(), which reads the profile while building the view. The file is
    // closed, and its text flushed, when the local QFile goes out of scope.
    void WriteProfile(const char* text)
    {
        QFile file(m_dir.filePath("corvane.INI"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // Documents live as long as the views on them.
    CVelDoc& NewDoc()
    {
        // Held by pointer so that the returned reference stays valid when the vector grows.
        m_docs.push_back(std::make_unique<CVelDoc>());
        return *m_docs.back();
    }

    // Energies and commands from all views of a test land in the same two vectors, so back() is
    // the latest report of whichever view spoke last.
    CVelView& Open(CVelDoc& doc)
    {
        m_views.push_back(std::make_unique<CVelView>(doc, m_session, m_catalog, m_profile));
        CVelView& view = *m_views.back();
        // What the view has reported while it was being built, then every report.
        m_energies.push_back(view.state().CurrentFoodEnergy());
        QObject::connect(&view, &CVelView::currentFoodEnergyChanged,
                         [this](int32_t kcal) { m_energies.push_back(kcal); });
        QObject::connect(&view, &CVelView::commandRequested, [this](CommandId id) { m_commands.push_back(id); });
        view.resize(1024, 700);
        view.show();
        return view;
    }

    // The expectation inside makes this fit only for commands the view handles itself; for others
    // it records a failure and returns the default state.
    static CommandState State(CVelView& view, CommandId id)
    {
        CommandState state;
        EXPECT_TRUE(view.OnUpdateCommand(id, state)) << id;
        return state;
    }

    // Once the next popup menu is up, chooses `text` in it; the texts it offered go to `seen`.
    static void ChooseInNextMenu(QStringList& seen, const QString& text)
    {
        // Start this before the click that opens the menu: the click does not return until the
        // menu closes, and the timer fires in the menu's own event loop. The list passed as seen
        // has to outlive the timer. If no menu is up after 50 ms, the list stays empty, which the
        // callers notice by its size.
        QTimer::singleShot(50, [&seen, text] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr)
                return;
            for (QAction* action : menu->actions())
                seen << action->text();
            for (QAction* action : menu->actions())
                if (action->text() == text)
                    menu->setActiveAction(action);
            // Return triggers the action made active above and closes the menu, which lets the
            // blocked click return.
            QTest::keyClick(menu, Qt::Key_Return);
        });
    }

    // Declared before m_profile, which is initialized from this folder's path.
    QTemporaryDir m_dir;
    testing::TemporaryProfile m_profile{m_dir.path().toStdString()};
    // The views of one test share a meal clipboard, options and foods, as the program's windows do.
    DiarySession m_session;
    FoodCatalog m_catalog;
    // Declared before m_views, so that the documents are destroyed after the views even without
    // TearDown.
    std::vector<std::unique_ptr<CVelDoc>> m_docs;
    std::vector<std::unique_ptr<CVelView>> m_views;
    std::vector<CommandId> m_commands;
    // Energy of the selected meal entry as each view reports it, with -1 standing for no
    // selection.
    std::vector<int32_t> m_energies;
};

TEST_F(CVelViewTest, NewDiaryOpensOnBreakfastWithTheFirstGroupAndZeroTotals)
{
    WriteProfile(kAnsweredProfile);
    CVelDoc& doc = NewDoc();
    CVelView& view = Open(doc);
    EXPECT_TRUE(view.InitialUpdateDone());
    EXPECT_EQ(view.mealSelector()->count(), 6);
    EXPECT_EQ(view.mealSelector()->currentText(), "BREAKFAST");
    EXPECT_EQ(view.groupSelector()->count(), 30);
    EXPECT_EQ(view.groupSelector()->currentIndex(), 0);
    // The food list is filled from the first group already, without the user choosing one.
    EXPECT_EQ(view.foodList()->count(), GetFoodGroups()[0].count);
    EXPECT_EQ(view.mealList()->count(), 0);
    EXPECT_EQ(view.state().dayTotals(), CNutrients{});
    // Finding and copying need at least one entry, and pasting needs a filled meal clipboard; a
    // new diary in a new session has neither.
    EXPECT_FALSE(State(view, cmd::FindLowest).enabled);
    EXPECT_FALSE(State(view, cmd::FindHighest).enabled);
    EXPECT_FALSE(State(view, cmd::EditCopyMeal).enabled);
    EXPECT_FALSE(State(view, cmd::EditPasteMeal).enabled);
    // The defaults of a profile without stored options: quick input on the left button is on, and
    // amounts are in grams rather than ounces.
    EXPECT_TRUE(State(view, cmd::OptLeftQuickInput).checked);
    EXPECT_TRUE(State(view, cmd::OptGramQuickInput).checked);
    EXPECT_FALSE(State(view, cmd::OptOunceQuickInput).checked);
    EXPECT_EQ(view.recommendedIntake()[kCholesterol], 300);
    // This is the F1 value of the profile written above.
    EXPECT_EQ(view.analysisPanel()->Input().preferredFrom[kEnergy], 1800);
    // No entry selected is reported to the status bar.
    ASSERT_FALSE(m_energies.empty());
    EXPECT_EQ(m_energies.back(), -1);
    EXPECT_FALSE(view.fatIndicatorBelow()->isVisible());
    EXPECT_FALSE(view.chartButton()->isVisible());
    // The tool commands that share the find menu's numbers are not the view's.
    EXPECT_FALSE(view.OnCommand(cmd::ToolTargetHeartRate));
}

// A meal saved as a personal food, and a personal food changed meanwhile: the day totals follow.
TEST_F(CVelViewTest, PersonalFoodsWrittenFromTheProgramAreTotalledAtOnce)
{
    WriteProfile(kAnsweredProfile);
    QTemporaryDir folder;
    const std::filesystem::path file = folder.filePath("userfood.txt").toStdString();
    // One food in the personal file's format: a quoted name, then its values. The second number,
    // 35, is the energy that the day total shows after one serving is eaten.
    std::ofstream(file, std::ios::binary) << "\"Rice cake\",9,35,1,7,0,0,0\n";
    m_catalog.OpenPersonalFoods(file);
    CVelDoc& doc = NewDoc();
    CVelView& view = Open(doc);
    ASSERT_TRUE(view.OnCommand(cmd::OptPersonalFoodDatabase));
    view.foodList()->setCurrentRow(0);
    QTest::mouseClick(view.eatButton(), Qt::LeftButton);
    ASSERT_EQ(view.state().dayTotals()[kEnergy], 35);

    // The helper applies the callback to the file's foods and returns an empty string on success.
    // Only the second value changes, from 35 to 70.
    ASSERT_EQ(
        ChangePersonalFoodFile(m_catalog, file,
                               [](PersonalFoodFile& foods) {
                                   return foods.Replace(0, {"Rice cake", test::NutrientValues({9, 70, 1, 7, 0, 0, 0})});
                               }),
        "");
    // The diary entry holds a food number and an amount, not nutrient values, so reloading is
    // enough to move its total from 35 to 70.
    view.ReloadPersonalFoods();
    EXPECT_EQ(view.state().dayTotals()[kEnergy], 70);

    // Edit > Save Meal as Personal Food adds the meal as one food and says so.
    EXPECT_TRUE(State(view, cmd::EditSaveMealAsFood).enabled);
    QSignalSpy changed(&view, &CVelView::personalFoodsChanged);
    // Queued before the command because the dialog is modal: the timer runs inside its event loop,
    // fills in the name and accepts. Without it the command would wait for a user.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<CSaveMealAsFoodDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->nameField()->setText(QStringLiteral("Rice cake breakfast"));
        dialog->accept();
    });
    ASSERT_TRUE(view.OnCommand(cmd::EditSaveMealAsFood));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(m_catalog.GetPersonalFoodName(962), "962;Rice cake breakfast");
    view.ReloadPersonalFoods();
    EXPECT_EQ(view.foodList()->count(), 2);  // the list of personal foods shows the new one
    // The meal held a single serving of the changed rice cake, so the food made from it has
    // exactly those values, including the new energy of 70.
    EXPECT_EQ(m_catalog.GetPersonalFoodValues(962), test::NutrientValues({9, 70, 1, 7, 0, 0, 0}));
    // The catalog belongs to the fixture and outlives the local folder, so it lets go of the file
    // before the folder is deleted.
    m_catalog.ClosePersonalFoods();
}

TEST_F(CVelViewTest, EatingAFoodThroughTheButtonsUpdatesListTotalsAndDocument)
{
    WriteProfile(kAnsweredProfile);
    CVelDoc& doc = NewDoc();
    CVelView& view = Open(doc);
    // Index 2 is lunch, so the food must go into the meal shown and not into the first one.
    view.mealSelector()->setCurrentIndex(2);
    view.foodList()->setCurrentRow(1);
    const int food = view.foodList()->SelectedFood();
    ASSERT_GE(food, 0);
    QTest::mouseClick(view.eatButton(), Qt::LeftButton);

    ASSERT_EQ(view.mealList()->count(), 1);
    EXPECT_EQ(view.mealList()->SelectedLine(), 0);
    EXPECT_EQ(view.mealList()->SelectedFood(), food);
    ASSERT_EQ(doc.meal(2).GetCount(), 1);
    // Eating without a typed amount stores the weight of one serving, which the view words as "1
    // unit ".
    const int serving = GetBuiltInNutrientRow(food)[kWeight];
    EXPECT_EQ(doc.meal(2).GetAt(0).amount(), serving);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(view.amountField()->text(), QString::number(serving) + "g");
    EXPECT_EQ(view.state().ServingsText(), "1 unit ");
    EXPECT_EQ(view.state().dayTotals(), GetDayTotals(m_catalog, doc));
    EXPECT_EQ(view.state().mealTotals(2), GetMealTotals(m_catalog, doc.meal(2)));
    // An amount of 0 in this call yields the energy of one serving, the same as the entry just
    // added.
    EXPECT_EQ(m_energies.back(), GetFoodNutrients(m_catalog, static_cast<int16_t>(food), 0)[kEnergy]);
    EXPECT_TRUE(view.chartButton()->isVisible());
    // Two different visibilities mean that exactly one of the two indicators is shown.
    EXPECT_NE(view.fatIndicatorBelow()->isVisible(), view.fatIndicatorAtOrAbove()->isVisible());
    // The shown indicator asks for the menus' Fat Warning Level, the one route to its dialog.
    CPictureButton* indicator =
        view.fatIndicatorBelow()->isVisible() ? view.fatIndicatorBelow() : view.fatIndicatorAtOrAbove();
    QTest::mouseClick(indicator, Qt::LeftButton);
    // The view only sends the request and leaves the dialog to its listener. Comparing the whole
    // vector also proves that nothing else was requested before.
    EXPECT_EQ(m_commands, std::vector<CommandId>{cmd::OptFatWarningLevel});
    EXPECT_TRUE(State(view, cmd::FindHighest).enabled);
    EXPECT_TRUE(State(view, cmd::EditCutMeal).enabled);

    // Typing an amount and pressing Amt. OK.
    view.amountField()->setText(QStringLiteral("250g"));
    QTest::mouseClick(view.amountOkButton(), Qt::LeftButton);
    EXPECT_EQ(doc.meal(2).GetAt(0).amount(), 250);
    EXPECT_EQ(view.amountField()->text(), "250g");
    EXPECT_EQ(view.state().dayTotals(), GetDayTotals(m_catalog, doc));
    view.amountField()->setText(QStringLiteral("abc"));
    // Return in the amount field does the same as the Amt. OK button. Text that is no number is
    // stored as 100 g, which is why "100g" turns up again further down.
    QTest::keyClick(view.amountField(), Qt::Key_Return);
    EXPECT_EQ(doc.meal(2).GetAt(0).amount(), 100);

    // Another meal shows its own (empty) list; back on lunch the entry is there, unselected.
    view.mealSelector()->setCurrentIndex(0);
    EXPECT_EQ(view.mealList()->count(), 0);
    // With no entry selected there is no amount to show.
    EXPECT_EQ(view.amountField()->text(), "");
    view.mealSelector()->setCurrentIndex(2);
    EXPECT_EQ(view.mealList()->count(), 1);
    EXPECT_EQ(view.mealList()->SelectedLine(), -1);

    // Delete.
    view.mealList()->setCurrentRow(0);
    EXPECT_EQ(view.amountField()->text(), "100g");
    QTest::mouseClick(view.deleteButton(), Qt::LeftButton);
    EXPECT_EQ(view.mealList()->count(), 0);
    EXPECT_TRUE(doc.meal(2).IsEmpty());
    EXPECT_EQ(view.state().dayTotals(), CNutrients{});
    EXPECT_EQ(m_energies.back(), -1);
    // The chart button is visible only while the day has food, so deleting the last entry hides it
    // again.
    EXPECT_FALSE(view.chartButton()->isVisible());
}

TEST_F(CVelViewTest, MealsMoveBetweenDiariesThroughTheMealClipboard)
{
    WriteProfile(kAnsweredProfile);
    CVelDoc& a = NewDoc();
    a.meal(0).Add(245, 100);
    a.meal(0).Add(98, 28);
    CVelDoc& b = NewDoc();
    // The two entries share a food but differ in amount, which lets the checks tell the pasted
    // lines from the ones already there.
    b.meal(2).Add(98, 10);
    b.meal(2).Add(98, 20);
    CVelView& viewA = Open(a);
    CVelView& viewB = Open(b);
    // Nothing has been copied yet. The command becomes available in this view as soon as the other
    // one copies, because both use the same session.
    EXPECT_FALSE(State(viewB, cmd::EditPasteMeal).enabled);
    ASSERT_TRUE(viewA.OnCommand(cmd::EditCopyMeal));
    EXPECT_TRUE(State(viewB, cmd::EditPasteMeal).enabled);
    EXPECT_FALSE(a.IsModified());

    viewB.mealSelector()->setCurrentIndex(2);
    viewB.mealList()->setCurrentRow(0);
    ASSERT_TRUE(viewB.OnCommand(cmd::EditPasteMeal));
    ASSERT_EQ(b.meal(2).GetCount(), 4);
    EXPECT_EQ(b.meal(2).GetAt(1), CFood(245, 100));
    EXPECT_EQ(b.meal(2).GetAt(2), CFood(98, 28));
    EXPECT_EQ(viewB.mealList()->count(), 4);
    EXPECT_EQ(viewB.state().dayTotals(), GetDayTotals(m_catalog, b));
    EXPECT_TRUE(b.IsModified());

    // Cut empties the source meal; pasting into the same diary's dinner brings it back there.
    ASSERT_TRUE(viewA.OnCommand(cmd::EditCutMeal));
    EXPECT_TRUE(a.meal(0).IsEmpty());
    EXPECT_EQ(viewA.mealList()->count(), 0);
    EXPECT_TRUE(a.IsModified());
    EXPECT_EQ(viewA.state().dayTotals(), CNutrients{});
    // Index 4 is dinner. It is empty and has no selected line, and the paste still adds both
    // entries.
    viewA.mealSelector()->setCurrentIndex(4);
    viewA.OnCommand(cmd::EditPasteMeal);
    EXPECT_EQ(a.meal(4).GetCount(), 2);
    EXPECT_EQ(viewA.state().dayTotals(), GetDayTotals(m_catalog, a));

    // Closing the diary that was copied from leaves the clipboard alone.
    m_views.front().reset();
    viewB.mealSelector()->setCurrentIndex(5);
    viewB.OnCommand(cmd::EditPasteMeal);
    EXPECT_EQ(b.meal(5).GetCount(), 2);
}

TEST_F(CVelViewTest, EmptyMealsAndAnEmptyClipboardAreReported)
{
    WriteProfile(kAnsweredProfile);
    CVelDoc& doc = NewDoc();
    CVelView& view = Open(doc);
    // The commands are sent directly, although a menu would show them disabled, so each must
    // answer with its own message. One Ok is queued per box.
    for (CommandId id : {cmd::EditCutMeal, cmd::EditCopyMeal, cmd::EditClearMeal, cmd::EditPasteMeal}) {
        test_hooks::PushMessageBoxAnswer(QMessageBox::Ok);
        view.OnCommand(id);
    }
    // The log keeps the order of the boxes: three for the meal commands, then one for the
    // clipboard.
    EXPECT_EQ(test_hooks::MessageBoxLog(), (QStringList{"Meal is empty!", "Meal is empty!", "Meal is empty!",
                                                        "Clipboard is empty! Nothing to paste."}));
    EXPECT_FALSE(doc.IsModified());

    test_hooks::PushMessageBoxAnswer(QMessageBox::Ok);
    // The search covers the whole day, so its message speaks of the file and not of the meal.
    view.FindExtreme(kEnergy);
    EXPECT_EQ(test_hooks::LastMessageBoxText(), "There is no food in this file!");
}

TEST_F(CVelViewTest, FindingTheHighestOpensItsMealAndSelectsTheEntry)
{
    WriteProfile(kAnsweredProfile);
    CVelDoc& doc = NewDoc();
    doc.meal(0).Add(245, 10);
    // Lunch and dinner hold the same food and amount and tie for the highest energy, while
    // breakfast stays below them.
    doc.meal(2).Add(98, 100);
    doc.meal(4).Add(98, 100);
    CVelView& view = Open(doc);
    view.SetFindDirection(true);
    // Repeated searches step through the ties and then start over: lunch, dinner, lunch again.
    // Stopping at the first match would give 2 each time.
    for (int meal : {2, 4, 2}) {
        view.FindExtreme(kEnergy);
        EXPECT_EQ(view.mealSelector()->currentIndex(), meal);
        EXPECT_EQ(view.mealList()->SelectedLine(), 0);
        EXPECT_EQ(view.amountField()->text(), "100g");
        // The amount is selected as a whole, so typing replaces it.
        EXPECT_EQ(view.amountField()->selectedText(), "100g");
    }
    EXPECT_EQ(m_energies.back(), GetFoodNutrients(m_catalog, 98, 100)[kEnergy]);
    // A search moves the selection and changes no entry.
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(CVelViewTest, QuickInputMenusFollowTheOptions)
{
    WriteProfile(kAnsweredProfile);
    CVelDoc& doc = NewDoc();
    doc.meal(0).Add(245, 50);
    CVelView& view = Open(doc);
    // Quick amounts go to the selected entry, so one has to be selected first.
    view.mealList()->setCurrentRow(0);
    ASSERT_TRUE(view.OnCommand(cmd::OptOunceQuickInput));
    EXPECT_TRUE(State(view, cmd::OptOunceQuickInput).checked);
    // The choice is stored at once, with 1 standing for ounces.
    EXPECT_EQ(m_profile.GetInt("Options", "Right Button", -1), 1);

    // A right click opens the ounce menu; "3 oz." stores 85 g.
    QStringList seen;
    ChooseInNextMenu(seen, "3 oz.");
    QTest::mouseClick(&view, Qt::RightButton, {}, QPoint(5, view.height() - 3));
    EXPECT_EQ(seen.size(), 8);
    // 3 oz are 85.05 g, stored as whole grams: 85.
    EXPECT_EQ(doc.meal(0).GetAt(0).amount(), 85);
    EXPECT_EQ(view.amountField()->text(), "85g");

    // With the left-button quick input off, a left click opens nothing.
    ASSERT_TRUE(view.OnCommand(cmd::OptLeftQuickInput));
    EXPECT_FALSE(State(view, cmd::OptLeftQuickInput).checked);
    bool opened = false;
    // Should a menu open after all, this closes it, so that the test fails on the flag instead of
    // hanging in the click.
    QTimer::singleShot(50, [&] {
        if (auto* menu = QApplication::activePopupWidget()) {
            opened = true;
            menu->close();
        }
    });
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(5, view.height() - 3));
    // Longer than the 50 ms timer, which has to run before the flag is read.
    QTest::qWait(100);
    EXPECT_FALSE(opened);

    // Servings from the view's own commands: ".1" of the food.
    view.QuickInput(32795);
    const int serving = GetBuiltInNutrientRow(245)[kWeight];
    // Integer division with a floor of 1 g: a serving of 28 g would give 2, and one of 5 g would
    // give 0 and is raised to 1.
    EXPECT_EQ(doc.meal(0).GetAt(0).amount(), std::max(1, serving / 10));
    EXPECT_EQ(view.state().dayTotals(), GetDayTotals(m_catalog, doc));
}

// From the keyboard alone: Enter on a highlighted food eats it; the menu key and Shift+F10 on
// a list open the quick amounts of the right mouse button.
TEST_F(CVelViewTest, EnterEatsAndTheMenuKeysOpenTheQuickAmounts)
{
    WriteProfile(kAnsweredProfile);
    CVelDoc& doc = NewDoc();
    CVelView& view = Open(doc);
    view.foodList()->setFocus();
    view.foodList()->setCurrentRow(2);
    QTest::keyClick(view.foodList(), Qt::Key_Return);
    ASSERT_EQ(doc.meal(0).GetCount(), 1);
    // The keypad's Enter is a different key code from Return and has to eat as well. The food
    // stays highlighted after the first key, so no new selection is needed.
    QTest::keyClick(view.foodList(), Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_EQ(doc.meal(0).GetCount(), 2);

    ASSERT_TRUE(view.OnCommand(cmd::OptOunceQuickInput));
    view.mealList()->setFocus();
    view.mealList()->setCurrentRow(0);
    // Both ways to ask for a context menu from the keyboard have to open the ounce menu chosen
    // above.
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Menu, Qt::NoModifier}, std::pair{Qt::Key_F10, Qt::ShiftModifier}}) {
        QStringList seen;
        ChooseInNextMenu(seen, "3 oz.");
        QTest::keyClick(view.mealList(), key, modifiers);
        EXPECT_EQ(seen.size(), 8) << key;
        EXPECT_EQ(doc.meal(0).GetAt(0).amount(), 85) << key;
        // Sets the amount back, so that the second key has to store 85 itself and cannot pass on
        // the result of the first.
        doc.meal(0).GetAt(0).SetAmount(10);
    }
}

TEST_F(CVelViewTest, FirstRunAsksUntilTheAnswersAreStored)
{
    // Nothing stored: caloric need, intake preference, then caloric expenditure; each cancelled
    // once comes back.
    QStringList shown;
    QTimer answerer;
    answerer.setInterval(5);
    // Looks every 5 ms for an open dialog. The first time a dialog class appears it is cancelled,
    // the second time it is accepted, and each appearance is noted in order.
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        const QString name = QString::fromLatin1(dialog->metaObject()->className());
        const bool again = shown.contains(name);
        shown.append(name);
        if (again)
            dialog->accept();
        else
            dialog->reject();
    });
    answerer.start();
    CVelDoc& doc = NewDoc();
    CVelView& view = Open(doc);
    // Opening returns before the questions are answered; they come up from the event loop that the
    // wait below keeps running.
    EXPECT_FALSE(view.InitialUpdateDone());
    // Gives up after about 4 seconds, 400 rounds of 10 ms, so a dialog that never finishes fails
    // the test instead of blocking it.
    for (int i = 0; i < 400 && !view.InitialUpdateDone(); ++i)
        QTest::qWait(10);
    answerer.stop();
    ASSERT_TRUE(view.InitialUpdateDone());
    // Each name twice in a row shows that a cancelled question is asked again before the next one
    // comes.
    EXPECT_EQ(shown, (QStringList{"corvane::CCaloricNeedDlg", "corvane::CCaloricNeedDlg",
                                  "corvane::CIntakePreferenceDlg", "corvane::CIntakePreferenceDlg",
                                  "corvane::CCaloricExpenditureDlg", "corvane::CCaloricExpenditureDlg"}));
    EXPECT_NE(view.recommendedIntake()[kEnergy], 0);

    // A second window finds everything answered.
    CVelDoc& second = NewDoc();
    // The answers were written to the shared profile, so this view is ready as soon as it is open.
    EXPECT_TRUE(Open(second).InitialUpdateDone());
}

TEST_F(CVelViewTest, ScreenColourIsChosenAndStoredAsTwoWords)
{
    WriteProfile(kAnsweredProfile);
    CVelDoc& doc = NewDoc();
    CVelView& view = Open(doc);
    // Samples the view's own background close to the bottom right corner; with no stored colour it
    // is yellow.
    EXPECT_EQ(view.grab().toImage().pixelColor(view.width() - 2, view.height() - 2), QColor(255, 255, 0));
    QColor initial;
    // Answers the modal colour dialog from inside its event loop and keeps the colour it started
    // with for the check below.
    QTimer::singleShot(50, [&] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        initial = dialog->currentColor();
        dialog->setCurrentColor(QColor(1, 2, 3));
        dialog->accept();
    });
    ASSERT_TRUE(view.OnCommand(cmd::OptScreenColor));
    EXPECT_EQ(initial, QColor(Qt::black));
    // The high word carries blue and the low word green times 256 plus red. For the colour 1, 2, 3
    // that is 3 and 2 * 256 + 1 = 513.
    EXPECT_EQ(m_profile.GetInt("Color", "View HW", -1), 3);
    EXPECT_EQ(m_profile.GetInt("Color", "View LW", -1), 2 * 256 + 1);
    EXPECT_EQ(QColorDialog::customColor(15), QColor(Qt::white));
    // The new colour shows without the view being opened again.
    EXPECT_EQ(view.grab().toImage().pixelColor(view.width() - 2, view.height() - 2), QColor(1, 2, 3));
}

TEST_F(CVelViewTest, FoodListModesGroupsAndKeyboard)
{
    WriteProfile(kAnsweredProfile);
    CVelDoc& doc = NewDoc();
    CVelView& view = Open(doc);

    // Another group lists its foods.
    view.groupSelector()->setCurrentIndex(3);
    const FoodGroup group = GetFoodGroups()[3];
    ASSERT_EQ(view.foodList()->count(), group.count);
    // The role gives the food's number in the catalog, so the list must begin with the group's
    // first food.
    EXPECT_EQ(view.foodList()->model()->index(0, 0).data(CFoodListBox::FoodRole).toInt(), group.first);

    // Search mode swaps the top row; group mode brings it back and refills the group.
    ASSERT_TRUE(view.OnCommand(cmd::OptSearchFoodByName));
    EXPECT_FALSE(view.groupSelector()->isVisibleTo(&view));
    EXPECT_TRUE(view.searchField()->isVisibleTo(&view));
    EXPECT_TRUE(view.globalButton()->isVisibleTo(&view));
    EXPECT_FALSE(view.normalButton()->isVisibleTo(&view));
    EXPECT_EQ(view.searchField()->text(), "Enter text to be searched");
    view.searchField()->setText(QStringLiteral("apple"));
    // The search runs over all foods and ignores case, so each row found has to contain the text
    // in some spelling of upper and lower case.
    QTest::mouseClick(view.globalButton(), Qt::LeftButton);
    ASSERT_GT(view.foodList()->count(), 0);
    for (int row = 0; row < view.foodList()->count(); ++row) {
        EXPECT_TRUE(view.foodList()->model()->index(row, 0).data().toString().contains("apple", Qt::CaseInsensitive));
    }
    ASSERT_TRUE(view.OnCommand(cmd::OptShowFoodGroups));
    EXPECT_TRUE(view.groupSelector()->isVisibleTo(&view));
    EXPECT_FALSE(view.searchField()->isVisibleTo(&view));
    // Group 3 is still the chosen one, so its foods replace the search results.
    EXPECT_EQ(view.foodList()->count(), group.count);

    // Reversing the groups puts the last group first, in the selector and the list.
    const int normalPicture = view.normalButton()->Picture();
    ASSERT_TRUE(view.OnCommand(cmd::OptReverseFoodGroups));
    EXPECT_EQ(view.groupSelector()->currentIndex(), 0);
    // With 30 groups, number 29 is the last one and comes first when the order is reversed.
    EXPECT_EQ(view.groupSelector()->currentText(), QString::fromUtf8(GetFoodGroupName(29)));
    EXPECT_EQ(view.foodList()->count(), GetFoodGroups()[29].count);
    EXPECT_NE(view.normalButton()->Picture(), normalPicture);
    QTest::mouseClick(view.normalButton(), Qt::LeftButton);
    EXPECT_EQ(view.groupSelector()->currentText(), QString::fromUtf8(GetFoodGroupName(0)));
    EXPECT_EQ(view.normalButton()->Picture(), normalPicture);

    // A double click on a food eats it.
    view.foodList()->setCurrentRow(2);
    const QPoint at = view.foodList()->visualRect(view.foodList()->model()->index(2, 0)).center();
    // Item views receive the mouse on their viewport. The plain click comes first, as it does with
    // a real double click, and only the double click may eat, so the meal ends with one entry.
    QTest::mouseClick(view.foodList()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view.foodList()->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(doc.meal(0).GetCount(), 1);

    // Focus on the view goes to I Eat.
    view.activateWindow();
    // A widget has keyboard focus only in the active window, so the focus checks have to wait for
    // activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    view.setFocus();
    EXPECT_TRUE(view.eatButton()->hasFocus());
    // Tab goes on in creation order: the amount field follows I Eat.
    QTest::keyClick(view.eatButton(), Qt::Key_Tab);
    EXPECT_TRUE(view.amountField()->hasFocus());
}

TEST_F(CVelViewTest, EveryFullPaintShowsTheIntakeAndFatLevelOfNow)
{
    WriteProfile(kAnsweredProfile);
    // Set before the view is opened, so that the later 45 is a real change.
    m_session.fatWarningLevel = 30;
    CVelDoc& doc = NewDoc();
    doc.meal(0).Add(98, 100);
    CVelView& view = Open(doc);
    CVelDoc& otherDoc = NewDoc();
    CVelView& other = Open(otherDoc);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    view.mealList()->setCurrentRow(0);
    // Row 0 is the energy row, as the formula below confirms.
    const int before = view.analysisPanel()->Model().rda[0].percent;

    // What the caloric need dialog's OK does: new values stored.
    m_profile.WriteString("Caloric Need", "Activity", "1");
    m_session.fatWarningLevel = 45;
    // Paints at once instead of queueing an update, so the panel can be read on the next line.
    // Nothing else tells the view of the new values.
    view.repaint();
    const CNutrients recommended = LoadRecommendedIntake(m_profile, {});
    EXPECT_EQ(view.analysisPanel()->Input().recommendedIntake, recommended);
    const int after = view.analysisPanel()->Model().rda[0].percent;
    EXPECT_NE(after, before);
    // Multiplies before dividing so that whole numbers keep the percentage: 374 kcal against 2000
    // would give 37400 / 2000 = 18. The entry count is 1 here.
    EXPECT_EQ(after,
              doc.meal(0).GetCount() * GetFoodNutrients(m_catalog, 98, 100)[kEnergy] * 100 / recommended[kEnergy]);
    EXPECT_EQ(view.analysisPanel()->Input().fatWarningLevel, 45);
    // Every window reads the same stored values when it paints.
    other.repaint();
    EXPECT_EQ(other.analysisPanel()->Input().recommendedIntake, recommended);
    EXPECT_EQ(other.analysisPanel()->Input().fatWarningLevel, 45);
}

TEST_F(CVelViewTest, AnEmptiedAmountFieldKeepsTheStoredAmount)
{
    WriteProfile(kAnsweredProfile);
    CVelDoc& doc = NewDoc();
    // Added straight to the document, which does not mark it as modified, so the check below can
    // tell whether the view changed anything.
    doc.meal(0).Add(5, 28);
    CVelView& view = Open(doc);
    view.mealList()->setCurrentRow(0);
    // Spaces alone count as empty. In both cases the stored 28 g stay and the field is filled with
    // them again.
    for (const char* text : {"", "   "}) {
        view.amountField()->setText(QString::fromLatin1(text));
        QTest::mouseClick(view.amountOkButton(), Qt::LeftButton);
        EXPECT_EQ(doc.meal(0).GetAt(0).amount(), 28) << '"' << text << '"';
        EXPECT_EQ(view.amountField()->text(), "28g");
    }
    EXPECT_FALSE(doc.IsModified());
    view.amountField()->setText(QStringLiteral("abc"));
    QTest::mouseClick(view.amountOkButton(), Qt::LeftButton);
    EXPECT_EQ(doc.meal(0).GetAt(0).amount(), 100);  // typed text that is no number still means 100 g
}

TEST_F(CVelViewTest, SortedValuePopupLeavesKeyboardAndDoubleClickToTheList)
{
    WriteProfile(kAnsweredProfile);
    CVelDoc& doc = NewDoc();
    CVelView& view = Open(doc);
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    // Sort the group by energy through the sort button's menu.
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        menu->setActiveAction(menu->actions().at(2));  // Energy
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::mouseClick(view.sortAscendingButton(), Qt::LeftButton);
    CFoodListBox* list = view.foodList();
    // The rows used below go up to 5, so the group needs enough foods.
    ASSERT_GT(list->count(), 6);
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    list->setFocus();
    list->setCurrentRow(1);
    // Gives the popup the chance to appear before it is looked up.
    QApplication::processEvents();
    auto* popup = list->findChild<QWidget*>(QStringLiteral("sortedValuePopup"));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    // The value window must not be a popup in Qt's sense, since such a window takes the keyboard
    // and mouse away from the list.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // The arrow keys go on moving, each step showing the new value.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    // Two steps down from row 1 lead to row 3, so both keys reached the list.
    EXPECT_EQ(list->SelectedLine(), 3);
    EXPECT_TRUE(list->hasFocus());
    // A double click on a line that was not selected eats it.
    const QPoint at = list->visualRect(list->model()->index(5, 0)).center();
    // Row 5 is not the selected one, so the first click moves the selection and the value window
    // with it. The double click after it still has to reach the list.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(doc.meal(0).GetCount(), 1);
    EXPECT_EQ(doc.meal(0).GetAt(0).food(), list->SelectedFood());
}

TEST_F(CVelViewTest, PictureButtonsAreNoTabStops)
{
    WriteProfile(kAnsweredProfile);
    CVelDoc& doc = NewDoc();
    CVelView& view = Open(doc);
    // Goes through all picture buttons in the view, so a newly added one is covered without
    // changing the test.
    for (CPictureButton* button : view.findChildren<CPictureButton*>()) {
        EXPECT_FALSE(button->focusPolicy() & Qt::TabFocus) << button->objectName().toStdString();
    }
    // Tab from the sort buttons' neighbour goes on to the next control.
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    view.amountOkButton()->setFocus();
    for (int i = 0; i < 12; ++i) {
        // Each key goes to whatever holds the focus now, because the focus moves on with each Tab.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(qobject_cast<CPictureButton*>(QApplication::focusWidget()), nullptr) << i;
    }
}

TEST_F(CVelViewTest, CascadedWindowsKeepAUsableSize)
{
    WriteProfile(kAnsweredProfile);
    CVelDoc first;
    CVelDoc second;
    // Declared after the documents, so it is destroyed before them. The area owns the subwindows
    // and with them the views, which therefore stay out of m_views.
    QMdiArea area;
    area.resize(1200, 900);
    QMdiSubWindow* windows[] = {area.addSubWindow(new CVelView(first, m_session, m_catalog, m_profile)),
                                area.addSubWindow(new CVelView(second, m_session, m_catalog, m_profile))};
    area.show();
    // Cascading gives the windows a size of the area's choosing, not the 1024 by 700 that Open()
    // sets.
    area.cascadeSubWindows();
    QApplication::processEvents();
    for (QMdiSubWindow* window : windows) {
        auto* view = qobject_cast<CVelView*>(window->widget());
        ASSERT_NE(view, nullptr);
        const int line = view->fontMetrics().lineSpacing();
        // Every nutrient name fits its panel cell.
        const PanelRect cell = view->analysisPanel()->Model().layout.cells[0][kCarbohydrate];
        // Measured with the view's own font, so the check holds whatever font the platform
        // provides.
        EXPECT_GE(cell.width(), view->fontMetrics().horizontalAdvance(QStringLiteral("Carbohydrate")));
        // The lists show several lines above the nine lines of the panel.
        EXPECT_GE(view->mealList()->height(), 4 * line);
        EXPECT_GE(view->analysisPanel()->height(), 9 * line);
    }
}

TEST_F(CVelViewTest, ExportWritesTheDayAsCsvJsonOrThePrintedAnalysisAsPdf)
{
    WriteProfile("[Caloric Need]\nAge=35\nIdeal Weight=150\nActivity=5\n[NIP]\nF1=1800\nT1=2200\n"
                 "[CalExp]\nCurrent Weight=150\n");
    CVelDoc& doc = NewDoc();
    doc.meal(0).Add(98, 50);
    doc.meal(4).Add(5, 28);
    // The title is what the exports name the day by, in the CSV rows and in the heading of the
    // PDF.
    doc.SetTitle("2026-12-24.qvd");
    CVelView& view = Open(doc);
    view.FinishInitialUpdate();

    const QString csv = m_dir.filePath("day.csv");
    // The file's extension selects the format. An empty result means success; otherwise it is a
    // message.
    ASSERT_EQ(view.ExportTo(csv), "");
    QFile csvFile(csv);
    ASSERT_TRUE(csvFile.open(QIODevice::ReadOnly));
    // Compares the complete file, so the header must appear once and the rows must follow it
    // directly.
    EXPECT_EQ(csvFile.readAll().toStdString(), DayCsvHeader() + DayCsvRows(m_catalog, "2026-12-24.qvd", doc));

    const QString json = m_dir.filePath("day.json");
    ASSERT_EQ(view.ExportTo(json), "");
    QFile jsonFile(json);
    ASSERT_TRUE(jsonFile.open(QIODevice::ReadOnly));
    const nlohmann::json parsed = nlohmann::json::parse(jsonFile.readAll().toStdString());
    // Index 1 is the energy. The day's two entries, 187 and 110, add up to 297.
    EXPECT_EQ(parsed["day"][1], 187 + 110);
    // Meals are listed by position, so the entry added to meal 4 is found at index 4.
    EXPECT_EQ(parsed["meals"][4]["entries"][0]["food"], 5);

    const QString pdf = m_dir.filePath("day.pdf");
    ASSERT_EQ(view.ExportTo(pdf), "");
    const std::string text = testing::PdfText(pdf);
    EXPECT_NE(text.find("File name: 2026-12-24.qvd"), std::string::npos) << text;

    // An extension without a format and a folder that does not exist both have to give a message
    // rather than fail silently.
    EXPECT_NE(view.ExportTo(m_dir.filePath("day.txt")), "");
    EXPECT_NE(view.ExportTo(m_dir.filePath("no/such/day.csv")), "");
    EXPECT_TRUE(State(view, cmd::FileExport).enabled);
}

}  // namespace
}  // namespace corvane
