/*
 * Checks the printed weight plan by laying it out on a fake canvas that measures text by a fixed
 * rule and logs each drawing call. The tests fill a report by hand, or from a plan model in the
 * last test, hand it to the layout and then search the log for texts, pages and coordinates. Since
 * the fake's sizes are fixed, the expected positions are exact integers that follow from its
 * resolution, page size, line height and character width. Changing one of its default sizes
 * therefore shifts expected numbers across the tests.
 */
#include "support/CalcProfileFixture.h"

#include "core/plan/CWeightControlPlanModel.h"
#include "core/food/FoodCatalog.h"
#include "core/plan/PlanReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace corvane {
namespace {

// A page of fixed metrics that records what is drawn where: 300 dpi, 8 × 10 inches printable,
// 50-unit lines and `charWidth` units a character.
class RecordingCanvas : public ReportCanvas {
public:
    // For 'T' only x and y count, and right and bottom stay 0. For 'L' right and bottom hold the
    // second end point. Pages are numbered from 0.
    struct Op {
        int page;
        char kind;  // 'T' text, 'R' right-aligned text, 'F' black bar, 'L' line
        int x, y, right, bottom;
        std::string text;
    };

    explicit RecordingCanvas(int charWidth = 20, int height = 3000) : m_charWidth(charWidth), m_height(height) {}

    int DpiX() const override { return 300; }
    int DpiY() const override { return 300; }
    int PrintableWidth() const override { return 2400; }
    int PrintableHeight() const override { return m_height; }
    int LineHeight() const override { return 50; }
    // Counts bytes, not glyphs. At the default 20 units a ten-letter text takes 200 and fits a
    // 205-unit column, while twelve letters take 240 and do not.
    int TextWidth(std::string_view text) const override { return static_cast<int>(text.size()) * m_charWidth; }
    void DrawText(int x, int top, std::string_view text) override
    {
        m_ops.push_back({m_page, 'T', x, top, 0, 0, std::string(text)});
    }
    void DrawTextRight(int left, int top, int right, int bottom, std::string_view text) override
    {
        m_ops.push_back({m_page, 'R', left, top, right, bottom, std::string(text)});
    }
    void FillBlack(int left, int top, int right, int bottom) override
    {
        m_ops.push_back({m_page, 'F', left, top, right, bottom, {}});
    }
    void DrawLine(int x1, int y1, int x2, int y2) override { m_ops.push_back({m_page, 'L', x1, y1, x2, y2, {}}); }
    // Page 0 is current from the start, so a one-page report never needs this call. With
    // pagesAllowed at 1 the first call finds 0 + 1 >= 1 and is refused, which leaves the page
    // number as it was.
    bool NewPage() override
    {
        if (pagesAllowed > 0 && m_page + 1 >= pagesAllowed) {
            return false;
        }
        ++m_page;
        return true;
    }

    // Gives the first match over all pages, or null. The pointer leads into m_ops, so it must not
    // be kept across further drawing.
    const Op* Find(const std::string& text) const
    {
        const auto it = std::find_if(m_ops.begin(), m_ops.end(), [&](const Op& op) { return op.text == text; });
        return it == m_ops.end() ? nullptr : &*it;
    }
    // Matches the top edge exactly and keeps the drawing order, which lets the tests use the index
    // in the result as the column number.
    std::vector<Op> RightAlignedAt(int y, int page = 0) const
    {
        std::vector<Op> found;
        for (const Op& op : m_ops) {
            if (op.kind == 'R' && op.y == y && op.page == page) {
                found.push_back(op);
            }
        }
        return found;
    }
    const std::vector<Op>& ops() const { return m_ops; }

    int pagesAllowed = 0;  // 0: any number

private:
    int m_charWidth;
    int m_height;
    int m_page = 0;
    std::vector<Op> m_ops;
};

// The seven columns get different values, so two swapped columns would show up in the one-day
// test.
CNutrients Totals(int32_t energy)
{
    CNutrients n;
    n[kWeight] = 1234;
    n[kEnergy] = energy;
    n[kProtein] = 80;
    n[kCarbohydrate] = 250;
    n[kTotalFat] = 90;
    n[kSaturatedFat] = 30;
    n[kCholesterol] = 310;
    return n;
}

// Only the projection is computed; the other figures are set by hand. They agree at the default
// energy: 90 g of fat × 900 / 2200 = 36.8, cut to 36. With another energy the 36 stays as it is.
PlanReport OneDayReport(int32_t energy = 2200)
{
    PlanReport report;
    report.entries.push_back({"monday.qvd", Totals(energy)});
    report.settings = {180, 5, 60};
    report.maintenanceCalories = 2520;
    report.averageEnergy = energy;
    report.fatPercent = 36;
    report.projection = ProjectWeight(report.settings, energy);
    return report;
}

// The margins are equal on opposite sides: 240 + 1920 + 240 = 2400 across, and 3000 - 180 = 2820
// for the bottom.
TEST(PlanReportLayout, MetricsFollowTheResolutionAndPrintableWidth)
{
    const PlanReportMetrics m = ComputePlanReportMetrics(RecordingCanvas());
    EXPECT_EQ(m.left, 240);
    EXPECT_EQ(m.top, 180);
    EXPECT_EQ(m.width, 1920);
    EXPECT_EQ(m.line, 50);
    EXPECT_EQ(m.columns, 720);
    // The right edge is 240 + 1920 = 2160, and (2160 - 720) / 7 = 205.7 is cut to 205. The last
    // column thus ends at 720 + 7 × 205 = 2155, 5 units inside the edge.
    EXPECT_EQ(m.columnWidth, 205);
    EXPECT_EQ(m.bottom, 2820);
}

TEST(PlanReportLayout, OneDayPlanOnOnePage)
{
    RecordingCanvas canvas;
    ASSERT_EQ(LayOutPlanReport(OneDayReport(), canvas), 1);

    struct Expected {
        const char* text;
        int x, y;
    };
    // Rows step by the line height of 50, with 100 where a line is left blank and 75 for a gap of
    // half a line, as from 1030 to 1105. The values stand at 1130 = 720 + 2 × 205.
    const Expected texts[] = {
        {"Quillet - Weight Control Plan", 240, 180},
        {"File name", 240, 280},
        {"monday.qvd", 240, 480},
        {"Your current weight: ", 240, 680},
        {"180 lbs.", 1130, 680},  // the widest label (1100) is left of the third column (1130)
        {"Your activity level [ 1 to 10 ]: ", 240, 730},
        {"5", 1130, 730},
        {"Calories needed to maintain weight: ", 240, 830},
        {"2520 calories a day.", 1130, 830},
        {"Average caloric intake from plan: ", 240, 880},
        {"2200 calories a day.", 1130, 880},
        {"Average fat content of plan: ", 240, 930},
        {"36%.", 1130, 930},
        {"With this plan, on average, you will", 240, 1030},
        {"0.7 lbs. per week.", 720, 1105},
        {"LOSE", 240, 1155},
        {"3.0 lbs. per month.", 720, 1155},
        {"9.0 lbs. per quarter.", 720, 1205},
        {"In other words, you should weigh 174 lbs. in 60 days.", 240, 1280},
    };
    for (const Expected& e : texts) {
        const RecordingCanvas::Op* op = canvas.Find(e.text);
        // Has to stop the test on a missing text, because the checks below read through the
        // pointer.
        ASSERT_NE(op, nullptr) << e.text;
        EXPECT_EQ(op->kind, 'T') << e.text;
        EXPECT_EQ(op->x, e.x) << e.text;
        EXPECT_EQ(op->y, e.y) << e.text;
    }

    // The bar under the title and the two rules.
    std::vector<std::array<int, 5>> shapes;
    // Shapes are compared in drawing order as kind, left, top, right, bottom. The bar starts one
    // line under the title's top, at 230, and is 12 units high.
    for (const auto& op : canvas.ops()) {
        if (op.kind == 'F' || op.kind == 'L') {
            shapes.push_back({op.kind, op.x, op.y, op.right, op.bottom});
        }
    }
    EXPECT_EQ(shapes, (std::vector<std::array<int, 5>>{
                          {'F', 240, 230, 2160, 242}, {'L', 240, 380, 2160, 380}, {'L', 240, 580, 2160, 580}}));

    // Headings, units and the day's values, right-aligned in the seven columns; the names that
    // do not fit 205 units fall back to their abbreviations.
    const auto texts_at = [&](int y) {
        std::vector<std::string> t;
        for (const auto& op : canvas.RightAlignedAt(y)) {
            t.push_back(op.text);
        }
        return t;
    };
    EXPECT_EQ(texts_at(280),
              (std::vector<std::string>{"Weight", "Energy", "Protein", "Carb.", "Total Fat", "Sat. Fat", "Chol."}));
    EXPECT_EQ(texts_at(330),
              (std::vector<std::string>{"(gram)", "(kcalorie)", "(gram)", "(gram)", "(gram)", "(gram)", "(mg)"}));
    EXPECT_EQ(texts_at(480), (std::vector<std::string>{"1234", "2200", "80", "250", "90", "30", "310"}));
    const auto values = canvas.RightAlignedAt(480);
    // Neighbouring cells share an edge: the right side of one is the left side of the next.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(values[i].x, 720 + i * 205);
        EXPECT_EQ(values[i].right, 720 + (i + 1) * 205);
        EXPECT_EQ(values[i].bottom, 530);
    }
}

// With kilograms and kilojoules chosen the same plan prints its weights and energies in them.
TEST(PlanReportLayout, ChosenUnitsInTheSummaryAndTheEnergyColumn)
{
    RecordingCanvas canvas;
    PlanReport report = OneDayReport();
    // The report keeps its pounds and kilocalories, and the layout converts while printing. So 180
    // lbs. gives 81.6 kg, 2520 × 4.184 = 10543.7 prints as 10544, and 174 lbs. (78.9 kg) prints as
    // 79.
    report.units = {EnergyUnit::Kilojoule, WeightUnit::Kilogram, HeightUnit::Centimetre};
    ASSERT_EQ(LayOutPlanReport(report, canvas), 1);
    for (const char* text : {"81.6 kg", "10544 kJ a day.", "9205 kJ a day.", "0.3 kg per week.", "1.4 kg per month.",
                             "4.1 kg per quarter.", "In other words, you should weigh 79 kg in 60 days."}) {
        EXPECT_NE(canvas.Find(text), nullptr) << text;
    }
    std::vector<std::string> units, values;
    for (const auto& op : canvas.RightAlignedAt(330))
        units.push_back(op.text);
    for (const auto& op : canvas.RightAlignedAt(480))
        values.push_back(op.text);
    EXPECT_EQ(units[1], "(kjoule)");
    EXPECT_EQ(values[1], "9205");
    // The unit choice leaves the gram columns alone.
    EXPECT_EQ(values[2], "80");
}

TEST(PlanReportLayout, GainingPlanAndAWideFont)
{
    // 30 units a character: every name but the shortest falls back, and the widest label pushes
    // the values one column to the right.
    RecordingCanvas canvas(30);
    PlanReport report = OneDayReport(3000);
    // A total of -1 is expected to print as "NA " with its trailing blank, not as a number.
    report.entries[0].totals[kCholesterol] = -1;
    LayOutPlanReport(report, canvas);
    std::vector<std::string> headings, units;
    for (const auto& op : canvas.RightAlignedAt(280)) {
        headings.push_back(op.text);
    }
    for (const auto& op : canvas.RightAlignedAt(330)) {
        units.push_back(op.text);
    }
    // Six letters need 180 units and still fit 205, seven need 210 and do not. That is why
    // "Energy" stays whole while "(kcalorie)" at 300 becomes "(kcal)".
    EXPECT_EQ(headings, (std::vector<std::string>{"Weight", "Energy", "Prot.", "Carb.", "Fat", "S.Fat", "Chol."}));
    EXPECT_EQ(units, (std::vector<std::string>{"(gram)", "(kcal)", "(gram)", "(gram)", "(gram)", "(gram)", "(mg)"}));
    EXPECT_EQ(canvas.RightAlignedAt(480).back().text, "NA ");
    ASSERT_NE(canvas.Find("GAIN"), nullptr);
    EXPECT_EQ(canvas.Find("GAIN")->y, 1155);
    ASSERT_NE(canvas.Find("180 lbs."), nullptr);
    EXPECT_EQ(canvas.Find("180 lbs.")->x, 720 + 3 * 205);
    // 3000 - 2520 = 480 calories over, and 480 × 60 / 3200 = 9 pounds on top of 180.
    ASSERT_NE(canvas.Find("In other words, you should weigh 189 lbs. in 60 days."), nullptr);
}

TEST(PlanReportLayout, LongPlansContinueOnFurtherPagesUnderTheHeadings)
{
    // 1000 units high: bottom at 820, so a page holds the header and six days (a seventh
    // would end at 830).
    RecordingCanvas canvas(20, 1000);
    PlanReport report = OneDayReport();
    // Only the entries are replaced. The projection of the one-day report stays, so the closing
    // line still says 174 lbs. although these days average about 2004 calories.
    report.entries.clear();
    for (int i = 0; i < 10; ++i) {
        report.entries.push_back({"day" + std::to_string(i) + ".qvd", Totals(2000 + i)});
    }
    ASSERT_EQ(LayOutPlanReport(report, canvas), 3);  // 6 days, 4 days, the summary alone

    std::map<int, std::vector<int>> daysByPage;
    for (const auto& op : canvas.ops()) {
        if (op.text.rfind("day", 0) == 0) {
            daysByPage[op.page].push_back(op.y);
        }
        // Rules are left out because they take no line height, and page 2 because the summary may
        // run past the bottom.
        if (op.kind != 'L' && op.page < 2) {
            EXPECT_LE(op.y + 50, 820) << op.text << " on page " << op.page;
        }
    }
    EXPECT_EQ(daysByPage[0], (std::vector<int>{480, 530, 580, 630, 680, 730}));
    EXPECT_EQ(daysByPage[1], (std::vector<int>{480, 530, 580, 630}));
    int titles = 0;
    for (const auto& op : canvas.ops()) {
        titles += op.text == plan_report::kTitle ? 1 : 0;
    }
    // The title is repeated on both pages with days but not on the page that holds just the
    // summary.
    EXPECT_EQ(titles, 2);
    const RecordingCanvas::Op* last = canvas.Find("In other words, you should weigh 174 lbs. in 60 days.");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->page, 2);
    EXPECT_EQ(last->y, 180 + 700);  // the rule at the top margin, the last line 14 lines under it
    EXPECT_GT(last->y + 50, 820);   // a summary alone runs as long as it needs
}

TEST(PlanReportLayout, StopsWhenTheDeviceCannotStartAPage)
{
    // Six of the nine days fit on the first page, so the layout must ask for a second one. When
    // that is refused it returns 0, not the number of pages already drawn.
    RecordingCanvas canvas(20, 1000);
    canvas.pagesAllowed = 1;
    PlanReport report = OneDayReport();
    report.entries.assign(9, report.entries[0]);
    EXPECT_EQ(LayOutPlanReport(report, canvas), 0);
}

using PlanReportProfileTest = testing::CalcProfileTest;

TEST_F(PlanReportProfileTest, AReportReadsThePlanDaysAnewAndTakesTheDialogsFigures)
{
    std::map<std::string, CNutrients> days{{"a.qvd", Totals(2000)}, {"b.qvd", Totals(2400)}};
    FoodCatalog catalog;
    // The reader looks into the map at each call, so changing an entry later acts like editing the
    // file on disk.
    CWeightControlPlanModel model(catalog, m_profile, m_dir, [&](const std::string& name) { return days[name]; });
    model.AddToPlan("a.qvd");
    model.AddToPlan("b.qvd");
    model.AddToPlan("a.qvd");
    model.SpinDays(SpinStep::Up);
    days["a.qvd"] = Totals(1800);

    const PlanReport report = MakePlanReport(model);
    ASSERT_EQ(report.entries.size(), 3u);
    EXPECT_EQ(report.entries[2].fileName, "a.qvd");
    EXPECT_EQ(report.entries[2].totals[kEnergy], 1800);
    EXPECT_EQ(report.settings, (WeightControlPlanSettings{180, 5, 61}));
    EXPECT_EQ(report.maintenanceCalories, 2520);
    // (2000 + 2400 + 2000) / 3 = 2133 is the model's figure from before the edit; the new 1800
    // would give 2000. A report thus pairs freshly read day rows with the averages the model
    // already holds.
    EXPECT_EQ(report.averageEnergy, 2133);
    EXPECT_EQ(report.projection.projectedWeight, model.projection()->projectedWeight);
}

}  // namespace
}  // namespace corvane
