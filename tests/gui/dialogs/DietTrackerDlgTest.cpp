/*
 * Drives the diet tracker dialog through its own widgets and checks the list boxes, the chart, the
 * buttons, the message boxes and the bytes of "dt.dat". The fixture makes a scratch folder the
 * current folder, writes diary files there and finds the widgets by object name. A typical test
 * adds a user, records diary files, and then closes the dialog with OK or Escape to see what
 * reached the disk. Message box answers are queued in state shared by the whole process, so a test
 * queues them before the step that opens the box, and the fixture clears them around each test.
 */
#include "DialogTestApp.h"
#include "core/food/FoodCatalog.h"

#include "core/diary/CDay.h"
#include "core/diary/DiaryFile.h"
#include "core/io/AtomicFile.h"
#include "gui/controls/CChart.h"
#include "gui/controls/DialogStandIns.h"
#include "gui/dialogs/CCaloricContentDlg.h"
#include "gui/dialogs/CDietTrackerDlg.h"
#include "gui/dialogs/MessageBox.h"
#include "support/TemporaryProfile.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <unistd.h>

namespace fs = std::filesystem;

namespace corvane {
namespace {

// A file that cannot be opened gives an empty string, not an error, so a test comparing two files
// should also check that they are not empty.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The temporary stream is closed at the end of the statement, so the bytes are in the file before
// the next line runs.
void WriteFile(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Each test works in a folder of its own, as the current folder: that is where "dt.dat" and the
// diary files are.
class DietTrackerDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing::DialogTestApp();
        // Must be read before the current folder changes, as TearDown goes back to it.
        m_previous = fs::current_path();
        // An array and not a pointer to a literal: mkdtemp writes the name it chose over the X
        // characters.
        char pattern[] = "/tmp/corvane-diet-dialog-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_dir = pattern;
        fs::current_path(m_dir);
        test_hooks::ClearMessageBoxAnswers();
        test_hooks::ClearMessageBoxLog();
    }

    void TearDown() override
    {
        TestDialogStandIns().printer = nullptr;
        test_hooks::ClearMessageBoxAnswers();
        // Leaves the scratch folder before deleting it, so that the process is not left in a
        // folder that no longer exists.
        fs::current_path(m_previous);
        std::error_code ignored;
        // The overload with an error code does not throw on a failed delete, so leftovers in the
        // temporary folder cannot fail a test.
        fs::remove_all(m_dir, ignored);
    }

    // A diary day of a few foods; returns its calories as the tracker records them.
    std::vector<uint16_t> WriteDiary(const char* name, int16_t food, uint16_t grams)
    {
        // The day holds one food, in meal 2. Its totals are read back from the saved file and not
        // taken from the day in memory, so the expected numbers come from the same file the dialog
        // reads. They are returned as protein, carbohydrate, fat, which is also the order of the
        // chart's series and of the stored values.
        CDay day;
        day.meal(2).Add(std::make_unique<CFood>(food, grams));
        // EXPECT and not ASSERT, since the ASSERT macros return without a value and do not compile
        // in a function that returns one.
        EXPECT_TRUE(SaveDiaryFile(m_dir / name, day));
        DocumentResult result;
        const CNutrients totals = LoadDayTotals(m_catalog, m_dir / name, result);
        return {GetProteinCalories(totals), GetCarbohydrateCalories(totals), GetFatCalories(totals)};
    }

    template <typename T> static T* Find(QWidget* dialog, const char* name)
    {
        // The name is the widget's object name. A missing widget, or one of another type, fails
        // the test with that name and comes back as null.
        T* widget = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    static QPushButton* Button(QWidget* dialog, const char* name) { return Find<QPushButton>(dialog, name); }
    static void Click(QWidget* dialog, const char* name) { QTest::mouseClick(Button(dialog, name), Qt::LeftButton); }
    static QString Days(QWidget* dialog) { return Find<QLabel>(dialog, "IDC_DAYS")->text(); }
    // Looks the chart up at each call, so a check sees the model as the last click left it.
    static const CChartModel& Chart(QWidget* dialog) { return Find<CChart>(dialog, "IDC_GRAPH1")->Model(); }

    static void Show(QDialog& dialog)
    {
        dialog.show();
        dialog.activateWindow();
        // Being exposed is enough for mouse clicks; a test that sends keys by focus also waits for
        // the window to become active.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QCoreApplication::processEvents();
    }

    static void AddUser(QDialog& dialog, const QString& name)
    {
        auto* edit = Find<QLineEdit>(&dialog, "IDC_NAME");
        // Sets the text directly instead of typing it, so this works whichever widget has the
        // focus. The added user becomes the chosen one, and later clicks on the record buttons
        // apply to that user.
        edit->setText(name);
        Click(&dialog, "IDC_ADDUSER");
    }

    // The flags come in the order of the list below: delete user, add file, delete last, clear
    // all, percent, print graph. So {true, true, false, false, false, true} means that only
    // deleting the user, adding a file and printing are possible.
    static std::vector<bool> Enabled(QWidget* dialog)
    {
        std::vector<bool> enabled;
        for (const char* name :
             {"IDC_DELETEUSER", "IDC_ADDFILE", "IDC_DELETELAST", "IDC_CLEARALL", "IDC_PERCENT", "IDC_PRINTGRAPH"}) {
            enabled.push_back(Button(dialog, name)->isEnabled());
        }
        return enabled;
    }

    fs::path m_previous;
    fs::path m_dir;
    FoodCatalog m_catalog;
    testing::TemporaryProfile m_profile;  // the units the dialog shows
};

TEST_F(DietTrackerDlgTest, RecordsDaysChartsAveragesPrintsAndSavesOnOk)
{
    const std::vector<uint16_t> monday = WriteDiary("monday.qvd", 98, 100);
    const std::vector<uint16_t> friday = WriteDiary("Friday.qvd", 1, 300);
    // Has no diary extension, so it must not show up in the list: the count below stays 2.
    WriteFile(m_dir / "notes.txt", "not a diary");

    CDietTrackerDlg dialog(m_catalog, m_profile);
    Show(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Diet Tracker");
    auto* files = Find<QComboBox>(&dialog, "IDC_DIARYFILES");
    ASSERT_EQ(files->count(), 2);
    EXPECT_EQ(files->itemText(0), "Friday.qvd");
    EXPECT_EQ(files->itemText(1), "monday.qvd");
    EXPECT_EQ(files->currentIndex(), 0);
    auto* styles = Find<QComboBox>(&dialog, "IDC_CHARTTYPE");
    ASSERT_EQ(styles->count(), 2);
    EXPECT_EQ(styles->itemText(0), "Caloric percentage");
    EXPECT_EQ(styles->itemText(1), "Calories from nutrient");
    EXPECT_EQ(Enabled(&dialog), std::vector<bool>(6, false));
    EXPECT_EQ(Days(&dialog), "0 days");
    EXPECT_EQ(Chart(&dialog).Legend(0), "Pro");

    AddUser(dialog, "Dad");
    auto* users = Find<QComboBox>(&dialog, "IDC_USERS");
    ASSERT_EQ(users->count(), 1);
    EXPECT_EQ(users->currentText(), "Dad");
    EXPECT_TRUE(Find<QLineEdit>(&dialog, "IDC_NAME")->text().isEmpty());
    // "&Print Graph" comes with the first user, before any day is recorded.
    EXPECT_EQ(Enabled(&dialog), (std::vector<bool>{true, true, false, false, false, true}));

    // Records the entry already chosen, "Friday.qvd", and then "monday.qvd". Days are kept in the
    // order they were added, so Friday is point 0 and monday point 1.
    Click(&dialog, "IDC_ADDFILE");
    files->setCurrentIndex(1);
    Click(&dialog, "IDC_ADDFILE");
    EXPECT_EQ(Days(&dialog), "2 days");
    EXPECT_EQ(Enabled(&dialog), std::vector<bool>(6, true));
    ASSERT_EQ(Chart(&dialog).NumPoints(), 2);
    // The first argument is the series and the second the day: (0, 0) is Friday's protein, (2, 1)
    // monday's fat.
    EXPECT_EQ(Chart(&dialog).Value(0, 0), friday[0]);
    EXPECT_EQ(Chart(&dialog).Value(2, 1), monday[2]);

    styles->setCurrentIndex(1);
    // setCurrentIndex() does not emit activated(), which Qt sends only when a user picks an entry,
    // so the test emits it itself.
    emit styles->activated(1);
    EXPECT_EQ(Chart(&dialog).GraphStyle(), 0);

    // "%" shows the average day.
    std::optional<CCaloricContentModel> shown;
    // Queued before the click, because the content dialog is modal and runs while the click is
    // still being handled. The timer fires inside it, copies the model and closes it. If another
    // window is active, nothing is copied and the assertion below fails.
    QTimer::singleShot(0, [&] {
        if (auto* content = qobject_cast<CCaloricContentDlg*>(QApplication::activeModalWidget())) {
            shown = content->model();
            content->accept();
        }
    });
    Click(&dialog, "IDC_PERCENT");
    ASSERT_TRUE(shown);
    // The average drops the fraction: 101 and 100 calories give 201 / 2 = 100. The sum is worked
    // out as int, so two uint16_t values cannot overflow it.
    EXPECT_EQ(shown->ProteinText(), std::to_string((friday[0] + monday[0]) / 2));
    EXPECT_EQ(shown->FatText(), std::to_string((friday[2] + monday[2]) / 2));

    // Printing titles the printed chart only.
    const QString pdf = QString::fromStdString((m_dir / "chart.pdf").string());
    // Must come before the click, so that the print goes to this file.
    test_hooks::SetNextChartPrintFile(pdf);
    Click(&dialog, "IDC_PRINTGRAPH");
    EXPECT_TRUE(test_hooks::LastChartPrintSucceeded());
    EXPECT_GT(fs::file_size(m_dir / "chart.pdf"), 0u);
    EXPECT_EQ(Chart(&dialog).Title(), "");
    // Users and days live in memory so far: adding, charting and printing have not created the
    // file.
    EXPECT_FALSE(fs::exists(m_dir / "dt.dat"));

    Click(&dialog, "IDOK");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(test_hooks::MessageBoxLog(), QStringList{});

    // Reopened, the record is back and the first user chosen.
    CDietTrackerDlg again(m_catalog, m_profile);
    Show(again);
    auto* againUsers = Find<QComboBox>(&again, "IDC_USERS");
    ASSERT_EQ(againUsers->count(), 1);
    EXPECT_EQ(againUsers->currentIndex(), 0);
    EXPECT_EQ(Days(&again), "2 days");
    // The values lie flat, three for each day: value s of day d is at 3 * d + s, so monday's fat
    // is at 3 * 1 + 2 = 5.
    EXPECT_EQ(again.model().tracker().GetAt(0).values(),
              (std::vector<uint16_t>{friday[0], friday[1], friday[2], monday[0], monday[1], monday[2]}));
}

// With kJ chosen in Options > Units the chart shows kilojoules and says so; "dt.dat" is the same
// bytes as one written with kcal shown.
TEST_F(DietTrackerDlgTest, TheChartShowsTheChosenEnergyUnitAndTheFileKeepsKilocalories)
{
    // Both passes record this one diary file, so the two saved records can be compared byte for
    // byte.
    const std::vector<uint16_t> day = WriteDiary("monday.qvd", 98, 100);
    std::vector<std::string> files;
    for (const char* energy : {"kJ", "kcal"}) {
        SCOPED_TRACE(energy);
        m_profile.Write(std::string("[Units]\nEnergy=") + energy + "\n");
        // Without this the second pass would load the first pass's record, with its user and day,
        // and chart more than one day. In the first pass there is nothing to remove, which is not
        // an error.
        fs::remove(m_dir / "dt.dat");
        // 100 kcal are charted as 100 * 4.184 = 418.4 kJ.
        const double factor = std::string(energy) == "kJ" ? 4.184 : 1.0;
        CDietTrackerDlg dialog(m_catalog, m_profile);
        Show(dialog);
        // Not looked up with Find(), which would fail the test when the label is missing, as it
        // must be for kcal.
        auto* unit = dialog.findChild<QLabel*>(QStringLiteral("energyUnit"));
        if (factor == 1.0) {
            EXPECT_EQ(unit, nullptr) << "kcal shows the dialog as it always was";
        } else {
            ASSERT_NE(unit, nullptr);
            EXPECT_EQ(unit->text(), "Energy in kJ");
            EXPECT_TRUE(unit->isVisible());
        }
        AddUser(dialog, "Dad");
        Click(&dialog, "IDC_ADDFILE");
        ASSERT_EQ(Chart(&dialog).NumPoints(), 1);
        for (int s = 0; s < 3; ++s) {
            EXPECT_NEAR(Chart(&dialog).Value(s, 0), day[static_cast<size_t>(s)] * factor, 1e-9);
        }
        Click(&dialog, "IDOK");
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        files.push_back(ReadFile(m_dir / "dt.dat"));
        EXPECT_EQ(m_profile.Read(), std::string("[Units]\nEnergy=") + energy + "\n") << "the dialog stores no unit";
    }
    // Two files that could not be read would compare equal as well, so one of them must have
    // content.
    EXPECT_FALSE(files[0].empty());
    EXPECT_EQ(files[0], files[1]);
}

TEST_F(DietTrackerDlgTest, DatedDaysComeFirstWithTheirDatesAndOtherFilesCanBeRecorded)
{
    fs::create_directory(m_dir / "days");
    // The later day is expected first in the list, and the file name follows the date in brackets.
    WriteDiary("days/2026-12-24.qvd", 98, 100);
    WriteDiary("days/2026-12-23.qvd", 98, 50);
    fs::create_directory(m_dir / "elsewhere");
    const std::vector<uint16_t> other = WriteDiary("elsewhere/old.qvd", 1, 300);
    CDietTrackerDlg dialog(m_catalog, m_profile, m_dir, nullptr);
    Show(dialog);
    auto* files = Find<QComboBox>(&dialog, "IDC_DIARYFILES");
    ASSERT_EQ(files->count(), 2);
    EXPECT_TRUE(files->itemText(0).endsWith("(2026-12-24.qvd)")) << files->itemText(0).toStdString();
    EXPECT_TRUE(files->itemText(0).contains("2026"));
    EXPECT_TRUE(files->itemText(1).endsWith("(2026-12-23.qvd)"));

    AddUser(dialog, "Ann");
    // Hands the path to the dialog directly, with no file chooser. The file goes behind the dated
    // ones, at index 2, and becomes the chosen entry, so the click on the add button records it
    // without picking it first.
    dialog.AddOtherFiles({m_dir / "elsewhere/old.qvd"});
    ASSERT_EQ(files->count(), 3);
    EXPECT_EQ(files->currentIndex(), 2);
    Click(&dialog, "IDC_ADDFILE");
    ASSERT_EQ(dialog.model().tracker().GetAt(0).values(), other);
    dialog.reject();
}

TEST_F(DietTrackerDlgTest, AveragesOfAStoredRecordOpenTheCaloricContent)
{
    // The record has to be on disk before the dialog is built, which reads it and chooses the
    // first user.
    CDietTracker tracker;
    tracker.AddUser("Dad");
    // Two days of protein, carbohydrate and fat. The averages are (320 + 400) / 2 = 360, (1100 +
    // 1000) / 2 = 1050 and (630 + 700) / 2 = 665, which add up to the 2075 expected below.
    tracker.GetAt(0).values() = {320, 1100, 630, 400, 1000, 700};
    ASSERT_TRUE(tracker.Save(m_dir / "dt.dat"));
    CDietTrackerDlg dialog(m_catalog, m_profile);
    Show(dialog);
    std::optional<CCaloricContentModel> shown;
    QTimer::singleShot(0, [&] {
        if (auto* content = qobject_cast<CCaloricContentDlg*>(QApplication::activeModalWidget())) {
            shown = content->model();
            content->accept();
        }
    });
    Click(&dialog, "IDC_PERCENT");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->TotalText(), "2075");
    EXPECT_EQ(shown->ProteinText(), "360");
    EXPECT_TRUE(test_hooks::MessageBoxLog().isEmpty());
}

TEST_F(DietTrackerDlgTest, AnEmptyNameAsksForOneAndTheKeyboardReachesEverything)
{
    CDietTrackerDlg dialog(m_catalog, m_profile);
    Show(dialog);
    // Mnemonics and focusWidget() need the active window, and being exposed does not ensure that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    test_hooks::PushMessageBoxAnswer(QMessageBox::Ok);
    // A mnemonic clicks its button after a short animation.
    QTest::keyClick(&dialog, Qt::Key_A, Qt::AltModifier);
    // The count drops to 0 once the box has come up and taken the queued answer. Checking it right
    // after the key press would be too early because of the animation.
    EXPECT_TRUE(QTest::qWaitFor([] { return test_hooks::PendingMessageBoxAnswers() == 0; }));
    EXPECT_EQ(test_hooks::LastMessageBoxText(), "Please enter a name first.");
    EXPECT_EQ(QApplication::focusWidget(), Find<QLineEdit>(&dialog, "IDC_NAME"));
    EXPECT_EQ(dialog.model().tracker().GetCount(), 0);

    // Typing a name and Enter adds the user without closing the dialog.
    QTest::keyClicks(QApplication::focusWidget(), "Mom");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Find<QComboBox>(&dialog, "IDC_USERS")->currentText(), "Mom");
    EXPECT_FALSE(fs::exists(m_dir / "dt.dat"));

    QTest::keyClick(&dialog, Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), Find<QComboBox>(&dialog, "IDC_CHARTTYPE"));
    // A group's mnemonic goes back into the group: the name field had the focus there last.
    QTest::keyClick(&dialog, Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), Find<QLineEdit>(&dialog, "IDC_NAME"));
    QTest::keyClick(&dialog, Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), Find<QComboBox>(&dialog, "IDC_DIARYFILES"));
    QTest::keyClick(&dialog, Qt::Key_S, Qt::AltModifier);
    // Saving also starts from a mnemonic, so the test waits for the file to appear.
    EXPECT_TRUE(QTest::qWaitFor([this] { return fs::exists(m_dir / "dt.dat"); }));
    EXPECT_TRUE(dialog.isVisible()) << "Save keeps the dialog open";
}

TEST_F(DietTrackerDlgTest, CancelWritesNothing)
{
    CDietTracker tracker;
    tracker.AddUser("Dad");
    ASSERT_TRUE(tracker.Save(m_dir / "dt.dat"));
    // The raw bytes are kept, so the comparison at the end does not depend on the loader.
    const std::string before = ReadFile(m_dir / "dt.dat");
    CDietTrackerDlg dialog(m_catalog, m_profile);
    Show(dialog);
    AddUser(dialog, "Mom");
    Click(&dialog, "IDC_DELETEUSER");
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(ReadFile(m_dir / "dt.dat"), before);
}

TEST_F(DietTrackerDlgTest, DeletingTheLastUserEmptiesListChartAndButtons)
{
    WriteDiary("day.qvd", 98, 100);
    CDietTrackerDlg dialog(m_catalog, m_profile);
    Show(dialog);
    AddUser(dialog, "Dad");
    Click(&dialog, "IDC_ADDFILE");
    AddUser(dialog, "Mom");
    auto* users = Find<QComboBox>(&dialog, "IDC_USERS");
    EXPECT_EQ(users->currentIndex(), 1);
    EXPECT_EQ(Days(&dialog), "0 days");
    // Back to the first user; activated() is emitted by hand here too, as the index change alone
    // does not send it.
    users->setCurrentIndex(0);
    emit users->activated(0);
    // The label has no singular form.
    EXPECT_EQ(Days(&dialog), "1 days");

    // Removes the chosen user, Dad. Mom then takes the place of the chosen one, so the next click
    // can delete her without another choice.
    Click(&dialog, "IDC_DELETEUSER");
    EXPECT_EQ(users->count(), 1);
    EXPECT_EQ(users->currentText(), "Mom");
    Click(&dialog, "IDC_DELETEUSER");
    EXPECT_EQ(users->count(), 0);
    EXPECT_EQ(Enabled(&dialog), std::vector<bool>(6, false));
    EXPECT_EQ(Chart(&dialog).NumPoints(), 0);
    EXPECT_EQ(Days(&dialog), "0 days");
}

TEST_F(DietTrackerDlgTest, DeleteLastEntryAndClearAll)
{
    WriteDiary("day.qvd", 98, 100);
    CDietTrackerDlg dialog(m_catalog, m_profile);
    Show(dialog);
    AddUser(dialog, "Dad");
    // The same file may be recorded more than once; each click adds another day.
    for (int i = 0; i < 3; ++i) {
        Click(&dialog, "IDC_ADDFILE");
    }
    EXPECT_EQ(Days(&dialog), "3 days");
    Click(&dialog, "IDC_DELETELAST");
    EXPECT_EQ(Days(&dialog), "2 days");
    EXPECT_EQ(Chart(&dialog).NumPoints(), 2);
    Click(&dialog, "IDC_CLEARALL");
    EXPECT_EQ(Days(&dialog), "0 days");
    // The user stays, so deleting the user and adding a file remain possible. Print Graph is off
    // here, unlike right after the first user was added.
    EXPECT_EQ(Enabled(&dialog), (std::vector<bool>{true, true, false, false, false, false}));
}

TEST_F(DietTrackerDlgTest, WithoutDiaryFilesAddingAFileStaysDisabled)
{
    CDietTrackerDlg dialog(m_catalog, m_profile);
    Show(dialog);
    EXPECT_EQ(Find<QComboBox>(&dialog, "IDC_DIARYFILES")->count(), 0);
    // Adding a file needs both a user and a diary file to choose; with the user alone only the
    // delete button comes on.
    AddUser(dialog, "Dad");
    EXPECT_TRUE(Button(&dialog, "IDC_DELETEUSER")->isEnabled());
    EXPECT_FALSE(Button(&dialog, "IDC_ADDFILE")->isEnabled());
}

TEST_F(DietTrackerDlgTest, ADamagedDiaryFileIsReportedAndNotRecorded)
{
    // The file is listed by its name, and its content is read only when it is added, so the error
    // comes with the click and not when the dialog opens.
    WriteFile(m_dir / "broken.qvd", "garbage");
    CDietTrackerDlg dialog(m_catalog, m_profile);
    Show(dialog);
    AddUser(dialog, "Dad");
    test_hooks::PushMessageBoxAnswer(QMessageBox::Ok);
    Click(&dialog, "IDC_ADDFILE");
    EXPECT_EQ(test_hooks::PendingMessageBoxAnswers(), 0);
    EXPECT_EQ(test_hooks::LastMessageBoxText(),
              QStringLiteral("\"broken.qvd\" could not be read: Unexpected file format."));
    EXPECT_EQ(Days(&dialog), "0 days");
}

TEST_F(DietTrackerDlgTest, AnUnreadableFileIsReportedAndReplacedOnlyWhenTheUserSaysSo)
{
    // The length 8 is given because the bytes contain zeros, at which a plain C string would end.
    // "Dad" is a literal of its own because D, a and d are hex digits and would otherwise be read
    // as part of the \x03 escape.
    const std::string damaged = std::string("\x02\x00\xff\xff\x00\x00\x10\x00", 8) + "CUserDietHistory\x03" + "Dad";
    WriteFile(m_dir / "dt.dat", damaged);
    // Queued before the dialog exists, since the message comes while it opens.
    test_hooks::PushMessageBoxAnswer(QMessageBox::Ok);
    CDietTrackerDlg dialog(m_catalog, m_profile);
    Show(dialog);
    EXPECT_EQ(test_hooks::PendingMessageBoxAnswers(), 0) << "the problem is told when the dialog opens";
    EXPECT_TRUE(test_hooks::LastMessageBoxText().startsWith("\"dt.dat\" could not be read: Unexpected file format."));
    EXPECT_EQ(Find<QComboBox>(&dialog, "IDC_USERS")->count(), 0);

    // As in the weight tracker: OK asks before replacing; No keeps the file and the dialog.
    AddUser(dialog, "Mom");
    test_hooks::PushMessageBoxAnswer(QMessageBox::No);
    Click(&dialog, "IDOK");
    EXPECT_TRUE(
        test_hooks::LastMessageBoxText().startsWith("\"dt.dat\" could not be read when the Diet Tracker opened"));
    EXPECT_TRUE(dialog.isVisible()) << "nothing typed is lost";
    EXPECT_EQ(ReadFile(m_dir / "dt.dat"), damaged);

    test_hooks::PushMessageBoxAnswer(QMessageBox::Yes);
    Click(&dialog, "IDOK");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    CDietTracker written;
    ASSERT_TRUE(written.Load(m_dir / "dt.dat"));
    // Only the new user is in the file: the replacement takes nothing over from the damaged
    // record.
    ASSERT_EQ(written.GetCount(), 1);
    EXPECT_EQ(written.GetAt(0).GetName(), "Mom");
}

TEST_F(DietTrackerDlgTest, AFailedSaveIsReportedAndKeepsTheDialogAndTheOldFile)
{
    CDietTracker tracker;
    tracker.AddUser("Dad");
    ASSERT_TRUE(tracker.Save(m_dir / "dt.dat"));
    const std::string before = ReadFile(m_dir / "dt.dat");
    CDietTrackerDlg dialog(m_catalog, m_profile);
    Show(dialog);
    AddUser(dialog, "Mom");
    // ENOSPC is the error of a full disk. The failure applies to one write, so the second OK below
    // succeeds without a reset.
    test_hooks::FailNextAtomicWriteAfter(3, ENOSPC);
    test_hooks::PushMessageBoxAnswer(QMessageBox::Ok);
    Click(&dialog, "IDOK");
    EXPECT_EQ(test_hooks::PendingMessageBoxAnswers(), 0);
    EXPECT_FALSE(test_hooks::LastMessageBoxText().isEmpty());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(ReadFile(m_dir / "dt.dat"), before);

    // The dialog still holds both users after the failed save, so trying again stores Dad and Mom.
    Click(&dialog, "IDOK");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    CDietTracker saved;
    ASSERT_TRUE(saved.Load(m_dir / "dt.dat"));
    EXPECT_EQ(saved.GetCount(), 2);
}

}  // namespace
}  // namespace corvane
