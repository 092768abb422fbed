/*
 * Runs the days report against a temporary data folder holding a few December days and checks it
 * on screen, as CSV, as PDF and in print. Setting a range makes the dialog rebuild its report,
 * which the table, summary, charts and exports then reflect. Picking a weight tracker user adds a
 * weight chart and an extra PDF page without touching the days. The tracker file has to exist
 * before the dialog is built, because the dialog offers either a user list or a status text from
 * the start.
 */
#include "gui/dialogs/CDaysReportDlg.h"
#include "core/food/FoodCatalog.h"

#include "core/diary/CDay.h"
#include "core/diary/DiaryFile.h"
#include "gui/controls/CChart.h"
#include "gui/controls/DialogStandIns.h"
#include "gui/dialogs/CGoToDayDlg.h"
#include "support/PdfText.h"
#include "support/TestFiles.h"
#include "DialogTestApp.h"

#include <QChartView>
#include <QPrinter>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <fstream>

namespace corvane {
namespace {

using namespace std::chrono;
using corvane::testing::TempDir;

constexpr DayDate Dec(unsigned d) { return DayDate{year(2026), December, day(d)}; }

// Days 21 to 23 have files, the middle one without entries, while 20 and 24 have none, so a range
// over all five covers filled, empty and missing days. The data folder is built from the temporary
// directory's path, so m_dir must stay declared before m_data.
class DaysReportDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Widgets need a running application object, so this comes before any test body creates a
        // dialog.
        testing::DialogTestApp();
        // The days folder must exist before the files below can be saved into it; an empty string
        // means success.
        ASSERT_EQ(m_data.CreateDaysFolder(), "");
        CDay cheese;
        cheese.meal(0).Add(98, 50);  // 187 kcal
        ASSERT_TRUE(SaveDiaryFile(m_data.DayFile(Dec(21)), cheese));
        ASSERT_TRUE(SaveDiaryFile(m_data.DayFile(Dec(22)), CDay{}));
        CDay cereal;
        cereal.meal(0).Add(5, 28);  // 110 kcal
        ASSERT_TRUE(SaveDiaryFile(m_data.DayFile(Dec(23)), cereal));
    }

    TempDir m_dir;
    DataFolder m_data{m_dir.path};
    FoodCatalog m_catalog;
};

TEST_F(DaysReportDlgTest, ShowsTheDaysOfTheRangeWithMissingOnesAndTheAverage)
{
    DaysReportLimits limits;
    // The range is chosen so that 187 lies above it while both 110 and the average of 148 lie
    // inside.
    limits.preferredFrom[kEnergy] = 100;
    limits.preferredTo[kEnergy] = 150;
    limits.recommended[kEnergy] = 2000;
    CDaysReportDlg dialog(m_catalog, m_data, limits);
    dialog.SetRange(Dec(24), Dec(20));  // the other way round is the same range
    auto* table = dialog.findChild<QTableWidget*>("days");
    ASSERT_EQ(table->rowCount(), 5);
    // Row 0 is the 20th, the earlier end, although the range was given backwards. A day with no
    // file reads "missing"; the 22nd, whose file has no entries, reads "empty".
    EXPECT_EQ(table->item(0, 1)->text(), "missing");
    EXPECT_EQ(table->item(1, 2)->text(), "187");
    EXPECT_EQ(table->item(2, 1)->text(), "empty");
    EXPECT_EQ(table->item(3, 2)->text(), "110");
    EXPECT_EQ(dialog.findChild<QDateEdit*>("from")->date(), ToQDate(Dec(20)));
    EXPECT_EQ(dialog.report().DaysWithEntries(), 2);
    // Empty and missing days don't count, so the sum is divided by 2 and not by 5. The result,
    // 148.5, is cut to 148.
    EXPECT_EQ(dialog.report().average()[kEnergy], 148);  // (187 + 110) / 2
    const QString summary = dialog.findChild<QTextBrowser*>("summary")->toPlainText();
    EXPECT_TRUE(summary.contains("2 of 5 days with entries")) << summary.toStdString();
    // This must come from the single day of 187 kcal, since the average is within the preferred
    // range.
    EXPECT_TRUE(summary.contains("Energy above your preferred range (100 to 150)")) << summary.toStdString();
    EXPECT_TRUE(summary.contains("Swiss cheese"));
    EXPECT_NE(dialog.findChild<QChartView*>("energyChart")->chart(), nullptr);

    QTest::mouseClick(dialog.findChild<QPushButton*>("last7"), Qt::LeftButton);
    // Today counts as one of the seven days, hence six days back and not seven.
    EXPECT_EQ(dialog.report().from(), AddDays(LocalToday(), -6));
    EXPECT_EQ(dialog.report().to(), LocalToday());
    QTest::mouseClick(dialog.findChild<QPushButton*>("thisMonth"), Qt::LeftButton);
    EXPECT_EQ(dialog.report().from().day(), day(1));
}

TEST_F(DaysReportDlgTest, ALongRangeIsPaginatedWithAHeaderOnEveryPage)
{
    CDaysReportDlg dialog(m_catalog, m_data, {});
    // Both ends are included, so this gives 121 rows, too many for one page.
    dialog.SetRange(AddDays(Dec(23), -120), Dec(23));
    const QString pdf = QString::fromStdString((m_dir.path / "long.pdf").string());
    ASSERT_EQ(dialog.SavePdf(pdf), "");
    const std::string text = corvane::testing::PdfText(pdf);
    // Counts matches in the extracted text, restarting one character after the last hit.
    const auto count = [&](const std::string& what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    };
    // The page label appears once on a page, so its count stands for the number of pages.
    const size_t pages = count("Page ");
    EXPECT_GE(pages, 2u) << text;
    // The report's own heading once, the header on each page.
    EXPECT_EQ(count("Days report"), pages + 1);
    EXPECT_NE(text.find("Page 2 of"), std::string::npos);
}

TEST_F(DaysReportDlgTest, ExportsTheTableAsCsvAndTheReportAsPdf)
{
    CDaysReportDlg dialog(m_catalog, m_data, {});
    dialog.SetRange(Dec(20), Dec(23));
    const std::filesystem::path csv = m_dir.path / "days.csv";
    ASSERT_EQ(dialog.ExportCsv(csv), "");
    EXPECT_EQ(corvane::testing::ReadBytes(csv), DaysReportCsv(dialog.report()));
    // Saving into a folder that doesn't exist must return an error text; the folder is not created
    // on the way.
    EXPECT_NE(dialog.ExportCsv(m_dir.path / "no" / "such" / "days.csv"), "");

    const QString pdf = QString::fromStdString((m_dir.path / "days.pdf").string());
    ASSERT_EQ(dialog.SavePdf(pdf), "");
    const std::string text = corvane::testing::PdfText(pdf);
    EXPECT_NE(text.find("Days report"), std::string::npos) << text;
    EXPECT_NE(text.find("missing"), std::string::npos);
    EXPECT_NE(text.find("187"), std::string::npos);
    EXPECT_NE(text.find("Page 2 of 2"), std::string::npos);  // the charts' page
    EXPECT_NE(text.find("Energy shares per day (%)"), std::string::npos);
    EXPECT_NE(dialog.SavePdf(QString::fromStdString((m_dir.path / "no" / "days.pdf").string())), "");

    // Print goes through the print dialog to the printer, here a PDF file.
    const QString printed = QString::fromStdString((m_dir.path / "printed.pdf").string());
    // Takes the place of the print dialog: it redirects the printer to a file and returns true, as
    // if the user had confirmed.
    TestDialogStandIns().printer = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return true;
    };
    QPrinter printer(QPrinter::HighResolution);
    dialog.Print(printer);
    TestDialogStandIns().printer = nullptr;
    EXPECT_NE(corvane::testing::PdfText(printed).find("Days report"), std::string::npos);
    EXPECT_NE(corvane::testing::PdfText(printed).find("Energy per day (kcal)"), std::string::npos);
    EXPECT_NE(dialog.findChild<QChartView*>("sharesChart")->chart(), nullptr);
}

TEST_F(DaysReportDlgTest, APickedWeightTrackerUserAddsTheWeightLineOnScreenAndInThePdf)
{
    CWeightTracker tracker;
    // AddUser returns the index that GetAt expects. Weights are stored in pounds, oldest first.
    tracker.GetAt(tracker.AddUser("Ann")).weights() = {180, 178, 175};
    tracker.AddUser("Bob");  // no weights yet
    ASSERT_TRUE(tracker.Save(m_data.WeightTrackerFile()));
    DisplayUnits units;
    units.weight = WeightUnit::Kilogram;
    CDaysReportDlg dialog(m_catalog, m_data, {}, units);
    dialog.SetRange(Dec(20), Dec(23));
    // Shown for real, because a child of a hidden dialog never counts as visible and the chart
    // checks below would mean nothing.
    dialog.show();
    auto* user = dialog.findChild<QComboBox*>("weightUser");
    ASSERT_NE(user, nullptr);
    // The two users plus the "(none)" entry, which is selected at first and keeps the weight chart
    // hidden.
    ASSERT_EQ(user->count(), 3);
    EXPECT_EQ(user->currentText(), "(none)");
    auto* chart = dialog.findChild<CChart*>("weightChart");
    EXPECT_FALSE(chart->isVisible());
    const auto summary = [&] { return dialog.findChild<QTextBrowser*>("summary")->toPlainText().toStdString(); };
    // Each call writes the same file again, so the text returned reflects the current selection.
    // The save is checked with EXPECT because ASSERT can't be used in a function that returns a
    // value.
    const auto pdf = [&] {
        const QString file = QString::fromStdString((m_dir.path / "weight.pdf").string());
        EXPECT_EQ(dialog.SavePdf(file), "");
        return corvane::testing::PdfText(file);
    };

    user->setFocus();
    // One step down from "(none)" reaches Ann and a second one reaches Bob, in the order they were
    // added.
    QTest::keyClick(user, Qt::Key_Down);
    EXPECT_EQ(user->currentText(), "Ann");
    EXPECT_TRUE(chart->isVisible());
    ASSERT_EQ(chart->Model().NumPoints(), 3);
    // 175 lb times 0.45359 is 79.38 kg, which is rounded to one decimal.
    EXPECT_DOUBLE_EQ(chart->Model().Value(0, 2), 79.4);  // 175 lb, the newest entry last
    EXPECT_EQ(chart->Model().Label(0), "1");
    EXPECT_EQ(chart->Model().Title(), "Weight of Ann by week (kg)");
    EXPECT_NE(summary().find("week 3: 79.4 kg"), std::string::npos) << summary();
    EXPECT_EQ(dialog.report().DaysWithEntries(), 2);  // the days are what they were
    std::string text = pdf();
    EXPECT_NE(text.find("Weight of Ann by week (kg)"), std::string::npos) << text;
    EXPECT_NE(text.find("Page 3 of 3"), std::string::npos) << text;  // after the charts, a page of its own

    QTest::keyClick(user, Qt::Key_Down);
    EXPECT_EQ(user->currentText(), "Bob");
    // A user without weights gets a sentence in the summary instead of an empty chart.
    EXPECT_FALSE(chart->isVisible());
    EXPECT_NE(summary().find("No weights are recorded"), std::string::npos);

    user->setCurrentIndex(0);
    // Going back to "(none)" must drop the weight line everywhere: from the dialog, the summary
    // and the PDF, which shrinks back to two pages.
    EXPECT_FALSE(dialog.weightLine().has_value());
    EXPECT_EQ(summary().find("Weight of"), std::string::npos);
    text = pdf();
    EXPECT_EQ(text.find("Weight of"), std::string::npos);
    EXPECT_NE(text.find("Page 2 of 2"), std::string::npos);
}

TEST_F(DaysReportDlgTest, WithoutUsersToPickTheDialogSaysWhyInsteadOfOfferingAnEmptyList)
{
    const struct {
        const char* name;
        const char* bytes;  // nullptr: no tracker file
        const char* status;
    } cases[] = {
        {"no file", nullptr, "has no users"},
        {"damaged file", "not a tracker file", "cannot be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what an earlier case may have written; removing a file that isn't there is no
        // error.
        std::filesystem::remove(m_data.WeightTrackerFile());
        // The temporary stream closes at the end of its statement, so the bytes are on disk before
        // the dialog reads them.
        if (c.bytes)
            std::ofstream(m_data.WeightTrackerFile(), std::ios::binary) << c.bytes;
        CDaysReportDlg dialog(m_catalog, m_data, {});
        // The label replaces the list in both cases, but its wording must tell a tracker without
        // users from one that can't be read.
        EXPECT_EQ(dialog.findChild<QComboBox*>("weightUser"), nullptr);
        auto* status = dialog.findChild<QLabel*>("weightStatus");
        ASSERT_NE(status, nullptr);
        EXPECT_TRUE(status->text().contains(c.status)) << status->text().toStdString();
        EXPECT_FALSE(status->toolTip().isEmpty());
    }
}

}  // namespace
}  // namespace corvane
