/*
 * Gathers a day's meals into an AnalysisReport and prints it over as many pages as it needs.
 * LayOutAnalysisReport measures the canvas once, then prints page after page until the day section
 * is out. A new AnalysisPageWriter serves each page, and the AnalysisPrintState passed along
 * remembers the meal, the entry and the parts already printed, so a page resumes where the last
 * one stopped. A block is measured before it is drawn; one that does not fit ends the page, unless
 * the page body is still empty.
 */
#include "core/report/AnalysisReport.h"

#include "core/food/FoodCatalog.h"
#include "core/food/FoodString.h"
#include "core/food/FoodTable.h"
#include "core/food/Format.h"

#include <algorithm>
#include <limits>

namespace corvane {

namespace {

// Clamps instead of wrapping, so a very large height such as 40000 becomes 32767 and not a
// negative number.
int16_t ToInt16(int v)
{
    return static_cast<int16_t>(
        std::clamp<int>(v, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

// The length of the UTF-8 character that starts at `i`.
std::size_t CharLength(std::string_view text, std::size_t i)
{
    // Bytes of the form 10xxxxxx continue a character, so for "é" (C3 A9) this gives 2. The result
    // is at least 1 even on a malformed byte, which keeps BreakWord moving forward.
    std::size_t n = 1;
    while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) {
        ++n;
    }
    return n;
}

// Splits a word too wide for a line into pieces that fit, one character at least each.
void BreakWord(const ReportCanvas& canvas, std::string_view word, int width, std::vector<std::string>& lines)
{
    std::size_t start = 0;
    while (start < word.size()) {
        // The first character is taken unmeasured, so the loop advances even when the width is
        // less than one character. A non-empty word therefore gives at least one piece, and
        // WrapAnalysisText relies on that when it takes the last one back.
        std::size_t end = start + CharLength(word, start);
        while (end < word.size()) {
            const std::size_t next = end + CharLength(word, end);
            if (canvas.TextWidth(word.substr(start, next - start)) > width) {
                break;
            }
            end = next;
        }
        lines.emplace_back(word.substr(start, end - start));
        start = end;
    }
}

class AnalysisPageWriter {
public:
    AnalysisPageWriter(const AnalysisReport& report, const AnalysisMetrics& metrics, const FontDescription& base,
                       AnalysisPrintState& state, AnalysisCanvas& canvas)
        : m_report(report),
          m_lh(metrics.lineHeight),
          m_metrics(metrics),
          m_base(base),
          m_state(state),
          m_canvas(canvas),
          m_g(ComputeAnalysisPageGeometry(canvas, metrics))
    {}

    // Prints one page. Once the meals are done, a further page skips straight through Meals to the
    // day section, because the state already stands past the last meal.
    void Write()
    {
        m_canvas.SelectFont(m_base);
        Header();
        m_bodyEmpty = true;
        if (Meals()) {
            DaySection();
        }
    }

private:
    FontDescription Variant(uint16_t weight, bool italic = false) const
    {
        return Variant(weight, italic, m_base.height);
    }
    FontDescription Variant(uint16_t weight, bool italic, int height) const
    {
        return MakeFontVariant(m_base, weight, italic, ToInt16(height));
    }

    // A block that does not fit still goes on a page whose body is empty, so that no page is
    // ever left without progress (the job would otherwise never end).
    bool Fits(bool fits) const { return fits || m_bodyEmpty; }

    // Right-aligns by measuring the text in the font selected at that moment, so the font has to
    // be chosen before the call.
    void InColumn(int i, const std::string& text)
    {
        m_canvas.DrawText(m_g.ColumnRight(i) - m_canvas.TextWidth(text), m_y, text);
    }

    void Values(const CNutrients& values)
    {
        for (int i = 0; i < kNutrientCount; ++i) {
            InColumn(i, FormatLong(NutrientValueIn(i, values[i], m_report.energyUnit)));
        }
    }

    // The full word when it fits its column in the current font, else the short one.
    std::string Fitting(const std::string& full, const std::string& brief) const
    {
        return m_canvas.TextWidth(full) > m_g.columnWidth ? brief : full;
    }

    void Rule() { m_canvas.DrawLine(m_g.ruleLeft, m_y, m_g.ruleRight, m_y); }

    void Header()
    {
        m_y = m_g.headerTop;
        m_canvas.SelectFont(Variant(900, false, 5 * m_base.height / 4));
        m_canvas.DrawText(m_g.marginX, m_y, analysis_report::kTitle);
        m_canvas.SelectFont(m_base);
        const std::string fileName = analysis_report::kFileName + m_report.title;
        m_canvas.DrawText(m_g.rightEdge - m_canvas.TextWidth(fileName), m_y, fileName);

        // With a line height of 60 the header starts at 120, the bar fills 210 to 225, the
        // nutrient names stand at 230, the units at 290 and the rule at 370, and the body begins
        // at 430.
        m_y += 3 * m_lh / 2;
        m_canvas.FillBlack(m_g.ruleLeft, m_y, m_g.ruleRight, m_y + m_lh / 4);

        m_y += m_lh / 3;
        // Selected before the names are measured, since Fitting chooses between the full and the
        // short name by the width in the current font.
        m_canvas.SelectFont(Variant(700));
        for (int i = 0; i < kNutrientCount; ++i) {
            InColumn(i, Fitting(GetNutrientName(i), GetNutrientAbbreviation(i)));
        }
        m_canvas.SelectFont(m_base);
        m_y += m_lh;
        m_canvas.DrawText(m_g.nameLeft, m_y, analysis_report::kFoodName);
        for (int i = 0; i < kNutrientCount; ++i) {
            InColumn(i, Fitting("(" + NutrientUnitIn(i, m_report.energyUnit) + ")",
                                "(" + NutrientUnitAbbreviationIn(i, m_report.energyUnit) + ")"));
        }

        m_y += 4 * m_lh / 3;
        Rule();
        m_y += m_lh;
    }

    // False when the page ends before the last meal is done.
    bool Meals()
    {
        // The loop starts from the stored state, not from zero, and NextMeal also runs on the
        // continue for an empty meal, which thus prints neither name nor total.
        for (; m_state.meal < kMealCount; NextMeal()) {
            const std::vector<AnalysisEntry>& entries = m_report.meals[static_cast<std::size_t>(m_state.meal)];
            if (entries.empty()) {
                continue;
            }
            // A meal continued on a new page does not get its name again, because the flag
            // outlives the page.
            if (!m_state.mealNamePrinted) {
                if (!Fits(m_y + 2 * m_lh <= m_g.bottomEdge)) {
                    return false;
                }
                m_y += 2 * m_lh / 3;
                m_canvas.SelectFont(Variant(600));
                m_canvas.DrawText(m_g.marginX, m_y, GetMealName(m_state.meal));
                m_canvas.SelectFont(m_base);
                m_y += m_lh / 3 + m_lh;
                m_state.mealNamePrinted = true;
                m_bodyEmpty = false;
            }
            // The index advances after an entry has been drawn; one that did not fit is tried
            // again on the next page.
            for (; m_state.entry < static_cast<int>(entries.size()); ++m_state.entry) {
                if (!Entry(entries[static_cast<std::size_t>(m_state.entry)])) {
                    return false;
                }
            }
            // MealTotal moves down 1/2 + 1 + 5/4 = 2.75 lines, so three lines of room cover it.
            if (!m_state.mealTotalPrinted) {
                if (!Fits(m_y + 3 * m_lh <= m_g.bottomEdge)) {
                    return false;
                }
                MealTotal();
            }
            // When the page ends here, the meal is not yet advanced. The next page finds name,
            // entries and total done, passes this check because its body is empty, and only then
            // goes on to NextMeal.
            m_y += m_lh / 2;
            if (!Fits(m_y < m_g.bottomEdge)) {
                return false;
            }
        }
        return true;
    }

    void NextMeal()
    {
        ++m_state.meal;
        m_state.entry = 0;
        m_state.mealNamePrinted = false;
        m_state.mealTotalPrinted = false;
    }

    bool Entry(const AnalysisEntry& entry)
    {
        // The wrapping measures with the selected font, so the base font must be active here; the
        // heading and total steps restore it for that reason.
        const std::vector<std::string> lines = WrapAnalysisText(m_canvas, entry.text, m_g.nameRight - m_g.nameLeft);
        const int lineHeight = m_canvas.TextHeight();
        const int h = static_cast<int>(lines.size()) * lineHeight;
        if (!Fits(m_y + h < m_g.bottomEdge)) {
            return false;
        }
        for (std::size_t i = 0; i < lines.size(); ++i) {
            m_canvas.DrawText(m_g.nameLeft, m_y + static_cast<int>(i) * lineHeight, lines[i]);
        }
        const CNutrients& values = entry.values;
        // The values and the mark stand on the first line of a wrapped name, since m_y moves on
        // only after they are drawn.
        Values(values);
        const bool marked = IsAnalysisEntryMarked(values, m_report.fatWarningLevel);
        m_canvas.DrawText(m_g.markX, m_y, marked ? analysis_report::kMarked : analysis_report::kNotMarked);
        // Kept in the state and not in the writer, because the footnote may be printed on a later
        // page than the marked entry.
        m_state.anyEntryMarked = m_state.anyEntryMarked || marked;
        m_y += h + m_metrics.entryGap;
        m_bodyEmpty = false;
        return true;
    }

    void MealTotal()
    {
        const CNutrients& totals = m_report.mealTotals[static_cast<std::size_t>(m_state.meal)];
        m_canvas.SelectFont(Variant(700));
        m_y += m_lh / 2;
        m_canvas.DrawText(m_g.marginX, m_y, analysis_report::kTotal);
        Values(totals);

        m_y += m_lh;
        m_canvas.SelectFont(Variant(m_base.weight, true));
        const std::string fat = analysis_report::kMealFat + std::to_string(GetFatPercent(totals)) + "%";
        // Centres the line in the name column: between 100 and 500, a text 80 wide starts at 100 +
        // (400 - 80) / 2 = 260. The italic font is selected first so that the width matches.
        m_canvas.DrawText(m_g.nameLeft + (m_g.nameRight - m_g.nameLeft - m_canvas.TextWidth(fat)) / 2, m_y, fat);

        m_canvas.SelectFont(m_base);
        m_y += 5 * m_lh / 4;
        Rule();
        m_state.mealTotalPrinted = true;
        m_bodyEmpty = false;
    }

    void DaySection()
    {
        // The steps below add up to 1 + 1 + 1.5 + 1.5 = 5 lines plus the disclaimer's own height,
        // hence 6. The footnote adds 1.5 lines and its smaller text, which 8 covers.
        const int room = (m_state.anyEntryMarked ? 8 : 6) * m_lh;
        if (!Fits(m_y + room <= m_g.bottomEdge)) {
            return;
        }
        // Ends the page loop in LayOutAnalysisReport. The early return above leaves it unset,
        // which asks for another page.
        m_state.daySectionPrinted = true;
        m_y += m_lh;
        m_canvas.SelectFont(Variant(900));
        m_canvas.DrawText(m_g.marginX, m_y, analysis_report::kDayTotal);
        Values(m_report.dayTotals);
        m_y += m_lh;
        m_canvas.DrawText(m_g.marginX, m_y,
                          analysis_report::kDayFat + std::to_string(GetFatPercent(m_report.dayTotals)) + "%");

        m_canvas.SelectFont(m_base);
        m_y += 3 * m_lh / 2;
        m_canvas.FillBlack(m_g.ruleLeft, m_y, m_g.ruleRight, m_y + m_lh / 8);

        m_canvas.SelectFont(Variant(600));
        m_y += 3 * m_lh / 2;
        m_canvas.DrawText(m_g.marginX, m_y, analysis_report::kDisclaimer);
        m_canvas.SelectFont(m_base);

        if (m_state.anyEntryMarked) {
            m_y += 3 * m_lh / 2;
            m_canvas.SelectFont(Variant(m_base.weight, true, 4 * m_base.height / 5));
            m_canvas.DrawText(m_g.marginX, m_y,
                              analysis_report::kFootnoteStart + std::to_string(m_report.fatWarningLevel) +
                                  analysis_report::kFootnoteEnd);
            m_canvas.SelectFont(m_base);
        }
    }

    const AnalysisReport& m_report;
    const int m_lh;
    const AnalysisMetrics& m_metrics;
    const FontDescription& m_base;
    AnalysisPrintState& m_state;
    AnalysisCanvas& m_canvas;
    const AnalysisPageGeometry m_g;
    int m_y = 0;
    bool m_bodyEmpty = true;
};

}  // namespace

// The report's fatWarningLevel and energyUnit are not filled in here. Empty meals stay in place as
// empty lists, so that the index remains the meal number.
AnalysisReport MakeAnalysisReport(FoodCatalog& foods, const CDay& day, std::string title)
{
    // One look at the personal food file serves every entry.
    const PersonalFoodOperation personalFoods(foods.Personal());
    AnalysisReport report;
    for (int m = 0; m < kMealCount; ++m) {
        const CMeal& meal = day.meal(m);
        for (const CFood& entry : meal) {
            report.meals[static_cast<std::size_t>(m)].push_back(
                {GetAnalysisEntryText(foods, entry.food(), entry.amount()),
                 GetFoodNutrients(foods, entry.food(), entry.amount())});
        }
        report.mealTotals[static_cast<std::size_t>(m)] = GetMealTotals(foods, meal);
    }
    report.dayTotals = GetDayTotals(foods, day);
    report.title = std::move(title);
    return report;
}

std::string GetAnalysisEntryText(FoodCatalog& foods, int16_t food, uint16_t amount)
{
    // The servings are appended before the text is cut at its first semicolon: "ab;cd" with 2
    // servings ends up as "cd" followed by the servings.
    std::string text = GetFoodString(foods, food);
    // An entry stored with 0 grams counts as one serving, so its values are a serving's; its
    // servings must say so too.
    const uint16_t grams = amount != 0 ? amount : static_cast<uint16_t>(GetFoodNutrients(foods, food, 0)[kWeight]);
    const std::string servings = FormatServings(GetFoodServings(foods, food, grams));
    // The cast turns a negative number into 32768 or more (-1 becomes 65535), so the sign alone
    // cannot make it count as a built-in food.
    if (static_cast<uint16_t>(food) < kBuiltInFoodCount) {
        text += " x " + servings + "]";
    } else {
        text += " [ x " + servings + "]";
    }
    const std::size_t semicolon = text.find(';');
    return semicolon == std::string::npos ? text : text.substr(semicolon + 1);
}

bool IsAnalysisEntryMarked(const CNutrients& values, uint16_t fatWarningLevel)
{
    // Strictly above the level: with a level of 30, an entry at 30% stays unmarked and one at 31%
    // is marked.
    return GetFatPercent(values) > fatWarningLevel;
}

// With 600 dpi, a printable width of 4800 and characters 50 wide, marginX is 300, markX 400,
// nameLeft 450, rightEdge 4500 and nameRight 2250. The mark thus has one character width before
// the name, and the rules reach one beyond the margins, from 250 to 4550.
AnalysisPageGeometry ComputeAnalysisPageGeometry(const ReportCanvas& canvas, const AnalysisMetrics& metrics)
{
    AnalysisPageGeometry g;
    g.marginX = canvas.DpiX() / 2;
    g.marginY = canvas.DpiY() / 2;
    g.rightEdge = canvas.PrintableWidth() - g.marginX;
    g.bottomEdge = canvas.PrintableHeight() - g.marginY;
    g.nameLeft = g.marginX + 3 * metrics.charWidth;
    g.nameRight = g.rightEdge / 2;
    g.columnWidth = (g.rightEdge - g.nameRight) / kNutrientCount;
    g.markX = g.marginX + 2 * metrics.charWidth;
    g.ruleLeft = g.marginX - metrics.charWidth;
    g.ruleRight = g.rightEdge + metrics.charWidth;
    g.headerTop = 2 * metrics.lineHeight;
    return g;
}

// Measures whatever font the canvas has selected, so it has to run before the first page selects
// its own. The metrics then stay the same for the whole job.
AnalysisMetrics BeginAnalysisPrint(const AnalysisCanvas& canvas, ReportFont& font)
{
    AnalysisMetrics m;
    m.lineHeight = canvas.TextHeight();
    m.charWidth = canvas.AverageCharWidth();
    m.entryGap = m.lineHeight / 6;
    font.EnsureDefault(ToInt16(m.lineHeight));
    return m;
}

void PrintAnalysisPage(const AnalysisReport& report, const AnalysisMetrics& metrics, const FontDescription& base,
                       AnalysisPrintState& state, AnalysisCanvas& canvas)
{
    AnalysisPageWriter(report, metrics, base, state, canvas).Write();
}

int LayOutAnalysisReport(const AnalysisReport& report, AnalysisCanvas& canvas, ReportFont& font)
{
    const AnalysisMetrics metrics = BeginAnalysisPrint(canvas, font);
    // A copy, so the height set below does not reach the ReportFont. The page writers refer to it
    // while they print.
    FontDescription base = font.description();
    if (!font.HasFont()) {
        // Never after the default has been ensured; the printer's own size then serves.
        base.height = ToInt16(metrics.lineHeight);
    }
    // Lives outside the loop so that progress carries over from page to page. The loop ends
    // because a page with an empty body accepts its next block whatever its size.
    AnalysisPrintState state;
    int pages = 1;
    for (;;) {
        PrintAnalysisPage(report, metrics, base, state, canvas);
        if (state.daySectionPrinted) {
            return pages;
        }
        // The page writer does not start pages itself. On failure the result is 0, although
        // earlier pages have been drawn.
        if (!canvas.NewPage()) {
            return 0;
        }
        ++pages;
    }
}

// Fills lines greedily. With a width of 10 and characters 1 wide, "whole wheat bread" gives three
// lines, since "whole wheat" already takes 11. An empty text gives one empty line, so an entry
// still has a height.
std::vector<std::string> WrapAnalysisText(const ReportCanvas& canvas, std::string_view text, int width)
{
    std::vector<std::string> lines;
    std::string line;
    // Separate from line being empty: a leading space makes an empty first word, and the next word
    // must still be joined to it with a space.
    bool lineOpen = false;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view word = text.substr(start, end - start);
        const std::string candidate = lineOpen ? line + " " + std::string(word) : std::string(word);
        if (!lineOpen || canvas.TextWidth(candidate) <= width) {
            line = candidate;
            lineOpen = true;
        } else {
            lines.push_back(line);
            line = std::string(word);
        }
        if (canvas.TextWidth(line) > width) {
            BreakWord(canvas, line, width, lines);
            // The last piece becomes the open line again, so following words can join it. At width
            // 5, "abcdefghijklm" leaves "abcde" and "fghij" as finished lines and goes on with
            // "klm".
            line = lines.back();
            lines.pop_back();
        }
        // After the last word this is text.size() + 1, which ends the loop.
        start = end + 1;
    }
    lines.push_back(line);
    return lines;
}

}  // namespace corvane
