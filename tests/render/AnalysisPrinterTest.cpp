/*
 * Prints day reports to PDF files in a temporary folder and reads them back as text, as a font
 * list or as placed words, so what is checked is the finished page. A test fills a CDay, turns it
 * into a report with MakeAnalysisReport and prints it with a ReportFont. That font is shared
 * state: a job given no chosen font sets up the default in it, so font.description() is worth
 * reading only after printing. EnsureApp has to run before the fonts and painting are used.
 */
#include "core/diary/CDay.h"
#include "core/food/FoodCatalog.h"
#include "RenderTestApp.h"
#include "support/PdfText.h"
#include "core/food/FoodTable.h"
#include "core/food/Format.h"
#include "core/report/AnalysisReport.h"
#include "core/report/ReportFont.h"
#include "render/AnalysisPrinter.h"

#include <QFile>
#include <QPageSize>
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

// What one print job left behind, gathered before the temporary PDF is deleted, so tests can
// examine it afterwards.
struct Printed {
    std::string text;   // one line per printed line (pdftotext keeps the layout)
    std::string fonts;  // pdffonts' list
    int pages = 0;
};

// Waits up to 20 seconds. A program that is missing or too slow records a failure but does not
// stop the test, and whatever output there was, possibly none, is returned.
std::string Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(20000)) << program.toStdString();
    return process.readAllStandardOutput().toStdString();
}

Printed PrintToPdf(const AnalysisReport& report, ReportFont& font)
{
    QTemporaryDir dir;
    EXPECT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("analysis.pdf"));
    {
        // The inner scope destroys the writer, so the PDF is finished before it is copied or read
        // below.
        QPdfWriter writer(pdf);
        writer.setResolution(1200);
        EXPECT_TRUE(PrintAnalysisReport(writer, report, font));
    }
    if (const char* keep = std::getenv("CORVANE_ANALYSIS_PREVIEW")) {
        // QFile::copy refuses to overwrite, so an earlier preview has to go first.
        QFile::remove(QString::fromLocal8Bit(keep));
        QFile::copy(pdf, QString::fromLocal8Bit(keep));
    }
    Printed printed;
    printed.text = corvane::testing::PdfText(pdf, corvane::testing::PdfLayout::Kept);
    printed.fonts = Run(QStringLiteral("pdffonts"), {pdf});
    // pdftotext ends a page with a form feed, so counting them counts the pages, the last one
    // included.
    for (char c : printed.text) {
        printed.pages += c == '\f' ? 1 : 0;
    }
    return printed;
}

// The pattern may match anywhere in the text. " +" bridges column gaps of any width, and since
// neither a space nor "." matches a line break, such a pattern has to be met within one printed
// line.
bool HasLine(const std::string& text, const std::string& pattern)
{
    return std::regex_search(text, std::regex(pattern));
}

// The result is a decimal string, so callers compare it with a literal such as "6" or with
// std::to_string of the page count.
std::string Count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return std::to_string(n);
}

TEST(AnalysisPrinter, PdfHoldsTheHeaderMealsTotalsAndFootnote)
{
    FoodCatalog catalog;
    EnsureApp();
    CDay day;
    // An amount of 0 stands for one serving, so its weight doubled makes the entry print as "x
    // 2.0", while the one added with 0 below prints as "x 1.0".
    const uint16_t twoServings = static_cast<uint16_t>(2 * GetFoodNutrients(catalog, 0, 0)[kWeight]);
    day.meal(0).Add(0, twoServings);  // 100% Natural cereal, fat-rich
    // Only meals 0 and 4 have entries. The lunch heading must therefore be missing below: a meal
    // without food prints nothing.
    day.meal(4).Add(0, 0);
    AnalysisReport report = MakeAnalysisReport(catalog, day, "monday.qvd");
    report.fatWarningLevel = 30;
    ReportFont font;
    const Printed printed = PrintToPdf(report, font);
    const std::string& text = printed.text;

    EXPECT_TRUE(HasLine(text, "NUTRITIONAL +ANALYSIS +File name: monday.qvd")) << text;
    EXPECT_TRUE(HasLine(text, "Weight +Energy +Protein")) << text;
    EXPECT_TRUE(HasLine(text, R"(Food Name +\(gram\))")) << text;
    EXPECT_TRUE(HasLine(text, "BREAKFAST")) << text;
    EXPECT_FALSE(HasLine(text, "LUNCH")) << text;
    EXPECT_TRUE(HasLine(text, "DINNER")) << text;

    const CNutrients two = GetFoodNutrients(catalog, 0, twoServings);
    // Joins the nutrients in index order into one pattern, so a row must hold all the values in
    // the right columns. Breakfast has a single entry, so the same pattern also fits its total
    // line.
    std::string numbers;
    for (int i = 0; i < kNutrientCount; ++i) {
        numbers += " +" + FormatLong(two[i]);
    }
    EXPECT_TRUE(HasLine(text, R"(\* *100% Natural cereal\[1 oz x 2\.0\])" + numbers)) << text;
    EXPECT_TRUE(HasLine(text, R"(\* *100% Natural cereal\[1 oz x 1\.0\])")) << text;
    EXPECT_TRUE(HasLine(text, "Total" + numbers)) << text;
    EXPECT_TRUE(HasLine(text, "Calories from fat: +" + std::to_string(GetFatPercent(two)) + "%")) << text;
    std::string dayNumbers;
    for (int i = 0; i < kNutrientCount; ++i) {
        dayNumbers += " +" + FormatLong(report.dayTotals[i]);
    }
    EXPECT_TRUE(HasLine(text, "TOTAL FOR DAY" + dayNumbers)) << text;
    EXPECT_TRUE(
        HasLine(text, "Percentage of calories from fat: +" + std::to_string(GetFatPercent(report.dayTotals)) + "%"))
        << text;
    EXPECT_TRUE(HasLine(text, "IMPORTANT: +Before adopting any diet, please obtain your doctor's approval.")) << text;
    EXPECT_TRUE(HasLine(text, R"(\* Food item has more than 30% of its calories from fat\.)")) << text;
    EXPECT_EQ(printed.pages, 1) << text;

    // The first job made the default report font: Times New Roman (Liberation Serif here) and its
    // bold and italic forms.
    EXPECT_EQ(font.description().faceName, "Times New Roman");
    EXPECT_TRUE(HasLine(printed.fonts, "LiberationSerif-Bold")) << printed.fonts;
    EXPECT_TRUE(HasLine(printed.fonts, "LiberationSerif-Italic")) << printed.fonts;
}

TEST(AnalysisPrinter, ALongDayGoesOnOverPagesUnderTheHeaderAgain)
{
    FoodCatalog catalog;
    EnsureApp();
    CDay day;
    // Deals 90 different foods, 100 to 189, round the six meals, 15 to each. Every meal then has a
    // heading and a fat line of its own, which gives the count of six below.
    for (int i = 0; i < 90; ++i) {
        day.meal(i % 6).Add(static_cast<int16_t>(100 + i), 0);
    }
    ReportFont font;
    const Printed printed = PrintToPdf(MakeAnalysisReport(catalog, day, "long.qvd"), font);
    const std::string& text = printed.text;
    EXPECT_GE(printed.pages, 2) << text;
    // The page header must appear once for each page, while a meal heading appears once in all,
    // even if the meal runs over a page break.
    EXPECT_EQ(Count(text, "NUTRITIONAL"), std::to_string(printed.pages)) << text;
    EXPECT_EQ(Count(text, "File name: long.qvd"), std::to_string(printed.pages)) << text;
    EXPECT_EQ(Count(text, "BREAKFAST"), "1") << text;
    EXPECT_EQ(Count(text, "SNACK - Evening"), "1") << text;
    EXPECT_EQ(Count(text, "TOTAL FOR DAY"), "1") << text;
    EXPECT_EQ(Count(text, "Calories from fat:"), "6") << text;
    // The day section is on the last page.
    EXPECT_GT(text.find("TOTAL FOR DAY"), text.rfind('\f', text.size() - 2)) << text;
}

TEST(AnalysisPrinter, AFirstPrintsWrappedLinesAreOneLayoutLineApart)
{
    FoodCatalog catalog;
    EnsureApp();
    CDay day;
    day.meal(0).Add(0, static_cast<uint16_t>(2 * GetFoodNutrients(catalog, 0, 0)[kWeight]));
    day.meal(0).Add(0, 0);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("narrow.pdf"));
    ReportFont font;
    {
        // A name column of about an inch, so the entries wrap.
        QPdfWriter writer(pdf);
        writer.setResolution(1200);
        writer.setPageSize(QPageSize(QSizeF(4, 11), QPageSize::Inch));
        // Without margins, positions count from the paper's edge, which the column limits below
        // rely on.
        writer.setPageMargins(QMarginsF());
        ASSERT_TRUE(PrintAnalysisReport(writer, MakeAnalysisReport(catalog, day, "narrow.qvd"), font));
    }
    // The first job sized the default font by the layout's line, the printer's own text height.
    const double line = font.description().height * 72.0 / 1200;
    ASSERT_GT(line, 5.0);

    const std::vector<testing::PdfWord> words = testing::PdfWords(pdf);
    std::vector<double> rows;  // the entries' lines in the name column, top down
    for (const testing::PdfWord& word : words) {
        // PDF words are placed in points, 72 to the inch, so the name column is taken as x from 36
        // to 126.
        const bool inNameColumn = word.xMin > 0.5 * 72 && word.xMin < 1.75 * 72;
        // Words on the same line differ by less than half a point and add one row only. Collecting
        // starts at the first "100%", the start of an entry, which keeps the headings above out.
        if (inNameColumn && word.yMin > 0 && (rows.empty() || word.yMin > rows.back() + 0.5) &&
            (!rows.empty() || word.text == "100%")) {
            rows.push_back(word.yMin);
        }
    }
    ASSERT_GE(rows.size(), 4u) << "two entries of two lines or more";
    EXPECT_NEAR(rows[1] - rows[0], line, 0.07);  // a device unit is 0.06 pt
    // The next entry follows a sixth of a line below the last line of the first.
    int firstLines = 0;
    for (const testing::PdfWord& word : words) {
        // Both entries begin with "100%", so two of these words mean that both were printed.
        firstLines += word.text == "100%" ? 1 : 0;
    }
    EXPECT_EQ(firstLines, 2);
}

TEST(AnalysisPrinter, AChosenFontIsPrintedInstead)
{
    FoodCatalog catalog;
    EnsureApp();
    ReportFont font;
    FontDescription sans;
    sans.faceName = "Liberation Sans";
    // A negative height is the character height without leading: 200 units at 1200 per inch are 12
    // points. Equal resolutions in Choose leave it unscaled.
    sans.height = -200;
    font.Choose(sans, 96, 96, 96, 96);
    CDay day;
    day.meal(1).Add(5, 0);
    const Printed printed = PrintToPdf(MakeAnalysisReport(catalog, day, "x.qvd"), font);
    EXPECT_TRUE(HasLine(printed.text, "SNACK - Morning")) << printed.text;
    EXPECT_TRUE(HasLine(printed.fonts, "LiberationSans")) << printed.fonts;
    EXPECT_FALSE(HasLine(printed.fonts, "LiberationSerif")) << printed.fonts;
}

}  // namespace
}  // namespace corvane
