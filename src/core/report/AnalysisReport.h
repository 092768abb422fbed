#pragma once

// The printed nutritional analysis of one diary day: a header on every page, a block per meal
// that has entries (name, one line per entry, the meal's totals and its share of calories from
// fat), then the day's totals, a disclaimer and, when an entry was marked fat-rich, a footnote.
// Every line's text and position is decided here against a canvas, so tests check the layout
// with fixed metrics and the printer only paints.

#include "core/diary/CDay.h"
#include "core/food/Nutrients.h"
#include "core/report/ReportCanvas.h"
#include "core/report/ReportFont.h"
#include "core/units/Units.h"
#include "core/io/Translatable.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// What the analysis needs of a page beyond the report canvas: the text height and the average
// character width of the current font, and fonts made from a description (the report font and its
// bold and italic forms).
class AnalysisCanvas : public ReportCanvas {
public:
    // The font's cell height, internal leading included and external leading not: the analysis
    // spaces its lines, and a wrapped text its lines, by it.
    virtual int TextHeight() const = 0;
    virtual int AverageCharWidth() const = 0;
    virtual void SelectFont(const FontDescription& font) = 0;
};

// An entry as printed: its line (see GetAnalysisEntryText) and its values as eaten.
struct AnalysisEntry {
    std::string text;
    CNutrients values;
};

// The day as the view shows it, its foods looked up when it was made. The totals are the view's
// running totals; MakeAnalysisReport computes them from the entries.
struct AnalysisReport {
    std::array<std::vector<AnalysisEntry>, kMealCount> meals;
    std::array<CNutrients, kMealCount> mealTotals{};
    CNutrients dayTotals;
    std::string title;                                // the file name shown in the window caption
    uint16_t fatWarningLevel = 0;                     // an entry above this percentage of calories from fat is marked
    EnergyUnit energyUnit = EnergyUnit::Kilocalorie;  // of the energy column
};

// A report of `day` with its totals; the caller sets the fat warning level (none is marked above 0
// until it does).
AnalysisReport MakeAnalysisReport(FoodCatalog& foods, const CDay& day, std::string title);

// The texts of the report.
namespace analysis_report {
inline constexpr const char* kTitle = "NUTRITIONAL  ANALYSIS";
inline constexpr const char* kFileName = "File name: ";
inline constexpr const char* kFoodName = "Food Name";
inline constexpr const char* kTotal = "Total";
inline constexpr const char* kMealFat = "Calories from fat:   ";
inline constexpr const char* kDayTotal = "TOTAL FOR DAY";
inline constexpr const char* kDayFat = "Percentage of calories from fat:   ";
inline constexpr const char* kDisclaimer =
    "IMPORTANT:  Before adopting any diet, please obtain your doctor's approval.";
inline constexpr const char* kFootnoteStart = "* Food item has more than ";
inline constexpr const char* kFootnoteEnd = "% of its calories from fat.";
inline constexpr const char* kMarked = "*";
inline constexpr const char* kNotMarked = "-";
// When the printer fails.
inline constexpr const char* kNotPrinted =
    QT_TRANSLATE_NOOP("corvane::core", "The nutritional analysis could not be printed.");
}  // namespace analysis_report

// The line of an entry: the food's name and serving with the number of servings eaten,
// "100% Natural cereal[1 oz x 2.0]" or, for a personal food, "Rice cake [ x 1.5]".
std::string GetAnalysisEntryText(FoodCatalog& foods, int16_t food, uint16_t amount);

// The percentage of calories from fat is above the warning level.
bool IsAnalysisEntryMarked(const CNutrients& values, uint16_t fatWarningLevel);

// Measures of the printer's own font, taken when the job begins, before the report font is
// selected; they space every line of the job.
struct AnalysisMetrics {
    int lineHeight = 0;
    int charWidth = 0;
    int entryGap = 0;  // between two entries: a sixth of a line
};

// Where the parts of a page go: half-inch margins at the sides and the foot, a name column over
// the left half (after room for the fat mark), seven number columns over the right half.
struct AnalysisPageGeometry {
    int marginX = 0, marginY = 0;
    int rightEdge = 0, bottomEdge = 0;
    int nameLeft = 0, nameRight = 0;
    int columnWidth = 0;
    int markX = 0;
    int ruleLeft = 0, ruleRight = 0;  // bars and thin lines
    int headerTop = 0;

    // The right edge of number column 0..6.
    int ColumnRight(int i) const { return nameRight + (i + 1) * columnWidth; }
};
AnalysisPageGeometry ComputeAnalysisPageGeometry(const ReportCanvas& canvas, const AnalysisMetrics& metrics);

// How far the job has got, kept from page to page. A job starts from a new state.
struct AnalysisPrintState {
    int meal = 0;  // kMealCount when every meal is done
    int entry = 0;
    bool mealNamePrinted = false;
    bool mealTotalPrinted = false;
    bool daySectionPrinted = false;  // the job ends with this page
    bool anyEntryMarked = false;     // makes room for the footnote and prints it
};

// The job's start on the canvas: measures the canvas's current (the printer's own) font and makes
// sure the report font exists, the default being sized by that font at the first job of a run.
AnalysisMetrics BeginAnalysisPrint(const AnalysisCanvas& canvas, ReportFont& font);

// Draws one page, header and body, going on from `state`. The base font is the report font's
// description; its bold and italic forms are made from it.
void PrintAnalysisPage(const AnalysisReport& report, const AnalysisMetrics& metrics, const FontDescription& base,
                       AnalysisPrintState& state, AnalysisCanvas& canvas);

// The whole job from a new state: pages until the day's section has been drawn. Returns the
// number of pages, 0 when the canvas could not start a new page.
int LayOutAnalysisReport(const AnalysisReport& report, AnalysisCanvas& canvas, ReportFont& font);

// Word-wraps `text` at `width` with the canvas's current font: breaks at blanks, and inside a
// word only when the word alone is wider than the width.
std::vector<std::string> WrapAnalysisText(const ReportCanvas& canvas, std::string_view text, int width);

}  // namespace corvane
