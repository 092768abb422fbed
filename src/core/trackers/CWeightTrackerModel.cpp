/*
 * Keeps the state behind the weight tracker dialog, namely the chosen user, the two edit texts and
 * the chart type, and sends the chosen user's history to a Chart by property name. Changes to the
 * users or their weights end in RefreshChart, so the chart follows the data. Input that AddUser or
 * AddWeight refuses comes back as a Notice and leaves users and weights unchanged. Open resets the
 * selection and loads the file, so it comes before the other events; Save writes the tracker back
 * and tells the file guard when that succeeded.
 */
#include "core/trackers/CWeightTrackerModel.h"
#include "core/io/Translatable.h"

#include "core/io/AtomicFile.h"

#include <algorithm>

namespace corvane {

namespace {

const char* const kWeightRangeMessage = QT_TRANSLATE_NOOP("corvane::core", "Please enter a weight from 0 to 65535.");

// Compares characters directly, so the locale plays no part and a char with a negative value needs
// no cast, as it would for isspace.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

// ParseWeight finds no digits in "NA ", so adding that text unchanged gives the range message and
// not a weight.
std::string CWeightTrackerModel::WeightText(long weight)
{
    return weight < 0 ? std::string("NA ") : std::to_string(weight);
}

// Whatever follows the digits is ignored: "  +72.5" gives Weight 72, "-5" gives Negative, and "-"
// or an empty text gives NoDigits.
CWeightTrackerModel::ParsedWeight CWeightTrackerModel::ParseWeight(std::string_view text)
{
    size_t at = 0;
    while (at < text.size() && IsBlank(text[at])) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    bool digits = false;
    // The cap is 65536, one past the largest weight: "700000" goes 7, 70, 700, 7000, 65536 and
    // stays there, so even a 32-bit long cannot overflow.
    long value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        digits = true;
        // Saturate: anything past the largest weight is too large however long it is.
        value = std::min(value * 10 + (text[at] - '0'), kMaxWeight + 1);
    }
    if (!digits) {
        return {ParsedKind::NoDigits, 0};
    }
    // "-0" passes as a weight of 0; a minus sign is refused only before another value.
    if (negative && value != 0) {
        return {ParsedKind::Negative, 0};
    }
    if (value > kMaxWeight) {
        return {ParsedKind::TooLarge, 0};
    }
    return {ParsedKind::Weight, static_cast<uint16_t>(value)};
}

CWeightTrackerModel::CWeightTrackerModel(Chart& chart, std::filesystem::path file)
    : m_chart(chart), m_file(std::move(file))
{}

DocumentResult CWeightTrackerModel::Open()
{
    m_chartTypeIndex = 0;
    m_chart.SetNumber("GraphType", kChartTypeValues[0]);
    m_chart.SetNumber("Labels", 3);
    m_chart.SetNumber("YAxisStyle", 1);

    // The index is dropped before the users it points to. Load changes nothing when it fails, so
    // it is RemoveAll that makes a failed read start with no users.
    m_currentUser = -1;
    m_tracker.RemoveAll();
    const DocumentResult result = m_tracker.Load(m_file);
    // The file holds the user's history even when we cannot read it: it is only replaced once
    // the user has agreed to.
    m_fileGuard.Opened(m_file, result);

    // Runs even without users, because ShowSelection then empties the weight box and sends the
    // chart a history of no points.
    ChooseUser(m_tracker.GetCount() > 0 ? 0 : -1);
    return result;
}

std::vector<std::string> CWeightTrackerModel::UserNames() const
{
    std::vector<std::string> names;
    names.reserve(static_cast<size_t>(m_tracker.GetCount()));
    for (int i = 0; i < m_tracker.GetCount(); ++i) {
        names.push_back(m_tracker.GetAt(i).GetName());
    }
    return names;
}

// Points at the user's own list, so changes made through it change the tracker. It is null without
// a current user, and must not be kept once that user is removed.
std::vector<uint16_t>* CWeightTrackerModel::CurrentWeights()
{
    return m_currentUser >= 0 ? &m_tracker.GetAt(m_currentUser).weights() : nullptr;
}

const std::vector<uint16_t>* CWeightTrackerModel::CurrentWeights() const
{
    return m_currentUser >= 0 ? &m_tracker.GetAt(m_currentUser).weights() : nullptr;
}

size_t CWeightTrackerModel::WeightCount() const
{
    const auto* weights = CurrentWeights();
    return weights ? weights->size() : 0;
}

// Weights are unsigned, so -1 cannot be mistaken for a recorded one.
long CWeightTrackerModel::LastWeight() const
{
    const auto* weights = CurrentWeights();
    return weights && !weights->empty() ? static_cast<long>(weights->back()) : -1;
}

std::string CWeightTrackerModel::EntriesText() const { return Compose(EntriesTemplate()); }

TextTemplate CWeightTrackerModel::EntriesTemplate() const
{
    return MakeTextTemplate(QT_TRANSLATE_NOOP("corvane::core", "%1 entries"), {std::to_string(WeightCount())});
}

// Sends the whole history again, oldest first, after DataReset and the number of points. Each
// value goes out under the same property name.
void CWeightTrackerModel::RefreshChart()
{
    m_chart.SetNumber("DataReset", 1);
    const auto* weights = CurrentWeights();
    const size_t count = weights ? weights->size() : 0;
    m_chart.SetNumber("NumPoints", static_cast<long>(count));
    // An empty history still sends a single 0, although NumPoints is 0.
    if (count == 0) {
        m_chart.SetReal("GraphData", 0);
    } else {
        for (uint16_t weight : *weights) {
            m_chart.SetReal("GraphData", weight);
        }
    }
    Redraw();
}

// Reads GraphType back from the chart, so the type has to be set there first, as Open and
// ChooseChartType do.
void CWeightTrackerModel::Redraw()
{
    // Bars stand on their own; the other kinds read better against horizontal lines.
    m_chart.SetNumber("GridStyle", m_chart.GetNumber("GraphType") == kBarGraphType ? 0 : 1);
    m_chart.SetNumber("DrawMode", 2);
}

// A user without weights has a last weight of -1 and gets "NA ", while a last weight of 0 leaves
// the box empty.
void CWeightTrackerModel::ShowSelection()
{
    const long last = LastWeight();
    if (m_currentUser < 0 || last == 0) {
        m_weightEntry.clear();
    } else {
        m_weightEntry = WeightText(last);
    }
    RefreshChart();
}

void CWeightTrackerModel::ChooseChartType(int index)
{
    if (index < 0 || index >= static_cast<int>(kChartTypeValues.size())) {
        return;
    }
    m_chartTypeIndex = index;
    m_chart.SetNumber("GraphType", kChartTypeValues[static_cast<size_t>(index)]);
    Redraw();
}

// An index outside the list selects nobody, so m_currentUser is either -1 or a valid index.
void CWeightTrackerModel::ChooseUser(int index)
{
    m_currentUser = index >= 0 && index < m_tracker.GetCount() ? index : -1;
    ShowSelection();
}

// The limit on the name counts UTF-8 bytes, not characters. A refused name stays in m_newUserName
// so that it can be corrected.
CWeightTrackerModel::Notice CWeightTrackerModel::AddUser()
{
    if (m_newUserName.empty()) {
        return {QT_TRANSLATE_NOOP("corvane::core", "Please enter a name first."), Field::UserName};
    }
    if (m_newUserName.size() > kMaxNameBytes) {
        return {QT_TRANSLATE_NOOP("corvane::core", "Please enter a shorter name."), Field::UserName, true};
    }
    if (m_tracker.GetCount() >= kMaxUsers) {
        return {QT_TRANSLATE_NOOP("corvane::core", "No more users can be added."), Field::UserName};
    }
    const int index = m_tracker.AddUser(m_newUserName);
    m_newUserName.clear();
    // Lets CanPrint accept the new user before any weight is recorded.
    m_newUserPrintable = true;
    ChooseUser(index);
    return {};
}

void CWeightTrackerModel::DeleteUser()
{
    if (m_currentUser < 0) {
        return;
    }
    m_tracker.RemoveUser(m_currentUser);
    m_newUserPrintable = m_newUserPrintable && m_tracker.GetCount() > 0;
    // Removal shifts the later users down by one, so the old index would now mean another user or
    // none; the first one left is selected instead.
    ChooseUser(m_tracker.GetCount() > 0 ? 0 : -1);
}

CWeightTrackerModel::Notice CWeightTrackerModel::AddWeight()
{
    auto* weights = CurrentWeights();
    if (!weights) {
        return {};
    }
    // The text is parsed before the limit is checked, so a bad entry is reported as such even when
    // the list is full.
    const ParsedWeight parsed = ParseWeight(m_weightEntry);
    if (parsed.kind != ParsedKind::Weight) {
        return {kWeightRangeMessage, Field::Weight, true};
    }
    if (weights->size() >= kMaxWeights) {
        TextTemplate shown =
            MakeTextTemplate(QT_TRANSLATE_NOOP("corvane::core", "No more weights can be recorded for %1."),
                             {m_tracker.GetAt(m_currentUser).GetName()});
        std::string message = Compose(shown);
        return {std::move(message), Field::Weight, false, std::move(shown)};
    }
    weights->push_back(parsed.value);
    RefreshChart();
    return {};
}

void CWeightTrackerModel::DeleteLastEntry()
{
    auto* weights = CurrentWeights();
    if (!weights || weights->empty()) {
        return;
    }
    weights->pop_back();
    m_newUserPrintable = m_newUserPrintable && !weights->empty();
    // Leaves the box empty when the last weight goes, where ShowSelection would put "NA ".
    m_weightEntry = weights->empty() ? std::string() : WeightText(weights->back());
    RefreshChart();
}

void CWeightTrackerModel::ClearAll()
{
    auto* weights = CurrentWeights();
    if (!weights) {
        return;
    }
    weights->clear();
    m_newUserPrintable = false;
    m_weightEntry.clear();
    RefreshChart();
}

std::string CWeightTrackerModel::PrintTitle() const { return Compose(PrintTitleShown()); }

TextTemplate CWeightTrackerModel::PrintTitleShown() const
{
    if (m_currentUser < 0) {
        return {};
    }
    return MakeTextTemplate(QT_TRANSLATE_NOOP("corvane::core", "%1's weight trend over %2 weeks"),
                            {m_tracker.GetAt(m_currentUser).GetName(), std::to_string(WeightCount())});
}

void CWeightTrackerModel::PrintGraph()
{
    if (m_currentUser < 0) {
        return;
    }
    m_chart.SetTextShown("GraphTitle", PrintTitleShown());
    m_chart.SetNumber("DrawMode", 5);
    // The title must go after printing, or later drawing on screen would still carry it.
    m_chart.SetText("GraphTitle", "");
}

CWeightTrackerModel::QuickAdd CWeightTrackerModel::StartQuickAdd()
{
    // Offers of an earlier click are dropped first, so when this ends in a notice ChooseQuickAdd
    // has nothing to pick from.
    m_quickAddOffers.clear();
    if (m_currentUser < 0) {
        return {{QT_TRANSLATE_NOOP("corvane::core", "Please add a user."), Field::UserName}, {}};
    }
    if (WeightCount() == 0) {
        TextTemplate shown =
            MakeTextTemplate(QT_TRANSLATE_NOOP("corvane::core", "Please enter %1's initial weight in edit box."),
                             {m_tracker.GetAt(m_currentUser).GetName()});
        std::string message = Compose(shown);
        return {{std::move(message), Field::Weight, true, std::move(shown)}, {}};
    }
    // Keep all seven offers within what a weight can be.
    const long centre = std::clamp(LastWeight(), 3L, kMaxWeight - 3);
    // A last weight of 70 offers 67 to 73; 1 is moved to 3 and offers 0 to 6, and 65535 is moved
    // to 65532 and offers 65529 to 65535. The cast therefore loses nothing.
    for (long offer = centre - 3; offer <= centre + 3; ++offer) {
        m_quickAddOffers.push_back(static_cast<uint16_t>(offer));
    }
    return {{}, m_quickAddOffers};
}

bool CWeightTrackerModel::IsQuickAddCommand(int command)
{
    return command >= kQuickAddFirstCommand && command < kQuickAddFirstCommand + kQuickAddCount;
}

CWeightTrackerModel::Notice CWeightTrackerModel::ChooseQuickAdd(int command)
{
    // A command below 3000 wraps to a huge item here, but the range check returns before it is
    // used. With offers 67 to 73, command 3002 is item 2, which is 69.
    const auto item = static_cast<size_t>(command - kQuickAddFirstCommand);
    if (!IsQuickAddCommand(command) || item >= m_quickAddOffers.size()) {
        return {};
    }
    m_weightEntry = WeightText(m_quickAddOffers[item]);
    // Each set of offers serves one choice; a second command finds the list empty and does
    // nothing.
    m_quickAddOffers.clear();
    return AddWeight();
}

std::optional<std::string> CWeightTrackerModel::SaveQuestion() const { return m_fileGuard.SaveQuestion(); }

// Does not ask anything itself: the caller puts SaveQuestion to the user first. The guard hears
// only of a successful save, so a failed one does not count as having replaced the file.
DocumentResult CWeightTrackerModel::Save()
{
    DocumentResult result = m_tracker.Save(m_file);
    if (result) {
        m_fileGuard.Saved();
    }
    return result;
}

}  // namespace corvane
