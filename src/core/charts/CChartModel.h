#pragma once

// The data and settings of one chart, set by named properties the way the dialogs drive their
// chart controls, kept apart from any drawing so the rules can be tested on their own.
//
// Properties (names compare without regard to case; unknown names are ignored and read as 0):
//   "NumSets" 1..16, "NumPoints" 0..32767    size of the data; resizing keeps what still fits
//   "ThisSet", "ThisPoint"                   1-based slot the next "GraphData" fills; ThisSet
//                                            also selects the colour the next "ColorData" sets
//   "GraphData" (real)                       fills the slot, then moves to the next point, past
//                                            the last point to the next set, past the last set
//                                            back to the first
//   "LabelText" (text)                       labels consecutive points
//   "LegendText" (text)                      consecutive legend entries
//   "ColorData"                              colour numbers (ChartPaletteColor) of consecutive
//                                            sets, or of points when there is one set
//   "GraphTitle" (text)                      title above the chart, empty for none
//   "GraphType", "GraphStyle"                kind of chart and its variant (ChartKind, below)
//   "Labels"     0 none, 1 axis labels, 2 x axis only, 3 both with points numbered when they
//                have no label text
//   "YAxisStyle" 0 value axis from zero, 1 fitted to the data (lines; bars and areas keep zero)
//   "GridStyle"  0 none, 1 horizontal lines, 2 vertical, 3 both
//   "FontUse" 0 title, 1 other titles, 2 labels, 3 legend, 4 all; "FontSize" then sets that
//                text's size in percent of normal (25..400)
//   "PrintStyle" 0 prints in greys, otherwise in colour
//   "DrawMode"   2 and 3 redraw, 5 prints (reported to the caller by SetNumber)
//   "DataReset"  1 values, 2 colours, 4 labels, 5 legends, 9 all of them; each also restarts
//                the consecutive writes of what it clears. Legends and colours survive a reset
//                of the values, so a chart can be refilled without setting them again.
//   Consecutive writes wrap: writing past the last point (or legend entry) starts again at the
//   first, so a dialog that sets the same texts again overwrites them.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// "GraphType" values.
enum class ChartKind : int {
    Pie2D = 1,
    Pie3D = 2,
    Bar2D = 3,
    Bar3D = 4,
    Gantt = 5,  // horizontal bars
    Line = 6,
    LogLin = 7,  // line on a logarithmic value axis
    Area = 8,
    Scatter = 9,
};

// "GraphStyle" variants the drawing knows:
//   pies:  4 and 5 write each slice's share in percent, otherwise its label (or its value)
//   bars:  0 side by side, 1 stacked, 2 stacked to 100%
//   lines: 0 lines with point marks, 1 marks only, 2 lines only
//   areas: 0 stacked values, 1 overlapping values, 2 stacked to 100%

enum class ChartRequest { None, Draw, Print };

enum class ChartFontUse : int { Title = 0, OtherTitles = 1, Labels = 2, Legend = 3 };

struct ChartRgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const ChartRgb&) const = default;
};

// The chart colour numbers: the sixteen colours of the classic palette, in its order
// (0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 light grey, 8 dark grey,
// 9 light blue, 10 light green, 11 light cyan, 12 light red, 13 light magenta, 14 yellow,
// 15 white), in slightly softened tones. Larger numbers wrap around; negative ones give black.
ChartRgb ChartPaletteColor(long code);

class CChartModel {
public:
    static constexpr int kMaxSets = 16;
    static constexpr int kMaxPoints = 32767;

    CChartModel();

    ChartRequest SetNumber(std::string_view name, long value);
    void SetReal(std::string_view name, double value);
    void SetText(std::string_view name, std::string_view text);
    long GetNumber(std::string_view name) const;

    int NumSets() const { return m_numSets; }
    int NumPoints() const { return m_numPoints; }
    // 0-based set and point; 0 outside the data.
    double Value(int set, int point) const;
    // Point label or legend entry; empty when none was written.
    const std::string& Label(int point) const;
    const std::string& Legend(int entry) const;
    bool HasLabels() const;
    bool HasLegends() const;
    // Colour number of a set (several sets) or point (one set); -1 when none was set.
    int ColorCode(int index) const;
    bool ColorsBySet() const { return m_numSets > 1; }

    const std::string& Title() const { return m_title; }
    int GraphType() const { return m_graphType; }
    int GraphStyle() const { return m_graphStyle; }
    int Labels() const { return m_labelStyle; }
    int YAxisStyle() const { return m_yAxisStyle; }
    int GridStyle() const { return m_gridStyle; }
    int PrintStyle() const { return m_printStyle; }
    int FontPercent(ChartFontUse use) const { return m_fontPercent[static_cast<size_t>(use)]; }

private:
    // Slots that consecutive legend and colour writes run through before wrapping.
    int EntryCapacity() const;
    void Resize(int sets, int points);
    void ResetValues();

    int m_numSets = 1;
    int m_numPoints = 5;
    std::vector<double> m_values;  // set-major
    int m_thisSet = 1;
    int m_thisPoint = 1;
    std::vector<std::string> m_labels;
    std::vector<std::string> m_legends;
    std::vector<int> m_colors;
    int m_labelCursor = 0;
    int m_legendCursor = 0;
    int m_colorCursor = 0;
    std::string m_title;
    int m_graphType = static_cast<int>(ChartKind::Bar2D);
    int m_graphStyle = 0;
    int m_labelStyle = 1;
    int m_yAxisStyle = 0;
    int m_gridStyle = 0;
    int m_printStyle = 1;
    int m_drawMode = 0;
    int m_fontUse = 0;
    std::array<int, 4> m_fontPercent{100, 100, 100, 100};
};

}  // namespace corvane
