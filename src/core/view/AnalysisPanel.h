#pragma once

// The analysis panel at the bottom of a diary view, as plain values: every rectangle, text,
// colour and bar of it. The Qt side only draws what this model says.

#include "core/food/Nutrients.h"
#include "core/settings/Profile.h"
#include "core/units/Units.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

// A rectangle in view pixels; right and bottom are exclusive, as for the drawing primitives.
struct PanelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool isEmpty() const { return right <= left || bottom <= top; }
    bool operator==(const PanelRect&) const = default;
};

struct PanelColour {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    bool operator==(const PanelColour&) const = default;
};

namespace panel_colour {
inline constexpr PanelColour kGrey{128, 128, 128};
inline constexpr PanelColour kLightGrey{192, 192, 192};
inline constexpr PanelColour kHeaderText{216, 35, 112};
inline constexpr PanelColour kBlack{0, 0, 0};
inline constexpr PanelColour kBlue{0, 0, 255};
inline constexpr PanelColour kWhite{255, 255, 255};
inline constexpr PanelColour kYellow{255, 255, 0};
inline constexpr PanelColour kGreen{0, 255, 0};
inline constexpr PanelColour kMagenta{255, 0, 255};
inline constexpr PanelColour kRed{255, 0, 0};
}  // namespace panel_colour

inline constexpr int kPanelColumnCount = 6;  // Information, Food Item, Meal Total, Day Total, % RDA, Unit
inline constexpr int kPanelRowCount = 7;     // one per nutrient
inline constexpr int kValueColumnCount = 3;  // Food Item, Meal Total, Day Total

// Column titles, left to right.
const char* GetPanelColumnTitle(int column);

// ---- Geometry -------------------------------------------------------------------------------

struct AnalysisPanelLayout {
    int lineHeight = 0;                                // ch: the font's height plus external leading
    int halfLine = 0;                                  // h = ch / 2
    PanelRect upperArea;                               // behind the controls, above the panel
    std::array<PanelRect, kPanelColumnCount> columns;  // whole column, header strip included
    std::array<PanelRect, kPanelColumnCount> bodies;   // the framed body below the header
    std::array<std::array<PanelRect, kPanelRowCount>, kPanelColumnCount> cells;  // [column][row]
};

// The panel takes the bottom nine lines of a view `viewWidth` x `viewHeight` pixels whose font
// has the line height `lineHeight`. A widget holding only the panel passes its own size and gets
// the columns at its top when it is AnalysisPanelHeight(lineHeight) high.
AnalysisPanelLayout ComputeAnalysisPanelLayout(int viewWidth, int viewHeight, int lineHeight);
int AnalysisPanelHeight(int lineHeight);  // 9 ch + h: from the panel top to the view bottom

// ---- The rules with numbers, one by one (also used by the model) -----------------------------

// Day value as a percentage of the recommended value; 0 when nothing is recommended. Saturates
// instead of overflowing for absurd totals.
int32_t GetRdaPercent(int32_t dayValue, int32_t recommended);

enum class IntakeBand { Below, Within, SlightlyAbove, FarAbove };
// Where the day's value d stands against the preferred range [from, to).
IntakeBand ClassifyIntake(int32_t dayValue, int32_t from, int32_t to);
PanelColour GetIntakeBandColour(IntakeBand band);

// Width of a "% RDA" bar in a cell `cellWidth` wide: the cell stands for 300 %, bars stop at 200 %
// and never go below zero.
int GetRdaBarWidth(int cellWidth, int32_t percent);

// Width of an energy-share bar: 100 % covers 66 % of the cell; a share above 100 is capped.
int GetEnergyShareBarWidth(int cellWidth, uint16_t percent);

// x positions of the scale lines behind the energy-share bars of a cell at `left`, `width` wide.
std::vector<int> GetScaleLineXs(int left, int width);

// Rows 1, 3, 5 are blue, the others black.
PanelColour GetRowTextColour(int row);

// The fat indicator warns when the share of energy from fat is at or above the level.
bool IsAtOrAboveFatWarningLevel(const CNutrients& v, uint16_t fatWarningLevel);

// Row 0 of the "Food Item" column: the selected entry's servings followed by " units"; right
// after a food is added the view shows kJustAddedServingsText instead.
std::string FormatServingsText(double servings);
inline constexpr const char* kJustAddedServingsText = "1 unit ";

// ---- The model ------------------------------------------------------------------------------

struct AnalysisPanelInput {
    bool hasEntry = false;     // a meal entry is selected: the "Food Item" column is filled
    CNutrients entry;          // itemTotals
    std::string servingsText;  // shown in row 0 of "Food Item" when hasEntry
    CNutrients meal;           // the current meal's totals
    CNutrients day;            // dayTotals
    CNutrients recommendedIntake;
    CNutrients preferredFrom;  // the stored preferred intake (LoadPreferredIntake)
    CNutrients preferredTo;
    uint16_t fatWarningLevel = 30;
    EnergyUnit energyUnit = EnergyUnit::Kilocalorie;  // of the energy row's values and unit
    bool operator==(const AnalysisPanelInput&) const = default;
};

enum class TextAlign { TopLeft, TopRight, RightVCenter };

struct PanelText {
    PanelRect rect;
    std::string text;
    PanelColour colour;
    TextAlign align = TextAlign::TopLeft;
    bool opaque = false;  // the text's own box filled with `background` (the headers)
    PanelColour background;
    bool clip = true;  // false: glyphs may reach past the box
};

// A one-pixel outline just inside `rect`, not filled.
struct PanelOutline {
    PanelRect rect;
    PanelColour colour;
};

// A one-pixel line; both end points are drawn. Horizontal or vertical only.
struct PanelLine {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    PanelColour colour;
};

struct EnergyShareBar {
    int row = 0;           // 2 protein, 3 carbohydrate, 4 total fat
    uint16_t percent = 0;  // share of the column's energy
    PanelRect rect;        // empty when the share is 0
    PanelColour fill;      // grey; white for a fat share at or above the warning level
};

struct ValueColumnModel {
    PanelRect background;  // union of the seven cells, light grey
    bool filled = false;   // false: "Food Item" with no entry, background only
    std::array<EnergyShareBar, 3> shareBars;
    PanelRect scaleArea;           // rows 2 to 4
    std::vector<int> scaleLineXs;  // light grey vertical lines over scaleArea
    std::vector<PanelText> texts;  // values (and the servings text in "Food Item")
};

struct RdaRowModel {
    int row = 0;     // 1 .. 6
    PanelRect cell;  // light grey with a light grey outline
    int32_t percent = 0;
    IntakeBand band = IntakeBand::Below;
    PanelColour barColour;
    PanelRect bar;                        // empty when zero wide; filled barColour, outlined grey
    std::vector<PanelLine> barHighlight;  // white lines along the bar's bottom and right edges
    PanelText text;                       // the percentage followed by "%"
};

enum class FatIndicator { Hidden, Below, AtOrAbove };

struct AnalysisPanelModel {
    AnalysisPanelLayout layout;
    PanelRect upperArea;                               // light grey, outlined grey
    std::vector<PanelOutline> frameOutlines;           // etched frames of the column bodies
    std::vector<PanelLine> headerEdges;                // raised edges of the header strips
    std::array<PanelText, kPanelColumnCount> headers;  // two blanks and the title
    std::array<PanelText, kPanelRowCount> names;       // "Information" column
    std::array<PanelText, kPanelRowCount> units;       // "Unit" column
    std::array<ValueColumnModel, kValueColumnCount> values;
    std::array<RdaRowModel, kPanelRowCount - 1> rda;  // rows 1 .. 6
    FatIndicator fatIndicator = FatIndicator::Hidden;
    bool chartButtonVisible = false;
};

AnalysisPanelModel BuildAnalysisPanelModel(const AnalysisPanelInput& input, const AnalysisPanelLayout& layout);

// What one cell of the panel shows, as text, for a screen reader: the nutrient's name in
// "Information", its unit in "Unit", the value or percentage drawn in the other columns (empty
// where nothing is drawn). Row 0 of "Food Item" is the servings text.
std::string PanelCellText(const AnalysisPanelModel& model, int column, int row);

// The input from `fatWarningLevel` (the diary views' level) and the stored preferred ranges (all 0
// while none are stored); the caller fills in the totals, the entry and the recommended intake.
AnalysisPanelInput MakeAnalysisPanelInput(const Profile& profile, uint16_t fatWarningLevel);

// The view keeps its recommended intake; when the stored caloric need data gives another one (the
// dialog was confirmed, another copy of the program or a hand edit changed the profile), it is
// taken before the next "% RDA" drawing. Incomplete stored data leaves it alone (the first-run
// questions ask for it). Returns whether it changed.
bool ReloadRecommendedIntakeIfChanged(const Profile& profile, CNutrients& recommendedIntake);

}  // namespace corvane
