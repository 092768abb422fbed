/*
 * Tests the weight tracker dialog from first use to saving, with real mouse and key events. The
 * dialog reads and writes "wt.dat" in the current folder, so the fixture moves the process into an
 * empty folder for each test and back again afterwards. Answers to message boxes are queued before
 * the action that raises them, and TearDown fails the test if one is left over. What was saved is
 * checked by loading the file into a new CWeightTracker or by comparing bytes. The tests also
 * cover files that cannot be read, a symbolic link to a device and a write that fails.
 */
#include "DialogTestApp.h"
#include "support/PdfText.h"

#include "core/io/AtomicFile.h"
#include "core/trackers/Tracker.h"
#include "gui/controls/CChart.h"
#include "gui/dialogs/CWeightTrackerDlg.h"
#include "gui/dialogs/MessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace corvane {
namespace {

// Binary mode keeps the bytes exactly as stored, which the comparisons before and after Cancel
// depend on.
std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each test runs in a folder of its own, where the dialog finds (or not) its "wt.dat".
class WeightTrackerDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing::DialogTestApp();
        // Kept before the folder changes, since TearDown could not find the way back otherwise.
        m_previous = fs::current_path();
        m_dir = fs::temp_directory_path() / (std::string("corvane-wtracker-dlg-") +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        // The dialog names its file without a folder, so the current folder decides which "wt.dat"
        // it opens. This must happen before a test constructs the dialog.
        fs::current_path(m_dir);
        test_hooks::ClearMessageBoxAnswers();
        test_hooks::ClearMessageBoxLog();
    }
    void TearDown() override
    {
        // Resets the failure hook first, so that a test that ended early does not make a write in
        // the next one fail.
        test_hooks::FailNextAtomicWriteAfter(-1, 0);
        // An unused answer means that an expected message never appeared. The queue is emptied
        // only after this check, to keep the leftover out of the next test.
        EXPECT_EQ(test_hooks::PendingMessageBoxAnswers(), 0);
        test_hooks::ClearMessageBoxAnswers();
        // The process leaves the folder before it is deleted, so the next test does not start in a
        // folder that no longer exists.
        fs::current_path(m_previous);
        fs::remove_all(m_dir);
    }

    template <typename T> static T* Find(QWidget& dialog, const char* name)
    {
        T* widget = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    static void Show(QDialog& dialog)
    {
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QApplication::processEvents();
    }

    // Opens the dialog on a wt.dat it cannot read and answers the one message that says so.
    static void ShowOnUnreadableFile(QDialog& dialog)
    {
        // Queued before the dialog is shown, because the message comes up while it opens.
        test_hooks::PushMessageBoxAnswer(QMessageBox::Ok);
        Show(dialog);
        // Gives the event loop a moment, in case the message is raised from there and not directly
        // by showing the dialog.
        QTest::qWait(10);
        // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop the test too.
        ASSERT_EQ(test_hooks::MessageBoxLog().size(), 1);
        EXPECT_TRUE(test_hooks::MessageBoxLog()[0].startsWith("\"wt.dat\" could not be read: Unexpected file format."));
    }

    static void Click(QWidget& dialog, const char* button)
    {
        QTest::mouseClick(Find<QPushButton>(dialog, button), Qt::LeftButton);
    }

    // Selects the old content first so that typing replaces it. Otherwise "180" would be added to
    // the "NA " or the weight already there.
    static void Type(QWidget& dialog, const char* edit, const QString& text)
    {
        auto* field = Find<QLineEdit>(dialog, edit);
        field->selectAll();
        QTest::keyClicks(field, text);
    }

    // The hint label counts as background: a click on it starts QuickAdd just as a click on the
    // bare dialog does.
    static void ClickBackground(QWidget& dialog)
    {
        QTest::mouseClick(Find<QLabel>(dialog, "quickAddHint"), Qt::LeftButton);
    }

    // A click on the QuickAdd label; when the menu comes, clicks the item with the given text
    // (or closes it with Escape when `item` is empty) and keeps every item's text.
    static QStringList QuickAddChoosing(QWidget& dialog, const QString& item)
    {
        QStringList offered;
        // Queued before the click, because the click does not return while the menu is open. The
        // timer runs inside the menu's loop, and by the time ClickBackground returns the list of
        // texts is complete.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            QAction* chosen = nullptr;
            for (QAction* action : menu->actions()) {
                offered << action->text();
                if (action->text() == item)
                    chosen = action;
            }
            if (chosen)
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
            else
                QTest::keyClick(menu, Qt::Key_Escape);
        });
        ClickBackground(dialog);
        return offered;
    }

    static void Grab(QWidget& dialog, const char* name)
    {
        // Saves a picture only when the environment variable names a folder. In a normal run
        // nothing is written.
        if (const char* folder = std::getenv("CORVANE_GRAB_DIR"))
            dialog.grab().save(QString::fromLocal8Bit(folder) + '/' + name + ".png");
    }

    fs::path m_previous;
    fs::path m_dir;
};

// Walks through a complete first session: no file, no user, then weights, chart, print and OK.
// Later steps build on the entries recorded by earlier ones.
TEST_F(WeightTrackerDlgTest, FirstUseToOkWritesTheFile)
{
    CWeightTrackerDlg dialog;
    Show(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Weight Tracker");
    EXPECT_TRUE(test_hooks::MessageBoxLog().isEmpty());
    auto* users = Find<QComboBox>(dialog, "users");
    // A folder without "wt.dat" is the normal first start, so the list is empty and no message
    // appears.
    EXPECT_EQ(users->count(), 0);
    Grab(dialog, "weight-tracker-first-use");
    for (const char* button : {"deleteUser", "addWeight", "deleteLastEntry", "clearAll", "printGraph"})
        EXPECT_FALSE(Find<QPushButton>(dialog, button)->isEnabled()) << button;
    auto* chartType = Find<QComboBox>(dialog, "chartType");
    ASSERT_EQ(chartType->count(), 3);
    EXPECT_EQ(chartType->currentText(), "Line");
    EXPECT_EQ(dialog.chart()->Model().GraphType(), 6);

    // A click on the background asks for a user first.
    test_hooks::PushMessageBoxAnswer(QMessageBox::Ok);
    ClickBackground(dialog);
    EXPECT_EQ(test_hooks::LastMessageBoxText(), "Please add a user.");
    EXPECT_EQ(test_hooks::LastMessageBoxCaption(), "Quillet Nutrition Series");
    // The message also puts the focus where the user has to type next.
    EXPECT_EQ(dialog.focusWidget(), Find<QLineEdit>(dialog, "newUserName"));

    test_hooks::PushMessageBoxAnswer(QMessageBox::Ok);
    Click(dialog, "addUser");
    EXPECT_EQ(test_hooks::LastMessageBoxText(), "Please enter a name first.");

    // Enter in the name box adds the user.
    Type(dialog, "newUserName", "Dad");
    QTest::keyClick(Find<QLineEdit>(dialog, "newUserName"), Qt::Key_Return);
    // Return must add the user without also pressing the dialog's default button, which would
    // close it.
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(users->count(), 1);
    EXPECT_EQ(users->currentText(), "Dad");
    EXPECT_EQ(Find<QLineEdit>(dialog, "newUserName")->text(), "");
    EXPECT_EQ(Find<QLineEdit>(dialog, "weight")->text(), "NA ");
    EXPECT_EQ(Find<QLabel>(dialog, "entries")->text(), "0 entries");
    EXPECT_TRUE(Find<QPushButton>(dialog, "addWeight")->isEnabled());
    EXPECT_TRUE(Find<QPushButton>(dialog, "printGraph")->isEnabled()) << "comes with the first user";

    test_hooks::PushMessageBoxAnswer(QMessageBox::Ok);
    ClickBackground(dialog);
    EXPECT_EQ(test_hooks::LastMessageBoxText(), "Please enter Dad's initial weight in edit box.");
    EXPECT_EQ(dialog.focusWidget(), Find<QLineEdit>(dialog, "weight"));
    // The placeholder is selected, so the first digit typed replaces it.
    EXPECT_EQ(Find<QLineEdit>(dialog, "weight")->selectedText(), "NA ");

    // 180 twice: once by the button, once by Enter in the weight box.
    Type(dialog, "weight", "180");
    Click(dialog, "addWeight");
    // The field keeps its text after Add, so Return records the same 180 once more.
    QTest::keyClick(Find<QLineEdit>(dialog, "weight"), Qt::Key_Return);
    EXPECT_EQ(Find<QLabel>(dialog, "entries")->text(), "2 entries");
    EXPECT_EQ(Find<QLineEdit>(dialog, "weight")->text(), "180");
    for (const char* button : {"deleteLastEntry", "clearAll", "printGraph"})
        EXPECT_TRUE(Find<QPushButton>(dialog, button)->isEnabled()) << button;

    test_hooks::PushMessageBoxAnswer(QMessageBox::Ok);
    Type(dialog, "weight", "abc");
    Click(dialog, "addWeight");
    EXPECT_EQ(test_hooks::LastMessageBoxText(), "Please enter a weight from 0 to 65535.");
    // The refused text adds no entry. It does stay in the field, which is why 180 is typed again
    // for the next step.
    EXPECT_EQ(Find<QLabel>(dialog, "entries")->text(), "2 entries");

    // QuickAdd around 180; 182 is recorded.
    Type(dialog, "weight", "180");
    const QStringList offered = QuickAddChoosing(dialog, "182");
    // The menu offers the weight in the field and three on each side: 177 to 183 for 180. Choosing
    // one records it at once, without the Add button.
    EXPECT_EQ(offered, (QStringList{"177", "178", "179", "180", "181", "182", "183"}));
    EXPECT_EQ(Find<QLineEdit>(dialog, "weight")->text(), "182");
    EXPECT_EQ(Find<QLabel>(dialog, "entries")->text(), "3 entries");
    // Closing the menu without a choice records nothing.
    QuickAddChoosing(dialog, {});
    EXPECT_EQ(Find<QLabel>(dialog, "entries")->text(), "3 entries");

    // The chart holds the weights; Bar chosen from the keyboard drops the grid.
    const CChartModel& chart = dialog.chart()->Model();
    // The reference stays on the live model, so the checks after the change to Bar see the new
    // state without fetching it again.
    ASSERT_EQ(chart.NumPoints(), 3);
    EXPECT_EQ(chart.Value(0, 0), 180);
    EXPECT_EQ(chart.Value(0, 2), 182);
    EXPECT_EQ(chart.GridStyle(), 1);
    Grab(dialog, "weight-tracker-line");
    chartType->setFocus();
    QTest::keyClick(chartType, Qt::Key_Down);
    EXPECT_EQ(chartType->currentText(), "Bar");
    EXPECT_EQ(chart.GraphType(), 3);
    EXPECT_EQ(chart.GridStyle(), 0);
    Grab(dialog, "weight-tracker");

    // Printing goes to the chart with a title that is gone afterwards.
    const QString pdf = QString::fromStdString((m_dir / "chart.pdf").string());
    // Sends the next chart print to this file, so it has to be set before the click.
    test_hooks::SetNextChartPrintFile(pdf);
    Click(dialog, "printGraph");
    EXPECT_TRUE(test_hooks::LastChartPrintSucceeded());
    EXPECT_EQ(chart.Title(), "");
    const std::string text = testing::PdfText(pdf);
    // Three entries are titled as 3 weeks.
    EXPECT_NE(text.find("Dad's weight trend over 3 weeks"), std::string::npos) << text;

    // Adding weights and printing change only the dialog's own data. The file is created by OK.
    EXPECT_FALSE(fs::exists("wt.dat"));
    Click(dialog, "ok");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    CWeightTracker written;
    ASSERT_TRUE(written.Load());
    ASSERT_EQ(written.GetCount(), 1);
    EXPECT_EQ(written.GetAt(0).GetName(), "Dad");
    // Order and repeated weights must survive the save: both entries of 180 are kept.
    EXPECT_EQ(written.GetAt(0).weights(), (std::vector<uint16_t>{180, 180, 182}));
}

TEST_F(WeightTrackerDlgTest, CancelLeavesTheFileAsItWas)
{
    fs::copy_file(fs::path(CORVANE_TEST_DATA) / "tracker" / "wt-example.dat", "wt.dat");
    // Taken before the dialog opens, so that any rewrite, even one with equal content in another
    // form, shows up below.
    const std::string original = ReadBytes("wt.dat");
    {
        CWeightTrackerDlg dialog;
        Show(dialog);
        auto* users = Find<QComboBox>(dialog, "users");
        ASSERT_EQ(users->count(), 2);
        EXPECT_EQ(users->currentText(), "Dad");
        EXPECT_EQ(Find<QLineEdit>(dialog, "weight")->text(), "148");
        EXPECT_EQ(Find<QLabel>(dialog, "entries")->text(), "2 entries");
        EXPECT_TRUE(Find<QPushButton>(dialog, "printGraph")->isEnabled());

        Click(dialog, "deleteLastEntry");
        // With the last entry, 148, gone, the field falls back to the one before it.
        EXPECT_EQ(Find<QLineEdit>(dialog, "weight")->text(), "150");
        // Mom has no weights: the buttons that need one are off.
        users->setFocus();
        QTest::keyClick(users, Qt::Key_Down);
        EXPECT_EQ(users->currentText(), "Mom");
        EXPECT_EQ(Find<QLineEdit>(dialog, "weight")->text(), "NA ");
        EXPECT_FALSE(Find<QPushButton>(dialog, "clearAll")->isEnabled());
        Click(dialog, "deleteUser");
        EXPECT_EQ(users->count(), 1);
        EXPECT_EQ(users->currentText(), "Dad");

        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    // A weight and a user were deleted in the dialog, yet Escape must leave every byte of the file
    // alone.
    EXPECT_EQ(ReadBytes("wt.dat"), original);

    CWeightTrackerDlg reopened;
    Show(reopened);
    EXPECT_EQ(Find<QComboBox>(reopened, "users")->count(), 2);
    EXPECT_EQ(Find<QLabel>(reopened, "entries")->text(), "2 entries");
    // Save writes and keeps the dialog open.
    Click(reopened, "deleteUser");
    Click(reopened, "save");
    EXPECT_TRUE(reopened.isVisible());
    CWeightTracker saved;
    ASSERT_TRUE(saved.Load());
    ASSERT_EQ(saved.GetCount(), 1);
    EXPECT_EQ(saved.GetAt(0).GetName(), "Mom");
    reopened.reject();
}

TEST_F(WeightTrackerDlgTest, AnUnreadableFileIsReportedAndReplacedOnlyWhenTheUserSaysSo)
{
    // Not the tracker format, so loading fails although the file itself can be opened.
    std::ofstream("wt.dat", std::ios::binary) << "not a tracker";
    CWeightTrackerDlg dialog;
    ASSERT_NO_FATAL_FAILURE(ShowOnUnreadableFile(dialog));
    EXPECT_EQ(Find<QComboBox>(dialog, "users")->count(), 0);

    Type(dialog, "newUserName", "Dad");
    Click(dialog, "addUser");
    // No keeps both sides: the old bytes stay on disk and the dialog stays open with the new user.
    // The second OK therefore asks again.
    test_hooks::PushMessageBoxAnswer(QMessageBox::No);
    Click(dialog, "ok");
    EXPECT_TRUE(test_hooks::LastMessageBoxText().startsWith("\"wt.dat\" could not be read when"));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(ReadBytes("wt.dat"), "not a tracker");

    test_hooks::PushMessageBoxAnswer(QMessageBox::Yes);
    Click(dialog, "ok");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    CWeightTracker written;
    ASSERT_TRUE(written.Load());
    EXPECT_EQ(written.GetCount(), 1);
}

// A wt.dat that links to an endless device opens with the format's message instead of taking
// all memory, and no save ever writes to the device.
TEST_F(WeightTrackerDlgTest, ALinkToADeviceIsReportedAndNeverWrittenTo)
{
    fs::create_symlink("/dev/zero", "wt.dat");
    CWeightTrackerDlg dialog;
    ASSERT_NO_FATAL_FAILURE(ShowOnUnreadableFile(dialog));

    Type(dialog, "newUserName", "Dad");
    Click(dialog, "addUser");
    // The answers are used in this order: Yes to replacing the unreadable file, then Ok to the
    // message that the write failed.
    test_hooks::PushMessageBoxAnswer(QMessageBox::Yes);
    test_hooks::PushMessageBoxAnswer(QMessageBox::Ok);
    Click(dialog, "ok");
    EXPECT_TRUE(test_hooks::LastMessageBoxText().startsWith("Unable to write to"))
        << test_hooks::LastMessageBoxText().toStdString();
    EXPECT_TRUE(dialog.isVisible());
    // The link must still be a link. A save that put a new file in its place would have removed
    // it, and one that followed it would have written to the device.
    EXPECT_TRUE(fs::is_symlink("wt.dat"));
    EXPECT_TRUE(fs::is_character_file("/dev/zero"));
    dialog.reject();
}

TEST_F(WeightTrackerDlgTest, AFailedSaveIsReportedAndTheDialogStaysOpen)
{
    CWeightTrackerDlg dialog;
    Show(dialog);
    Type(dialog, "newUserName", "Dad");
    Click(dialog, "addUser");
    // Makes one write fail with the error for a full disk. The hook does not stay armed, so the
    // second OK below succeeds.
    test_hooks::FailNextAtomicWriteAfter(4, ENOSPC);
    test_hooks::PushMessageBoxAnswer(QMessageBox::Ok);
    Click(dialog, "ok");
    EXPECT_EQ(test_hooks::LastMessageBoxText(), "Destination disk drive is full.");
    EXPECT_TRUE(dialog.isVisible());
    // The failed write must not leave a partial "wt.dat" behind.
    EXPECT_FALSE(fs::exists("wt.dat"));
    Click(dialog, "ok");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(fs::exists("wt.dat"));
}

TEST_F(WeightTrackerDlgTest, TheWeightFieldShowsFourDigits)
{
    CWeightTrackerDlg dialog;
    Show(dialog);
    auto* field = Find<QLineEdit>(dialog, "weight");
    // Measured with the widget's own font and margins, so the check holds for whatever font the
    // platform supplies.
    EXPECT_GE(field->width(), field->fontMetrics().horizontalAdvance(QStringLiteral("0000")) +
                                  field->textMargins().left() + field->textMargins().right() + 4);
}

TEST_F(WeightTrackerDlgTest, OnlyTheBackgroundStartsQuickAdd)
{
    CWeightTrackerDlg dialog;
    Show(dialog);
    // The chart, an edit and a list keep their clicks.
    QTest::mouseClick(dialog.chart(), Qt::LeftButton);
    QTest::mouseClick(Find<QLineEdit>(dialog, "weight"), Qt::LeftButton);
    // With no user, a background click would have logged a message, so an empty log shows that
    // neither control passed its click on.
    EXPECT_TRUE(test_hooks::MessageBoxLog().isEmpty());
    // A point of the dialog itself, outside every control.
    test_hooks::PushMessageBoxAnswer(QMessageBox::Ok);
    // Two pixels from the corner lies in the dialog's margin.
    QTest::mouseClick(&dialog, Qt::LeftButton, {}, QPoint(2, 2));
    // The whole log is compared, so exactly one message may have appeared during the test.
    EXPECT_EQ(test_hooks::MessageBoxLog(), QStringList{"Please add a user."});
}

}  // namespace
}  // namespace corvane
