#pragma once

#include "core/food/FoodSearch.h"
#include "core/io/Translatable.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

class FoodCatalog;

// Messages of the food list, shown by the view in a plain message box.
inline constexpr const char* kNoEntryFoundText = QT_TRANSLATE_NOOP("corvane::core", "No entry found!");
inline constexpr const char* kNoPersonalDatabaseText =
    QT_TRANSLATE_NOOP("corvane::core", "You don't have a personal food database!");
inline constexpr const char* kNotEnoughMemoryToDisplayText =
    QT_TRANSLATE_NOOP("corvane::core", "Not enough memory to display all items!");
// "Not enough memory to sort 42 items."
std::string NotEnoughMemoryToSortText(size_t lineCount);
TextTemplate NotEnoughMemoryToSortTemplate(size_t lineCount);  // the same, to be translated

// What the search field shows when search mode is entered (all of it selected).
inline constexpr const char* kSearchFieldPrompt = QT_TRANSLATE_NOOP("corvane::core", "Enter text to be searched");

// Pop-up menu commands: nutrient k (1..6) of the sort menu is kSortCommandBase + k; the menu's
// title lines carry kInertTitleCommand, the sorted-value pop-up's lines kInertValueCommand.
inline constexpr int kSortCommandBase = 32835;
inline constexpr int kSortCommandLast = 32842;
inline constexpr int kInertTitleCommand = 0;
inline constexpr int kInertValueCommand = 65535;

// The number a placeholder line starts with (a deleted personal food, a missing name).
inline constexpr int16_t kPlaceholderFood = 9999;

// A list line keeps at most this many characters.
inline constexpr size_t kMaxListLineLength = 191;

enum class GroupOrder { Normal, Reverse };
enum class SortDirection { Ascending, Descending };

// Which row is shown above the food list: the group selector with Normal/Reverse, or the search
// field with Global/Local.
enum class FoodListMode { Group, Search };

// What the food list holds now.
enum class FoodListContents { Empty, Group, Search, Personal, Sorted };

// The browsing state shared by every diary window for the program's run (it lives in its
// DiarySession).
struct FoodBrowsingState {
    bool groupOrderNormal = true;
    bool sortAscending = false;  // direction of the last sort menu opened
    bool listSorted = false;     // a food list holds the result of a sort
    int sortNutrient = 0;        // nutrient 1..6 of the last sort
};

// "245;Apples, raw [1 cup]" is shown as "- Apples, raw [1 cup]": the food number is never shown.
std::string GetListLineDisplayText(std::string_view line);

// The leading decimal integer of a list line (the food number); nullopt when it has none or it
// does not fit a food number.
std::optional<int16_t> ParseListLineFood(std::string_view line);

struct FoodListLine {
    int16_t food;      // read back from the text, as the list would
    std::string text;  // "98;Swiss cheese [1 oz]"
};

struct PopupMenuItem {
    std::string text;
    int command;
};

// What an operation asks of the view after it ran.
struct FoodListOutcome {
    bool linesChanged = false;          // refill the list widget from Lines() and select Selection()
    std::string message;                // non-empty: show it in a message box
    TextTemplate messageShown;          // the message to be translated, when it is composed
    bool focusSearchField = false;      // select all of the search field and give it the focus
    bool groupSelectorChanged = false;  // refill the group selector from GroupSelectorNames()
    std::string statusText;             // non-empty: show it in the status bar
};

// The sorted-value pop-up for the selected food of a sorted list.
struct SortedValueOutcome {
    bool disarmQuickInput = false;        // the list is sorted: the next left click is no quick input
    std::vector<std::string> popupLines;  // empty: no pop-up ("Energy:", "52 kcal")
};

// Sort button pictures: idle, or showing that the list is sorted in the button's direction.
enum class SortPicture { Idle, Sorted };

// The food list of one diary view and the rules that fill it: foods of a group, a search of the
// whole database, a narrowing of the list, the personal foods, a sort by one nutrient per 100 g.
// Program-wide browsing state (group order, sort direction and nutrient) lives in the shared
// FoodBrowsingState; each window keeps its own lines, selection and pictures.
class CFoodListModel {
public:
    // Foods are looked up in `foods`.
    CFoodListModel(FoodBrowsingState& shared, FoodCatalog& foods);

    // Lines and selection (-1: none).
    const std::vector<FoodListLine>& Lines() const { return m_lines; }
    int Selection() const { return m_selection; }
    std::optional<int16_t> SelectedFood() const;
    FoodListContents Contents() const { return m_contents; }

    // The list widget's selection changed (-1: none); returns ShowSortedValue's result.
    SortedValueOutcome SetSelection(int line);
    SortedValueOutcome ShowSortedValue() const;

    // Group selector: the 30 names in this window's order, and the position selected. A window
    // takes the program-wide order when made; its selector keeps the order it was filled in, so
    // its names and the listed foods agree even after another window switched the order.
    std::vector<std::string> GroupSelectorNames() const;
    int GroupSelection() const { return m_groupSelection; }
    GroupOrder CurrentGroupOrder() const { return m_groupOrder; }
    int GroupAtPosition(int position) const;  // -1 for no valid position

    // The foods of the group at `position` of the selector (with the serving), first selected.
    // Position -1 does nothing. The no-argument form uses the selector's current position.
    FoodListOutcome FillGroup(int position);
    FoodListOutcome FillGroup();

    // Does nothing when this window's order is already `order`; otherwise sets it here and
    // program-wide, refills the selector (groupSelectorChanged) at its first entry and fills that
    // group. ToggleGroupOrder is the menu command: the opposite of this window's order.
    FoodListOutcome SetGroupOrder(GroupOrder order);
    FoodListOutcome ToggleGroupOrder();

    FoodListMode Mode() const { return m_mode; }
    FoodListOutcome EnterSearchMode();  // the list keeps its contents; field shows the prompt
    FoodListOutcome EnterGroupMode();   // fills the selected group

    // Search field text: empty, or "!" alone, does nothing. A leading "!" negates. The global
    // search reads the text as `method` says (the status bar tells when words found the foods).
    FoodListOutcome SearchGlobal(std::string_view searchText, SearchMethod method = SearchMethod::NameThenWords);
    FoodListOutcome SearchLocal(std::string_view searchText);
    FoodListOutcome ListPersonalFoods();

    // The sort menu: two inert title lines, then nutrients 1..6 with their commands. Opening it
    // sets the program-wide direction.
    std::vector<PopupMenuItem> OpenSortMenu(SortDirection direction);
    // A sort menu command (kSortCommandBase + k); false for a command that is not one.
    bool IsSortCommand(int command) const;
    FoodListOutcome SortFoodListCommand(int command);
    // Sorts by nutrient 1..6 in the program-wide direction; equal values keep their list order.
    FoodListOutcome SortFoodList(int nutrient);

    SortPicture AscendingPicture() const { return m_ascendingPicture; }
    SortPicture DescendingPicture() const { return m_descendingPicture; }
    // Group order buttons: which of the two shows the active picture.
    bool NormalButtonActive() const { return CurrentGroupOrder() == GroupOrder::Normal; }

    // The personal food file was written: a list that may hold personal foods is made again the
    // way it was made (its search or listing, then its narrowings and sorts), so a food deleted
    // or renamed meanwhile shows as a new search would show it. The selection stays on its food
    // where that is still listed. Nothing is said; false when nothing needed making again (a
    // group's foods are all built in).
    bool RefreshLines();

    // At most this many lines fit the list (tests lower it to see a refusal).
    void SetLineLimit(size_t limit) { m_lineLimit = limit; }

private:
    // One step of how the lines were made: a search or listing starts them, narrowings and sorts
    // follow. A group's list has no steps.
    struct ListStep {
        enum class Kind { Global, Personal, Local, Sort };
        Kind kind = Kind::Global;
        std::string text = {};  // of a search
        SearchMethod method = SearchMethod::NameThenWords;
        int nutrient = 0;  // of a sort
        bool ascending = false;
    };
    void Replay(const ListStep& step);

    bool AddLine(std::string text);
    void SetSortPictures(bool sorted);

    FoodBrowsingState& m_shared;
    FoodCatalog& m_foods;
    std::vector<FoodListLine> m_lines;
    int m_selection = -1;
    int m_groupSelection = 0;
    GroupOrder m_groupOrder;
    FoodListMode m_mode = FoodListMode::Group;
    FoodListContents m_contents = FoodListContents::Empty;
    SortPicture m_ascendingPicture = SortPicture::Idle;
    SortPicture m_descendingPicture = SortPicture::Idle;
    size_t m_lineLimit = static_cast<size_t>(-1);
    std::vector<ListStep> m_steps;
};

}  // namespace corvane
