/*
 * Checks a typed food search from parsing to results: text is parsed into a SearchText, that value
 * is matched against single candidates, and then it drives a search of a whole catalog. The
 * catalog tests work out the expected hits from the built-in names instead of listing them.
 * Personal foods come from a UserFoodFile tied to the test's own catalog, so the catalog has to be
 * declared first.
 */
#include "core/food/FoodSearch.h"
#include "core/food/FoodCatalog.h"

#include "UserFoodFile.h"
#include "core/food/FoodString.h"
#include "core/food/FoodTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace corvane {
namespace {

// Text that fails to parse is reported together with what was typed, and an empty SearchText is
// returned so that the test goes on instead of reading an empty optional.
SearchText Search(const char* typed)
{
    auto search = ParseSearchText(typed);
    EXPECT_TRUE(search.has_value()) << typed;
    return search.value_or(SearchText{});
}

// Lowers a copy byte by byte. The cast to unsigned char is needed because std::tolower is
// undefined for negative char values.
std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

bool Contains(const std::vector<int16_t>& foods, int16_t food)
{
    return std::find(foods.begin(), foods.end(), food) != foods.end();
}

TEST(SearchTextTest, ReadsNegationAndLowersTheCase)
{
    EXPECT_FALSE(ParseSearchText(""));
    EXPECT_FALSE(ParseSearchText("!"));
    const SearchText plain = Search("ApPle");
    EXPECT_EQ(plain.text, "apple");
    EXPECT_FALSE(plain.negated);
    const SearchText negated = Search("!OIL");
    EXPECT_EQ(negated.text, "oil");
    EXPECT_TRUE(negated.negated);
    // Only the first character negates.
    EXPECT_EQ(Search("!!x").text, "!x");
}

TEST(SearchMatchTest, NumberedCandidatesHideTheirNumber)
{
    using enum CandidateKind;
    // The number and its semicolon are left out of the match, but a blank typed first still finds
    // the start of the name. In Swisscheese no blank stands before cheese, so that search fails.
    EXPECT_TRUE(IsTaken(Search("SWISS"), "98;Swiss cheese", Numbered));
    EXPECT_TRUE(IsTaken(Search(" swiss"), "98;Swiss cheese", Numbered));  // a name that begins so
    EXPECT_FALSE(IsTaken(Search(" cheese"), "98;Swisscheese", Numbered));
    EXPECT_FALSE(IsTaken(Search("98"), "98;Swiss cheese", Numbered));
    EXPECT_FALSE(IsTaken(Search(";"), "98;Swiss cheese", Numbered));
    EXPECT_TRUE(IsTaken(Search("; x"), "98;Swiss; x", Numbered));  // only the first ";" goes
    EXPECT_TRUE(IsTaken(Search("!swiss"), "97;Provolone", Numbered));
    EXPECT_FALSE(IsTaken(Search("!swiss"), "98;Swiss cheese", Numbered));
    // A personal name is matched as it stands.
    EXPECT_FALSE(IsTaken(Search(" rice"), "Rice cake", PersonalName));
    EXPECT_TRUE(IsTaken(Search("rice c"), "Rice cake", PersonalName));
    EXPECT_TRUE(IsTaken(Search("1;"), "Pie 1;2", PersonalName));
    // The local search looks at the whole line, serving included.
    EXPECT_TRUE(IsLineTaken(Search("oz]"), "98;Swiss cheese [1 oz]"));
}

TEST(GlobalSearchTest, MatchesNamesButNotServings)
{
    FoodCatalog catalog;
    const std::vector<int16_t> foods = FindFoodsByName(catalog, Search("apple"));
    ASSERT_FALSE(foods.empty());
    EXPECT_TRUE(std::is_sorted(foods.begin(), foods.end()));
    // Each built-in food is checked in both directions, so a missing hit fails as much as a hit
    // that just the serving text could explain.
    for (int food = 0; food < kBuiltInFoodCount; ++food) {
        const bool inName = Lower(GetBuiltInFoodName(food)).find("apple") != std::string::npos;
        EXPECT_EQ(Contains(foods, static_cast<int16_t>(food)), inName) << GetFoodString(catalog, food);
    }
    const auto named = [&](std::string_view start) {
        return std::any_of(foods.begin(), foods.end(),
                           [&](int16_t food) { return GetBuiltInFoodName(food).substr(0, start.size()) == start; });
    };
    EXPECT_TRUE(named("Apples, dried, sulfured"));
    EXPECT_TRUE(named("Pineapple, canned, juice pack"));
}

TEST(GlobalSearchTest, AddsPersonalFoodsAfterTheBuiltInOnes)
{
    FoodCatalog catalog;
    test::UserFoodFile file(catalog, test::kThreeUserFoods);
    const std::vector<int16_t> foods = FindFoodsByName(catalog, Search("APPLE"));
    ASSERT_FALSE(foods.empty());
    // 962 is Apple crumble PIE, the one personal food here with apple in its name. Finding it last
    // shows that personal foods follow the built-in ones.
    EXPECT_EQ(foods.back(), 962);
    EXPECT_EQ(std::count_if(foods.begin(), foods.end(), [](int16_t f) { return f >= 961; }), 1);

    const std::vector<int16_t> withoutOil = FindFoodsByName(catalog, Search("!oil"));
    EXPECT_TRUE(Contains(withoutOil, 961));
    EXPECT_TRUE(Contains(withoutOil, 962));
    EXPECT_FALSE(Contains(withoutOil, 963));
    // A negated search takes exactly the names without the text, so for each food just one of the
    // two flags is true.
    for (int food = 0; food < kBuiltInFoodCount; ++food) {
        const bool hasOil = Lower(GetBuiltInFoodName(food)).find("oil") != std::string::npos;
        EXPECT_NE(Contains(withoutOil, static_cast<int16_t>(food)), hasOil) << GetFoodString(catalog, food);
    }
}

TEST(GlobalSearchTest, ReportsNothingFoundAndStopsWhenRefused)
{
    FoodCatalog catalog;
    test::UserFoodFile file(catalog, test::kThreeUserFoods);
    EXPECT_EQ(SearchFoodsByName(catalog, Search("zzzz"), [](int16_t) { return true; }),
              FoodSearchOutcome::NoEntryFound);
    EXPECT_EQ(SearchFoodsByName(catalog, Search("rice cake"), [](int16_t) { return true; }), FoodSearchOutcome::Found);

    std::vector<int16_t> offered;
    // No name contains zzzz, so the negated search takes every food. The callback returns false
    // once three have been offered, and that third food, number 2, is still in the list.
    const auto outcome = SearchFoodsByName(catalog, Search("!zzzz"), [&](int16_t food) {
        offered.push_back(food);
        return offered.size() < 3;
    });
    EXPECT_EQ(outcome, FoodSearchOutcome::Refused);
    EXPECT_EQ(offered, (std::vector<int16_t>{0, 1, 2}));
}

}  // namespace
}  // namespace corvane
