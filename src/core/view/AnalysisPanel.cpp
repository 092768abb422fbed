/*
 * Works out everything the analysis panel shows as plain data, namely rectangles, lines, texts and
 * colours, and draws nothing itself. The layout has to be computed first, from the view's size and
 * the line height; BuildAnalysisPanelModel then places the input's values in its cells. Food item,
 * meal and day share one column builder, while the % RDA column has its own because its bars and
 * colours follow other rules. PanelCellText reads a finished model back by column and row.
 */
#include "core/view/AnalysisPanel.h"
#include "core/io/Translatable.h"

#include "core/food/Format.h"
#include "core/calc/IntakePreference.h"
#include "core/calc/RecommendedIntake.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace corvane {

namespace {

// The order is that of the column constants below; a title moved here needs its constant moved
// too.
constexpr std::array<const char*, kPanelColumnCount> kColumnTitles = {
    QT_TRANSLATE_NOOP("corvane::core", "Information"), QT_TRANSLATE_NOOP("corvane::core", "Food Item"),
    QT_TRANSLATE_NOOP("corvane::core", "Meal Total"),  QT_TRANSLATE_NOOP("corvane::core", "Day Total"),
    QT_TRANSLATE_NOOP("corvane::core", "% RDA"),       QT_TRANSLATE_NOOP("corvane::core", "Unit")};

constexpr int kInformationColumn = 0;
constexpr int kFirstValueColumn = 1;
constexpr int kRdaColumn = 4;
constexpr int kUnitColumn = 5;
constexpr int kShareRows[3] = {kProtein, kCarbohydrate, kTotalFat};

// Left, top and right come from the first row alone, so the cells must belong to one column and
// `firstRow` must not lie below `lastRow`.
PanelRect UnionOfCells(const std::array<PanelRect, kPanelRowCount>& cells, int firstRow, int lastRow)
{
    return {cells[static_cast<size_t>(firstRow)].left, cells[static_cast<size_t>(firstRow)].top,
            cells[static_cast<size_t>(firstRow)].right, cells[static_cast<size_t>(lastRow)].bottom};
}

// 66 % of the cell width stands for 100 % of the energy.
PanelText MakeText(const PanelRect& rect, std::string text, PanelColour colour, TextAlign align)
{
    PanelText t;
    t.rect = rect;
    t.text = std::move(text);
    t.colour = colour;
    t.align = align;
    return t;
}

// Cut to whole pixels: a width of 90 gives 59.4 and so 59.
int HundredPercentWidth(int width) { return static_cast<int>(std::trunc(0.66 * width)); }

// Any row but protein and carbohydrate gets the fat share; the caller passes nothing but the three
// kShareRows.
uint16_t EnergyShare(const CNutrients& v, int row)
{
    switch (row) {
    case kProtein:
        return GetProteinPercent(v);
    case kCarbohydrate:
        return GetCarbohydratePercent(v);
    default:
        return GetFatPercent(v);
    }
}

ValueColumnModel BuildValueColumn(int c, const CNutrients& v, const AnalysisPanelInput& input,
                                  const AnalysisPanelLayout& layout)
{
    const auto& cells = layout.cells[static_cast<size_t>(kFirstValueColumn + c)];
    ValueColumnModel column;
    column.background = UnionOfCells(cells, 0, kPanelRowCount - 1);
    column.scaleArea = UnionOfCells(cells, kProtein, kTotalFat);
    // Without an entry the food item column keeps its two areas but gets no bars, scale or texts,
    // and PanelCellText then finds nothing in it.
    if (c == 0 && !input.hasEntry)
        return column;
    column.filled = true;

    const bool fatWarns = IsAtOrAboveFatWarningLevel(v, input.fatWarningLevel);
    for (size_t i = 0; i < 3; ++i) {
        const int row = kShareRows[i];
        const PanelRect& cell = cells[static_cast<size_t>(row)];
        EnergyShareBar& bar = column.shareBars[i];
        bar.row = row;
        bar.percent = EnergyShare(v, row);
        bar.rect = {cell.left, cell.top + 2, cell.left + GetEnergyShareBarWidth(cell.width(), bar.percent),
                    cell.bottom - 2};
        // Just the fat bar changes colour, judged by the column's own values, so the day can warn
        // while the meal does not.
        bar.fill = row == kTotalFat && fatWarns ? panel_colour::kWhite : panel_colour::kGrey;
    }
    column.scaleLineXs = GetScaleLineXs(column.scaleArea.left, column.scaleArea.width());

    if (c == 0) {
        const PanelRect& first = cells[0];
        column.texts.push_back(MakeText(first, input.servingsText, panel_colour::kBlack, TextAlign::TopRight));
    }
    // In the food item column the servings text has taken row 0, so its values begin at row 1;
    // meal and day show row 0 as well.
    for (int row = c == 0 ? 1 : 0; row < kPanelRowCount; ++row) {
        column.texts.push_back(MakeText(cells[static_cast<size_t>(row)],
                                        FormatLong(NutrientValueIn(row, v[row], input.energyUnit)),
                                        GetRowTextColour(row), TextAlign::RightVCenter));
    }
    return column;
}

RdaRowModel BuildRdaRow(int row, const AnalysisPanelInput& input, const AnalysisPanelLayout& layout)
{
    RdaRowModel rda;
    rda.row = row;
    rda.cell = layout.cells[kRdaColumn][static_cast<size_t>(row)];
    rda.percent = GetRdaPercent(input.day[row], input.recommendedIntake[row]);
    // Length and colour measure different things: the percentage comes from the recommended
    // intake, the band from the preferred range. A bar of 100 % can therefore have any of the four
    // colours.
    rda.band = ClassifyIntake(input.day[row], input.preferredFrom[row], input.preferredTo[row]);
    rda.barColour = GetIntakeBandColour(rda.band);
    const PanelRect& cell = rda.cell;
    rda.bar = {cell.left, cell.top, cell.left + GetRdaBarWidth(cell.width(), rda.percent), cell.bottom};
    if (!rda.bar.isEmpty()) {
        // One pixel is taken off so that the white lines run inside the bar, along its lower and
        // right edges. A bar without width, as at 0 %, gets none.
        const int right = rda.bar.right - 1;
        const int bottom = rda.bar.bottom - 1;
        rda.barHighlight.push_back({rda.bar.left, bottom, right, bottom, panel_colour::kWhite});
        rda.barHighlight.push_back({right, bottom, right, rda.bar.top, panel_colour::kWhite});
    }
    const PanelRect textBox{cell.left, cell.top + 1, cell.right - 2, cell.bottom - 1};
    rda.text = MakeText(textBox, FormatLong(rda.percent) + "%", GetRowTextColour(row), TextAlign::TopRight);
    // The box is shorter than a line of most fonts; clipping would cut the digits at their foot.
    rda.text.clip = false;
    return rda;
}

}  // namespace

const char* GetPanelColumnTitle(int column)
{
    return column >= 0 && column < kPanelColumnCount ? kColumnTitles[static_cast<size_t>(column)] : "";
}

// Must stay equal to the distance between `top` and the view's lower edge in
// ComputeAnalysisPanelLayout. A line height of 16 gives 152.
int AnalysisPanelHeight(int lineHeight) { return 9 * lineHeight + lineHeight / 2; }

AnalysisPanelLayout ComputeAnalysisPanelLayout(int viewWidth, int viewHeight, int lineHeight)
{
    AnalysisPanelLayout layout;
    const int ch = lineHeight;
    const int h = ch / 2;
    layout.lineHeight = ch;
    layout.halfLine = h;

    // The panel hangs from the lower edge of the view with half a line left free below it; the
    // upper area takes what remains.
    const int top = viewHeight - 9 * ch - h;
    const int bottom = viewHeight - h;
    layout.upperArea = {0, 0, viewWidth, top - h / 2};
    // Six columns have seven gaps, counting both outer ones. A width of 640 with a line height of
    // 16 gives (640 - 56) / 6 = 97; the pixels left over stay at the right. A view too narrow
    // gives 0, not a negative width.
    const int w6 = std::max(0, (viewWidth - 7 * h) / 6);
    for (int i = 0; i < kPanelColumnCount; ++i) {
        const int left = h + i * (w6 + h);
        const PanelRect column{left, top, left + w6, bottom};
        layout.columns[static_cast<size_t>(i)] = column;
        layout.bodies[static_cast<size_t>(i)] = {left, top + ch + h / 2, left + w6, bottom};
        const int cellLeft = left + h;
        // The information column gives up less at its right side, which leaves the nutrient names
        // more room. In very narrow columns the right edge can fall left of the cell's left one;
        // the bar widths are then 0.
        const int cellRight = i == kInformationColumn ? column.right - h / 4 : column.right - h;
        for (int r = 0; r < kPanelRowCount; ++r) {
            const int rowTop = top + ch + h + r * ch;
            // Two pixels less keep the bars of neighbouring rows apart, as they fill the cell's
            // whole height.
            const int rowBottom = i == kRdaColumn ? rowTop + ch - 2 : rowTop + ch;
            layout.cells[static_cast<size_t>(i)][static_cast<size_t>(r)] = {cellLeft, rowTop, cellRight, rowBottom};
        }
    }
    return layout;
}

int32_t GetRdaPercent(int32_t dayValue, int32_t recommended)
{
    if (recommended == 0)
        return 0;
    // Multiplied in 64 bits, since day values above 21474836 times 100 no longer fit 32. The
    // division cuts: 1999 of 2000 gives 99. The clamp covers a large value over a tiny
    // recommendation.
    const int64_t pct = static_cast<int64_t>(dayValue) * 100 / recommended;
    return static_cast<int32_t>(
        std::clamp<int64_t>(pct, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// `from` belongs to the range and `to` does not; half the range's width above it still counts as
// slightly above. For 50 to 100, 49 is below, 50 to 99 within, 100 to 124 slightly above and 125
// far above.
IntakeBand ClassifyIntake(int32_t dayValue, int32_t from, int32_t to)
{
    // Widened, so that bounds edited by hand near the 32-bit limits cannot overflow.
    const int64_t d = dayValue;
    const int64_t f = from;
    const int64_t t = to;
    if (d < f)
        return IntakeBand::Below;
    if (d < t)
        return IntakeBand::Within;
    if (d < t + (t - f) / 2)
        return IntakeBand::SlightlyAbove;
    return IntakeBand::FarAbove;
}

PanelColour GetIntakeBandColour(IntakeBand band)
{
    switch (band) {
    case IntakeBand::Below:
        return panel_colour::kYellow;
    case IntakeBand::Within:
        return panel_colour::kGreen;
    case IntakeBand::SlightlyAbove:
        return panel_colour::kMagenta;
    case IntakeBand::FarAbove:
        // Red stands after the switch, so a value outside the enum gets a colour too.
        break;
    }
    return panel_colour::kRed;
}

// The full cell width stands for 300 %, but the bar stops at 200 %, two thirds of the cell. In a
// cell of 150 pixels, 100 % takes 50 and anything from 200 % takes 100; negative percentages give
// 0.
int GetRdaBarWidth(int cellWidth, int32_t percent)
{
    if (cellWidth <= 0)
        return 0;
    const int64_t shown = std::clamp<int32_t>(percent, 0, 200);
    return static_cast<int>(static_cast<int64_t>(cellWidth) * shown / 300);
}

int GetEnergyShareBarWidth(int cellWidth, uint16_t percent)
{
    if (cellWidth <= 0)
        return 0;
    // A share above 100 only comes from inconsistent food values; the bar keeps to its cell.
    const uint16_t shown = std::min<uint16_t>(percent, 100);
    // The product of the two single-precision factors lies just above 0.0066, so a result that
    // should be whole is not cut to one less: 50 % of a 100 pixel cell comes to slightly over 33
    // and gives 33.
    const long double width =
        static_cast<long double>(cellWidth) * shown * static_cast<long double>(0.01f) * static_cast<long double>(0.66f);
    return static_cast<int>(std::trunc(width));
}

// One line ends each tenth of the 100 % width. For a width of 160 that is 105, with steps of 10:
// the tenth line stands at left + 99, and left + 100 to left + 105 are filled.
std::vector<int> GetScaleLineXs(int left, int width)
{
    std::vector<int> xs;
    if (width <= 0)
        return xs;
    const int full = HundredPercentWidth(width);
    const int step = full / 10;
    for (int k = 1; k <= 10; ++k) {
        // Below 10 pixels the step is 0 and all ten positions coincide; the line is then added
        // once. The list is never empty after this loop, which the call to back() below relies on.
        if (xs.empty() || xs.back() != left + k * step - 1)
            xs.push_back(left + k * step - 1);
    }
    // What the tenth step leaves short of 100 % is filled line by line, so the scale ends there.
    for (int x = xs.back() + 1; x <= left + full; ++x)
        xs.push_back(x);
    return xs;
}

PanelColour GetRowTextColour(int row) { return row % 2 == 1 ? panel_colour::kBlue : panel_colour::kBlack; }

// Decides both the colour of the fat bar and the fat indicator, so the two cannot disagree about
// an entry.
bool IsAtOrAboveFatWarningLevel(const CNutrients& v, uint16_t fatWarningLevel)
{
    return GetFatPercent(v) >= fatWarningLevel;
}

std::string FormatServingsText(double servings) { return FormatServings(servings) + " units"; }

AnalysisPanelModel BuildAnalysisPanelModel(const AnalysisPanelInput& input, const AnalysisPanelLayout& layout)
{
    AnalysisPanelModel model;
    model.layout = layout;
    model.upperArea = layout.upperArea;
    const int ch = layout.lineHeight;

    for (int i = 0; i < kPanelColumnCount; ++i) {
        const PanelRect& column = layout.columns[static_cast<size_t>(i)];
        const PanelRect& body = layout.bodies[static_cast<size_t>(i)];
        model.frameOutlines.push_back({body, panel_colour::kGrey});
        // The same outline one pixel further right and down, so that the grey frame gets a light
        // edge and looks engraved.
        model.frameOutlines.push_back(
            {{body.left + 1, body.top + 1, body.right + 1, body.bottom + 1}, panel_colour::kWhite});

        PanelText& header = model.headers[static_cast<size_t>(i)];
        header = {{column.left, column.top, column.right, column.top + ch},
                  std::string("  ") + GetPanelColumnTitle(i),
                  panel_colour::kHeaderText,
                  TextAlign::TopLeft,
                  true,
                  panel_colour::kLightGrey};

        const int stripBottom = column.top + ch;
        // White at the left and top and grey at the right and bottom make the header strip look
        // raised.
        model.headerEdges.push_back({column.left, stripBottom, column.left, column.top, panel_colour::kWhite});
        model.headerEdges.push_back({column.left, column.top, column.right, column.top, panel_colour::kWhite});
        model.headerEdges.push_back({column.right, column.top, column.right, stripBottom, panel_colour::kGrey});
        model.headerEdges.push_back({column.right, stripBottom, column.left, stripBottom, panel_colour::kGrey});
    }

    for (int c = 0; c < kValueColumnCount; ++c) {
        const CNutrients& v = c == 0 ? input.entry : c == 1 ? input.meal : input.day;
        model.values[static_cast<size_t>(c)] = BuildValueColumn(c, v, input, layout);
    }

    for (int r = 0; r < kPanelRowCount; ++r) {
        const auto row = static_cast<size_t>(r);
        model.names[row] = MakeText(layout.cells[kInformationColumn][row], GetNutrientName(r), GetRowTextColour(r),
                                    TextAlign::TopLeft);
        model.units[row] = MakeText(layout.cells[kUnitColumn][row], NutrientUnitIn(r, input.energyUnit),
                                    GetRowTextColour(r), TextAlign::TopLeft);
    }

    // Row 0 has no % RDA, so nutrient r is kept at index r - 1. PanelCellText has to use the same
    // shift.
    for (int r = 1; r < kPanelRowCount; ++r) {
        model.rda[static_cast<size_t>(r - 1)] = BuildRdaRow(r, input, layout);
    }

    // Without an entry the indicator and the chart button keep the model's defaults.
    if (input.hasEntry) {
        model.fatIndicator = IsAtOrAboveFatWarningLevel(input.entry, input.fatWarningLevel) ? FatIndicator::AtOrAbove
                                                                                            : FatIndicator::Below;
        model.chartButtonVisible = true;
    }
    return model;
}

// Sets the preferred range, if the profile has one, and the warning level. Entry, meal, day,
// recommended intake, servings text and energy unit are left for the caller to fill in before
// building the model.
AnalysisPanelInput MakeAnalysisPanelInput(const Profile& profile, uint16_t fatWarningLevel)
{
    AnalysisPanelInput input;
    if (const std::optional<PreferredIntake> preferred = LoadPreferredIntake(profile)) {
        input.preferredFrom = preferred->from;
        input.preferredTo = preferred->to;
    }
    input.fatWarningLevel = fatWarningLevel;
    return input;
}

// True means that `recommendedIntake` was replaced. When the profile has no stored intake, the
// current one stays and the answer is false.
bool ReloadRecommendedIntakeIfChanged(const Profile& profile, CNutrients& recommendedIntake)
{
    const std::optional<CNutrients> stored = LoadStoredRecommendedIntake(profile);
    if (!stored || *stored == recommendedIntake) {
        return false;
    }
    recommendedIntake = *stored;
    return true;
}

std::string PanelCellText(const AnalysisPanelModel& model, int column, int row)
{
    if (column < 0 || column >= kPanelColumnCount || row < 0 || row >= kPanelRowCount)
        return {};
    const auto r = static_cast<size_t>(row);
    if (column == 0)
        return model.names[r].text;
    if (column == kPanelColumnCount - 1)
        return model.units[r].text;
    if (column == 4)
        return row == 0 ? std::string() : model.rda[r - 1].text.text;
    const PanelRect& cell = model.layout.cells[static_cast<size_t>(column)][r];
    const auto inside = [&cell](const PanelRect& rect) {
        // Texts are matched by position, because an unfilled column has none and an index would
        // miss. The middle is compared with the lower edge excluded, so a text belongs to one row
        // even where two cells touch.
        const int middle = (rect.top + rect.bottom) / 2;
        return middle >= cell.top && middle < cell.bottom;
    };
    for (const PanelText& text : model.values[static_cast<size_t>(column - 1)].texts) {
        if (inside(text.rect))
            return text.text;
    }
    return {};
}

}  // namespace corvane
