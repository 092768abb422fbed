/*
 * Drives the weight control plan dialog through its widgets and checks both what it shows and what
 * it leaves on disk. The fixture gives each test a folder with a light and a heavy diary day and
 * keeps their totals, so expected averages are computed rather than written out. A test that needs
 * stored settings writes the profile before it constructs the dialog, which takes its starting
 * values from there. Message, printer and font dialogs are answered by hooks filled before the
 * click that opens them, or by a zero-delay timer that fires inside the modal loop. The later
 * tests print to PDF and exercise the printer font chooser, whose result lands in the report font
 * that the plan is printed in.
 */
#include "DialogTestApp.h"
#include "core/food/FoodCatalog.h"
#include "support/TemporaryProfile.h"

#include "core/diary/CDay.h"
#include "core/diary/DiaryFile.h"
#include "core/food/Format.h"
#include "core/settings/Profile.h"
#include "gui/controls/C3DButton.h"
#include "gui/controls/CSpinButton.h"
#include "gui/controls/DialogStandIns.h"
#include "gui/dialogs/CCaloricAnalysisDlg.h"
#include "gui/dialogs/CWeightControlPlanDlg.h"
#include "gui/dialogs/CGoToDayDlg.h"
#include "gui/dialogs/MessageBox.h"
#include "gui/dialogs/PrinterFontChooser.h"
#include "render/ReportFontQt.h"
#include "core/report/ReportFont.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <cmath>
#include <fstream>
#include <optional>

namespace corvane {
namespace {

// Holds the folder, the profile and the expected totals for one test. GoogleTest builds a new
// fixture object for each test, so a font chosen in one does not reach the next.
class WeightControlPlanDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes first because Qt widgets need a running application object.
        testing::DialogTestApp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's own name goes into the folder name, so tests that run at the same time do not
        // share files. The folder is emptied first, since a run that crashed may have left its
        // files there.
        m_dir = std::filesystem::temp_directory_path() / (std::string("corvane-plan-dialog-") + info->name());
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        // Only the path is set here. No profile exists until a test writes one or the dialog
        // stores its settings, and EscapeWritesNothing relies on that.
        m_profile = m_dir / "corvane.INI";
        m_temporaryProfile.emplace(m_dir);
        test_hooks::ClearMessageBoxAnswers();
        test_hooks::ClearMessageBoxLog();
        TestDialogStandIns().printer = nullptr;
        test_hooks::ClearFontDialogAnswers();

        // Both days use the same food number, 98, with 100 on the light day against 300 and 400 on
        // the heavy one. The totals therefore differ, and a test can tell which file the dialog
        // has read.
        CDay light;
        light.meal(0).Add(98, 100);
        ASSERT_TRUE(SaveDiaryFile(m_dir / "monday.qvd", light));
        CDay heavy;
        heavy.meal(0).Add(98, 300);
        heavy.meal(4).Add(98, 400);
        ASSERT_TRUE(SaveDiaryFile(m_dir / "Sunday.qvd", heavy));
        // Lies beside the diaries to show that the file list takes only diary files: the first
        // test expects exactly two names.
        std::ofstream(m_dir / "notes.txt") << "not a diary";
        // Totals come from the same catalog that is handed to the dialog, so the expectations
        // follow the food data if it changes.
        m_light = GetDayTotals(m_catalog, light);
        m_heavy = GetDayTotals(m_catalog, heavy);
    }

    void TearDown() override
    {
        TestDialogStandIns().printer = nullptr;
        test_hooks::ClearFontDialogAnswers();
        std::filesystem::remove_all(m_dir);
    }

    // Returns the raw bytes of the profile, or an empty string when the file does not exist,
    // because reading from a stream that failed to open yields nothing.
    std::string ReadProfile() const
    {
        std::ifstream in(m_profile, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Looks a child widget up by type and object name. It uses EXPECT_NE because ASSERT_NE returns
    // without a value and cannot stand in a function that returns a pointer; a wrong name or type
    // is reported with the name, and the caller gets null.
    template <typename T> static T* Find(QWidget* dialog, const char* name)
    {
        T* widget = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // A static value or a field that takes typed input.
    static std::string Text(QWidget* dialog, const char* name)
    {
        // The line edit is tried first without an expectation, since finding none is normal for a
        // static value. Only the label lookup after it reports a missing widget.
        if (auto* edit = dialog->findChild<QLineEdit*>(QString::fromLatin1(name)))
            return edit->text().toStdString();
        return Find<QLabel>(dialog, name)->text().toStdString();
    }

    // Waits until the window system has exposed the window, so that later clicks and keys meet a
    // laid-out dialog. The assertion ends only this helper: the test is marked as failed but goes
    // on.
    static void Show(QDialog& dialog)
    {
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }

    static void Click(QWidget* dialog, const char* name)
    {
        QTest::mouseClick(Find<QPushButton>(dialog, name), Qt::LeftButton);
    }

    std::filesystem::path m_dir;
    // Tests write this file directly to set up stored values, and m_temporaryProfile reads the
    // same values back by section and key.
    std::filesystem::path m_profile;
    ReportFont m_font;  // the program's report font, as the tool commands give it
    // Optional because its folder is known only once SetUp has run.
    std::optional<testing::TemporaryProfile> m_temporaryProfile;
    CNutrients m_light;
    CNutrients m_heavy;
    FoodCatalog m_catalog;
};

// Gives the visible texts from top to bottom, so that one comparison checks names, order and
// duplicates together.
std::vector<std::string> Items(QListWidget* list)
{
    std::vector<std::string> items;
    for (int i = 0; i < list->count(); ++i) {
        items.push_back(list->item(i)->text().toStdString());
    }
    return items;
}
using Names = std::vector<std::string>;

// Follows a plan from empty to three days and back to empty, checking after each step that the
// figures follow the list.
TEST_F(WeightControlPlanDlgTest, BuildsAPlanFromDiaryFilesAndProjectsIt)
{
    // The temporary stream is closed at the end of this statement, so the profile is complete on
    // disk before the dialog reads it. Weight 50 and activity 0 lie below the allowed ranges on
    // purpose: the dialog raises them to 100 and 1.
    std::ofstream(m_profile) << "[Weight Control Plan]\nCurrent Weight=50\nActivity Level=0\nDays=60\n";
    CWeightControlPlanDlg dialog(m_catalog, *m_temporaryProfile, m_dir, nullptr);
    Show(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Weight Control Plan");
    auto* files = Find<QListWidget>(&dialog, "diaryFiles");
    auto* plan = Find<QListWidget>(&dialog, "plan");
    // The order ignores case. By byte value the capital S of "Sunday.qvd" would come before the
    // small m of "monday.qvd".
    EXPECT_EQ(Items(files), (Names{"monday.qvd", "Sunday.qvd"}));
    EXPECT_EQ(Text(&dialog, "weight"), "100");
    EXPECT_EQ(Text(&dialog, "activity"), "1");
    // 100 pounds at level 1 take 10.8 kcal a pound, which gives 1080. The other levels tested fit
    // steps of 0.8: 14 at level 5, 17.2 at level 9 and 18 at level 10.
    EXPECT_EQ(Text(&dialog, "maintenance"), "1080");
    EXPECT_EQ(Text(&dialog, "days"), "60");
    EXPECT_EQ(Text(&dialog, "planDays"), "0");
    // With no days in the plan there is nothing to average, so the results stay blank instead of
    // showing 0, and printing is off.
    EXPECT_EQ(Text(&dialog, "averageEnergy"), "");
    EXPECT_EQ(Text(&dialog, "projectedWeight"), "");
    EXPECT_FALSE(Find<QPushButton>(&dialog, "printPlan")->isEnabled());
    EXPECT_EQ(Find<CSpinButton>(&dialog, "IDC_SPINACTIVITY")->Delay(), 150);
    EXPECT_EQ(Find<CSpinButton>(&dialog, "IDC_SPINDAY")->GetNumProperty("SpinOrientation"), 1);

    // Add the first file with the button, the second by double-click and again by the button.
    files->setCurrentRow(0);
    Click(&dialog, "addToPlan");
    files->setCurrentRow(1);
    // Mouse events go to the viewport because that is the widget that receives clicks on items,
    // and visualItemRect gives its coordinates. The single click selects the row; the double-click
    // must add it exactly once.
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(files->item(1)).center());
    QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(files->item(1)).center());
    Click(&dialog, "addToPlan");
    EXPECT_EQ(Items(plan), (Names{"monday.qvd", "Sunday.qvd", "Sunday.qvd"}));
    EXPECT_EQ(Text(&dialog, "planDays"), "3");
    // A file that is in the plan twice counts twice. The integer division drops the remainder, as
    // the dialog's figure must too.
    const int32_t average = (m_light[kEnergy] + 2 * m_heavy[kEnergy]) / 3;
    EXPECT_EQ(Text(&dialog, "averageEnergy"), FormatLong(average));
    EXPECT_TRUE(Find<QPushButton>(&dialog, "printPlan")->isEnabled());
    EXPECT_EQ(Text(&dialog, "direction"), average > 1080 ? "GAIN" : "LOSE");
    EXPECT_FALSE(Text(&dialog, "perWeek").empty());
    // 3200 kcal stand for one pound, and dividing by the negative number turns a surplus into a
    // gain. With an average of 2080, for example, (1080 - 2080) * 60 / -3200 is 18 after
    // truncation, so 100 pounds become 118.
    const int32_t expected = 100 + (1080 - average) * 60 / -3200;
    EXPECT_EQ(Text(&dialog, "projectedWeight"), std::to_string(expected));

    // Removing one occurrence keeps the other; Delete in the plan list removes too.
    plan->setCurrentRow(2);
    Click(&dialog, "removeFromPlan");
    EXPECT_EQ(Items(plan), (Names{"monday.qvd", "Sunday.qvd"}));
    plan->setCurrentRow(0);
    plan->setFocus();
    QTest::keyClick(plan, Qt::Key_Delete);
    EXPECT_EQ(Items(plan), (Names{"Sunday.qvd"}));
    // Only the heavy day is left, so the average must equal its total. This shows that removing a
    // day also takes its energy out of the sum.
    EXPECT_EQ(Text(&dialog, "averageEnergy"), FormatLong(m_heavy[kEnergy]));

    plan->setCurrentRow(0);
    Click(&dialog, "removeFromPlan");
    EXPECT_TRUE(Items(plan).empty());
    EXPECT_EQ(Text(&dialog, "planDays"), "0");
    EXPECT_EQ(Text(&dialog, "averageEnergy"), "");
    EXPECT_EQ(Text(&dialog, "fatPercent"), "");
    EXPECT_EQ(Text(&dialog, "perWeek"), "");
    EXPECT_EQ(Text(&dialog, "projectedWeight"), "");
    EXPECT_EQ(Text(&dialog, "direction"), "GAIN");  // keeps its last word
    EXPECT_FALSE(Find<QPushButton>(&dialog, "printPlan")->isEnabled());

    // Nothing selected: Remove does nothing.
    Click(&dialog, "removeFromPlan");
    // Removing without a selection is silent: no message is shown, unlike the chart button, which
    // asks for a selection.
    EXPECT_TRUE(test_hooks::MessageBoxLog().isEmpty());
}

// With kilograms and kilojoules chosen, the plan shows its weights and energies in them; what it
// stores stays in pounds.
TEST_F(WeightControlPlanDlgTest, ChosenUnitsShowInThePlan)
{
    std::ofstream(m_profile) << "[Weight Control Plan]\nCurrent Weight=180\nActivity Level=5\nDays=60\n"
                                "[Units]\nEnergy=kJ\nWeight=kg\nHeight=cm\n";
    CWeightControlPlanDlg dialog(m_catalog, *m_temporaryProfile, m_dir, nullptr);
    Show(dialog);
    // 180 lb are 81.65 kg, shown with one decimal.
    EXPECT_EQ(Text(&dialog, "weight"), "81.6");
    EXPECT_EQ(Text(&dialog, "maintenance"), "10544");  // 2520 kcal
    auto* files = Find<QListWidget>(&dialog, "diaryFiles");
    files->setCurrentRow(0);
    Click(&dialog, "addToPlan");
    // The average is taken in kcal, then multiplied by 4.184 and rounded to whole kilojoules. The
    // maintenance figure works the same way: 2520 * 4.184 is 10543.68, shown as 10544.
    EXPECT_EQ(Text(&dialog, "averageEnergy"), FormatLong(static_cast<int32_t>(std::llround(m_light[kEnergy] * 4.184))));
    // The projection is worked out in pounds and kilocalories and converted only for display.
    // Doing the sum in converted units would round differently.
    const int32_t projected = 180 + (2520 - m_light[kEnergy]) * 60 / -3200;
    EXPECT_EQ(Text(&dialog, "projectedWeight"), FormatPoundsIn(projected, WeightUnit::Kilogram));
    auto* weight = Find<QLineEdit>(&dialog, "weight");
    weight->selectAll();
    QTest::keyClicks(weight, "90");
    QTest::keyClick(weight, Qt::Key_Up);  // takes 90 kg (198 lb), then half a kilogram more
    // The weight is held in whole pounds, so the field shows 199 lb as 90.26 kg, rounded to 90.3,
    // and not 90.5.
    EXPECT_EQ(Text(&dialog, "weight"), "90.3");
    Click(&dialog, "done");
    // The profile gets the pounds, so changing the unit later does not alter the stored weight.
    EXPECT_NE(ReadProfile().find("Current Weight=199"), std::string::npos);
}

// Covers the two other sources of files: the "days" subfolder, whose files are listed under a date
// title, and files picked from elsewhere, which are listed by full path.
TEST_F(WeightControlPlanDlgTest, DatedDaysShowTheirDatesAndOtherFilesJoinTheList)
{
    std::filesystem::create_directory(m_dir / "days");
    // A copy of the light day, so its totals are m_light although its name and title differ.
    std::filesystem::copy_file(m_dir / "monday.qvd", m_dir / "days" / "2026-12-24.qvd");
    std::filesystem::create_directory(m_dir / "elsewhere");
    // Moved out of the diary folder so that the list starts without it and AddOtherFiles has
    // something new to add.
    std::filesystem::rename(m_dir / "Sunday.qvd", m_dir / "elsewhere" / "Sunday.qvd");
    CWeightControlPlanDlg dialog(m_catalog, *m_temporaryProfile, m_dir, nullptr);
    Show(dialog);
    auto* files = Find<QListWidget>(&dialog, "diaryFiles");
    EXPECT_EQ(Items(files),
              (Names{DatedDayTitle(DayDate{std::chrono::year(2026), std::chrono::December, std::chrono::day(24)},
                                   "2026-12-24.qvd")
                         .toStdString(),
                     "monday.qvd"}));
    // The expected title above comes from the same function the program uses. This line checks
    // independently that the year really appears in it.
    EXPECT_NE(Items(files)[0].find("2026"), std::string::npos);

    const QString other = QString::fromStdString((m_dir / "elsewhere" / "Sunday.qvd").string());
    // The same path is given twice and must add one row only. That row becomes current, so the
    // next click on Add takes it.
    dialog.AddOtherFiles({m_dir / "elsewhere" / "Sunday.qvd", m_dir / "elsewhere" / "Sunday.qvd"});
    EXPECT_EQ(files->count(), 3);
    EXPECT_EQ(files->currentRow(), 2);
    EXPECT_EQ(files->item(2)->text(), other);
    Click(&dialog, "addToPlan");
    files->setCurrentRow(0);
    Click(&dialog, "addToPlan");
    // The sum proves that both rows lead to the right files: the heavy day from the other folder
    // and the light day from "days".
    EXPECT_EQ(dialog.model().planSum()[kEnergy], m_heavy[kEnergy] + m_light[kEnergy]);
    EXPECT_NE(Find<QPushButton>(&dialog, "otherFiles"), nullptr);
}

TEST_F(WeightControlPlanDlgTest, SpinsByKeyboardStopAtTheLimitsAndDoneStores)
{
    // Each value starts at its limit or one step from it, so three key presses run past the end
    // and must stop at 400, 10 and 7.
    std::ofstream(m_profile) << "[Weight Control Plan]\nCurrent Weight=399\nActivity Level=10\nDays=8\n";
    CWeightControlPlanDlg dialog(m_catalog, *m_temporaryProfile, m_dir, nullptr);
    Show(dialog);
    auto* weight = Find<CSpinButton>(&dialog, "IDC_SPINWEIGHT");
    auto* activity = Find<CSpinButton>(&dialog, "IDC_SPINACTIVITY");
    auto* days = Find<CSpinButton>(&dialog, "IDC_SPINDAY");
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(weight, Qt::Key_Up);
        QTest::keyClick(activity, Qt::Key_Up);
        QTest::keyClick(days, Qt::Key_Down);
    }
    EXPECT_EQ(Text(&dialog, "weight"), "400");
    EXPECT_EQ(Text(&dialog, "activity"), "10");
    EXPECT_EQ(Text(&dialog, "maintenance"), "7200");
    EXPECT_EQ(Text(&dialog, "days"), "7");
    QTest::keyClick(activity, Qt::Key_Down);
    EXPECT_EQ(Text(&dialog, "maintenance"), "6880");  // 17.2 kcal a pound at level 9
    // Read before Done is clicked, so the comparison below shows that this click is what changes
    // the profile.
    const std::string before = ReadProfile();

    QTest::mouseClick(Find<QPushButton>(&dialog, "done"), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_NE(ReadProfile(), before);
    EXPECT_EQ(m_temporaryProfile->GetInt("Weight Control Plan", "Current Weight", 0), 400);
    EXPECT_EQ(m_temporaryProfile->GetInt("Weight Control Plan", "Activity Level", 0), 9);
    EXPECT_EQ(m_temporaryProfile->GetInt("Weight Control Plan", "Days", 0), 7);
}

TEST_F(WeightControlPlanDlgTest, EscapeWritesNothing)
{
    CWeightControlPlanDlg dialog(m_catalog, *m_temporaryProfile, m_dir, nullptr);
    Show(dialog);
    // Changes a value first, so that there is something Escape has to discard.
    QTest::keyClick(Find<CSpinButton>(&dialog, "IDC_SPINWEIGHT"), Qt::Key_Up);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // This test writes no profile of its own, so a file here could come only from the dialog.
    EXPECT_FALSE(std::filesystem::exists(m_profile));
}

// The chart opens for the day selected in the plan list. Without a selection the button gives a
// message instead.
TEST_F(WeightControlPlanDlgTest, ChartButtonNeedsASelectedPlanDay)
{
    QString label;
    CNutrients totals;
    int opened = 0;
    // Must be called before the key press. The chart is modal, so the press does not return until
    // the chart closes; the timer fires in the chart's own event loop, copies its values and
    // accepts it.
    const auto inspectChart = [&] {
        QTimer::singleShot(0, [&] {
            if (auto* chart = qobject_cast<CCaloricAnalysisDlg*>(QApplication::activeModalWidget())) {
                ++opened;
                totals = chart->model().values();
                label = QString::fromStdString(chart->model().label());
                chart->accept();
            }
        });
    };
    CWeightControlPlanDlg dialog(m_catalog, *m_temporaryProfile, m_dir, nullptr);
    Show(dialog);
    auto* chart = Find<C3DButton>(&dialog, "IDC_CMDGRAPH");

    test_hooks::PushMessageBoxAnswer(QMessageBox::Ok);
    QTest::mouseClick(chart, Qt::LeftButton);
    EXPECT_EQ(test_hooks::LastMessageBoxText().toStdString(), "Please select an item in your plan first.");
    EXPECT_EQ(test_hooks::LastMessageBoxCaption(), MessageBoxCaption());
    EXPECT_EQ(opened, 0);

    auto* files = Find<QListWidget>(&dialog, "diaryFiles");
    files->setCurrentRow(1);
    Click(&dialog, "addToPlan");
    Find<QListWidget>(&dialog, "plan")->setCurrentRow(0);
    chart->setFocus();
    inspectChart();
    QTest::keyClick(chart, Qt::Key_Space);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(label.toStdString(), "Sunday.qvd");
    // Row 1 of the file list is "Sunday.qvd", so the chart must show the heavy day's totals and
    // not the light one's.
    EXPECT_EQ(totals, m_heavy);
    EXPECT_EQ(test_hooks::PendingMessageBoxAnswers(), 0);
}

TEST_F(WeightControlPlanDlgTest, AMnemonicAddsTheSelectedFile)
{
    CWeightControlPlanDlg dialog(m_catalog, *m_temporaryProfile, m_dir, nullptr);
    Show(dialog);
    // Shortcuts work only in the active window, so being exposed is not enough here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* files = Find<QListWidget>(&dialog, "diaryFiles");
    files->setCurrentRow(0);
    // A mnemonic clicks its button after a short animation.
    QTest::keyClick(&dialog, Qt::Key_A, Qt::AltModifier);
    auto* plan = Find<QListWidget>(&dialog, "plan");
    EXPECT_TRUE(QTest::qWaitFor([plan] { return plan->count() == 1; }));
    EXPECT_EQ(Items(plan), (Names{"monday.qvd"}));
}

// Runs a command line tool and returns its standard output. The tool must be found on the search
// path; a start that fails or a run longer than 20 seconds fails the test.
std::string RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(20000)) << program.toStdString();
    return process.readAllStandardOutput().toStdString();
}

// Checks the whole way from the chosen font to the finished PDF by reading text and font names
// back with pdftotext and pdffonts.
TEST_F(WeightControlPlanDlgTest, PrintPlanPrintsTheDaysAndTheProjectionInTheChosenFont)
{
    const QString pdf = QString::fromStdString((m_dir / "plan.pdf").string());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // The print dialog confirms the program's printer as it is set up.
    QPrinter* confirmed = nullptr;
    // Returning true stands for OK in the print dialog. The address is kept to show that the
    // dialog was given the caller's printer and not one of its own.
    TestDialogStandIns().printer = [&confirmed](QPrinter& plan) {
        confirmed = &plan;
        return true;
    };

    // The font is chosen before anything is printed: the report keeps it.
    QFont chosen(QStringLiteral("Liberation Sans"));
    chosen.setPointSize(11);
    test_hooks::PushFontDialogAnswer(chosen);
    ASSERT_TRUE(ChoosePrinterFont(nullptr, &printer, m_font));
    EXPECT_EQ(m_font.description().faceName, "Liberation Sans");
    EXPECT_EQ(m_font.description().height, -188);  // 11 pt: 15 screen pixels, 15 × 1200 / 96 = 187.5

    std::ofstream(m_profile) << "[Weight Control Plan]\nCurrent Weight=180\nActivity Level=5\nDays=60\n";
    CWeightControlPlanDlg dialog(m_catalog, *m_temporaryProfile, m_dir, nullptr, &printer, {}, &m_font);
    Show(dialog);
    Find<QListWidget>(&dialog, "diaryFiles")->setCurrentRow(0);
    Click(&dialog, "addToPlan");
    Click(&dialog, "printPlan");
    EXPECT_EQ(confirmed, &printer);
    ASSERT_TRUE(std::filesystem::exists(m_dir / "plan.pdf"));
    EXPECT_TRUE(test_hooks::MessageBoxLog().isEmpty());

    // "-layout" keeps words of one printed line together, which the search for the whole last
    // sentence needs. The final "-" sends the text to standard output, where RunTool reads it.
    const std::string text =
        RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_NE(text.find("Quillet - Weight Control Plan"), std::string::npos) << text;
    EXPECT_NE(text.find("monday.qvd"), std::string::npos) << text;
    EXPECT_NE(text.find(FormatLong(m_light[kEnergy])), std::string::npos) << text;
    const std::string last =
        "In other words, you should weigh " + Text(&dialog, "projectedWeight") + " lbs. in 60 days.";
    EXPECT_NE(text.find(last), std::string::npos) << text;
    // PDF font names have no spaces, and an embedded subset carries a prefix, so the name is
    // searched for within the output.
    EXPECT_NE(RunTool(QStringLiteral("pdffonts"), {pdf}).find("LiberationSans"), std::string::npos);
}

// What the font chooser showed when it came up, then the choice made there.
struct ChooserSeen {
    QFont start;
    // This and the next field start with values the test rejects, so a timer that never reached
    // the chooser cannot pass unnoticed.
    bool busyCursor = true;
    int effectsOffered = -1;
};

// Opens the actual QFontDialog, since no answer has been queued for it. The timer is started first
// because ChoosePrinterFont returns only after the dialog closes. It records the opening state
// before it changes the font, and without a choice it just presses OK.
ChooserSeen ChooseInTheRealChooser(QPrinter& printer, ReportFont& font, const std::optional<QFont>& choice)
{
    ChooserSeen seen;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen.start = dialog->currentFont();
        seen.busyCursor = QApplication::overrideCursor() != nullptr;
        seen.effectsOffered = 0;
        for (QCheckBox* box : dialog->findChildren<QCheckBox*>()) {
            // isVisibleTo counts a check box only if it would show inside the dialog, so effect
            // boxes that exist but are hidden do not count.
            seen.effectsOffered += box->isVisibleTo(dialog) ? 1 : 0;
        }
        if (choice) {
            dialog->setCurrentFont(*choice);
        }
        dialog->accept();
    });
    EXPECT_TRUE(ChoosePrinterFont(nullptr, &printer, font));
    return seen;
}

TEST_F(WeightControlPlanDlgTest, FontChooserStartsOnTheReportFontOffersNoEffectsAndKeepsWhatIsConfirmed)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);

    // Before any print: the default a first print makes, and OK keeps exactly that.
    const ChooserSeen first = ChooseInTheRealChooser(printer, m_font, std::nullopt);
    EXPECT_EQ(QFontInfo(first.start).family(), QStringLiteral("Liberation Serif"));  // Times New Roman's twin
    EXPECT_FALSE(first.busyCursor) << "the chooser waits for the user, not the user for it";
    EXPECT_EQ(first.effectsOffered, 0);
    // An untouched report font gives the default description for this printer. Pressing OK without
    // a change must store exactly that, but mark it as chosen.
    ReportFont fresh;
    EXPECT_EQ(m_font.description(), ReportDescriptionFor(fresh, printer));
    EXPECT_TRUE(m_font.fontChosen());

    // A font chosen there is where the chooser starts next time.
    QFont sans(QStringLiteral("Liberation Sans"));
    sans.setPointSize(14);
    sans.setBold(true);
    ChooseInTheRealChooser(printer, m_font, sans);
    EXPECT_EQ(m_font.description().faceName, "Liberation Sans");
    EXPECT_EQ(m_font.description().weight, 700);
    const FontDescription chosen = m_font.description();
    const ChooserSeen again = ChooseInTheRealChooser(printer, m_font, std::nullopt);
    EXPECT_EQ(QFontInfo(again.start).family(), QStringLiteral("Liberation Sans"));
    EXPECT_TRUE(again.start.bold());
    // Sizes pass through whole screen pixels, so they may shift a little: 14 pt are 18.67 pixels
    // at 96 per inch, rounded to 19, which is 14.25 pt.
    EXPECT_NEAR(again.start.pointSizeF(), 14, 0.5);
    // Opening the chooser and pressing OK must leave the description identical, or the font would
    // drift a little each time.
    EXPECT_EQ(m_font.description(), chosen);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Neither a null printer nor Cancel may create a font. The first is reported in a message, the
// second ends quietly.
TEST_F(WeightControlPlanDlgTest, FontChooserProblemsAndCancelLeaveTheReportFontAlone)
{
    test_hooks::PushMessageBoxAnswer(QMessageBox::Ok);
    EXPECT_FALSE(ChoosePrinterFont(nullptr, nullptr, m_font));
    EXPECT_EQ(test_hooks::LastMessageBoxText().toStdString(), "Cannot get printer device defaults.");

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    test_hooks::PushFontDialogAnswer(std::nullopt);
    EXPECT_FALSE(ChoosePrinterFont(nullptr, &printer, m_font));
    EXPECT_FALSE(m_font.HasFont());
    EXPECT_FALSE(m_font.fontChosen());
    EXPECT_EQ(test_hooks::PendingMessageBoxAnswers(), 0);
}

TEST_F(WeightControlPlanDlgTest, APrinterThatCannotStartIsReported)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The folder is never created, so the PDF cannot be opened and printing fails after the print
    // dialog was confirmed.
    printer.setOutputFileName(QString::fromStdString((m_dir / "no such folder" / "plan.pdf").string()));
    TestDialogStandIns().printer = [](QPrinter&) { return true; };
    CWeightControlPlanDlg dialog(m_catalog, *m_temporaryProfile, m_dir, nullptr, &printer);
    Show(dialog);
    Find<QListWidget>(&dialog, "diaryFiles")->setCurrentRow(0);
    Click(&dialog, "addToPlan");
    test_hooks::PushMessageBoxAnswer(QMessageBox::Ok);
    Click(&dialog, "printPlan");
    EXPECT_EQ(test_hooks::MessageBoxLog(), QStringList{"The weight control plan could not be printed."});
    // A busy cursor set for printing must be taken back on the failure path as well.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(WeightControlPlanDlgTest, CancellingThePrintDialogPrintsNothing)
{
    // False stands for Cancel. That is the user's choice and not an error, so no message may
    // follow.
    TestDialogStandIns().printer = [](QPrinter&) { return false; };
    CWeightControlPlanDlg dialog(m_catalog, *m_temporaryProfile, m_dir, nullptr);
    Show(dialog);
    Find<QListWidget>(&dialog, "diaryFiles")->setCurrentRow(0);
    Click(&dialog, "addToPlan");
    Click(&dialog, "printPlan");
    EXPECT_TRUE(test_hooks::MessageBoxLog().isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace corvane
