/*
 * Keeps the state of a chart that is driven by named properties set one at a time. Values,
 * colours, labels and legends arrive singly and land at cursors that move on by themselves, so the
 * order of calls decides where each one goes. ThisSet and ThisPoint reposition the cursors, and
 * NumSets and NumPoints fix the grid and the wrap limits. The model draws nothing itself:
 * SetNumber hands a draw or print request back to its caller, and the getters supply what was
 * stored.
 */
#include "core/charts/CChartModel.h"

#include "core/io/AsciiCase.h"

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

bool NameIs(std::string_view name, std::string_view property) { return EqualsIgnoringAsciiCase(name, property); }

// The range is applied while the value is still a long, so narrowing to int cannot change it.
int Clamp(long value, int low, int high) { return static_cast<int>(std::clamp<long>(value, low, high)); }

// Label and Legend return references, so their out-of-range answer has to outlive the call.
const std::string kEmpty;

// Writes `value` at `cursor` of `list`, then moves the cursor on, back to 0 past `capacity`.
template <typename T> void WriteConsecutive(std::vector<T>& list, int& cursor, int capacity, T value, T blank)
{
    // The wrap happens on the next write, not after the last one, so a capacity lowered in between
    // is respected too.
    if (cursor >= capacity)
        cursor = 0;
    // A cursor set ahead of the list's end leaves a gap, filled with blanks: ThisSet 3 and then
    // ColorData 4 on an empty list gives -1, -1, 4.
    if (static_cast<int>(list.size()) <= cursor)
        list.resize(static_cast<size_t>(cursor) + 1, blank);
    list[static_cast<size_t>(cursor)] = std::move(value);
    ++cursor;
}

}  // namespace

ChartRgb ChartPaletteColor(long code)
{
    static constexpr std::array<ChartRgb, 16> kPalette{{
        {0x33, 0x33, 0x33},  // 0 black (a soft one, so filled areas keep their edges)
        {0x1f, 0x4e, 0xa8},  // 1 blue
        {0x2e, 0x8b, 0x3e},  // 2 green
        {0x13, 0x8a, 0x8a},  // 3 cyan
        {0xb0, 0x2a, 0x2a},  // 4 red
        {0x8e, 0x3a, 0x9e},  // 5 magenta
        {0x8a, 0x6a, 0x1c},  // 6 brown
        {0xc4, 0xc4, 0xc4},  // 7 light grey
        {0x7a, 0x7a, 0x7a},  // 8 dark grey
        {0x4a, 0x90, 0xe2},  // 9 light blue
        {0x62, 0xc4, 0x62},  // 10 light green
        {0x5f, 0xd3, 0xd3},  // 11 light cyan
        {0xe8, 0x55, 0x4e},  // 12 light red
        {0xd6, 0x6b, 0xd6},  // 13 light magenta
        {0xf2, 0xc1, 0x2e},  // 14 yellow
        {0xff, 0xff, 0xff},  // 15 white
    }};
    // The remainder of a negative number is negative in C++ and would index outside the palette.
    // Codes above 15 repeat it, so 18 is green like 2.
    if (code < 0)
        return kPalette[0];
    return kPalette[static_cast<size_t>(code % 16)];
}

// Members initialise in declaration order, so m_numSets and m_numPoints have to be declared ahead
// of m_values.
CChartModel::CChartModel() : m_values(static_cast<size_t>(m_numSets) * static_cast<size_t>(m_numPoints), 0.0) {}

void CChartModel::Resize(int sets, int points)
{
    std::vector<double> resized(static_cast<size_t>(sets) * static_cast<size_t>(points), 0.0);
    // Values are moved by set and point because the row length may change: going from 3 to 4
    // points shifts the first value of the second set from index 3 to 4. Value still reads with
    // the old counts, so these are updated only after the copy.
    for (int s = 0; s < std::min(sets, m_numSets); ++s)
        for (int p = 0; p < std::min(points, m_numPoints); ++p)
            resized[static_cast<size_t>(s * points + p)] = Value(s, p);
    m_values = std::move(resized);
    m_numSets = sets;
    m_numPoints = points;
}

void CChartModel::ResetValues()
{
    std::fill(m_values.begin(), m_values.end(), 0.0);
    m_thisSet = 1;
    m_thisPoint = 1;
}

// With several sets a colour or legend belongs to a set, with one set to a point, so a pie of
// three points takes three legends. The minimum of 1 covers a chart without points.
int CChartModel::EntryCapacity() const { return std::max(1, m_numSets > 1 ? m_numSets : m_numPoints); }

ChartRequest CChartModel::SetNumber(std::string_view name, long value)
{
    if (NameIs(name, "GraphData")) {
        SetReal(name, static_cast<double>(value));
    } else if (NameIs(name, "DataReset")) {
        // 9 clears all four kinds of data, and each list is cleared together with its cursor so
        // that the next entry starts at the front. The title, styles and counts stay.
        const bool all = value == 9;
        if (value == 1 || all)
            ResetValues();
        if (value == 2 || all) {
            m_colors.clear();
            m_colorCursor = 0;
        }
        if (value == 4 || all) {
            m_labels.clear();
            m_labelCursor = 0;
        }
        if (value == 5 || all) {
            m_legends.clear();
            m_legendCursor = 0;
        }
    } else if (NameIs(name, "NumSets")) {
        Resize(Clamp(value, 1, kMaxSets), m_numPoints);
    } else if (NameIs(name, "NumPoints")) {
        Resize(m_numSets, Clamp(value, 0, kMaxPoints));
    } else if (NameIs(name, "ThisSet")) {
        // Not limited by NumSets: colours of sets are often given before the sets exist.
        m_thisSet = Clamp(value, 1, kMaxSets);
        // Colours are stored from 0 while sets count from 1, so after ThisSet 3 the next ColorData
        // goes to element 2.
        m_colorCursor = m_thisSet - 1;
    } else if (NameIs(name, "ThisPoint")) {
        m_thisPoint = Clamp(value, 1, kMaxPoints);
        // Only with a single set do colours belong to points; with more, moving the point must
        // leave the set's colour cursor alone.
        if (m_numSets == 1)
            m_colorCursor = m_thisPoint - 1;
    } else if (NameIs(name, "ColorData")) {
        // At least one colour per possible set, so "ThisSet" can place colours of sets that
        // are not there yet.
        WriteConsecutive(m_colors, m_colorCursor, std::max(EntryCapacity(), kMaxSets),
                         static_cast<int>(std::clamp<long>(value, 0, 1L << 30)), -1);
    } else if (NameIs(name, "GraphType")) {
        m_graphType = Clamp(value, 0, 255);
    } else if (NameIs(name, "GraphStyle")) {
        m_graphStyle = Clamp(value, 0, 255);
    } else if (NameIs(name, "Labels")) {
        m_labelStyle = Clamp(value, 0, 3);
    } else if (NameIs(name, "YAxisStyle")) {
        m_yAxisStyle = Clamp(value, 0, 2);
    } else if (NameIs(name, "GridStyle")) {
        m_gridStyle = Clamp(value, 0, 3);
    } else if (NameIs(name, "PrintStyle")) {
        m_printStyle = Clamp(value, 0, 255);
    } else if (NameIs(name, "FontUse")) {
        m_fontUse = Clamp(value, 0, 4);
    } else if (NameIs(name, "FontSize")) {
        const int percent = Clamp(value, 25, 400);
        // FontUse 4 selects all fonts at once and is not an index of its own.
        if (m_fontUse == 4)
            m_fontPercent.fill(percent);
        else
            m_fontPercent[static_cast<size_t>(m_fontUse)] = percent;
    } else if (NameIs(name, "DrawMode")) {
        m_drawMode = Clamp(value, 0, 255);
        // The unclamped value is compared, so an out-of-range number cannot turn into a request.
        if (value == 2 || value == 3)
            return ChartRequest::Draw;
        if (value == 5)
            return ChartRequest::Print;
    }
    return ChartRequest::None;
}

void CChartModel::SetReal(std::string_view name, double value)
{
    if (!NameIs(name, "GraphData")) {
        // The limit keeps std::lround within a 32-bit long; 2.5 becomes 3. The request returned by
        // SetNumber is dropped, so a DrawMode given as a real is stored without asking for a
        // drawing.
        if (std::isfinite(value) && std::fabs(value) < 1e9)
            SetNumber(name, std::lround(value));
        return;
    }
    if (m_numPoints == 0)
        return;
    // A cursor outside the grid, such as ThisSet 3 with one set, drops the value but still moves
    // on below.
    if (m_thisSet <= m_numSets && m_thisPoint <= m_numPoints)
        m_values[static_cast<size_t>((m_thisSet - 1) * m_numPoints + (m_thisPoint - 1))] =
            std::isfinite(value) ? value : 0.0;
    // Points run fastest: with 2 sets of 3 points, values 1 to 3 fill the first set, 4 to 6 the
    // second, and a seventh overwrites the first.
    if (++m_thisPoint > m_numPoints) {
        m_thisPoint = 1;
        if (++m_thisSet > m_numSets)
            m_thisSet = 1;
    }
}

void CChartModel::SetText(std::string_view name, std::string_view text)
{
    if (NameIs(name, "GraphTitle"))
        m_title = std::string(text);
    else if (NameIs(name, "LabelText"))
        WriteConsecutive(m_labels, m_labelCursor, std::max(1, m_numPoints), std::string(text), std::string());
    else if (NameIs(name, "LegendText"))
        WriteConsecutive(m_legends, m_legendCursor, EntryCapacity(), std::string(text), std::string());
}

long CChartModel::GetNumber(std::string_view name) const
{
    struct Entry {
        std::string_view name;
        int value;
    };
    // FontSize reads the entry of the selected font; for FontUse 4 it reads entry 3, as a size set
    // for all fonts is the same in each.
    const Entry entries[] = {
        {"NumSets", m_numSets},
        {"NumPoints", m_numPoints},
        {"ThisSet", m_thisSet},
        {"ThisPoint", m_thisPoint},
        {"GraphType", m_graphType},
        {"GraphStyle", m_graphStyle},
        {"Labels", m_labelStyle},
        {"YAxisStyle", m_yAxisStyle},
        {"GridStyle", m_gridStyle},
        {"PrintStyle", m_printStyle},
        {"DrawMode", m_drawMode},
        {"FontUse", m_fontUse},
        {"FontSize", m_fontPercent[static_cast<size_t>(std::min(m_fontUse, 3))]},
    };
    for (const Entry& e : entries)
        if (NameIs(name, e.name))
            return e.value;
    return 0;
}

double CChartModel::Value(int set, int point) const
{
    // Indices count from 0 here, unlike ThisSet and ThisPoint. Resize relies on the 0.0 for cells
    // outside the grid not being needed, as it stays within both sizes.
    if (set < 0 || set >= m_numSets || point < 0 || point >= m_numPoints)
        return 0.0;
    return m_values[static_cast<size_t>(set * m_numPoints + point)];
}

const std::string& CChartModel::Label(int point) const
{
    return point >= 0 && point < static_cast<int>(m_labels.size()) ? m_labels[static_cast<size_t>(point)] : kEmpty;
}

const std::string& CChartModel::Legend(int entry) const
{
    return entry >= 0 && entry < static_cast<int>(m_legends.size()) ? m_legends[static_cast<size_t>(entry)] : kEmpty;
}

bool CChartModel::HasLabels() const
{
    // An empty text may have been stored as a label, so the length of the list alone does not
    // tell.
    return std::any_of(m_labels.begin(), m_labels.end(), [](const std::string& s) { return !s.empty(); });
}

bool CChartModel::HasLegends() const
{
    return std::any_of(m_legends.begin(), m_legends.end(), [](const std::string& s) { return !s.empty(); });
}

int CChartModel::ColorCode(int index) const
{
    // -1 means no colour was given, the same mark that fills gaps in the list.
    return index >= 0 && index < static_cast<int>(m_colors.size()) ? m_colors[static_cast<size_t>(index)] : -1;
}

}  // namespace corvane
