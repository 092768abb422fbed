/*
 * Builds the printout of a weight control plan in two stages. MakePlanReport gathers the model's
 * figures and the totals of its files into a plain PlanReport, and LayOutPlanReport draws that
 * report on a canvas without going back to the model. Drawing is one pass down the paper:
 * headings, day lines and summary move a shared position, m_y, and a page break sets it back to
 * the top margin. Distances come from ComputePlanReportMetrics, so the layout follows the
 * resolution and line height of the canvas.
 */
#include "core/plan/PlanReport.h"

#include "core/food/Format.h"

namespace corvane {

// The day lines come from fresh reads through DayTotals, while the average, fat percentage and
// maintenance calories are the model's current values. The units keep their defaults here; a
// caller who wants others sets them on the returned report.
PlanReport MakePlanReport(const CWeightControlPlanModel& model)
{
    PlanReport report;
    for (const std::string& name : model.planFiles()) {
        report.entries.push_back({name, model.DayTotals(name)});
    }
    report.settings = model.settings();
    report.maintenanceCalories = model.maintenanceCalories();
    report.averageEnergy = model.planAverage()[kEnergy];
    report.fatPercent = model.planFatPercent();
    // The optional is unset for an empty plan and must not be dereferenced then; the report keeps
    // its zero projection.
    if (model.projection()) {
        report.projection = *model.projection();
    }
    return report;
}

// With 600 dpi and a printable width of 4800, left is 480, width 3840, columns 1440 and
// columnWidth 2880 / 7 = 411. Rounding down puts the right edge of the seventh column at 4317,
// just inside the right margin at 4320.
PlanReportMetrics ComputePlanReportMetrics(const ReportCanvas& canvas)
{
    PlanReportMetrics m;
    m.left = canvas.DpiX() * 4 / 5;
    m.top = canvas.DpiY() * 3 / 5;
    m.width = canvas.PrintableWidth() - 2 * m.left;
    m.line = canvas.LineHeight();
    m.columns = m.left + m.width / 4;
    m.columnWidth = (3 * m.width / 4) / 7;
    m.bottom = canvas.PrintableHeight() - m.top;
    return m;
}

namespace {

class PlanReportWriter {
public:
    PlanReportWriter(const PlanReport& report, ReportCanvas& canvas)
        : m_report(report), m_canvas(canvas), m_m(ComputePlanReportMetrics(canvas))
    {}

    int Write()
    {
        Header();
        // EntryLine steps down a line before it draws, so a day needs two lines below m_y. With a
        // line of 100 and bottom at 6000, a day still goes on this page at m_y 5800, but not at
        // 5801.
        for (const PlanReport::Entry& entry : m_report.entries) {
            // A page always takes at least one day, however small the paper.
            if (m_y + 2 * m_m.line > m_m.bottom && m_daysOnPage > 0) {
                if (!NextPage()) {
                    return 0;
                }
                Header();
            }
            EntryLine(entry);
        }
        // Must match the steps in Summary: 2+2+1+2+1+1+2+1.5+1+1+1.5 lines down to the last text,
        // which makes 16, plus the height of that text. A row added there has to be counted here.
        constexpr int kSummaryLines = 17;  // from the rule under the days to the last line's foot
        if (m_y + kSummaryLines * m_m.line > m_m.bottom && m_daysOnPage > 0) {
            if (!NextPage()) {
                return 0;
            }
            m_y -= 2 * m_m.line;  // the rule then stands at the top margin
        }
        Summary();
        return m_pages;
    }

private:
    bool NextPage()
    {
        if (!m_canvas.NewPage()) {
            return false;
        }
        ++m_pages;
        m_y = m_m.top;
        m_daysOnPage = 0;
        return true;
    }

    int ColumnLeft(int i) const { return m_m.columns + i * m_m.columnWidth; }

    void InColumn(int i, const std::string& text)
    {
        m_canvas.DrawTextRight(ColumnLeft(i), m_y, ColumnLeft(i + 1), m_y + m_m.line, text);
    }

    // The full word when it fits its column, else the short one.
    std::string Fitting(const std::string& full, const std::string& brief) const
    {
        return m_canvas.TextWidth(full) > m_m.columnWidth ? brief : full;
    }

    void Header()
    {
        const int right = m_m.left + m_m.width;
        m_canvas.DrawText(m_m.left, m_y, plan_report::kTitle);
        m_y += m_m.line;
        m_canvas.FillBlack(m_m.left, m_y, right, m_y + m_m.line / 4);
        m_y += m_m.line;
        m_canvas.DrawText(m_m.left, m_y, plan_report::kFileName);
        for (int i = 0; i < 7; ++i) {
            InColumn(i, Fitting(GetNutrientName(i), GetNutrientAbbreviation(i)));
        }
        m_y += m_m.line;
        for (int i = 0; i < 7; ++i) {
            InColumn(i, Fitting("(" + NutrientUnitIn(i, m_report.units.energy) + ")",
                                "(" + NutrientUnitAbbreviationIn(i, m_report.units.energy) + ")"));
        }
        m_y += m_m.line;
        m_canvas.DrawLine(m_m.left, m_y, right, m_y);
        m_y += m_m.line;
    }

    void EntryLine(const PlanReport::Entry& entry)
    {
        m_y += m_m.line;
        m_canvas.DrawText(m_m.left, m_y, entry.fileName);
        for (int i = 0; i < 7; ++i) {
            InColumn(i, FormatLong(NutrientValueIn(i, entry.totals[i], m_report.units.energy)));
        }
        ++m_daysOnPage;
    }

    void Summary()
    {
        const WeightProjection& p = m_report.projection;
        const WeightControlPlanSettings& s = m_report.settings;
        m_y += 2 * m_m.line;
        m_canvas.DrawLine(m_m.left, m_y, m_m.left + m_m.width, m_y);
        m_y += 2 * m_m.line;
        const int wide = m_m.columns + 2 * m_m.columnWidth;
        // One x serves all rows, so the values line up: the left edge of number column 2, or of
        // column 3 when the widest label measures that x or more.
        const int valueX =
            m_canvas.TextWidth(plan_report::kWidestLabel) < wide ? wide : m_m.columns + 3 * m_m.columnWidth;
        // Draws at the current m_y, captured by reference, and does not advance it; the spacing
        // between rows is left to the steps around the calls.
        const auto row = [&](const std::string& label, const std::string& value) {
            m_canvas.DrawText(m_m.left, m_y, label);
            m_canvas.DrawText(valueX, m_y, value);
        };
        const bool kg = m_report.units.weight == WeightUnit::Kilogram;
        const bool kj = m_report.units.energy == EnergyUnit::Kilojoule;
        const std::string weightUnit = kg ? " kg" : " lbs.";
        const std::string energyUnit = kj ? " kJ a day." : " calories a day.";
        const auto energy = [&](int32_t kcal) {
            return FormatLong(NutrientValueIn(kEnergy, kcal, m_report.units.energy));
        };
        const auto weight = [&](double pounds) { return FormatPoundsIn(pounds, m_report.units.weight); };
        row("Your current weight: ", FormatWeight(s.currentWeight, m_report.units.weight, false) + weightUnit);
        m_y += m_m.line;
        row("Your activity level [ 1 to 10 ]: ", std::to_string(s.activityLevel));
        m_y += 2 * m_m.line;
        row("Calories needed to maintain weight: ", energy(m_report.maintenanceCalories) + energyUnit);
        m_y += m_m.line;
        row("Average caloric intake from plan: ", energy(m_report.averageEnergy) + energyUnit);
        m_y += m_m.line;
        row("Average fat content of plan: ", std::to_string(m_report.fatPercent) + "%.");
        m_y += 2 * m_m.line;
        m_canvas.DrawText(m_m.left, m_y, "With this plan, on average, you will");
        m_y += 3 * m_m.line / 2;
        m_canvas.DrawText(m_m.columns, m_y, weight(p.lbsPerWeek) + weightUnit + " per week.");
        m_y += m_m.line;
        // Stands on the middle one of the three rate lines and applies to all of them.
        m_canvas.DrawText(m_m.left, m_y, p.gaining ? "GAIN" : "LOSE");
        m_canvas.DrawText(m_m.columns, m_y, weight(p.lbsPerMonth) + weightUnit + " per month.");
        m_y += m_m.line;
        m_canvas.DrawText(m_m.columns, m_y, weight(p.lbsPerQuarter) + weightUnit + " per quarter.");
        m_y += 3 * m_m.line / 2;
        m_canvas.DrawText(m_m.left, m_y,
                          "In other words, you should weigh " + weight(p.projectedWeight) + weightUnit + " in " +
                              std::to_string(s.projectionDays) + " days.");
    }

    const PlanReport& m_report;
    ReportCanvas& m_canvas;
    PlanReportMetrics m_m;
    // Initialised from m_m, so it has to stay declared after it.
    int m_y = m_m.top;
    // Starts at 1 because the canvas is drawn on at once; NextPage counts the further pages.
    int m_pages = 1;
    int m_daysOnPage = 0;
};

}  // namespace

int LayOutPlanReport(const PlanReport& report, ReportCanvas& canvas)
{
    return PlanReportWriter(report, canvas).Write();
}

}  // namespace corvane
