/*
 * Runs the whole program inside the test process and checks that a day's edits survive undo, redo,
 * saving, outside changes to the file and a killed run. The tests write diary files or leftover
 * recovery copies to a temporary folder, start the program on them, edit through the view and
 * compare the document with what is on disk. Days are mostly compared as the bytes a diary file
 * would hold. Answers to message boxes and file dialogs are queued before the call that asks, and
 * leftover copies must be in place before Start, because recovery is offered while the program
 * starts.
 */
#include "core/diary/CVelDoc.h"
#include "core/diary/DiaryFile.h"
#include "core/diary/RecoveryStore.h"
#include "core/io/AtomicFile.h"
#include "core/io/CommandLine.h"
#include "core/view/AmountEntry.h"
#include "gui/app/AppFixture.h"
#include "gui/app/CDiaryWindow.h"
#include "gui/app/CMainFrame.h"
#include "gui/app/CVelApp.h"
#include "gui/app/CommandIds.h"
#include "gui/app/FileDialogs.h"
#include "gui/dialogs/MessageBox.h"
#include "gui/view/CFoodListBox.h"
#include "gui/view/CVelView.h"

#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

// The QApplication, the home folder and the answered first-run questions come from the test
// environment of AppTest.cpp, which runs in the same executable.

namespace corvane {
namespace {

namespace fs = std::filesystem;

// Serialises a day with the program's own writer, so two days count as equal here when their files
// would be identical. An open document can be passed as well, which gives the bytes a save would
// write now.
std::string Bytes(const CDay& day)
{
    std::string bytes;
    EXPECT_TRUE(WriteDiary(day, bytes));
    return bytes;
}

// The counterpart of Bytes for what is really on disk; a file that cannot be read fails the
// running test but does not stop it.
std::string FileBytes(const QString& path)
{
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(path.toStdString(), bytes, 1 << 20));
    return bytes;
}

// Gives each test a temporary folder with its own recovery folder inside, and short ways to edit
// through the view just as the commands do.
class DiaryWindowTest : public testing::AppFixture {
protected:
    // An empty recovery argument means the fixture's own folder. The kill harness passes another
    // one, so that its copy lands where the parent test will look for it.
    void Start(const std::vector<std::string>& arguments, const QString& recovery = {})
    {
        CVelApp::Options options = TestOptions();
        options.recoveryFolder = recovery.isEmpty() ? RecoveryPath() : recovery;
        StartWith(arguments, options);
    }

    QString RecoveryPath() const { return m_dir.filePath("recovery"); }
    // One recovery copy is two files, a .qvd with the day and an .info beside it, so a size of 2
    // means one copy. A folder that does not exist yet gives an empty list.
    QStringList RecoveryFiles() const
    {
        return QDir(RecoveryPath()).entryList({"*.qvd", "*.info"}, QDir::Files, QDir::Name);
    }

    // Looked up at each call, so it follows the active window; a reference kept from an earlier
    // call does not.
    CDiaryWindow* window() const { return frame()->ActiveDiaryWindow(); }
    CVelView* view() const { return window()->diaryView(); }

    // Writes straight to disk without going through a window. Called again with the name of an
    // open file, it therefore plays the part of another program changing that file.
    QString WriteDay(const QString& name, const CDay& day)
    {
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(SaveDiaryFile(path.toStdString(), day));
        return path;
    }

    // I Eat of the food on line `line` of the food list shown.
    void Eat(int line)
    {
        // EatSelectedFood takes no argument and works on the list's current row, so the row has to
        // be set first.
        view()->foodList()->setCurrentRow(line);
        view()->EatSelectedFood();
    }
    // The entry must exist in the meal shown. The text is typed as a user would, unit included,
    // and ApplyAmount turns it into the edit.
    void SetAmount(int entry, const QString& text)
    {
        view()->mealList()->setCurrentRow(entry);
        view()->amountField()->setText(text);
        view()->ApplyAmount();
    }
};

// --- undo and redo ---------------------------------------------------------------------------

TEST_F(DiaryWindowTest, EveryEditKindIsOneStepThatUndoTakesBackAndRedoMakesAgain)
{
    // Two entries to start with, so that the steps below can change one, delete one and still have
    // a meal left to cut.
    CDay start;
    start.meal(0).Add(98, 50);
    start.meal(0).Add(5, 28);
    const QString path = WriteDay("day.qvd", start);
    Start({path.toStdString()});
    CVelView* v = view();
    CVelDoc& doc = window()->document();
    QUndoStack* stack = window()->undoStack();

    struct Step {
        const char* name;
        std::function<void()> edit;
    };
    // The order matters: the paste needs the clipboard filled by the cut, and it switches to meal
    // 3, which is then the meal that Clear Meal empties. Each name is also the text expected in
    // the undo menu.
    const std::vector<Step> steps = {
        {"I Eat", [&] { Eat(2); }},
        {"Amount", [&] { SetAmount(1, "123g"); }},
        {"Quick Input",
         [&] {
             v->mealList()->setCurrentRow(0);
             v->QuickInput(GetQuickInputItems(QuickInputMenu::Grams).at(1).command);
         }},
        {"Delete",
         [&] {
             v->mealList()->setCurrentRow(0);
             v->DeleteEntry();
         }},
        {"Cut Meal", [&] { v->CutMeal(); }},
        {"Paste Meal",
         [&] {
             v->ShowMeal(3);
             v->PasteMeal();
         }},
        {"Clear Meal", [&] { v->ClearMeal(); }},
    };
    // states[i] is the day before step i and states[i + 1] the day after it, so the seven steps
    // give eight states.
    std::vector<std::string> states = {Bytes(doc)};
    for (const Step& step : steps) {
        step.edit();
        EXPECT_EQ(stack->undoText().toStdString(), step.name);
        EXPECT_NE(Bytes(doc), states.back()) << step.name;
        states.push_back(Bytes(doc));
        // The menu text and enabled state are refreshed here by hand, because the checks follow at
        // once without a pass through the event loop.
        frame()->UpdateAllActions();
        EXPECT_EQ(frame()->action(cmd::EditUndo)->text(), QString("&Undo ") + step.name);
        EXPECT_TRUE(frame()->action(cmd::EditUndo)->isEnabled());
    }
    EXPECT_EQ(stack->count(), static_cast<int>(steps.size()));

    // Counts from the last step down to 0. The test compares before it decrements, so the unsigned
    // index ends the loop at 0 instead of wrapping into the body. Undoing step i has to give the
    // day from before it, states[i].
    for (size_t i = steps.size(); i-- > 0;) {
        ASSERT_TRUE(frame()->Route(cmd::EditUndo)) << steps[i].name;
        EXPECT_EQ(Bytes(doc), states[i]) << "undo " << steps[i].name;
        EXPECT_EQ(v->state().dayTotals(), GetDayTotals(m_app->context().foods(), doc));
    }
    EXPECT_FALSE(doc.IsModified()) << "undone back to the saved day";
    frame()->UpdateAllActions();
    EXPECT_FALSE(frame()->action(cmd::EditUndo)->isEnabled());
    EXPECT_EQ(frame()->action(cmd::EditUndo)->text(), "&Undo");
    EXPECT_EQ(frame()->action(cmd::EditRedo)->text(), "&Redo I Eat");

    // Redo runs forward again from the oldest step, so after step i the day must match states[i +
    // 1].
    for (size_t i = 0; i < steps.size(); ++i) {
        ASSERT_TRUE(frame()->Route(cmd::EditRedo)) << steps[i].name;
        EXPECT_EQ(Bytes(doc), states[i + 1]) << "redo " << steps[i].name;
    }
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(DiaryWindowTest, CutMealThenUndoBringsTheMealAndTheTotalsBackInView)
{
    // Meal 2 is the only one with entries, so cutting it must bring the totals of the whole day
    // down to zero.
    CDay start;
    start.meal(2).Add(98, 50);
    start.meal(2).Add(245, 200);
    Start({WriteDay("lunch.qvd", start).toStdString()});
    CVelView* v = view();
    v->ShowMeal(2);
    // Row 1 rather than the first row, so that a restored selection can be told apart from one
    // merely reset to the top.
    v->mealList()->setCurrentRow(1);
    const CNutrients lunch = v->state().mealTotals(2);
    const CNutrients day = v->state().dayTotals();

    v->CutMeal();
    EXPECT_EQ(v->mealList()->count(), 0);
    EXPECT_EQ(v->state().dayTotals(), CNutrients{});
    // Moves away from the cut meal; otherwise the check that undo switches back to it would prove
    // nothing.
    v->ShowMeal(0);

    frame()->Route(cmd::EditUndo);
    EXPECT_EQ(v->mealSelector()->currentIndex(), 2) << "undo shows the meal it changes";
    EXPECT_EQ(v->mealList()->count(), 2);
    EXPECT_EQ(v->state().selectedEntry(), 1) << "the selection of before the cut";
    EXPECT_EQ(v->mealList()->SelectedLine(), 1);
    EXPECT_EQ(v->state().mealTotals(2), lunch);
    EXPECT_EQ(v->state().dayTotals(), day);
    EXPECT_FALSE(window()->document().IsModified());
}

// Random edits, undos, redos and saves through the window's own history: the saved file is byte
// for byte what the same point of the history gave by edits alone, the totals always those of a
// fresh total, and the modified flag is set exactly when the day is not the saved one.
TEST_F(DiaryWindowTest, RandomEditsUndosRedosAndSavesKeepFileTotalsAndModifiedFlagExact)
{
    const QString path = WriteDay("random.qvd", CDay{});
    Start({path.toStdString()});
    CVelView* v = view();
    CVelDoc& doc = window()->document();
    QUndoStack* stack = window()->undoStack();
    // A fixed seed makes the engine give the same numbers on each run. How the distribution maps
    // them may differ between standard libraries, so the counts at the end are checked as lower
    // bounds.
    std::mt19937 random(11);
    // Gives 0 to count - 1. The count must be at least 1, because a range from 0 to -1 is not
    // valid; the entries > 0 checks below see to that for the meal.
    const auto pick = [&random](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    // reached[i] holds the bytes of the day at undo index i, as first produced by an edit. Undo
    // and redo only move along this list.
    std::vector<std::string> reached = {Bytes(doc)};
    // The undo index of the day on disk. It starts at 0 because the file was just opened, and
    // becomes -1 once no undo or redo can lead back to the saved day.
    int saved = 0;
    int saves = 0;
    int edits = 0;
    int undone = 0;
    for (int step = 0; step < 400; ++step) {
        const int indexBefore = stack->index();
        const int entries = v->state().CurrentMeal().GetCount();
        bool history = false;  // an undo, a redo or a save: no new edit
        // Eleven equal chances: two for eating, two for undo, and the last one shared between save
        // (one in three) and redo. That makes about 12 saves in 400 steps.
        switch (pick(11)) {
        case 0:
            v->ShowMeal(pick(kMealCount));
            break;
        case 1:
        case 2:
            Eat(pick(v->foodList()->count()));
            break;
        case 3:
            if (entries > 0)
                SetAmount(pick(entries), QString::number(pick(500) + 1) + "g");
            break;
        case 4:
            if (entries > 0) {
                v->mealList()->setCurrentRow(pick(entries));
                v->DeleteEntry();
            }
            break;
        case 5:
            // Copying must leave the day and the history alone; the comparison with reached after
            // the switch would show it if it did not.
            if (entries > 0)
                v->CopyMeal();
            break;
        case 6:
            if (entries > 0)
                (pick(2) ? v->CutMeal() : v->ClearMeal());
            break;
        case 7:
            // With an empty clipboard or 200 entries in the day no paste is tried. The step then
            // passes without an edit, and the checks below still run.
            if (doc.GetEntryCount() < 200 && !m_app->context().diarySession().mealClipboard.IsEmpty())
                v->PasteMeal();
            break;
        case 8:
        case 9:
            history = true;
            // Counts the undos that Route reports as carried out, not the attempts.
            undone += frame()->Route(cmd::EditUndo) ? 1 : 0;
            break;
        default:
            history = true;
            if (pick(3) == 0) {
                // A save may come at any point of the history, also right after undos, and also
                // when nothing has changed since the last one.
                ASSERT_TRUE(window()->DoSave());
                saved = stack->index();
                ++saves;
                ASSERT_EQ(FileBytes(path), reached[static_cast<size_t>(saved)]) << "step " << step;
            } else {
                frame()->Route(cmd::EditRedo);
            }
        }
        // An edit is recognised by the moved undo index, so a step that pushed nothing is passed
        // over here.
        if (!history && stack->index() != indexBefore) {
            // A new edit: what could be redone is gone, and so is a saved day beyond it.
            ASSERT_EQ(stack->index(), indexBefore + 1);
            ++edits;
            // For example, with a save at index 7 and two undos back to 5, a new edit moves to 6.
            // The list is cut to the six states 0 to 5, the new day becomes reached[6], and since
            // 7 > 5 the saved day is out of reach. A save at 5 itself would stay reachable by
            // undo.
            reached.resize(static_cast<size_t>(indexBefore + 1));
            reached.push_back(Bytes(doc));
            if (saved > indexBefore)
                saved = -1;
        }
        // Checked after each step, whatever it did. With saved at -1 no index can match, so the
        // document has to count as modified until the next save.
        ASSERT_EQ(Bytes(doc), reached[static_cast<size_t>(stack->index())]) << "step " << step;
        ASSERT_EQ(v->state().dayTotals(), GetDayTotals(m_app->context().foods(), doc)) << "step " << step;
        ASSERT_EQ(doc.IsModified(), stack->index() != saved) << "step " << step;
    }
    // Guards against a run that passes because the random mix hardly saved, edited or undid
    // anything.
    EXPECT_GT(saves, 5);
    EXPECT_GT(edits, 100);
    EXPECT_GT(undone, 40);
}

TEST_F(DiaryWindowTest, CtrlZAndCtrlYUndoTheDayEvenWhileTheAmountFieldHasTheFocus)
{
    Start({});
    frame()->activateWindow();
    // Qt matches a window's shortcuts only while that window is active, so the key presses below
    // would prove nothing before this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame()));
    Eat(0);
    SetAmount(0, "77g");
    CVelDoc& doc = window()->document();
    ASSERT_EQ(doc.meal(0).GetAt(0).amount(), 77);

    QLineEdit* field = view()->amountField();
    field->setFocus();
    // Typed but not applied, so it adds no step to the day's history. A line edit normally keeps
    // Ctrl+Z for its own text; here the key has to reach the day instead.
    field->setText("5");
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(doc.meal(0).GetAt(0).amount(), 77) << "the amount was undone";
    // The first Ctrl+Z took back the amount, this one takes back the food itself. Ctrl+Y then
    // brings the food back, and Ctrl+Shift+Z, the other redo key, the 77 grams.
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(doc.meal(0).GetCount(), 0);
    QTest::keyClick(field, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(doc.meal(0).GetCount(), 1);
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(doc.meal(0).GetAt(0).amount(), 77);
}

// --- no silent overwrite ---------------------------------------------------------------------

TEST_F(DiaryWindowTest, SaveAsksBeforeOverwritingAFileChangedOnDisk)
{
    CDay mine;
    mine.meal(0).Add(98, 50);
    const QString path = WriteDay("shared.qvd", mine);
    Start({path.toStdString()});
    // An unsaved edit of our own, so both versions now hold something the other lacks.
    Eat(0);
    CDay theirs;
    theirs.meal(4).Add(5, 28);
    WriteDay("shared.qvd", theirs);  // as corvane-cli add or another run would

    test_hooks::PushMessageBoxAnswer(QMessageBox::Cancel);
    // Cancel has to leave everything as it was: DoSave reports failure, the other program's file
    // stays and the day remains modified.
    EXPECT_FALSE(window()->DoSave());
    EXPECT_EQ(test_hooks::LastMessageBoxText(),
              path + " was changed by another program since it was opened. Overwrite it, or save your "
                     "version under another name?");
    EXPECT_EQ(FileBytes(path), Bytes(theirs));
    EXPECT_TRUE(window()->document().IsModified());

    const QString other = m_dir.filePath("mine.qvd");
    // The Save answer leads on to the file dialog, so its answer is queued too. The shared file
    // must keep the other version while the new name gets ours.
    test_hooks::PushMessageBoxAnswer(QMessageBox::Save);
    test_hooks::PushFileDialogAnswer(other);
    EXPECT_TRUE(window()->DoSave());
    EXPECT_EQ(FileBytes(path), Bytes(theirs));
    EXPECT_EQ(FileBytes(other), Bytes(window()->document()));

    // Saved under the new name, the document now owns that file; changed again, Overwrite.
    window()->document().SetModifiedFlag();
    WriteDay("mine.qvd", theirs);
    test_hooks::PushMessageBoxAnswer(QMessageBox::Yes);
    EXPECT_TRUE(window()->DoSave());
    EXPECT_EQ(FileBytes(other), Bytes(window()->document()));
    // Our own save is no change by another program.
    EXPECT_TRUE(window()->DoSave());
}

TEST_F(DiaryWindowTest, AnUnmodifiedWindowOffersToReloadAFileChangedOnDisk)
{
    const QString path = WriteDay("reload.qvd", CDay{});
    Start({path.toStdString()});
    // The edit and its undo leave the day unmodified but with one step to redo, which gives the
    // reload below a history to drop.
    Eat(0);
    frame()->Route(cmd::EditUndo);
    ASSERT_FALSE(window()->document().IsModified());
    CDay changed;
    changed.meal(1).Add(98, 50);
    WriteDay("reload.qvd", changed);

    test_hooks::PushMessageBoxAnswer(QMessageBox::No);
    window()->CheckFileOnDisk();
    EXPECT_EQ(test_hooks::LastMessageBoxText(), path + " was changed by another program. Reload it?");
    window()->CheckFileOnDisk();  // not asked again for the same version
    EXPECT_EQ(window()->document().GetEntryCount(), 0);

    // The same day is written once more. It counts as a new version all the same, so the question
    // that was answered with No comes back.
    WriteDay("reload.qvd", changed);
    test_hooks::PushMessageBoxAnswer(QMessageBox::Yes);
    window()->CheckFileOnDisk();
    EXPECT_TRUE(window()->document() == changed);
    EXPECT_FALSE(window()->document().IsModified());
    EXPECT_EQ(view()->state().dayTotals(), GetDayTotals(m_app->context().foods(), changed));
    EXPECT_FALSE(window()->undoStack()->canRedo()) << "the history was of the old contents";

    // With unsaved changes nothing is asked: Save asks instead.
    Eat(0);
    WriteDay("reload.qvd", CDay{});
    window()->CheckFileOnDisk();
}

// --- recovery after a crash ------------------------------------------------------------------

// A copy as a run that was killed leaves it: its run holds no lock any more.
void WriteOrphan(const QString& folder, const std::string& id, const CDay& day, const std::string& path,
                 const std::string& title)
{
    // The program has not started yet, so the recovery folder may still be missing.
    QDir().mkpath(folder);
    const fs::path base = fs::path(folder.toStdString()) / id;
    // A failed ASSERT returns from this helper only, not from the test that called it.
    ASSERT_TRUE(SaveDiaryFile(base.string() + ".qvd", day));
    // One key=value pair per line. An empty path stands for a day that was never saved under a
    // name, and the title is then what identifies it in the question.
    const std::string info = "path=" + path + "\ntitle=" + title + "\nsaved=1700000000\n";
    ASSERT_TRUE(WriteFileAtomically(base.string() + ".info", info));
}

TEST_F(DiaryWindowTest, UnsavedChangesKeepARecoveryCopyUntilSavedOrClosed)
{
    const QString path = WriteDay("copy.qvd", CDay{});
    Start({path.toStdString()});
    Eat(0);
    // Called directly, so the steps up to the close need not wait for the timer.
    window()->UpdateRecoveryCopy();
    const QStringList files = RecoveryFiles();
    ASSERT_EQ(files.size(), 2) << files.join(' ').toStdString();
    CDay copy;
    ASSERT_TRUE(LoadDiaryFile((RecoveryPath() + "/" + window()->recoveryId() + ".qvd").toStdString(), copy));
    EXPECT_TRUE(copy == window()->document());

    ASSERT_TRUE(window()->DoSave());
    EXPECT_TRUE(RecoveryFiles().isEmpty()) << "saved: nothing to recover";

    Eat(0);
    window()->UpdateRecoveryCopy();
    EXPECT_EQ(RecoveryFiles().size(), 2);
    frame()->Route(cmd::EditUndo);
    window()->UpdateRecoveryCopy();
    EXPECT_TRUE(RecoveryFiles().isEmpty()) << "undone to the saved day";

    Eat(0);
    window()->UpdateRecoveryCopy();
    // Answers the question about unsaved changes with No, so the window closes and the day is
    // given up on purpose.
    test_hooks::PushMessageBoxAnswer(QMessageBox::No);
    frame()->Route(cmd::FileClose);
    QApplication::processEvents();
    EXPECT_TRUE(RecoveryFiles().isEmpty()) << "closed without saving";

    // The timer writes the copy a moment after a change.
    m_app->OnFileNew();
    Eat(0);
    // No copy appears within the edit itself; it is written later, once the wait below lets the
    // event loop run.
    EXPECT_TRUE(RecoveryFiles().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return RecoveryFiles().size() == 2; }, 5000));
}

TEST_F(DiaryWindowTest, CopiesOfARunThatEndedAreOfferedRestoredDiscardedOrKept)
{
    CDay lost;
    lost.meal(0).Add(98, 50);
    lost.meal(5).Add(5, 28);
    const QString original = WriteDay("original.qvd", CDay{});
    // Three copies from two runs, the first with a file of its own on disk and the other two
    // untitled. The questions come in the order of the ids, and the answers below are used up in
    // the order they are queued.
    WriteOrphan(RecoveryPath(), "4000001-1", lost, original.toStdString(), "original.qvd");
    WriteOrphan(RecoveryPath(), "4000001-2", lost, "", "QV3");
    WriteOrphan(RecoveryPath(), "4000002-1", lost, "", "QV1");

    test_hooks::PushMessageBoxAnswer(QMessageBox::Yes);      // restore
    test_hooks::PushMessageBoxAnswer(QMessageBox::No);       // later
    test_hooks::PushMessageBoxAnswer(QMessageBox::Discard);  // discard
    // With -e no new empty day is opened, so the restored window is the only one; the start
    // without it further down also gets a QV1.
    Start({"-e"});
    const QStringList log = test_hooks::MessageBoxLog();
    ASSERT_EQ(log.size(), 3);
    EXPECT_TRUE(log[0].startsWith("Corvane did not close properly. Restore the unsaved changes of original.qvd ("))
        << log[0].toStdString();
    EXPECT_TRUE(log[0].endsWith(")?"));

    ASSERT_EQ(frame()->DiaryWindows().size(), 1);
    CDiaryWindow* restored = frame()->DiaryWindows().first();
    EXPECT_TRUE(restored->document() == lost);
    EXPECT_TRUE(restored->document().IsModified());
    // The restored day keeps its original path, although that file still holds the empty day until
    // DoSave below writes the recovered one.
    EXPECT_EQ(restored->document().GetPathName(), original.toStdString());
    EXPECT_EQ(restored->DocumentTitle(), "original.qvd");
    // The restored window keeps its own copy; of the old ones only "Later" is left.
    QStringList files = RecoveryFiles();
    EXPECT_TRUE(files.contains("4000001-2.qvd")) << files.join(' ').toStdString();
    EXPECT_FALSE(files.contains("4000001-1.qvd"));
    EXPECT_FALSE(files.contains("4000002-1.qvd"));
    EXPECT_TRUE(files.contains(restored->recoveryId() + ".qvd"));

    // An edit and its undo do not make the restored day "saved".
    Eat(0);
    frame()->Route(cmd::EditUndo);
    EXPECT_TRUE(restored->document().IsModified());
    ASSERT_TRUE(restored->DoSave());
    EXPECT_EQ(FileBytes(original), Bytes(lost));
    // Ends this run so that a second one can start on what is left in the recovery folder. The
    // pointer to the restored window must not be used after this.
    Stop();

    // Later means the next start asks again. An untitled day comes back with a title that says
    // what it is, numbered after this run's own new window.
    test_hooks::ClearMessageBoxLog();
    test_hooks::PushMessageBoxAnswer(QMessageBox::Yes);
    Start({});
    EXPECT_EQ(test_hooks::MessageBoxLog().size(), 1);
    EXPECT_TRUE(test_hooks::LastMessageBoxText().contains("QV3"));
    QStringList titles;
    for (const CDiaryWindow* window : frame()->DiaryWindows())
        titles << window->windowTitle();
    titles.sort();
    EXPECT_EQ(titles, QStringList({"QV1", "QV2 (recovered, not saved)"}));
}

TEST_F(DiaryWindowTest, CopiesOfARunStillGoingAreNotOffered)
{
    // Another run (this process, through its own store) holds its lock.
    RecoveryStore running(RecoveryPath().toStdString());
    CDay day;
    day.meal(0).Add(98, 50);
    const std::string id = running.NewId();
    // The lock belongs to the store object, which lives until the end of the test, so the copy
    // counts as one in use while the program starts.
    ASSERT_TRUE(running.Write(id, day, RecoveryInfo{"", "QV1", {}, 1700000000}));
    Start({"-e"});
    EXPECT_TRUE(test_hooks::MessageBoxLog().isEmpty());
    EXPECT_TRUE(RecoveryFiles().contains(QString::fromStdString(id) + ".qvd"));
}

// The harness side of the next test: a run of the program that makes an edit, waits until its
// recovery copy is written and then waits to be killed. Skipped unless the test starts it.
TEST_F(DiaryWindowTest, HarnessEditsAndWaitsToBeKilled)
{
    // The variable both turns the harness on and names the parent's recovery folder, so an
    // ordinary run of the suite skips this test.
    const QString folder = qEnvironmentVariable("CORVANE_KILL_HARNESS");
    if (folder.isEmpty())
        GTEST_SKIP() << "run by KilledMidEditIsRestoredAtTheNextStart";
    Start({}, folder);
    // The parent checks for exactly this: two entries in meal 0, the second with 321 grams.
    Eat(3);
    Eat(5);
    SetAmount(1, "321g");
    ASSERT_TRUE(QTest::qWaitFor([&] { return QDir(folder).entryList({"*.qvd"}).size() == 1; }, 10000));
    printf("READY\n");
    // Output to a pipe is buffered, so without the flush the parent would not see READY.
    fflush(stdout);
    // Does not return, so the program gets no chance to close its window or remove its copy; the
    // parent's kill ends it.
    for (;;)
        QTest::qWait(1000);
}

TEST_F(DiaryWindowTest, KilledMidEditIsRestoredAtTheNextStart)
{
    // If an ASSERT below leaves the test early, the destructor of QProcess kills a harness that is
    // still running.
    QProcess harness;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("CORVANE_KILL_HARNESS", RecoveryPath());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    harness.setProcessEnvironment(environment);
    // Starts this same executable again, limited to the harness test.
    harness.start(QCoreApplication::applicationFilePath(),
                  {"--gtest_filter=DiaryWindowTest.HarnessEditsAndWaitsToBeKilled"});
    ASSERT_TRUE(harness.waitForStarted());
    QByteArray output;
    // Output is collected because gtest prints its own lines first and READY may arrive in pieces.
    // The loop gives up when nothing comes for 20 seconds or the harness ends.
    while (!output.contains("READY") && harness.waitForReadyRead(20000))
        output += harness.readAllStandardOutput();
    ASSERT_TRUE(output.contains("READY")) << output.toStdString();
    harness.kill();  // SIGKILL: nothing of the program runs any more
    // The harness must be gone before the next start, since the copies of a run that is still
    // going are not offered.
    ASSERT_TRUE(harness.waitForFinished());

    test_hooks::PushMessageBoxAnswer(QMessageBox::Yes);
    Start({"-e"});
    ASSERT_EQ(frame()->DiaryWindows().size(), 1);
    const CVelDoc& doc = frame()->DiaryWindows().first()->document();
    ASSERT_EQ(doc.meal(0).GetCount(), 2);
    EXPECT_EQ(doc.meal(0).GetAt(1).amount(), 321);
    EXPECT_TRUE(doc.IsModified());
    // No other new window exists with -e, so the recovered day takes number 1.
    EXPECT_EQ(frame()->DiaryWindows().first()->DocumentTitle(), "QV1 (recovered, not saved)");
}

}  // namespace
}  // namespace corvane
