/*
 * Drives the food list model as a window would: fill it from a group, a search or the personal
 * foods, narrow it, sort it, select a line, then compare the lines and the returned outcome. A
 * line reads number;name, and for built-in foods a serving in brackets that sorting removes.
 * Models take a catalog and a FoodBrowsingState that several may share. Group order, sort
 * direction, sort nutrient and the sorted flag live there, while lines, selection and button
 * pictures belong to one model. Opening the sort menu sets the direction for the sort that
 * follows.
 */
#include "core/view/FoodListModel.h"

#include "core/food/FoodString.h"
#include "core/food/FoodTable.h"
#include "core/food/Format.h"
#include "core/food/Nutrients.h"
#include "core/food/PersonalFoodDatabase.h"
#include "core/food/PersonalFoodFile.h"
#include "core/food/UserFoodFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace corvane {
namespace {

using test::kThreeUserFoods;
using test::UserFoodFile;

// Gives the food numbers in display order; a comparison that ignores order has to sort them first.
std::vector<int16_t> Foods(const CFoodListModel& model)
{
    std::vector<int16_t> foods;
    for (const FoodListLine& line : model.Lines())
        foods.push_back(line.food);
    return foods;
}

std::vector<std::string> Texts(const CFoodListModel& model)
{
    std::vector<std::string> texts;
    for (const FoodListLine& line : model.Lines())
        texts.push_back(line.text);
    return texts;
}

bool Lists(const CFoodListModel& model, int16_t food)
{
    const auto foods = Foods(model);
    return std::find(foods.begin(), foods.end(), food) != foods.end();
}

std::string Lower(std::string_view text)
{
    std::string lower(text);
    // The cast to unsigned char is required: std::tolower is undefined for negative values other
    // than EOF, and a plain char above 127 can be negative.
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The value the list sorts by: the nutrient in 100 g of the food, whatever its serving weighs.
int32_t Per100g(FoodCatalog& catalog, int16_t food, int nutrient)
{
    return GetFoodNutrients(catalog, food, 100)[nutrient];
}

// Each test gets its own foods and browsing state, so the order of tests does not matter.
class FoodListModelTest : public ::testing::Test {
protected:
    FoodCatalog catalog;
    FoodBrowsingState shared;
    // Declared last because it takes the other two: members are initialised in declaration order
    // and destroyed in reverse, so the state and the catalog outlive the model.
    CFoodListModel model{shared, catalog};
};

TEST(FoodListTextTest, LinesShowWithoutTheirNumberAndGiveItBack)
{
    struct Case {
        const char* line;
        const char* shown;
        std::optional<int16_t> food;
    };
    // Display swaps the number and the first ";" for "- " and leaves a text without separator
    // unchanged. 99999 does not fit int16_t, whose largest value is 32767, so it gives no food,
    // just like a missing number.
    const Case cases[] = {
        {"245;Apples, raw, peeled, sliced [1 cup]", "- Apples, raw, peeled, sliced [1 cup]", 245},
        {"0;Bran flakes", "- Bran flakes", 0},
        {"961;Rice cake", "- Rice cake", 961},
        {"9999;Food has been deleted from personal database!", "- Food has been deleted from personal database!", 9999},
        {"12;a;b", "- a;b", 12},  // only the first ";" is the separator
        {"no number", "no number", std::nullopt},
        {";x", "- x", std::nullopt},
        {"99999;too big", "- too big", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetListLineDisplayText(c.line), c.shown) << c.line;
        EXPECT_EQ(ParseListLineFood(c.line), c.food) << c.line;
    }
    EXPECT_EQ(NotEnoughMemoryToSortText(42), "Not enough memory to sort 42 items.");
}

TEST_F(FoodListModelTest, GroupListsItsFoodsWithServingsFirstSelected)
{
    for (int position : {0, 7, 29}) {
        const FoodListOutcome outcome = model.FillGroup(position);
        EXPECT_TRUE(outcome.linesChanged);
        EXPECT_TRUE(outcome.message.empty());
        const FoodGroup group = GetFoodGroups()[static_cast<size_t>(position)];
        ASSERT_EQ(model.Lines().size(), static_cast<size_t>(group.count));
        for (int i = 0; i < group.count; ++i) {
            // A group's foods have consecutive numbers, so first and count describe it completely.
            const auto food = static_cast<int16_t>(group.first + i);
            EXPECT_EQ(model.Lines()[static_cast<size_t>(i)].food, food);
            EXPECT_EQ(model.Lines()[static_cast<size_t>(i)].text, GetFoodListLine(catalog, food));
        }
        EXPECT_EQ(model.Selection(), 0);
        EXPECT_EQ(model.SelectedFood(), group.first);
        EXPECT_EQ(model.GroupSelection(), position);
    }
    EXPECT_EQ(model.Lines().front().text.find('[') != std::string::npos, true);

    const auto before = Texts(model);
    EXPECT_FALSE(model.FillGroup(-1).linesChanged);  // no selection in the selector
    // One past the last position; like -1 it leaves the earlier list in place.
    EXPECT_FALSE(model.FillGroup(30).linesChanged);
    EXPECT_EQ(Texts(model), before);
}

TEST_F(FoodListModelTest, ReverseOrderTurnsSelectorAndGroupsAround)
{
    // Position 5 is chosen so that the jump to position 0 after the switch can be seen.
    model.FillGroup(5);
    EXPECT_EQ(model.GroupSelectorNames().front(), "BREAKFAST CEREALS");
    EXPECT_TRUE(model.NormalButtonActive());

    FoodListOutcome outcome = model.SetGroupOrder(GroupOrder::Reverse);
    EXPECT_TRUE(outcome.groupSelectorChanged);
    EXPECT_TRUE(outcome.linesChanged);
    EXPECT_FALSE(shared.groupOrderNormal);
    EXPECT_FALSE(model.NormalButtonActive());
    const auto names = model.GroupSelectorNames();
    ASSERT_EQ(names.size(), 30u);
    EXPECT_EQ(names.front(), "MISCELLANEOUS ITEMS");
    EXPECT_EQ(names.back(), "BREAKFAST CEREALS");
    EXPECT_EQ(model.GroupSelection(), 0);
    EXPECT_EQ(model.SelectedFood(), GetFoodGroups()[29].first);
    // Every position lists the group whose name it shows.
    for (int position = 0; position < 30; ++position) {
        model.FillGroup(position);
        const int group = GetFoodGroupOf(model.Lines().front().food);
        EXPECT_EQ(GetFoodGroupName(group), names[static_cast<size_t>(position)]);
    }

    // Asking for the order already shown changes nothing.
    model.FillGroup(3);
    // No refill happens, so position 3 stays selected; a real switch would go back to 0.
    outcome = model.SetGroupOrder(GroupOrder::Reverse);
    EXPECT_FALSE(outcome.linesChanged);
    EXPECT_FALSE(outcome.groupSelectorChanged);
    EXPECT_EQ(model.GroupSelection(), 3);

    // The menu command switches to the opposite order.
    outcome = model.ToggleGroupOrder();
    EXPECT_TRUE(outcome.groupSelectorChanged);
    EXPECT_TRUE(shared.groupOrderNormal);
    EXPECT_EQ(model.GroupSelectorNames().front(), "BREAKFAST CEREALS");
    EXPECT_EQ(model.SelectedFood(), GetFoodGroups()[0].first);
}

TEST_F(FoodListModelTest, GroupOrderIsProgramWideYetEachSelectorKeepsItsNames)
{
    model.SetGroupOrder(GroupOrder::Reverse);
    // A window opened now starts in reverse order.
    CFoodListModel second(shared, catalog);
    // A model takes the shared order when it is constructed; later changes by another model do not
    // reach its names.
    EXPECT_EQ(second.CurrentGroupOrder(), GroupOrder::Reverse);
    EXPECT_EQ(second.GroupSelectorNames().front(), "MISCELLANEOUS ITEMS");

    // The second window switches back; the first still shows reversed names, so its positions
    // must still list the groups those names stand for.
    second.SetGroupOrder(GroupOrder::Normal);
    EXPECT_TRUE(shared.groupOrderNormal);
    // Group 29 is expected although the shared flag says normal: positions go by the order this
    // model shows, not by the shared one.
    model.FillGroup(0);
    EXPECT_EQ(GetFoodGroupOf(model.Lines().front().food), 29);
    // And the first window's Normal button still switches it.
    EXPECT_TRUE(model.SetGroupOrder(GroupOrder::Normal).groupSelectorChanged);
    // The switch is judged against this model's own order too. Compared with the shared flag,
    // which is normal already, it would have counted as no change and left the names reversed.
    EXPECT_EQ(GetFoodGroupOf(model.Lines().front().food), 0);
}

TEST_F(FoodListModelTest, ModesSwitchTopRowAndGroupModeRefills)
{
    model.FillGroup(4);
    const auto groupLines = Texts(model);
    FoodListOutcome outcome = model.EnterSearchMode();
    EXPECT_EQ(model.Mode(), FoodListMode::Search);
    EXPECT_TRUE(outcome.focusSearchField);
    EXPECT_FALSE(outcome.linesChanged);
    EXPECT_EQ(Texts(model), groupLines);  // the list keeps its contents

    model.SearchGlobal("apple");
    // The search replaced the lines but not the group selection, position 4, and the refill starts
    // from that.
    outcome = model.EnterGroupMode();
    EXPECT_EQ(model.Mode(), FoodListMode::Group);
    EXPECT_TRUE(outcome.linesChanged);
    EXPECT_EQ(Texts(model), groupLines);  // the selected group again
}

TEST_F(FoodListModelTest, GlobalSearchMatchesNamesNotServings)
{
    FoodListOutcome outcome = model.SearchGlobal("apple");
    EXPECT_TRUE(outcome.message.empty());
    EXPECT_TRUE(outcome.focusSearchField);
    EXPECT_TRUE(Lists(model, 245));  // Apples, raw, peeled, sliced
    EXPECT_TRUE(Lists(model, 306));  // Pineapple, canned, juice pack, cup
    // No personal file is loaded in this test, so the 17 hits are built-in foods;
    // RefusedLineStopsTheSearchAndSaysSo uses the same count as its line limit.
    EXPECT_EQ(model.Lines().size(), 17u);
    EXPECT_EQ(model.Selection(), 0);
    for (const FoodListLine& line : model.Lines()) {
        EXPECT_EQ(line.text, GetFoodListLine(catalog, line.food));  // with the serving
        // The name alone must hold the text; a hit that came from the serving would fail here.
        EXPECT_NE(Lower(GetBuiltInFoodName(line.food)).find("apple"), std::string::npos) << line.text;
    }
    const auto foods = Foods(model);
    EXPECT_TRUE(std::is_sorted(foods.begin(), foods.end()));

    // French bread is served by the slice, but the global search does not read servings.
    model.SearchGlobal("SLICE");
    EXPECT_TRUE(Lists(model, 305));   // Pineapple, canned, heavy syrup, slice
    EXPECT_FALSE(Lists(model, 370));  // French bread [1 slice]
    for (const FoodListLine& line : model.Lines()) {
        EXPECT_NE(Lower(GetBuiltInFoodName(line.food)).find("slice"), std::string::npos) << line.text;
    }
}

TEST_F(FoodListModelTest, GlobalSearchFallsBackToWordsAndSaysSo)
{
    // From here on the catalog has the personal foods 961 Rice cake, 962 Apple crumble PIE and 963
    // Olive oil dressing.
    UserFoodFile file(catalog, kThreeUserFoods);
    // No name holds "chicken breast": the foods with both words, lines as always.
    FoodListOutcome outcome = model.SearchGlobal("chicken breast");
    EXPECT_TRUE(outcome.message.empty());
    EXPECT_EQ(outcome.statusText, "No exact match; showing foods with all the words");
    // The fallback accepts other text between the words, as in "Chicken, roasted, breast".
    ASSERT_EQ(model.Lines().size(), 3u);
    EXPECT_EQ(model.Lines()[2].text, "689;Chicken, roasted, breast [3.0 oz]");
    EXPECT_EQ(model.Selection(), 0);
    EXPECT_EQ(model.Contents(), FoodListContents::Search);

    // Found as it stands: the name search's list and no status text.
    outcome = model.SearchGlobal("whole milk");
    EXPECT_TRUE(outcome.statusText.empty());
    // This name has both words but not "whole milk" as typed, and the fallback stays off once the
    // plain search has a hit.
    EXPECT_FALSE(Lists(model, 112));  // Milk, whole, 3.3% fat
    // Searching by words always puts it first; personal foods come last whatever they match.
    outcome = model.SearchGlobal("whole milk", SearchMethod::Words);
    EXPECT_TRUE(outcome.statusText.empty());
    EXPECT_EQ(model.Lines().front().text, "112;Milk, whole, 3.3% fat [1 cup]");
    model.SearchGlobal("pie crumble", SearchMethod::Words);
    // Word order and case are ignored: PIE stands last in the name but first in the search text.
    EXPECT_EQ(Texts(model), (std::vector<std::string>{"962;Apple crumble PIE"}));

    // Neither finds anything.
    outcome = model.SearchGlobal("chicken zzzz");
    // The message is kept for the case where the fallback fails as well; the status text of a
    // successful fallback must not appear beside it.
    EXPECT_EQ(outcome.message, kNoEntryFoundText);
    EXPECT_TRUE(outcome.statusText.empty());
    EXPECT_TRUE(model.Lines().empty());
}

TEST_F(FoodListModelTest, LocalSearchNarrowsTheLinesServingsIncluded)
{
    model.SearchGlobal("apple");
    // Works on the lines now listed and compares their whole text, which is why a bracketed
    // serving counts here and not in the global search.
    FoodListOutcome outcome = model.SearchLocal("slice");
    EXPECT_TRUE(outcome.linesChanged);
    EXPECT_TRUE(outcome.focusSearchField);
    EXPECT_TRUE(outcome.message.empty());
    // 245 has "sliced" in its name, 305 and 307 have "slice" in name and serving, 304 has neither.
    EXPECT_TRUE(Lists(model, 245));
    EXPECT_TRUE(Lists(model, 305));
    EXPECT_TRUE(Lists(model, 307));
    EXPECT_FALSE(Lists(model, 304));
    EXPECT_EQ(model.Selection(), 0);

    // A serving text alone is enough for the local search.
    model.SearchGlobal("french bread");
    ASSERT_TRUE(Lists(model, 370));
    model.SearchLocal("slice");
    EXPECT_TRUE(Lists(model, 370));  // French bread [1 slice]

    // Nothing left: no message, no selection.
    outcome = model.SearchLocal("zzzz");
    EXPECT_TRUE(outcome.message.empty());
    EXPECT_TRUE(model.Lines().empty());
    // An empty list has no selection, so SelectedFood has to report nothing instead of reading
    // line -1.
    EXPECT_EQ(model.Selection(), -1);
    EXPECT_EQ(model.SelectedFood(), std::nullopt);
    // An empty list is left alone.
    EXPECT_FALSE(model.SearchLocal("a").linesChanged);
}

TEST_F(FoodListModelTest, SearchTextRules)
{
    model.FillGroup(2);
    const auto before = Texts(model);
    // Taken literally, an empty text would match everything and "!" nothing. Both count as no
    // search instead and leave list and message alone.
    for (const char* nothing : {"", "!"}) {
        const FoodListOutcome global = model.SearchGlobal(nothing);
        const FoodListOutcome local = model.SearchLocal(nothing);
        EXPECT_FALSE(global.linesChanged || local.linesChanged) << nothing;
        EXPECT_TRUE(global.message.empty() && local.message.empty()) << nothing;
        EXPECT_EQ(Texts(model), before) << nothing;
    }

    // A leading space finds names (and words after a blank) that begin with the rest.
    model.SearchGlobal(" apple");
    for (const FoodListLine& line : model.Lines()) {
        // The blank put before the name mirrors the rule: the beginning of a name counts as the
        // start of a word.
        EXPECT_NE(Lower(" " + std::string(GetBuiltInFoodName(line.food))).find(" apple"), std::string::npos)
            << line.text;
    }
    EXPECT_TRUE(Lists(model, 244));
    EXPECT_FALSE(Lists(model, 304));  // Pineapple

    // Nothing found.
    const FoodListOutcome none = model.SearchGlobal("xyzzy");
    EXPECT_EQ(none.message, kNoEntryFoundText);
    // A search without hits still replaces the list by an empty one, unlike the ignored inputs
    // above.
    EXPECT_TRUE(none.linesChanged);
    EXPECT_TRUE(model.Lines().empty());
    EXPECT_EQ(model.Selection(), -1);
}

TEST_F(FoodListModelTest, NegatedSearchTakesEveryOtherFoodPersonalIncluded)
{
    UserFoodFile file(catalog, kThreeUserFoods);
    const FoodListOutcome outcome = model.SearchGlobal("!OIL");
    EXPECT_TRUE(outcome.message.empty());
    // Counted here so that the expected size below needs no fixed number of foods with "oil".
    int withOil = 0;
    for (int food = 0; food < kBuiltInFoodCount; ++food) {
        const bool hasOil = Lower(GetBuiltInFoodName(food)).find("oil") != std::string::npos;
        withOil += hasOil;
        // A built-in food must be listed exactly when its name lacks the text; the capitals in
        // "!OIL" cover case as well.
        EXPECT_EQ(Lists(model, static_cast<int16_t>(food)), !hasOil) << food;
    }
    EXPECT_GT(withOil, 0);
    EXPECT_TRUE(Lists(model, 961));
    EXPECT_TRUE(Lists(model, 962));
    EXPECT_FALSE(Lists(model, 963));  // Olive oil dressing
    // The 2 are the personal foods that remain after food 963 drops out.
    EXPECT_EQ(model.Lines().size(), static_cast<size_t>(kBuiltInFoodCount - withOil + 2));
    EXPECT_EQ(model.Lines().back().text, "962;Apple crumble PIE");
}

TEST_F(FoodListModelTest, PersonalNamesAreSearchedAsTheyStand)
{
    UserFoodFile file(catalog, kThreeUserFoods);
    model.SearchGlobal("pie");
    EXPECT_TRUE(Lists(model, 435));  // Apple pie
    EXPECT_TRUE(Lists(model, 962));  // Apple crumble PIE
    // For built-in foods a leading blank also matches the start of the name; the personal "Rice
    // cake" is compared without a blank before it and is not found.
    model.SearchGlobal(" rice");     // a personal name has no number in front of it
    EXPECT_FALSE(Lists(model, 961));
    model.SearchGlobal("rice cake");
    EXPECT_EQ(Texts(model).back(), "961;Rice cake");
}

TEST_F(FoodListModelTest, RefusedLineStopsTheSearchAndSaysSo)
{
    UserFoodFile file(catalog, kThreeUserFoods);
    // The limit provokes a refusal without exhausting memory: three lines are taken and the fourth
    // is refused. Lines accepted before stay listed, with the first one selected.
    model.SetLineLimit(3);
    FoodListOutcome outcome = model.SearchGlobal("e");
    EXPECT_EQ(outcome.message, kNotEnoughMemoryToDisplayText);  // and not "No entry found!"
    EXPECT_EQ(model.Lines().size(), 3u);
    EXPECT_EQ(model.Selection(), 0);
    EXPECT_LT(model.Lines().back().food, kBuiltInFoodCount);  // no personal food after a refusal

    // A refusal among the personal foods ends the search the same way.
    model.SetLineLimit(17);
    outcome = model.SearchGlobal("apple");  // 17 built-in foods, then the personal 962 is refused
    EXPECT_EQ(outcome.message, kNotEnoughMemoryToDisplayText);
    EXPECT_EQ(model.Lines().size(), 17u);
    EXPECT_FALSE(Lists(model, 962));
    outcome = model.SearchGlobal("Pineapple");  // fewer than fit
    EXPECT_TRUE(outcome.message.empty());

    model.SetLineLimit(2);
    outcome = model.ListPersonalFoods();
    EXPECT_EQ(outcome.message, kNotEnoughMemoryToDisplayText);
    EXPECT_EQ(Foods(model), (std::vector<int16_t>{961, 962}));
}

TEST_F(FoodListModelTest, PersonalFoodsAreListedInFileOrder)
{
    model.FillGroup(1);
    const auto before = Texts(model);
    FoodListOutcome outcome = model.ListPersonalFoods();  // no file
    EXPECT_EQ(outcome.message, kNoPersonalDatabaseText);
    EXPECT_FALSE(outcome.linesChanged);
    EXPECT_EQ(Texts(model), before);

    // The file arrives after the model was built. The next call finds it through the catalog, so
    // the model need not be told.
    UserFoodFile file(catalog, kThreeUserFoods);
    model.EnterSearchMode();
    outcome = model.ListPersonalFoods();
    EXPECT_TRUE(outcome.message.empty());
    EXPECT_EQ(Texts(model),
              (std::vector<std::string>{"961;Rice cake", "962;Apple crumble PIE", "963;Olive oil dressing"}));
    EXPECT_EQ(model.SelectedFood(), 961);
    EXPECT_EQ(model.Mode(), FoodListMode::Search);  // the top row keeps its state
    EXPECT_EQ(model.Contents(), FoodListContents::Personal);
}

TEST_F(FoodListModelTest, SortMenuOffersTheSixNutrientsAndSetsTheDirection)
{
    const auto ascending = model.OpenSortMenu(SortDirection::Ascending);
    EXPECT_TRUE(shared.sortAscending);
    // Captions have command 0. A nutrient's command is kSortCommandBase plus its index, so with a
    // base of 32835 energy, index 1, is 32836.
    const std::vector<std::pair<std::string, int>> expected = {
        {"Sort ASCENDING:", 0},  {"(per 100g of food)", 0}, {"Energy", 32836},   {"Protein", 32837},
        {"Carbohydrate", 32838}, {"Total Fat", 32839},      {"Sat. Fat", 32840}, {"Cholesterol", 32841}};
    ASSERT_EQ(ascending.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(ascending[i].text, expected[i].first);
        EXPECT_EQ(ascending[i].command, expected[i].second);
        if (expected[i].second != 0) {
            EXPECT_TRUE(model.IsSortCommand(expected[i].second));
        }
    }
    EXPECT_EQ(model.OpenSortMenu(SortDirection::Descending).front().text, "Sort DESCENDING:");
    // Opening the menu is enough to set the shared direction; no nutrient has been chosen yet.
    EXPECT_FALSE(shared.sortAscending);
}

TEST_F(FoodListModelTest, SortOrdersByValuePer100gAndDropsServings)
{
    struct Case {
        SortDirection direction;
        int nutrient;
    };
    const Case cases[] = {{SortDirection::Ascending, kEnergy},
                          {SortDirection::Descending, kEnergy},
                          {SortDirection::Descending, kCholesterol},
                          {SortDirection::Ascending, kSaturatedFat}};
    for (const Case& c : cases) {
        // Refilled for each case, so that a sort starts from number order and not from the
        // previous case's result.
        model.FillGroup(8);
        const auto groupFoods = Foods(model);
        model.OpenSortMenu(c.direction);
        // The menu has to be opened before: the command carries the nutrient but not the
        // direction.
        const FoodListOutcome outcome = model.SortFoodListCommand(kSortCommandBase + c.nutrient);
        EXPECT_TRUE(outcome.linesChanged);
        EXPECT_EQ(shared.sortNutrient, c.nutrient);
        EXPECT_TRUE(shared.listSorted);
        EXPECT_EQ(model.Contents(), FoodListContents::Sorted);

        auto sortedFoods = Foods(model);
        auto sameFoods = sortedFoods;
        // Group foods are in ascending number order, so sorting the result by number gives the
        // original list back unless a food was lost or doubled.
        std::sort(sameFoods.begin(), sameFoods.end());
        EXPECT_EQ(sameFoods, groupFoods);  // nothing lost, nothing added
        // Expected order: by value, equal values in their former order.
        auto expected = groupFoods;
        // A stable sort with > keeps ties in their former order when descending too; reversing an
        // ascending result would turn them around.
        std::stable_sort(expected.begin(), expected.end(), [&](int16_t a, int16_t b) {
            return c.direction == SortDirection::Ascending
                       ? Per100g(catalog, a, c.nutrient) < Per100g(catalog, b, c.nutrient)
                       : Per100g(catalog, a, c.nutrient) > Per100g(catalog, b, c.nutrient);
        });
        EXPECT_EQ(sortedFoods, expected);
        for (const FoodListLine& line : model.Lines()) {
            EXPECT_EQ(line.text, GetFoodSortedLine(catalog, line.food));
            EXPECT_EQ(line.text.find('['), std::string::npos);
        }
        const bool up = c.direction == SortDirection::Ascending;
        EXPECT_EQ(model.AscendingPicture(), up ? SortPicture::Sorted : SortPicture::Idle);
        EXPECT_EQ(model.DescendingPicture(), up ? SortPicture::Idle : SortPicture::Sorted);
    }

    // Back to the groups: servings again, both pictures idle.
    model.EnterGroupMode();
    // The refill clears the shared flag; otherwise a later selection would bring up a value popup
    // for an unsorted list.
    EXPECT_FALSE(shared.listSorted);
    EXPECT_NE(model.Lines().front().text.find('['), std::string::npos);
    EXPECT_EQ(model.AscendingPicture(), SortPicture::Idle);
    EXPECT_EQ(model.DescendingPicture(), SortPicture::Idle);
}

TEST_F(FoodListModelTest, SortOfOneLineOrOfNoNutrientDoesNothing)
{
    model.SearchGlobal("boston brown bread, with white");
    // The search text is long enough to leave a single line, and the checks below depend on that.
    ASSERT_EQ(model.Lines().size(), 1u);
    model.OpenSortMenu(SortDirection::Ascending);
    FoodListOutcome outcome = model.SortFoodList(kEnergy);
    EXPECT_FALSE(outcome.linesChanged);
    // A sort that does nothing must leave no trace: nutrient and flag stay as in a fresh state,
    // and the line keeps its serving.
    EXPECT_EQ(shared.sortNutrient, 0);
    EXPECT_FALSE(shared.listSorted);
    EXPECT_EQ(model.AscendingPicture(), SortPicture::Idle);
    EXPECT_NE(model.Lines().front().text.find('['), std::string::npos);

    // Commands 32835 and 32842 are in the view's range but name no nutrient of the menu.
    model.FillGroup(0);
    const auto before = Texts(model);
    // The two ends of the command range: 32835 would be nutrient 0, weight, and 32842 nutrient 7,
    // one past cholesterol.
    for (int command : {kSortCommandBase, kSortCommandLast}) {
        EXPECT_TRUE(model.IsSortCommand(command));
        EXPECT_FALSE(model.SortFoodListCommand(command).linesChanged);
    }
    EXPECT_FALSE(model.IsSortCommand(kSortCommandBase - 1));
    // The direct call has the same bounds: nutrients 1 to 6 can be sorted by.
    EXPECT_FALSE(model.SortFoodList(7).linesChanged);
    EXPECT_FALSE(model.SortFoodList(-1).linesChanged);
    EXPECT_EQ(Texts(model), before);
    EXPECT_FALSE(shared.listSorted);
}

TEST_F(FoodListModelTest, SortedListShowsTheSelectedValue)
{
    model.FillGroup(8);
    SortedValueOutcome shown = model.SetSelection(1);  // not sorted: nothing
    EXPECT_FALSE(shown.disarmQuickInput);
    EXPECT_TRUE(shown.popupLines.empty());

    model.OpenSortMenu(SortDirection::Descending);
    model.SortFoodList(kEnergy);
    // Sorting drops the selection, whereas a fill or a search selects the first line.
    EXPECT_EQ(model.Selection(), -1);
    shown = model.SetSelection(-1);
    // In a sorted list the quick input is disarmed even when no line is chosen, though there is no
    // value to show then.
    EXPECT_TRUE(shown.disarmQuickInput);
    EXPECT_TRUE(shown.popupLines.empty());

    shown = model.SetSelection(2);
    const int16_t food = model.Lines()[2].food;
    EXPECT_EQ(model.SelectedFood(), food);
    EXPECT_TRUE(shown.disarmQuickInput);
    ASSERT_EQ(shown.popupLines.size(), 2u);
    EXPECT_EQ(shown.popupLines[0], "Energy:");
    EXPECT_EQ(shown.popupLines[1], FormatLong(Per100g(catalog, food, kEnergy)) + " kcal");

    // Sorting an already sorted list by another nutrient must switch the popup's title and unit as
    // well.
    model.OpenSortMenu(SortDirection::Ascending);
    model.SortFoodList(kCholesterol);
    shown = model.SetSelection(0);
    ASSERT_EQ(shown.popupLines.size(), 2u);
    EXPECT_EQ(shown.popupLines[0], "Cholesterol:");
    EXPECT_EQ(shown.popupLines[1], FormatLong(Per100g(catalog, model.Lines()[0].food, kCholesterol)) + " mg");

    // A local search keeps the sort state.
    model.SearchLocal("a");
    EXPECT_TRUE(shared.listSorted);
    EXPECT_EQ(model.AscendingPicture(), SortPicture::Sorted);
}

TEST_F(FoodListModelTest, NoSortedPictureIsLeftBehind)
{
    // Sorted descending, then the ascending menu is opened and closed without a choice: a later
    // fill must not leave the descending button showing a sorted list.
    model.FillGroup(3);
    model.OpenSortMenu(SortDirection::Descending);
    model.SortFoodList(kProtein);
    ASSERT_EQ(model.DescendingPicture(), SortPicture::Sorted);
    // The shared direction is now ascending while the list is sorted descending. A fill that reset
    // the picture of the current direction alone would miss the descending one, so both are
    // checked.
    model.OpenSortMenu(SortDirection::Ascending);
    model.FillGroup(4);
    EXPECT_EQ(model.AscendingPicture(), SortPicture::Idle);
    EXPECT_EQ(model.DescendingPicture(), SortPicture::Idle);
}

TEST_F(FoodListModelTest, SortStateIsSharedBetweenWindows)
{
    CFoodListModel other(shared, catalog);
    model.FillGroup(3);
    other.FillGroup(5);
    model.OpenSortMenu(SortDirection::Ascending);
    model.SortFoodList(kProtein);
    // The other window's list is still in group order, yet it gives a popup, because it goes by
    // the shared flag and nutrient.
    EXPECT_EQ(other.SetSelection(0).popupLines.size(), 2u);  // the shared flag says sorted
    other.FillGroup(6);                                      // a fill in any window clears it
    EXPECT_FALSE(shared.listSorted);
    EXPECT_TRUE(model.SetSelection(0).popupLines.empty());
    // The pictures do not follow the shared flag: this model was not refilled itself, so its
    // button keeps the sorted state.
    EXPECT_EQ(model.AscendingPicture(), SortPicture::Sorted);  // each window's own pictures
}

// The largest personal file beside the built-in foods: listing, searching and sorting all of it
// reads each record without rescanning the file (its speed is measured by bench_FoodListBench).
TEST_F(FoodListModelTest, WholeDatabaseIsReadWithoutRescans)
{
    std::ostringstream content;
    // Five records more than allowed are written to see that the surplus is dropped. The
    // multiplications scatter names and values, so that neither is in order beforehand.
    for (int i = 0; i < kMaxPersonalFoods + 5; ++i) {
        content << "\"Food " << (i * 7919) % 32767 << " home made\"," << i % 250 + 1 << "," << (i * 31) % 900
                << ",4,60,18,5," << i % 90 << "\r\n";
    }
    UserFoodFile file(catalog, content.str());
    ASSERT_EQ(catalog.GetPersonalFoodCount(), kMaxPersonalFoods);
    // Taken after the file is loaded, so that the scans needed for loading are not counted.
    const uint64_t scans = catalog.Personal().ScanCount();

    model.SearchGlobal("!zzz");
    ASSERT_EQ(model.Lines().size(), static_cast<size_t>(kBuiltInFoodCount + kMaxPersonalFoods));
    // 32767 is the largest int16_t: one more personal food could not be numbered.
    EXPECT_EQ(model.Lines().back().food, 32767);
    model.OpenSortMenu(SortDirection::Descending);
    model.SortFoodList(kEnergy);
    ASSERT_EQ(model.Lines().size(), static_cast<size_t>(kBuiltInFoodCount + kMaxPersonalFoods));
    model.ListPersonalFoods();
    model.SearchLocal("home");
    EXPECT_EQ(model.Lines().size(), static_cast<size_t>(kMaxPersonalFoods));
    EXPECT_EQ(catalog.Personal().ScanCount(), scans);
}

TEST_F(FoodListModelTest, SortMixesBuiltInAndPersonalFoods)
{
    UserFoodFile file(catalog, kThreeUserFoods);
    model.SearchGlobal("apple");
    model.OpenSortMenu(SortDirection::Descending);
    model.SortFoodList(kEnergy);
    const auto foods = Foods(model);
    const auto moreEnergy = [this](int16_t a, int16_t b) {
        return Per100g(catalog, a, kEnergy) > Per100g(catalog, b, kEnergy);
    };
    EXPECT_TRUE(std::is_sorted(foods.begin(), foods.end(), moreEnergy));
    const auto texts = Texts(model);
    // Both kinds of food take the same form after sorting: number and name, without a serving.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "962;Apple crumble PIE"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "245;Apples, raw, peeled, sliced"), texts.end());
}

// After the personal food file was written, a list is what making it again the same way gives,
// in this window as in any other, and it keeps its selected food where that is still listed.
TEST_F(FoodListModelTest, AChangedPersonalFoodFileMakesTheListAgainTheWayItWasMade)
{
    struct Case {
        const char* what;
        // Applied twice: to the list under test before the file changes, and to a fresh model
        // afterwards, whose lines are the expected ones.
        std::function<void(CFoodListModel&)> make;
        int16_t selected;       // the food selected before the change; -1 none
        // -2 is a marker, not a line: the food selected before must still be the selected one, on
        // whatever line it ends up.
        int expectedSelection;  // its line afterwards, or the list's own first choice
        const char* notListed;  // a line the list must no longer hold
        const char* listed;     // a line it must hold
    };
    const auto sortBy = [](CFoodListModel& m, SortDirection direction, int nutrient) {
        m.OpenSortMenu(direction);
        m.SortFoodList(nutrient);
    };
    const Case cases[] = {
        {"a global search, the deleted food selected", [](CFoodListModel& m) { m.SearchGlobal("rice"); }, 961, 0,
         "961;Rice cake", nullptr},
        {"a global search narrowed locally, a built-in food selected",
         [](CFoodListModel& m) {
             // Both steps have to be repeated by the refresh: food 962 passes "!oil" under either
             // name, but the new name no longer holds "pie".
             m.SearchGlobal("!oil");
             m.SearchLocal("pie");
         },
         435, -2, "962;Apple crumble PIE", nullptr},
        {"the personal foods sorted by energy, the renamed food selected",
         [&](CFoodListModel& m) {
             m.ListPersonalFoods();
             sortBy(m, SortDirection::Descending, kEnergy);
         },
         962, -2, "962;Apple crumble PIE", "962;Pear crumble"},
        {"a search by words, nothing selected",
         [](CFoodListModel& m) { m.SearchGlobal("crumble", SearchMethod::Words); }, -1, -1, "962;Apple crumble PIE",
         "962;Pear crumble"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FoodCatalog foods;
        UserFoodFile file(foods, kThreeUserFoods);
        FoodBrowsingState browsing;
        CFoodListModel list(browsing, foods);
        c.make(list);
        int row = -1;
        for (size_t i = 0; i < list.Lines().size(); ++i) {
            if (list.Lines()[i].food == c.selected) {
                row = static_cast<int>(i);
                break;
            }
        }
        // Guards the table: a food meant to be selected has to be in the list, or the selection
        // check would be about something else.
        ASSERT_EQ(row >= 0, c.selected >= 0);
        list.SetSelection(row);
        // Another window's search since: the shared state is its, and stays so.
        CFoodListModel other(browsing, foods);
        other.SearchGlobal("cake");
        // Recorded after the other window's search. The list sorted by energy has to be sorted
        // again from what it remembers itself, and the refresh may not leave that sort behind in
        // the shared state.
        const bool sorted = browsing.listSorted;
        const auto pictures = std::pair(list.AscendingPicture(), list.DescendingPicture());

        ASSERT_EQ(ChangePersonalFoodFile(
                      foods, file.path(),
                      [](PersonalFoodFile& f) {
                          // Delete takes out Rice cake at index 0. Index 1 is still food 962
                          // afterwards, so later numbers do not shift; the replacement gives it a
                          // new name and keeps its values. It runs only if the deletion returned
                          // no error text.
                          const std::string deleted = f.Delete(0);
                          return deleted.empty() ? f.Replace(1, {"Pear crumble", f.Record(1).values}) : deleted;
                      }),
                  "");
        ASSERT_TRUE(list.RefreshLines());

        // A browsing state of its own keeps this reference model from altering the shared flag
        // that is compared at the end.
        FoodBrowsingState freshBrowsing;
        CFoodListModel fresh(freshBrowsing, foods);
        c.make(fresh);
        const std::vector<std::string> texts = Texts(list);
        EXPECT_EQ(texts, Texts(fresh));
        EXPECT_EQ(list.Contents(), fresh.Contents());
        EXPECT_EQ(std::count(texts.begin(), texts.end(), c.notListed), 0);
        if (c.listed != nullptr) {
            EXPECT_EQ(std::count(texts.begin(), texts.end(), c.listed), 1);
        }
        if (c.expectedSelection == -2) {
            ASSERT_TRUE(list.SelectedFood());
            EXPECT_EQ(*list.SelectedFood(), c.selected);
        } else {
            EXPECT_EQ(list.Selection(), c.expectedSelection);
        }
        EXPECT_EQ(browsing.listSorted, sorted);
        EXPECT_EQ(std::pair(list.AscendingPicture(), list.DescendingPicture()), pictures);
    }
}

TEST_F(FoodListModelTest, AGroupsListIsNotMadeAgainForAPersonalFoodChange)
{
    UserFoodFile file(catalog, kThreeUserFoods);
    model.FillGroup(3);
    // Narrowing does not change where the list came from: its lines are still the built-in foods
    // of a group, which a personal file cannot alter.
    model.SearchLocal("a");
    model.SetSelection(1);
    const std::vector<std::string> before = Texts(model);
    // False tells that the list was left alone; a refill would have undone the narrowing and moved
    // the selection from 1 to 0.
    EXPECT_FALSE(model.RefreshLines());
    EXPECT_EQ(Texts(model), before);
    EXPECT_EQ(model.Selection(), 1);
}

}  // namespace
}  // namespace corvane
