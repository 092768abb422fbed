/*
 * Fills, narrows and sorts the food list of a diary view and reports to the view what to redraw or
 * say. A group, a global search or the personal foods start a new list; SearchLocal and
 * SortFoodList then work on the lines already there. Searches, personal listings and what follows
 * them are recorded in m_steps, which RefreshLines replays after the personal foods have changed.
 * Sort direction, sort nutrient and the sorted flag sit in a state object shared between windows:
 * OpenSortMenu sets the direction that SortFoodList later reads.
 */
#include "core/view/FoodListModel.h"
#include "core/io/Translatable.h"

#include "core/food/FoodSearch.h"
#include "core/food/FoodString.h"
#include "core/food/FoodTable.h"
#include "core/food/Format.h"
#include "core/food/Nutrients.h"
#include "core/food/FoodCatalog.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <new>

namespace corvane {

namespace {

constexpr uint16_t kSortAmount = 100;  // sorting compares values per 100 g
constexpr int kFirstSortNutrient = kEnergy;
constexpr int kLastSortNutrient = kCholesterol;

bool IsSortNutrient(int nutrient) { return nutrient >= kFirstSortNutrient && nutrient <= kLastSortNutrient; }

// Cuts at most kMaxListLineLength bytes without splitting a UTF-8 character.
std::string LimitLineLength(std::string text)
{
    if (text.size() <= kMaxListLineLength)
        return text;
    size_t end = kMaxListLineLength;
    // text[end] is the first byte to go. While it is a continuation byte (10xxxxxx), the cut would
    // fall inside a character, so it moves back to the lead byte: a two-byte character at bytes
    // 190 and 191 is dropped whole and 190 bytes stay.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    text.erase(end);
    return text;
}

int PersonalListCount(const FoodCatalog& foods)
{
    if (!foods.HasPersonalDatabase())
        return 0;
    // ListPersonalFoods counts up from kFirstPersonalFood, so the cap keeps the numbers it lists
    // below kFirstPersonalFood + kMaxPersonalFoods.
    return std::min<int>(foods.GetPersonalFoodCount(), kMaxPersonalFoods);
}

}  // namespace

std::string NotEnoughMemoryToSortText(size_t lineCount) { return Compose(NotEnoughMemoryToSortTemplate(lineCount)); }

TextTemplate NotEnoughMemoryToSortTemplate(size_t lineCount)
{
    return MakeTextTemplate(QT_TRANSLATE_NOOP("corvane::core", "Not enough memory to sort %1 items."),
                            {std::to_string(lineCount)});
}

std::string GetListLineDisplayText(std::string_view line)
{
    // Only the first semicolon separates the number from the name, so later ones stay: "12;a;b"
    // becomes "- a;b". A line without one is returned as it is.
    const auto semicolon = line.find(';');
    if (semicolon == std::string_view::npos)
        return std::string(line);
    std::string shown = "- ";
    shown += line.substr(semicolon + 1);
    return shown;
}

std::optional<int16_t> ParseListLineFood(std::string_view line)
{
    int value = 0;
    const char* first = line.data();
    const char* last = line.data() + line.size();
    // from_chars stops at the first character that is no digit, so "98;Swiss cheese" gives 98. It
    // skips no leading blanks; text that does not begin with a number is an error.
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end == first)
        return std::nullopt;
    // The number is read as an int and checked before narrowing: 40000 is refused here, where a
    // plain cast would turn it into -25536.
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int16_t>(value);
}

CFoodListModel::CFoodListModel(FoodBrowsingState& shared, FoodCatalog& foods)
    : m_shared(shared), m_foods(foods), m_groupOrder(shared.groupOrderNormal ? GroupOrder::Normal : GroupOrder::Reverse)
{}

std::optional<int16_t> CFoodListModel::SelectedFood() const
{
    if (m_selection < 0 || static_cast<size_t>(m_selection) >= m_lines.size())
        return std::nullopt;
    return m_lines[static_cast<size_t>(m_selection)].food;
}

SortedValueOutcome CFoodListModel::SetSelection(int line)
{
    m_selection = line >= 0 && static_cast<size_t>(line) < m_lines.size() ? line : -1;
    return ShowSortedValue();
}

SortedValueOutcome CFoodListModel::ShowSortedValue() const
{
    SortedValueOutcome outcome;
    if (!m_shared.listSorted)
        return outcome;
    // Set before the checks below, so a sorted list disarms quick input even when no food is
    // selected and no pop-up comes.
    outcome.disarmQuickInput = true;
    const auto food = SelectedFood();
    const int nutrient = m_shared.sortNutrient;
    if (!food || nutrient < 0 || nutrient >= kNutrientCount)
        return outcome;
    const CNutrients values = GetFoodNutrients(m_foods, *food, kSortAmount);
    outcome.popupLines.push_back(std::string(GetNutrientName(nutrient)) + ":");
    outcome.popupLines.push_back(FormatLong(values[nutrient]) + " " + GetNutrientUnitAbbreviation(nutrient));
    return outcome;
}

std::vector<std::string> CFoodListModel::GroupSelectorNames() const
{
    std::vector<std::string> names;
    names.reserve(kFoodGroupCount);
    for (int position = 0; position < kFoodGroupCount; ++position) {
        names.emplace_back(GetFoodGroupName(GroupAtPosition(position)));
    }
    return names;
}

int CFoodListModel::GroupAtPosition(int position) const
{
    if (position < 0 || position >= kFoodGroupCount)
        return -1;
    // Reverse mirrors the position: with 30 groups, position 0 gives group 29 and position 29
    // gives group 0. GroupSelectorNames and FillGroup both map through here, so a name and the
    // foods listed for it match.
    return m_groupOrder == GroupOrder::Normal ? position : kFoodGroupCount - 1 - position;
}

FoodListOutcome CFoodListModel::FillGroup(int position)
{
    const PersonalFoodOperation personalFoods(m_foods.Personal());
    FoodListOutcome outcome;
    const int group = GroupAtPosition(position);
    if (group < 0)
        return outcome;
    m_groupSelection = position;
    const FoodGroup& foods = GetFoodGroups()[static_cast<size_t>(group)];
    m_lines.clear();
    for (int food = foods.first; food < foods.first + foods.count; ++food) {
        if (!AddLine(GetFoodListLine(m_foods, static_cast<int16_t>(food))))
            break;
    }
    m_selection = m_lines.empty() ? -1 : 0;
    m_contents = FoodListContents::Group;
    // Steps of an earlier search must go, or RefreshLines would replace the group's foods with
    // that search's results.
    m_steps.clear();
    outcome.linesChanged = true;
    SetSortPictures(false);
    return outcome;
}

FoodListOutcome CFoodListModel::FillGroup() { return FillGroup(m_groupSelection); }

FoodListOutcome CFoodListModel::SetGroupOrder(GroupOrder order)
{
    if (order == m_groupOrder)
        return {};
    // The order has to change before FillGroup(0), which maps position 0 through it: after a
    // switch to Reverse, the last group is listed.
    m_groupOrder = order;
    m_shared.groupOrderNormal = order == GroupOrder::Normal;
    FoodListOutcome outcome = FillGroup(0);
    outcome.groupSelectorChanged = true;
    return outcome;
}

FoodListOutcome CFoodListModel::ToggleGroupOrder()
{
    return SetGroupOrder(m_groupOrder == GroupOrder::Normal ? GroupOrder::Reverse : GroupOrder::Normal);
}

FoodListOutcome CFoodListModel::EnterSearchMode()
{
    m_mode = FoodListMode::Search;
    FoodListOutcome outcome;
    outcome.focusSearchField = true;
    return outcome;
}

FoodListOutcome CFoodListModel::EnterGroupMode()
{
    m_mode = FoodListMode::Group;
    return FillGroup();
}

FoodListOutcome CFoodListModel::SearchGlobal(std::string_view searchText, SearchMethod method)
{
    FoodListOutcome outcome;
    const auto search = ParseSearchText(searchText);
    // Text with nothing to search for returns before the list is cleared, so the old lines stay.
    if (!search)
        return outcome;
    m_lines.clear();
    // A personal food's line is its string as the search read it: one read of each record.
    const auto take = [this](int16_t food, std::string_view text) {
        return AddLine(m_foods.IsPersonalFood(food) ? std::string(text) : GetFoodListLine(m_foods, food));
    };
    const FoodSearchOutcome found = SearchFoods(m_foods, *search, method, take);
    // Refusal is tested before emptiness, so a list that could take no line is not reported as
    // nothing found.
    if (found == FoodSearchOutcome::Refused) {
        outcome.message = kNotEnoughMemoryToDisplayText;
    } else if (m_lines.empty()) {
        outcome.message = kNoEntryFoundText;
    } else if (found == FoodSearchOutcome::FoundByWords) {
        outcome.statusText = kFoundByWordsText;
    }
    m_selection = m_lines.empty() ? -1 : 0;
    m_contents = m_lines.empty() ? FoodListContents::Empty : FoodListContents::Search;
    // A new search starts the history afresh. The text is stored as a string of its own, because
    // the caller's view may not outlive this call.
    m_steps.assign(1, {.kind = ListStep::Kind::Global, .text = std::string(searchText), .method = method});
    outcome.linesChanged = true;
    outcome.focusSearchField = true;
    SetSortPictures(false);
    return outcome;
}

FoodListOutcome CFoodListModel::SearchLocal(std::string_view searchText)
{
    FoodListOutcome outcome;
    if (m_lines.empty())
        return outcome;
    const auto search = ParseSearchText(searchText);
    if (!search)
        return outcome;
    // erase_if keeps the remaining lines in order, so a sorted list is still sorted and its
    // pictures need no update.
    std::erase_if(m_lines, [&](const FoodListLine& line) { return !IsLineTaken(*search, line.text); });
    // A group's list holds built-in foods only: it has no steps to make again.
    if (!m_steps.empty())
        m_steps.push_back({.kind = ListStep::Kind::Local, .text = std::string(searchText)});
    m_selection = m_lines.empty() ? -1 : 0;
    if (m_lines.empty())
        m_contents = FoodListContents::Empty;
    outcome.linesChanged = true;
    outcome.focusSearchField = true;
    return outcome;
}

FoodListOutcome CFoodListModel::ListPersonalFoods()
{
    const PersonalFoodOperation personalFoods(m_foods.Personal());
    FoodListOutcome outcome;
    if (!m_foods.HasPersonalDatabase()) {
        outcome.message = kNoPersonalDatabaseText;
        return outcome;
    }
    m_lines.clear();
    const int count = PersonalListCount(m_foods);
    for (int i = 0; i < count; ++i) {
        // The foods added before a refusal stay listed, along with the message.
        if (!AddLine(GetFoodListLine(m_foods, static_cast<int16_t>(kFirstPersonalFood + i)))) {
            outcome.message = kNotEnoughMemoryToDisplayText;
            break;
        }
    }
    m_selection = m_lines.empty() ? -1 : 0;
    m_contents = m_lines.empty() ? FoodListContents::Empty : FoodListContents::Personal;
    m_steps.assign(1, {.kind = ListStep::Kind::Personal});
    outcome.linesChanged = true;
    SetSortPictures(false);
    return outcome;
}

std::vector<PopupMenuItem> CFoodListModel::OpenSortMenu(SortDirection direction)
{
    const bool ascending = direction == SortDirection::Ascending;
    // The direction is stored when the menu opens, as the commands carry only the nutrient. It
    // stays set even if nothing is chosen.
    m_shared.sortAscending = ascending;
    std::vector<PopupMenuItem> items;
    items.push_back({ascending ? QT_TRANSLATE_NOOP("corvane::core", "Sort ASCENDING:")
                               : QT_TRANSLATE_NOOP("corvane::core", "Sort DESCENDING:"),
                     kInertTitleCommand});
    items.push_back({QT_TRANSLATE_NOOP("corvane::core", "(per 100g of food)"), kInertTitleCommand});
    for (int k = kFirstSortNutrient; k <= kLastSortNutrient; ++k) {
        items.push_back({GetNutrientName(k), kSortCommandBase + k});
    }
    return items;
}

bool CFoodListModel::IsSortCommand(int command) const
{
    return command >= kSortCommandBase && command <= kSortCommandLast;
}

FoodListOutcome CFoodListModel::SortFoodListCommand(int command)
{
    if (!IsSortCommand(command))
        return {};
    // Subtracting the base gives the nutrient: 32838 - 32835 = 3. The accepted range also takes in
    // 32835 and 32842, which become 0 and 7; SortFoodList does nothing for these.
    return SortFoodList(command - kSortCommandBase);
}

FoodListOutcome CFoodListModel::SortFoodList(int nutrient)
{
    const PersonalFoodOperation personalFoods(m_foods.Personal());
    FoodListOutcome outcome;
    // Only the menu's nutrients have a value to sort by; any other number changes nothing.
    if (!IsSortNutrient(nutrient) || m_lines.size() <= 1)
        return outcome;
    m_shared.sortNutrient = nutrient;

    struct SortRecord {
        int16_t food;
        int32_t value;
        std::string line;
    };
    // The sort works on a separate table, so running out of memory here leaves m_lines as it was.
    std::vector<SortRecord> table;
    try {
        table.reserve(m_lines.size());
        // Each value is read once, before sorting: a personal food's values come from its file.
        // A personal food's sorted line is the line the list already shows, so its record is not
        // read a second time; any other line is made from the table.
        for (const FoodListLine& line : m_lines) {
            const int32_t value = GetFoodNutrients(m_foods, line.food, kSortAmount)[nutrient];
            const bool personal = m_foods.IsPersonalFood(line.food);
            table.push_back({line.food, value, personal ? line.text : GetFoodSortedLine(m_foods, line.food)});
        }
        const bool ascending = m_shared.sortAscending;
        // A stable sort keeps ties in list order: for A 52, B 30, C 52, ascending gives B, A, C
        // and descending gives A, C, B.
        std::stable_sort(table.begin(), table.end(), [ascending](const SortRecord& a, const SortRecord& b) {
            return ascending ? a.value < b.value : a.value > b.value;
        });
    } catch (const std::bad_alloc&) {
        outcome.messageShown = NotEnoughMemoryToSortTemplate(m_lines.size());
        outcome.message = Compose(outcome.messageShown);
        return outcome;
    }

    // clear() keeps the vector's capacity and the table has one record per former line, so
    // refilling with moved strings needs no new memory outside the try block.
    m_lines.clear();
    for (SortRecord& record : table) {
        const auto food = ParseListLineFood(record.line);
        m_lines.push_back({food.value_or(kPlaceholderFood), std::move(record.line)});
    }
    m_selection = -1;
    m_contents = FoodListContents::Sorted;
    // The direction is recorded with the step, since another window's menu may change the shared
    // one before a replay.
    if (!m_steps.empty())
        m_steps.push_back({.kind = ListStep::Kind::Sort, .nutrient = nutrient, .ascending = m_shared.sortAscending});
    outcome.linesChanged = true;
    SetSortPictures(true);
    return outcome;
}

bool CFoodListModel::RefreshLines()
{
    if (m_steps.empty())
        return false;
    const std::optional<int16_t> selected = SelectedFood();
    // Making the lines again changes nothing else: the state every window shares, this window's
    // pictures and the steps stay as they were.
    const FoodBrowsingState shared = m_shared;
    const SortPicture ascendingPicture = m_ascendingPicture;
    const SortPicture descendingPicture = m_descendingPicture;
    // The loop below must walk a copy: replaying a search or listing assigns m_steps anew, which
    // would invalidate the steps being read.
    const std::vector<ListStep> steps = m_steps;
    {
        const PersonalFoodOperation personalFoods(m_foods.Personal());
        for (const ListStep& step : steps)
            Replay(step);
    }
    m_shared = shared;
    m_ascendingPicture = ascendingPicture;
    m_descendingPicture = descendingPicture;
    m_steps = steps;
    // When the food is no longer listed, neither branch applies and the selection is what the last
    // step left: the first line, if any, after a search, or -1 after a sort.
    if (!selected) {
        m_selection = -1;
    } else if (const auto found = std::find_if(m_lines.begin(), m_lines.end(),
                                               [&](const FoodListLine& line) { return line.food == *selected; });
               found != m_lines.end()) {
        m_selection = static_cast<int>(found - m_lines.begin());
    }
    return true;
}

void CFoodListModel::Replay(const ListStep& step)
{
    switch (step.kind) {
    case ListStep::Kind::Global:
        SearchGlobal(step.text, step.method);
        break;
    case ListStep::Kind::Personal:
        ListPersonalFoods();
        break;
    case ListStep::Kind::Local:
        SearchLocal(step.text);
        break;
    case ListStep::Kind::Sort:
        // SortFoodList takes its direction from the shared state, so the recorded one goes there
        // first; RefreshLines puts the shared value back afterwards.
        m_shared.sortAscending = step.ascending;
        SortFoodList(step.nutrient);
        break;
    }
}

// False means the line was not added, because the limit is reached or memory ran out; the group
// and personal listings stop there.
bool CFoodListModel::AddLine(std::string text)
{
    if (m_lines.size() >= m_lineLimit)
        return false;
    try {
        text = LimitLineLength(std::move(text));
        const auto food = ParseListLineFood(text);
        m_lines.push_back({food.value_or(kPlaceholderFood), std::move(text)});
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// For a sorted list, m_shared.sortAscending must already hold the direction used, as it decides
// which button shows the sort.
void CFoodListModel::SetSortPictures(bool sorted)
{
    m_shared.listSorted = sorted;
    // Both buttons go idle when the list is no longer sorted, so a picture left over from another
    // direction (or set by another window) never stays behind.
    m_ascendingPicture = SortPicture::Idle;
    m_descendingPicture = SortPicture::Idle;
    if (!sorted)
        return;
    (m_shared.sortAscending ? m_ascendingPicture : m_descendingPicture) = SortPicture::Sorted;
}

}  // namespace corvane
