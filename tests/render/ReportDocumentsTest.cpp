/*
 * Saves a diary for one day, builds a two-day report from the folder and writes that report to PDF
 * twice, then checks the text read back from each file. The report is the same both times, so the
 * limits handed to the writer decide whether the range label appears.
 */
#include "render/ReportDocuments.h"
#include "RenderTestApp.h"

#include "core/diary/CDay.h"
#include "core/diary/DiaryFile.h"
#include "core/food/FoodCatalog.h"
#include "support/PdfText.h"
#include "support/TestFiles.h"

#include <QString>

#include <gtest/gtest.h>

namespace corvane {
namespace {

using namespace std::chrono;

// The printout and PDF of the days report hold the window's two charts on a page after the
// tables, the energy chart with the preferred range when the user has one.
TEST(DaysReportPdf, HoldsTheChartsOnAPageOfTheirOwn)
{
    testing::EnsureRenderTestApp();
    testing::TempDir dir;
    DataFolder data(dir.path);
    ASSERT_EQ(data.CreateDaysFolder(), "");
    // Only the 21st gets a diary file; the 22nd lies in the period without one.
    const DayDate first{year(2026), December, day(21)}, last{year(2026), December, day(22)};
    CDay day;
    day.meal(2).Add(98, 50);
    ASSERT_TRUE(SaveDiaryFile(data.DayFile(first), day));
    DaysReportLimits limits;
    limits.preferredFrom[kEnergy] = 2000;
    limits.preferredTo[kEnergy] = 2500;
    FoodCatalog foods;
    const DaysReport report = DaysReport::Build(foods, data, first, last, limits);

    const QString withRange = QString::fromStdString((dir.path / "range.pdf").string());
    ASSERT_EQ(WriteDaysReportPdf(report, limits, withRange), "");
    const std::string text = testing::PdfText(withRange);
    // "Page 2 of 2" also pins the document's length at two pages.
    for (const char* shown : {"Energy per day (kcal)", "Energy shares per day (%)", "Preferred range", "Protein",
                              "Carbohydrate", "Page 2 of 2"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;

    const QString without = QString::fromStdString((dir.path / "plain.pdf").string());
    ASSERT_EQ(WriteDaysReportPdf(report, DaysReportLimits{}, without), "");
    const std::string plain = testing::PdfText(without);
    // Finding the chart title shows that the text was read, so the missing label below cannot come
    // from empty output.
    EXPECT_NE(plain.find("Energy per day (kcal)"), std::string::npos);
    EXPECT_EQ(plain.find("Preferred range"), std::string::npos);
}

}  // namespace
}  // namespace corvane
