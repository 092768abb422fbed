/*
 * Prints weight control plans to a temporary PDF and searches the text for headings, day rows and
 * the projection. TwoDayReport builds the sample and PrintToText takes it through the printer and
 * back to text, with a given font or none. The last test leaves the printer out and follows a font
 * from its description through ReportFont to the QFont used for printing. EnsureApp has to run
 * before a QFont is made.
 */
#include "core/plan/PlanReport.h"
#include "RenderTestApp.h"
#include "support/PdfText.h"
#include "core/report/ReportFont.h"
#include "render/PlanPrinter.h"
#include "render/ReportFontQt.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

namespace corvane {
namespace {

void EnsureApp() { testing::EnsureRenderTestApp(); }

// Fills in the figures by hand instead of deriving them from files. The average of 1100 is 2200
// shared over two days, the second being empty, and 88 g of fat at 9 calories each is 792, or 36%
// of 2200.
PlanReport TwoDayReport()
{
    PlanReport report;
    CNutrients monday;
    monday[kWeight] = 1510;
    monday[kEnergy] = 2200;
    monday[kProtein] = 81;
    monday[kCarbohydrate] = 262;
    monday[kTotalFat] = 88;
    monday[kSaturatedFat] = 31;
    monday[kCholesterol] = 290;
    report.entries.push_back({"monday.qvd", monday});
    // A day without nutrients stays in the plan and prints as a row of zeros.
    report.entries.push_back({"gone.qvd", {}});
    report.settings = {180, 5, 60};
    report.maintenanceCalories = 2520;
    report.averageEnergy = 1100;
    report.fatPercent = 36;
    // Worked out from 2200 calories, not from the average above. The printer has to show both as
    // they are handed over.
    report.projection = ProjectWeight(report.settings, 2200);
    return report;
}

// The PDF's text, one line per printed line (pdftotext keeps the layout).
std::string PrintToText(const PlanReport& report, const std::optional<QFont>& font)
{
    QTemporaryDir dir;
    EXPECT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("plan.pdf"));
    {
        // The scope ends the writer and so completes the file before it is copied or read.
        QPdfWriter writer(pdf);
        writer.setResolution(1200);
        EXPECT_TRUE(PrintPlanReport(writer, report, font));
    }
    if (const char* keep = std::getenv("CORVANE_PLAN_PREVIEW")) {
        // An existing preview would make the copy fail, so it is removed first.
        QFile::remove(QString::fromLocal8Bit(keep));
        QFile::copy(pdf, QString::fromLocal8Bit(keep));
    }
    // The layout is kept so that a row's columns stay on one line, as the patterns expect. The
    // text is read before dir goes out of scope and deletes the PDF.
    return corvane::testing::PdfText(pdf, corvane::testing::PdfLayout::Kept);
}

bool HasLine(const std::string& text, const std::string& pattern)
{
    return std::regex_search(text, std::regex(pattern));
}

TEST(PlanPrinter, PdfHoldsTheHeadingsTheDaysAndTheProjection)
{
    EnsureApp();
    QFont serif(QStringLiteral("Liberation Serif"));
    serif.setPixelSize(200);  // 12 pt at 1200 dpi
    const std::string text = PrintToText(TwoDayReport(), serif);
    EXPECT_TRUE(HasLine(text, "Quillet - Weight Control Plan")) << text;
    EXPECT_TRUE(HasLine(text, "File name +Weight +Energy +Protein")) << text;
    EXPECT_TRUE(HasLine(text, R"(\(gram\) +\(kcalorie\))")) << text;
    EXPECT_TRUE(HasLine(text, "monday.qvd +1510 +2200 +81 +262 +88 +31 +290")) << text;
    EXPECT_TRUE(HasLine(text, "gone.qvd +0 +0 +0 +0 +0 +0 +0")) << text;
    EXPECT_TRUE(HasLine(text, "Your current weight: +180 lbs.")) << text;
    EXPECT_TRUE(HasLine(text, "Calories needed to maintain weight: +2520 calories a day.")) << text;
    EXPECT_TRUE(HasLine(text, "Average caloric intake from plan: +1100 calories a day.")) << text;
    EXPECT_TRUE(HasLine(text, "Average fat content of plan: +36%.")) << text;
    EXPECT_TRUE(HasLine(text, "0.7 lbs. per week.")) << text;
    EXPECT_TRUE(HasLine(text, "LOSE +3.0 lbs. per month.")) << text;
    EXPECT_TRUE(HasLine(text, "9.0 lbs. per quarter.")) << text;
    EXPECT_TRUE(HasLine(text, "In other words, you should weigh 174 lbs. in 60 days.")) << text;
    // The first and the last form feed are the same one when there is a single page.
    EXPECT_EQ(text.find('\f'), text.rfind('\f')) << "one page";
}

TEST(PlanPrinter, AFontTooWideForTheColumnsPrintsAbbreviations)
{
    EnsureApp();
    QFont wide(QStringLiteral("Liberation Serif"));
    // 420 pixels at 1200 per inch are about 25 points, a little over twice the size used above,
    // too wide for the full column names.
    wide.setPixelSize(420);
    const std::string text = PrintToText(TwoDayReport(), wide);
    EXPECT_TRUE(HasLine(text, R"(Carb\.)")) << text;
    EXPECT_TRUE(HasLine(text, R"(Chol\.)")) << text;
    EXPECT_FALSE(HasLine(text, "Cholesterol")) << text;
    EXPECT_TRUE(HasLine(text, R"(\(mg\))")) << text;
}

TEST(PlanPrinter, ALongPlanGoesOnOverFurtherPages)
{
    EnsureApp();
    PlanReport report = TwoDayReport();
    // Only the days are replaced. The settings and the projection stay, so the closing sentence
    // must still come out, now after the long table.
    report.entries.clear();
    for (int i = 0; i < 80; ++i) {
        CNutrients day;
        // Each day gets its own energy, 2000 to 2079, so a row can be told from its neighbours by
        // more than its name.
        day[kEnergy] = 2000 + i;
        report.entries.push_back({"day" + std::to_string(i) + ".qvd", day});
    }
    QFont serif(QStringLiteral("Liberation Serif"));
    serif.setPixelSize(200);
    const std::string text = PrintToText(report, serif);
    size_t pages = 0;
    for (char c : text) {
        pages += c == '\f' ? 1 : 0;
    }
    EXPECT_GE(pages, 2u);
    for (int i = 0; i < 80; ++i) {
        // The ".qvd" right after the number keeps day1 from matching day10, and the closing space
        // does the same for the energy. The weight was not set and prints as 0.
        EXPECT_TRUE(HasLine(text, "day" + std::to_string(i) + "\\.qvd +0 +" + std::to_string(2000 + i) + " ")) << i;
    }
    EXPECT_TRUE(HasLine(text, "In other words, you should weigh 174 lbs. in 60 days."));
}

TEST(PlanPrinter, WithoutAReportFontTheDevicesOwnFontPrints)
{
    EnsureApp();
    const std::string text = PrintToText(TwoDayReport(), std::nullopt);
    EXPECT_TRUE(HasLine(text, "In other words, you should weigh 174 lbs. in 60 days.")) << text;
}

TEST(ReportFontQt, ChosenFontsPrintAtThePrintersResolution)
{
    EnsureApp();
    ReportFont font;
    QFont chosen(QStringLiteral("Liberation Serif"));
    chosen.setPointSize(12);
    chosen.setBold(true);
    chosen.setUnderline(true);
    FontDescription d = DescribeQFont(chosen, 96);
    // 12 points at 96 per inch are 12 × 96 / 72 = 16 pixels, negative because it is the character
    // height and not the whole cell.
    EXPECT_EQ(d.height, -16);
    EXPECT_EQ(d.weight, 700);
    font.Choose(d, 96, 96, 300, 300);
    EXPECT_EQ(font.description().height, -50);  // 16 × 300 / 96 = 50
    const QFont made = MakeQFont(font.description());
    EXPECT_EQ(made.pixelSize(), 50);
    EXPECT_EQ(made.family(), QStringLiteral("Liberation Serif"));
    EXPECT_TRUE(made.bold());
    // The underline set on the chosen font is not carried over to the printing font, unlike the
    // bold.
    EXPECT_FALSE(made.underline());

    ReportFont report;
    // A ReportFont is empty until one is chosen or EnsureDefault is called, and the caller then
    // gets no font at all.
    EXPECT_FALSE(SelectedReportFont(report).has_value());
    report.EnsureDefault(230);
    ASSERT_TRUE(SelectedReportFont(report).has_value());
    // The default's height is the printer's text height, the whole cell: Qt's character height
    // is smaller by the internal leading.
    EXPECT_LT(SelectedReportFont(report)->pixelSize(), 215);
    // The metrics must give back exactly the 230 asked for, since the report's line spacing is
    // built on the whole cell.
    EXPECT_EQ(QFontMetrics(*SelectedReportFont(report)).height(), 230);
    EXPECT_EQ(QFontInfo(*SelectedReportFont(report)).family(),
              QStringLiteral("Liberation Serif"));  // Times New Roman's twin
}

}  // namespace
}  // namespace corvane
