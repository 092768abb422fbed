/*
 * Checks the printed analysis report by laying it out on a fake page and comparing what was drawn,
 * and where, with positions worked out by hand. A test fills a CDay with food numbers and grams,
 * Report turns it into an AnalysisReport, and Lay runs the layout on a FakeAnalysisCanvas, which
 * keeps one Op for each text, bar and line. The test then looks the ops up by text, kind or line.
 * Expected positions build on shared constants such as kBodyTop and kFirstEntry, so a change of
 * spacing in the layout moves many expectations at once. Page-break tests choose the canvas height
 * so that a block just fits or just misses.
 */
#include "core/diary/CDay.h"
#include "core/food/FoodCatalog.h"
#include "core/food/FoodString.h"
#include "core/food/FoodTable.h"
#include "core/food/Format.h"
#include "core/report/AnalysisReport.h"

#include "../food/UserFoodFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace corvane {
namespace {

// A page of fixed metrics that records what is drawn where: 300 dpi, 2400 units wide. The
// printer's own font has 48-unit lines and 20-unit characters; a selected font's lines are its
// height, its characters `charWidth` wide, 10 % wider from weight 700 up.
class FakeAnalysisCanvas : public AnalysisCanvas {
public:
    // One drawing call. For a text, x and y are its left and top while right and bottom stay 0;
    // for a line, x, y and right, bottom are its two ends. The font is a copy of the one selected
    // at that moment, empty before the first SelectFont, so later selections don't change what a
    // test reads.
    struct Op {
        int page;
        char kind;  // 'T' text, 'F' black bar, 'L' line
        int x, y, right, bottom;
        std::string text;
        std::optional<FontDescription> font;
    };

    // The defaults give a page tall enough for the short reports. Page-break tests pass their own
    // height, and a charWidth of 40 makes entry texts wrap.
    explicit FakeAnalysisCanvas(int height = 3000, int charWidth = 20) : m_height(height), m_charWidth(charWidth) {}

    int DpiX() const override { return 300; }
    int DpiY() const override { return 300; }
    int PrintableWidth() const override { return 2400; }
    int PrintableHeight() const override { return m_height; }
    // A font height may be negative, as in the tests that choose Arial, so its absolute value
    // serves as the line height.
    int LineHeight() const override { return m_font ? std::abs(m_font->height) : 48; }
    int TextHeight() const override { return LineHeight(); }
    // Stays 20 whatever font is selected or charWidth was given; TextWidth is what reflects those.
    int AverageCharWidth() const override { return 20; }
    int TextWidth(std::string_view text) const override
    {
        // Counts bytes, not characters: a two-byte UTF-8 letter measures 40 units at 20 a
        // character. The wrap test relies on this.
        const int width = static_cast<int>(text.size()) * (m_font ? m_charWidth : 20);
        return m_font && m_font->weight >= 700 ? width * 11 / 10 : width;
    }
    // The selection stays in force until the next call, also across NewPage.
    void SelectFont(const FontDescription& font) override { m_font = font; }
    void DrawText(int x, int top, std::string_view text) override
    {
        m_ops.push_back({m_page, 'T', x, top, 0, 0, std::string(text), m_font});
    }
    // Right alignment is expected to arrive as DrawText with an x already worked out, so a call
    // here fails the running test.
    void DrawTextRight(int, int, int, int, std::string_view) override
    {
        ADD_FAILURE() << "texts are placed by the layout";
    }
    void FillBlack(int left, int top, int right, int bottom) override
    {
        m_ops.push_back({m_page, 'F', left, top, right, bottom, {}, m_font});
    }
    void DrawLine(int x1, int y1, int x2, int y2) override
    {
        m_ops.push_back({m_page, 'L', x1, y1, x2, y2, {}, m_font});
    }
    // Refuses once the allowed number of pages is in use, and then leaves the page number alone.
    // With pagesAllowed = 1 the very first call fails, since page 0 already counts as one.
    bool NewPage() override
    {
        if (pagesAllowed > 0 && m_page + 1 >= pagesAllowed) {
            return false;
        }
        ++m_page;
        return true;
    }

    std::vector<Op> FindAll(const std::string& text) const
    {
        std::vector<Op> found;
        std::copy_if(m_ops.begin(), m_ops.end(), std::back_inserter(found),
                     [&](const Op& op) { return op.text == text; });
        return found;
    }
    // Gives the first match in drawing order, or null if the text was not drawn. The pointer goes
    // into m_ops, so drawing more on the same canvas may leave it dangling.
    const Op* Find(const std::string& text) const
    {
        const auto it = std::find_if(m_ops.begin(), m_ops.end(), [&](const Op& op) { return op.text == text; });
        return it == m_ops.end() ? nullptr : &*it;
    }
    // The texts of a line, left to right.
    std::vector<std::string> TextsAt(int page, int y) const
    {
        std::vector<Op> line;
        // Bars and lines are filtered out because they could share a y with a text and would add
        // empty strings to the result.
        std::copy_if(m_ops.begin(), m_ops.end(), std::back_inserter(line),
                     [&](const Op& op) { return op.kind == 'T' && op.page == page && op.y == y; });
        // Layout may draw a line's parts in whatever order it likes; sorting by x makes the
        // expected lists independent of that.
        std::sort(line.begin(), line.end(), [](const Op& a, const Op& b) { return a.x < b.x; });
        std::vector<std::string> texts;
        for (const Op& op : line) {
            texts.push_back(op.text);
        }
        return texts;
    }
    std::vector<Op> Of(char kind) const
    {
        std::vector<Op> found;
        std::copy_if(m_ops.begin(), m_ops.end(), std::back_inserter(found),
                     [&](const Op& op) { return op.kind == kind; });
        return found;
    }
    // Repeats the sum of TextWidth for a recorded op, using the font stored with it instead of the
    // one selected now. Tests add it to op.x to find the right edge of a text.
    int Width(const Op& op) const
    {
        const int width = static_cast<int>(op.text.size()) * m_charWidth;
        return op.font && op.font->weight >= 700 ? width * 11 / 10 : width;
    }
    const std::vector<Op>& ops() const { return m_ops; }
    int pages() const { return m_page + 1; }

    // Set this before the layout runs, as NewPage reads it on each call.
    int pagesAllowed = 0;  // 0: any number

private:
    int m_height;
    int m_charWidth;
    int m_page = 0;
    std::optional<FontDescription> m_font;
    std::vector<Op> m_ops;
};

// The page of the fake canvas: half-inch margins of 150, columns of 160 from 1125 to 2245.
constexpr int kLine = 48;
// Half an inch at 300 dpi is 150 units, which leaves 150 to 2250 of the 2400 for print. The name
// column runs from 210 to 1125, 915 units, or 45 characters of 20.
constexpr int kMarginX = 150;
constexpr int kRightEdge = 2250;
constexpr int kNameLeft = kMarginX + 60;
constexpr int kNameRight = 1125;
constexpr int kColumn = 160;
constexpr int kBodyTop = 344;  // 96 title, +72 bar, +16 headings, +48 units, +64 rule, +48
// The meal's name stands at 344 + 32 = 376 and its first entry 64 units further down, at 440. This
// holds only for the first meal on the first page.
constexpr int kFirstEntry = kBodyTop + 32 + 16 + 48;
// One text line of 48 and the gap of 8 after an entry; an entry wrapped to two lines takes 104
// instead.
constexpr int kEntryStep = kLine + 8;

// Right edge of value column i, counted from 0: 1285 for the weight, 2245 for the cholesterol.
int ColumnRight(int i) { return kNameRight + (i + 1) * kColumn; }

// A font nobody has chosen yet, so the layout has to supply its default.
ReportFont FreshFont()
{
    ReportFont font;
    return font;
}

// Returns the number of pages laid out, or 0 when a page could not be opened. Each call starts
// with its own font, so no test inherits a choice from another.
int Lay(const AnalysisReport& report, FakeAnalysisCanvas& canvas)
{
    ReportFont font = FreshFont();
    return LayOutAnalysisReport(report, canvas, font);
}

// The warning level is set after the report is built, so tests don't depend on the level
// MakeAnalysisReport puts in.
AnalysisReport Report(FoodCatalog& catalog, const CDay& day, uint16_t level = 30)
{
    AnalysisReport report = MakeAnalysisReport(catalog, day, "monday.qvd");
    report.fatWarningLevel = level;
    return report;
}

// Formats values with the same function the food tables use, in column order from weight to
// cholesterol. A test can append the result to a line's name and compare the whole line.
std::vector<std::string> Numbers(const CNutrients& values)
{
    std::vector<std::string> texts;
    for (int i = 0; i < kNutrientCount; ++i) {
        texts.push_back(FormatLong(values[i]));
    }
    return texts;
}

// Entry texts of one line in the name column of the fake canvas (45 characters).
bool IsShort(FoodCatalog& catalog, int16_t food) { return GetAnalysisEntryText(catalog, food, 0).size() <= 40; }

// A built-in food of a one-line entry whose values satisfy `test`.
int16_t FindFood(FoodCatalog& catalog, bool (*test)(const CNutrients&))
{
    for (int16_t food = 0; food < kBuiltInFoodCount; ++food) {
        if (IsShort(catalog, food) && test(GetFoodNutrients(catalog, food, 0))) {
            return food;
        }
    }
    ADD_FAILURE() << "no such food in the table";
    return 0;
}

TEST(AnalysisEntryText, NameServingAndServingsEaten)
{
    // Amounts are worked out from the table's own weight of a serving: twice that weight must read
    // "x 2.0" and half of it "x 0.5". For food -3 the expected name is whatever follows the first
    // semicolon in its string.
    FoodCatalog catalog;
    const struct {
        int16_t food;
        uint16_t amount;
        std::string text;
    } cases[] = {
        {0, static_cast<uint16_t>(2 * GetFoodNutrients(catalog, 0, 0)[kWeight]), "100% Natural cereal[1 oz x 2.0]"},
        {0, static_cast<uint16_t>(GetFoodNutrients(catalog, 0, 0)[kWeight] / 2), "100% Natural cereal[1 oz x 0.5]"},
        // Stored with 0 grams: one serving, as its values are.
        {0, 0, "100% Natural cereal[1 oz x 1.0]"},
        // A personal food that is gone counts as one serving; the fallback name is kept.
        {2000, 100, "Food has been deleted from personal database! [ x 1.0]"},
        {-3, 100,
         std::string(GetFoodString(catalog, -3)).substr(GetFoodString(catalog, -3).find(';') + 1) + " [ x 1.0]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetAnalysisEntryText(catalog, c.food, c.amount), c.text) << c.food;
    }
}

TEST(AnalysisEntryText, MarkedOnlyAboveTheWarningLevel)
{
    // 10 g of fat at 9 kcal each make 90 of the 300 kcal, so 30 %. The mark needs a share strictly
    // above the level: 30 is not above 30 but is above 29.
    CNutrients v;
    v[kEnergy] = 300;
    v[kProtein] = 10;
    v[kTotalFat] = 10;  // 30 %
    EXPECT_FALSE(IsAnalysisEntryMarked(v, 30));
    EXPECT_TRUE(IsAnalysisEntryMarked(v, 29));
    CNutrients onlyFat;
    onlyFat[kTotalFat] = 5;  // neither protein nor carbohydrate: 100 %
    EXPECT_TRUE(IsAnalysisEntryMarked(onlyFat, 99));
    EXPECT_FALSE(IsAnalysisEntryMarked(onlyFat, 100));
    // Without fat there is nothing to mark: empty values are not taken for pure fat, although
    // protein and carbohydrate are 0 here too.
    EXPECT_FALSE(IsAnalysisEntryMarked(CNutrients{}, 0));
}

TEST(AnalysisWrap, BreaksAtBlanksAndCutsOnlyWordsTooWide)
{
    FakeAnalysisCanvas canvas;  // 20 units a character in the printer's font
    // 140 units hold seven characters, and "aaa bbb" takes exactly that, so a text may fill the
    // width completely. The blank at the break belongs to neither line.
    EXPECT_EQ(WrapAnalysisText(canvas, "aaa bbb ccc", 140), (std::vector<std::string>{"aaa bbb", "ccc"}));
    EXPECT_EQ(WrapAnalysisText(canvas, "aaa bbb", 140), (std::vector<std::string>{"aaa bbb"}));
    // 80 units hold four characters. The long word is cut after each four, and "xy" can't join the
    // leftover "ij" because "ij xy" would need 100 units.
    EXPECT_EQ(WrapAnalysisText(canvas, "abcdefghij xy", 80), (std::vector<std::string>{"abcd", "efgh", "ij", "xy"}));
    // An empty text still gives one line, so the result has at least one element here.
    EXPECT_EQ(WrapAnalysisText(canvas, "", 80), (std::vector<std::string>{""}));
    // Never a character cut in two, even when one alone is too wide.
    EXPECT_EQ(WrapAnalysisText(canvas, "\xC3\xA9\xC3\xA9", 30), (std::vector<std::string>{"\xC3\xA9", "\xC3\xA9"}));
}

TEST(AnalysisLayout, EmptyDayIsOnePageWithHeaderAndDaySection)
{
    FoodCatalog catalog;
    CDay day;
    FakeAnalysisCanvas canvas;
    EXPECT_EQ(Lay(Report(catalog, day), canvas), 1);

    const auto* title = canvas.Find("NUTRITIONAL  ANALYSIS");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->x, kMarginX);
    EXPECT_EQ(title->y, 2 * kLine);
    EXPECT_EQ(title->font->weight, 900);
    // The title is a quarter larger than the 48-unit default font: 48 × 5 / 4 = 60.
    EXPECT_EQ(title->font->height, 60);
    const auto* file = canvas.Find("File name: monday.qvd");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->y, 2 * kLine);
    // The file name shares the title's line but ends at the right margin, so its left edge depends
    // on the length of the name.
    EXPECT_EQ(file->x + canvas.Width(*file), kRightEdge);
    EXPECT_EQ(file->font->weight, 400);

    const auto bars = canvas.Of('F');
    ASSERT_EQ(bars.size(), 2u);
    // The bar under the title sticks out 20 units beyond both margins.
    EXPECT_EQ(bars[0].x, kMarginX - 20);
    EXPECT_EQ(bars[0].right, kRightEdge + 20);
    EXPECT_EQ(bars[0].y, 168);
    EXPECT_EQ(bars[0].bottom, 168 + 12);

    // Headings in bold where they fit (a bold "Sat. Fat" does not), units in the report font.
    EXPECT_EQ(canvas.TextsAt(0, 184),
              (std::vector<std::string>{"Weight", "Energy", "Protein", "Carb.", "Fat", "S.Fat", "Chol."}));
    // A bold character takes 22 units, so "Protein" needs 154 of the 160 in its column, while
    // "Sat. Fat" would need 176 and gives way to "S.Fat".
    EXPECT_EQ(canvas.Find("Weight")->font->weight, 700);
    EXPECT_EQ(canvas.Find("Weight")->x + canvas.Width(*canvas.Find("Weight")), ColumnRight(0));
    EXPECT_EQ(canvas.TextsAt(0, 232), (std::vector<std::string>{"Food Name", "(gram)", "(kcal)", "(gram)", "(gram)",
                                                                "(gram)", "(gram)", "(mg)"}));
    EXPECT_EQ(canvas.Find("Food Name")->x, kNameLeft);
    const auto* mg = canvas.Find("(mg)");
    EXPECT_EQ(mg->x + canvas.Width(*mg), ColumnRight(6));

    // With no meals only the rule under the column headings is drawn; each printed meal would add
    // one below its total.
    const auto lines = canvas.Of('L');
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].y, 296);

    // No meal leaves a trace; the day section follows the header.
    EXPECT_EQ(canvas.Find("BREAKFAST"), nullptr);
    EXPECT_EQ(canvas.Find("Total"), nullptr);
    const auto* dayTotal = canvas.Find("TOTAL FOR DAY");
    ASSERT_TRUE(dayTotal);
    EXPECT_EQ(dayTotal->y, kBodyTop + kLine);
    EXPECT_EQ(dayTotal->font->weight, 900);
    EXPECT_EQ(canvas.TextsAt(0, kBodyTop + kLine),
              (std::vector<std::string>{"TOTAL FOR DAY", "0", "0", "0", "0", "0", "0", "0"}));
    // The search compares whole texts, so the three blanks before the number matter. A day without
    // calories reads 0 %, not a failed division.
    const auto* fat = canvas.Find("Percentage of calories from fat:   0%");
    ASSERT_TRUE(fat);
    EXPECT_EQ(fat->y, kBodyTop + 2 * kLine);
    EXPECT_EQ(fat->font->weight, 900);
    // The percentage stands at 440, so the closing bar lies at 512 and the disclaimer at 584, each
    // 72 units, a line and a half, further down.
    EXPECT_EQ(bars[1].y, kBodyTop + 2 * kLine + 72);
    EXPECT_EQ(bars[1].bottom, bars[1].y + 6);
    const auto* disclaimer = canvas.Find("IMPORTANT:  Before adopting any diet, please obtain your doctor's approval.");
    ASSERT_TRUE(disclaimer);
    EXPECT_EQ(disclaimer->y, bars[1].y + 72);
    EXPECT_EQ(disclaimer->font->weight, 600);
    EXPECT_EQ(disclaimer->x, kMarginX);
    // No entry is marked, so the footnote must be missing. Its text contains the warning level,
    // hence the search for a part of it.
    for (const auto& op : canvas.ops()) {
        EXPECT_EQ(op.text.find("Food item"), std::string::npos);
    }
}

TEST(AnalysisLayout, MealBlockEntriesTotalsAndFootnote)
{
    FoodCatalog catalog;
    // The two foods sit on either side of the level of 30. Requiring some fat in the first makes
    // sure its missing mark comes from the comparison and not from a food without fat.
    const int16_t lean =
        FindFood(catalog, [](const CNutrients& v) { return v[kTotalFat] > 0 && GetFatPercent(v) == 30; });
    const int16_t rich = FindFood(catalog, [](const CNutrients& v) { return GetFatPercent(v) == 31; });
    CDay day;
    day.meal(2).Add(lean, 0);
    day.meal(2).Add(rich, 0);
    FakeAnalysisCanvas canvas;
    const AnalysisReport report = Report(catalog, day, 30);
    EXPECT_EQ(Lay(report, canvas), 1);

    EXPECT_EQ(canvas.Find("BREAKFAST"), nullptr);
    const auto* lunch = canvas.Find("LUNCH");
    ASSERT_TRUE(lunch);
    EXPECT_EQ(lunch->x, kMarginX);
    EXPECT_EQ(lunch->y, kBodyTop + 32);
    EXPECT_EQ(lunch->font->weight, 600);

    // Mark, name and seven values on each entry's line; 30 % is not above the level, 31 % is.
    std::vector<std::string> first{"-", GetAnalysisEntryText(catalog, lean, 0)};
    for (const auto& n : Numbers(GetFoodNutrients(catalog, lean, 0)))
        first.push_back(n);
    EXPECT_EQ(canvas.TextsAt(0, kFirstEntry), first);
    std::vector<std::string> second{"*", GetAnalysisEntryText(catalog, rich, 0)};
    for (const auto& n : Numbers(GetFoodNutrients(catalog, rich, 0)))
        second.push_back(n);
    EXPECT_EQ(canvas.TextsAt(0, kFirstEntry + kEntryStep), second);
    // Marks stand at 190, one 20-unit character to the left of the names at 210.
    EXPECT_EQ(canvas.Find("*")->x, kMarginX + 40);
    EXPECT_EQ(canvas.Find(GetAnalysisEntryText(catalog, lean, 0))->x, kNameLeft);

    // After two entries y is 440 + 112 = 552, and half a line more puts the total at 576.
    const int totalY = kFirstEntry + 2 * kEntryStep + kLine / 2;
    std::vector<std::string> total{"Total"};
    for (const auto& n : Numbers(report.mealTotals[2]))
        total.push_back(n);
    EXPECT_EQ(canvas.TextsAt(0, totalY), total);
    EXPECT_EQ(canvas.Find("Total")->font->weight, 700);
    const std::string fatText = "Calories from fat:   " + std::to_string(GetFatPercent(report.mealTotals[2])) + "%";
    const auto* mealFat = canvas.Find(fatText);
    ASSERT_TRUE(mealFat);
    EXPECT_EQ(mealFat->y, totalY + kLine);
    EXPECT_EQ(mealFat->font->italic, 1);
    // Centred in the 915 units of the name column. A two-digit share makes 24 characters, 480
    // units at normal weight, so x is 210 + 435 / 2 = 427.
    EXPECT_EQ(mealFat->x, kNameLeft + (kNameRight - kNameLeft - canvas.Width(*mealFat)) / 2);
    const auto lines = canvas.Of('L');
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].y, totalY + kLine + 60);

    // The rule lies at 576 + 48 + 60 = 684. Half a line follows it, and the day section then skips
    // one more line, which gives 756.
    const int dayY = lines[1].y + kLine / 2 + kLine;
    std::vector<std::string> dayLine{"TOTAL FOR DAY"};
    for (const auto& n : Numbers(report.dayTotals))
        dayLine.push_back(n);
    EXPECT_EQ(canvas.TextsAt(0, dayY), dayLine);

    const auto* footnote = canvas.Find("* Food item has more than 30% of its calories from fat.");
    ASSERT_TRUE(footnote);
    // Steps from the day's total: one line to the percentage, then 72 each to the bar, the
    // disclaimer and the footnote, so 756 becomes 1020.
    EXPECT_EQ(footnote->y, dayY + kLine + 72 + 72 + 72);
    EXPECT_EQ(footnote->font->italic, 1);
    // Four fifths of the default height in whole numbers: 192 / 5 = 38.
    EXPECT_EQ(footnote->font->height, 4 * kLine / 5);
}

TEST(AnalysisLayout, FatWithoutProteinOrCarbohydrateIsMarkedBelowAHundred)
{
    FoodCatalog catalog;
    const int16_t fat = FindFood(
        catalog, [](const CNutrients& v) { return v[kTotalFat] > 0 && v[kProtein] == 0 && v[kCarbohydrate] == 0; });
    // Pure fat counts as 100 %, so it is marked at 0 and 99 but not at 100. The footnote must
    // follow the mark: once when the entry has a star, otherwise not at all.
    for (const uint16_t level : {uint16_t{0}, uint16_t{99}, uint16_t{100}}) {
        CDay day;
        day.meal(0).Add(fat, 0);
        FakeAnalysisCanvas canvas;
        Lay(Report(catalog, day, level), canvas);
        EXPECT_EQ(canvas.TextsAt(0, kFirstEntry).front(), level < 100 ? "*" : "-") << level;
        EXPECT_EQ(
            canvas.FindAll("* Food item has more than " + std::to_string(level) + "% of its calories from fat.").size(),
            level < 100 ? 1u : 0u);
    }
}

TEST(AnalysisLayout, NotAvailableTotalsPrintNA)
{
    FoodCatalog catalog;
    CDay day;
    day.meal(0).Add(0, 0);
    AnalysisReport report = Report(catalog, day);
    // A total of -1 means "not available". The totals are changed after the report was built,
    // which works because the layout prints the stored totals and doesn't add the entries up
    // again.
    report.mealTotals[0][kCholesterol] = -1;
    report.dayTotals[kSaturatedFat] = -1;
    FakeAnalysisCanvas canvas;
    Lay(report, canvas);
    const auto* total = canvas.Find("Total");
    ASSERT_TRUE(total);
    EXPECT_EQ(canvas.TextsAt(0, total->y).back(), "NA ");
    const auto* dayTotal = canvas.Find("TOTAL FOR DAY");
    // Index 0 is the line's name, so nutrient i stands at i + 1 and saturated fat, the sixth
    // column, at 6.
    EXPECT_EQ(canvas.TextsAt(0, dayTotal->y)[6], "NA ");
}

TEST(AnalysisLayout, TotalsPastThirtyTwoBitsPrintTheLargestValue)
{
    FoodCatalog catalog;
    // The first personal food gets number 961. The file object has to stay alive until the report
    // is laid out, since the entries refer to its food.
    test::UserFoodFile file(catalog, "\"Dense\",1,32767,1,1,32767,1,1\n");
    CDay day;
    // One entry holds 32767 × 10000 = 327,670,000 kcal. Six still fit in 32 bits; the seventh
    // takes the sum to 2,293,690,000, past 2,147,483,647.
    for (int i = 0; i < 7; ++i)
        day.meal(0).Add(961, 10000);
    FakeAnalysisCanvas canvas;
    Lay(Report(catalog, day), canvas);
    const auto* total = canvas.Find("Total");
    ASSERT_TRUE(total);
    const std::vector<std::string> meal = canvas.TextsAt(0, total->y);
    ASSERT_GE(meal.size(), 3u);
    EXPECT_EQ(meal[2], "2147483647");
    const auto* dayTotal = canvas.Find("TOTAL FOR DAY");
    ASSERT_TRUE(dayTotal);
    const std::vector<std::string> dayLine = canvas.TextsAt(0, dayTotal->y);
    ASSERT_GE(dayLine.size(), 3u);
    EXPECT_EQ(dayLine[2], "2147483647");
    // A sum that wrapped round could turn negative and be mistaken for a missing value, so no "NA
    // " may appear anywhere on the page.
    for (const auto& op : canvas.ops())
        EXPECT_NE(op.text, "NA ") << op.y;
}

TEST(AnalysisLayout, EnergyLinesInKilojoules)
{
    FoodCatalog catalog;
    CDay day;
    day.meal(0).Add(98, 50);  // 187 kcal
    AnalysisReport report = Report(catalog, day);
    report.energyUnit = EnergyUnit::Kilojoule;
    FakeAnalysisCanvas canvas;
    Lay(report, canvas);
    // Either spelling will do, because the heading used depends on what fits the column.
    EXPECT_TRUE(canvas.Find("(kjoule)") || canvas.Find("(kJ)"));
    EXPECT_FALSE(canvas.Find("(kcalorie)") || canvas.Find("(kcal)"));
    for (const char* line : {"Total", "TOTAL FOR DAY"}) {
        const auto* found = canvas.Find(line);
        ASSERT_TRUE(found) << line;
        const std::vector<std::string> texts = canvas.TextsAt(0, found->y);
        ASSERT_GE(texts.size(), 3u);
        // 187 kcal print as 782 kJ, while the protein beside them stays at 14 g: the unit touches
        // the energy column alone.
        EXPECT_EQ(texts[2], "782") << line;
        EXPECT_EQ(texts[3], "14") << line;
    }
}

TEST(AnalysisLayout, WrappedEntryKeepsItsNumbersOnItsFirstLine)
{
    FoodCatalog catalog;
    CDay day;
    const uint16_t twoServings = static_cast<uint16_t>(2 * GetFoodNutrients(catalog, 0, 0)[kWeight]);
    day.meal(0).Add(0, twoServings);
    day.meal(0).Add(0, twoServings);
    // 40 units a character: the name column holds 21 characters.
    FakeAnalysisCanvas canvas(3000, 40);
    Lay(Report(catalog, day), canvas);
    // "100% Natural cereal[1" takes 840 of the 915 units; adding " oz" would make 960, so the line
    // breaks there. The same food entered twice prints twice and is not merged.
    EXPECT_EQ(canvas.FindAll("100% Natural cereal[1").size(), 2u);
    const auto first = canvas.TextsAt(0, kFirstEntry);
    ASSERT_EQ(first.size(), 9u);
    EXPECT_EQ(first[1], "100% Natural cereal[1");
    EXPECT_EQ(canvas.TextsAt(0, kFirstEntry + kLine), (std::vector<std::string>{"oz x 2.0]"}));
    // The 8-unit gap comes once after the whole entry, not after each of its lines.
    EXPECT_EQ(canvas.TextsAt(0, kFirstEntry + 2 * kLine + 8).size(), 9u);
}

// The first `count` built-in foods of one-line entries.
std::vector<int16_t> ShortFoods(int count)
{
    FoodCatalog catalog;
    std::vector<int16_t> foods;
    for (int16_t food = 1; food < kBuiltInFoodCount && static_cast<int>(foods.size()) < count; ++food) {
        if (IsShort(catalog, food)) {
            foods.push_back(food);
        }
    }
    return foods;
}

// A breakfast of `count` one-line entries, then a lunch of one.
CDay LongBreakfast(int count)
{
    CDay day;
    for (const int16_t food : ShortFoods(count)) {
        day.meal(0).Add(food, 0);
    }
    day.meal(2).Add(0, 0);
    return day;
}

TEST(AnalysisLayout, MealGoesOnOverTheNextPageWithoutItsName)
{
    FoodCatalog catalog;
    // Entry k (from 0) stands at kFirstEntry + k × 56; with the foot at kFirstEntry + 10 × 56 + 48
    // the eleventh entry would touch it and opens page 2.
    const int bottom = kFirstEntry + 10 * kEntryStep + kLine;
    FakeAnalysisCanvas canvas(bottom + 150);
    const CDay day = LongBreakfast(14);
    ASSERT_EQ(day.meal(0).GetCount(), 14);
    EXPECT_GE(Lay(Report(catalog, day), canvas), 2);

    const std::vector<int16_t> foods = ShortFoods(14);
    const auto* moved = canvas.Find(GetAnalysisEntryText(catalog, foods[10], 0));
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->page, 1);
    EXPECT_EQ(moved->y, kBodyTop);  // right under the header
    EXPECT_EQ(canvas.Find(GetAnalysisEntryText(catalog, foods[9], 0))->page, 0);
    EXPECT_EQ(canvas.FindAll("BREAKFAST").size(), 1u);
    // The header is drawn again on each page, while the meal's name above appears just once.
    EXPECT_EQ(canvas.FindAll("NUTRITIONAL  ANALYSIS").size(), static_cast<size_t>(canvas.pages()));
    EXPECT_EQ(canvas.FindAll("Food Name").size(), static_cast<size_t>(canvas.pages()));
    // Every entry exactly once.
    for (const int16_t food : foods) {
        EXPECT_EQ(canvas.FindAll(GetAnalysisEntryText(catalog, food, 0)).size(), 1u) << food;
    }
}

TEST(AnalysisLayout, MealTotalOpensTheNextPageWhenThreeLinesDoNotFit)
{
    FoodCatalog catalog;
    // After 3 entries y = kFirstEntry + 3 × 56; the total needs 3 lines below it.
    const int afterEntries = kFirstEntry + 3 * kEntryStep;
    // The total may end exactly on the foot, unlike an entry. After three entries y is 608, and
    // three lines reach 752: with spare 0 it stays on the first page, and one unit less sends it
    // to the next.
    for (const int spare : {0, -1}) {
        FakeAnalysisCanvas canvas(afterEntries + 3 * kLine + spare + 150);
        CDay day = LongBreakfast(3);
        Lay(Report(catalog, day), canvas);
        const auto totals = canvas.FindAll("Total");
        ASSERT_EQ(totals.size(), 2u);
        if (spare == 0) {
            EXPECT_EQ(totals[0].page, 0);
            EXPECT_EQ(totals[0].y, afterEntries + kLine / 2);
        } else {
            EXPECT_EQ(totals[0].page, 1);
            EXPECT_EQ(totals[0].y, kBodyTop + kLine / 2);
            EXPECT_EQ(canvas.FindAll("BREAKFAST").size(), 1u);
        }
    }
}

TEST(AnalysisLayout, DaySectionNeedsRoomForTheFootnoteWhenAnEntryIsMarked)
{
    FoodCatalog catalog;
    // Breakfast of one entry: the rule under its total, then half a line.
    const int sectionTop = kFirstEntry + kEntryStep + kLine / 2 + kLine + 60 + kLine / 2;
    for (const bool marked : {false, true}) {
        CDay day;
        day.meal(0).Add(0, 0);
        // Level 0 marks the entry, level 100 can't mark anything. Six lines are enough without a
        // footnote, so just the marked day moves to a second page.
        const uint16_t level = marked ? 0 : 100;
        // Room for six lines exactly.
        FakeAnalysisCanvas canvas(sectionTop + 6 * kLine + 150);
        EXPECT_EQ(Lay(Report(catalog, day, level), canvas), marked ? 2 : 1);
        const auto* dayTotal = canvas.Find("TOTAL FOR DAY");
        ASSERT_TRUE(dayTotal);
        EXPECT_EQ(dayTotal->page, marked ? 1 : 0);
        EXPECT_EQ(dayTotal->y, (marked ? kBodyTop : sectionTop) + kLine);
    }
}

TEST(AnalysisLayout, PageEndingAfterAMealGoesOnWithTheNextMeal)
{
    FoodCatalog catalog;
    // The meal's total rule falls so that the half line after it reaches the foot.
    const int rule = kFirstEntry + kEntryStep + kLine / 2 + kLine + 60;
    FakeAnalysisCanvas canvas(rule + kLine / 2 + 150);
    CDay day;
    day.meal(0).Add(1, 0);
    day.meal(1).Add(2, 0);
    Lay(Report(catalog, day), canvas);
    const auto* snack = canvas.Find("SNACK - Morning");
    ASSERT_TRUE(snack);
    EXPECT_EQ(snack->page, 1);
    // The half line after the previous meal is kept on the new page, so the name stands at 400 and
    // not at the usual 376.
    EXPECT_EQ(snack->y, kBodyTop + kLine / 2 + 32);
    EXPECT_EQ(canvas.FindAll("BREAKFAST").size(), 1u);
    EXPECT_EQ(canvas.FindAll("Total").size(), 2u);
}

TEST(AnalysisLayout, AnEntryTallerThanAPageStillPrintsAndTheJobEnds)
{
    FoodCatalog catalog;
    CDay day;
    day.meal(0).Add(0, 0);
    // A body of 90 units takes neither the meal name and an entry together nor a two-line entry.
    FakeAnalysisCanvas canvas(kBodyTop + 90 + 150, 40);
    const int pages = Lay(Report(catalog, day), canvas);
    EXPECT_GT(pages, 1);
    EXPECT_LT(pages, 10);
    const auto* entry = canvas.Find("100% Natural cereal[1");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->y, kBodyTop);
    EXPECT_EQ(canvas.FindAll("100% Natural cereal[1").size(), 1u);
    EXPECT_EQ(canvas.FindAll("TOTAL FOR DAY").size(), 1u);
}

TEST(AnalysisLayout, EachJobStartsAfreshAndStopsWhenNoPageCanFollow)
{
    FoodCatalog catalog;
    const CDay day = LongBreakfast(40);
    FakeAnalysisCanvas interrupted(1200);
    interrupted.pagesAllowed = 1;
    // A refused page ends the job with 0, whatever was drawn before.
    EXPECT_EQ(Lay(Report(catalog, day), interrupted), 0);

    FakeAnalysisCanvas next(1200);
    // The foot at 1050 leaves room for 11 entries on the first page and 12 on a later one, so 40
    // entries reach a fourth page. Starting again at BREAKFAST on page 0 shows that the
    // interrupted job left nothing behind.
    const int pages = Lay(Report(catalog, day), next);
    EXPECT_GT(pages, 2);
    EXPECT_EQ(next.pages(), pages);
    const auto* breakfast = next.Find("BREAKFAST");
    ASSERT_TRUE(breakfast);
    EXPECT_EQ(breakfast->page, 0);
    EXPECT_EQ(next.FindAll("TOTAL FOR DAY").back().page, pages - 1);
}

TEST(AnalysisBegin, MeasuresThePrintersFontAndMakesTheDefaultOnce)
{
    FoodCatalog catalog;
    FakeAnalysisCanvas canvas;
    ReportFont font;
    const AnalysisMetrics m = BeginAnalysisPrint(canvas, font);
    EXPECT_EQ(m.lineHeight, 48);
    EXPECT_EQ(m.charWidth, 20);
    EXPECT_EQ(m.entryGap, 8);
    ASSERT_TRUE(font.HasFont());
    EXPECT_EQ(font.description().faceName, "Times New Roman");
    // The default takes its height from the printer's own line height, 48 here.
    EXPECT_EQ(font.description().height, 48);

    // A font chosen before the first print is kept.
    ReportFont chosen;
    FontDescription arial;
    arial.faceName = "Arial";
    arial.height = -30;
    // Equal resolutions leave the height at -30. The layout must not scale it again for the
    // canvas's 300 dpi, which the meal name's height below confirms.
    chosen.Choose(arial, 96, 96, 96, 96);
    BeginAnalysisPrint(canvas, chosen);
    EXPECT_EQ(chosen.description().faceName, "Arial");

    // The report font's variants come from the chosen description.
    CDay day;
    day.meal(0).Add(0, 0);
    FakeAnalysisCanvas printed;
    LayOutAnalysisReport(Report(catalog, day), printed, chosen);
    EXPECT_EQ(printed.Find("NUTRITIONAL  ANALYSIS")->font->faceName, "Arial");
    // Five quarters of -30 is -37.5, cut towards zero to -37; the sign of the height is kept.
    EXPECT_EQ(printed.Find("NUTRITIONAL  ANALYSIS")->font->height, -37);
    EXPECT_EQ(printed.Find("BREAKFAST")->font->height, -30);
}

TEST(AnalysisLayout, ItalicFormsKeepTheChosenWeight)
{
    FoodCatalog catalog;
    // Above 50 % the food is marked at the default level of 30, so the footnote is sure to be
    // printed.
    const int16_t rich = FindFood(catalog, [](const CNutrients& v) { return GetFatPercent(v) > 50; });
    CDay day;
    day.meal(0).Add(rich, 0);
    for (const uint16_t weight : {400, 700, 900}) {
        ReportFont font;
        FontDescription chosen;
        chosen.faceName = "Arial";
        chosen.height = -40;
        chosen.weight = weight;
        font.Choose(chosen, 96, 96, 96, 96);
        FakeAnalysisCanvas canvas;
        LayOutAnalysisReport(Report(catalog, day), canvas, font);
        // The meal has a single entry, so its fat share equals that of the food itself.
        const std::string mealFat =
            "Calories from fat:   " + std::to_string(GetFatPercent(GetFoodNutrients(catalog, rich, 0))) + "%";
        ASSERT_TRUE(canvas.Find(mealFat)) << weight;
        EXPECT_EQ(canvas.Find(mealFat)->font->italic, 1) << weight;
        EXPECT_EQ(canvas.Find(mealFat)->font->weight, weight);
        const auto* footnote = canvas.Find("* Food item has more than 30% of its calories from fat.");
        ASSERT_TRUE(footnote) << weight;
        EXPECT_EQ(footnote->font->italic, 1) << weight;
        EXPECT_EQ(footnote->font->weight, weight);
    }
}

}  // namespace
}  // namespace corvane
