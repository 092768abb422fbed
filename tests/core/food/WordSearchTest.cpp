/*
 * Tests the food word search, from comparing two words up to full searches over the catalog. The
 * first tests need no personal file: they check word equality, the match of a query against one
 * name, and the ranking in a small index. The fixture then loads a personal food file into a
 * catalog and runs the shared search call, whose visitor gets one food number at a time and can
 * end the search. Find collects those numbers, and Names turns them into names to compare. Those
 * tests settle when the word search takes over from the name search and where personal foods land
 * in the list.
 */
#include "core/food/WordSearch.h"
#include "core/food/FoodCatalog.h"

#include "UserFoodFile.h"
#include "core/food/FoodSearch.h"
#include "core/food/FoodString.h"
#include "core/food/FoodTable.h"
#include "core/food/TextFolding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace corvane {
namespace {

TEST(WordSearchTest, SingularAndPluralAreOneWord)
{
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    // The false rows mark the limits of plural stripping: swiss keeps its double s, gas and es
    // stay whole, and es comes off dishes but not off apples. Fries gives fry, yet pies must not
    // give py. The berry row has the plural second, so the order of the arguments must not matter.
    const Case cases[] = {
        {"eggs", "egg", true},    {"berries", "berry", true},   {"cookies", "cookie", true}, {"peaches", "peach", true},
        {"dishes", "dish", true}, {"tomatoes", "tomato", true}, {"boxes", "box", true},      {"pies", "pie", true},
        {"fries", "fry", true},   {"berry", "berries", true},   {"egg", "egg", true},        {"swiss", "swis", false},
        {"egg", "eggnog", false}, {"gas", "ga", false},         {"pies", "py", false},       {"apples", "appl", false},
        {"cakes", "cakes", true}, {"es", "e", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSameWord(c.a, c.b), c.same) << c.a << " / " << c.b;
}

TEST(WordSearchTest, EveryWordMustBeginAWordOfTheName)
{
    // Each line is one group of words that stand for each other in both directions, so aubergines
    // finds Eggplant and eggplant finds Aubergine. The first line must be skipped as a comment.
    const SearchSynonyms synonyms("# comment line\nyoghurt yogurt\naubergine eggplant\nchips fries\n");
    struct Case {
        const char* search;
        const char* name;
        bool taken;
    };
    const Case cases[] = {
        {"chicken breast", "Chicken, roasted, breast", true},
        {"breast chicken", "Chicken, roasted, breast", true},  // any order
        {"chick", "Chicken, roasted, breast", true},           // a word's beginning
        {"hick", "Chicken, roasted, breast", false},           // not inside a word
        {"chicken leg", "Chicken, roasted, breast", false},    // every word
        {"CAFÉ", "Café au lait", true},
        {"cafe", "CAFÉ AU LAIT", true},
        {"café", "Cafe au lait", true},
        {"eggs", "Bagels, egg", true},
        {"eggs", "Eggnog", false},  // a plural is the whole word, not a beginning
        {"egg", "Eggnog", true},
        {"cherries", "Cherry, sweet", true},
        {"yoghurt", "Yogurt, plain", true},
        {"yoghurts", "Yogurt, plain", true},
        {"aubergines", "Eggplant, cooked", true},
        {"eggplant", "Aubergine dip", true},
        {"fries", "Potato chips", true},
        {"yog", "Yogurt, plain", true},
        {"yogh", "Yogurt, plain", false},  // a synonym stands for the whole word only
        {"3 milk", "Milk, 3.3% fat", true},
        {"...", "Anything", false},  // no words, nothing to match
    };
    for (const Case& c : cases) {
        // The query takes the typed text raw and has to fold case and accents itself, while the
        // name is folded here before matching. Both sides must end up in the same form, or CAFÉ
        // would miss Café.
        const WordQuery query(c.search, synonyms);
        EXPECT_EQ(query.Match(FoldedWords(c.name)).has_value(), c.taken) << c.search << " / " << c.name;
    }
}

TEST(WordSearchTest, MostRelevantFirst)
{
    FoodCatalog catalog;
    // For "apple pie", foods 3 and 4 match with their first word and have two whole words, so
    // their numbers decide. Food 2 also matches at its first word, but Applesauce is only a
    // beginning. Food 1 has both whole words yet starts with Fried, so it comes last. Food 5 lacks
    // pie, and in food 6 apple is inside a word.
    FoodWordIndex index;
    index.Add(1, "Fried pie, apple");
    index.Add(2, "Applesauce pie");
    index.Add(3, "Pie, apple");
    index.Add(4, "Apple pie");
    index.Add(5, "Apple turnover");
    index.Add(6, "Pineapple pie");
    // First word matched, then more whole words, then number.
    EXPECT_EQ(index.Find(WordQuery("apple pie", SearchSynonyms())), (std::vector<int16_t>{3, 4, 2, 1}));
    // Only food 3 starts with the word; the other four tie and fall back to number order.
    EXPECT_EQ(index.Find(WordQuery("pies", SearchSynonyms())), (std::vector<int16_t>{3, 1, 2, 4, 6}));
    EXPECT_TRUE(index.Find(WordQuery("", SearchSynonyms())).empty());
}

// The built-in foods and a personal file, searched as the food list and the command line do.
class BuiltInWordSearchTest : public ::testing::Test {
protected:
    // Cuts out the part of each food string between the first semicolon and the first bracket.
    // With the semicolon at 3 and the bracket at 13, it takes 9 characters from position 4. Equal
    // names stay in the list as separate entries, in the order of the numbers.
    std::vector<std::string> Names(const std::vector<int16_t>& foods)
    {
        std::vector<std::string> names;
        for (const int16_t food : foods) {
            const std::string text = GetFoodString(catalog, food);
            names.push_back(text.substr(text.find(';') + 1, text.find('[') - text.find(';') - 1));
        }
        return names;
    }

    // The parse result is dereferenced unchecked, so typed must be text that ParseSearchText
    // accepts. The visitor always returns true, so the search runs to its end.
    std::vector<int16_t> Find(const char* typed, SearchMethod method, FoodSearchOutcome* outcome = nullptr)
    {
        std::vector<int16_t> foods;
        const FoodSearchOutcome result =
            SearchFoods(catalog, *ParseSearchText(typed), method, [&](int16_t food, std::string_view) {
                foods.push_back(food);
                return true;
            });
        if (outcome != nullptr)
            *outcome = result;
        return foods;
    }

    // Must be declared before the file, whose initializer uses it: members are built in
    // declaration order and destroyed in reverse.
    FoodCatalog catalog;
    // The tests below rely on the order of these rows: they expect number 962 for the pie and 963
    // for the chicken.
    test::UserFoodFile file{catalog, "\"Café au lait\",250,90,5,8,4,3,15\r\n"
                                     "\"Apple pie, Granny's\",120,300,3,40,14,5,30\r\n"
                                     "\"Grilled breast of chicken\",100,165,31,0,4,1,85\r\n"};
};

TEST_F(BuiltInWordSearchTest, WordsFindWhatTheNameSearchMisses)
{
    struct Case {
        const char* search;
        SearchMethod method;
        // FoundByWords means that the name search came up empty and the words were tried next. A
        // search that asks for words from the start reports plain Found.
        FoodSearchOutcome outcome;
        std::vector<std::string> first;  // the first names, in this order
        std::vector<std::string> absent;
    };
    using M = SearchMethod;
    using O = FoodSearchOutcome;
    // The two café rows show how the searches differ: the name search lowers CAFÉ and finds it,
    // but it does not match cafe without the accent, which only the words do. Two foods share the
    // name Apple pie, hence the repeated entry.
    const Case cases[] = {
        {"chicken breast",
         M::NameThenWords,
         O::FoundByWords,
         {"Chicken, fried, batter, breast", "Chicken, fried, flour, breast", "Chicken, roasted, breast"},
         {"Chicken, roasted, drumstick"}},
        {"whole milk", M::Words, O::Found, {"Milk, whole, 3.3% fat"}, {}},
        {"yoghurt",
         M::NameThenWords,
         O::FoundByWords,
         {"Yogurt, with lowfat milk, plain", "Yogurt, with lowfat milk, fruit flavored", "Yogurt, with nonfat milk",
          "Yogurt, with whole milk"},
         {}},
        {"aubergine", M::NameThenWords, O::FoundByWords, {"Eggplant, cooked, steamed"}, {}},
        {"eggs", M::Words, O::Found, {"Eggs, cooked, fried"}, {"Eggnog", "Eggplant, cooked, steamed"}},
        {"apple pie", M::Words, O::Found, {"Apple pie", "Apple pie"}, {}},
        {"cafe au lait", M::NameThenWords, O::FoundByWords, {"Café au lait"}, {}},
        {"CAFÉ", M::NameThenWords, O::Found, {"Café au lait"}, {}},  // the name search lowers it too
        {"xyzzy plugh", M::NameThenWords, O::NoEntryFound, {}, {}},
        {"!xyzzy milk", M::NameThenWords, O::Found, {"100% Natural cereal"}, {}},  // negation: the name search
    };
    for (const Case& c : cases) {
        FoodSearchOutcome outcome{};
        const std::vector<std::string> names = Names(Find(c.search, c.method, &outcome));
        EXPECT_EQ(outcome, c.outcome) << c.search;
        // Must stop the test on a short list, because the range built next would run past the end
        // of names.
        ASSERT_GE(names.size(), c.first.size()) << c.search;
        EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + static_cast<long>(c.first.size())), c.first)
            << c.search;
        for (const std::string& absent : c.absent) {
            // Looks through the whole list, not just its checked beginning, so an unwanted food
            // fails the test at any rank.
            EXPECT_EQ(std::count(names.begin(), names.end(), absent), 0) << c.search << " / " << absent;
        }
    }
}

TEST_F(BuiltInWordSearchTest, WordsFindEggsOfEveryKindAndPersonalFoodsComeLast)
{
    const std::vector<std::string> eggs = Names(Find("eggs", SearchMethod::Words));
    EXPECT_EQ(std::count(eggs.begin(), eggs.end(), "Bagels, egg"), 1);
    EXPECT_EQ(std::count(eggs.begin(), eggs.end(), "Noodles, egg, cooked"), 1);

    // A personal food whose first word matches still comes after every built-in food.
    const std::vector<int16_t> pies = Find("apple pie", SearchMethod::Words);
    // Needed before back(), which has no meaning on an empty list.
    ASSERT_FALSE(pies.empty());
    EXPECT_EQ(pies.back(), 962);
    // This alone would also pass with no personal food in the list; the check for 962 before it
    // rules that out.
    EXPECT_TRUE(std::is_partitioned(pies.begin(), pies.end(), [](int16_t food) { return food < kBuiltInFoodCount; }));
    const std::vector<std::string> names = Names(pies);
    // This built-in food ranks low because its first word is not matched, so its presence shows
    // that even weak built-in matches come before the personal pie.
    EXPECT_NE(std::find(names.begin(), names.end(), "Fried pie, apple"), names.end());

    const std::vector<int16_t> chicken = Find("chicken breast", SearchMethod::NameThenWords);
    EXPECT_EQ(chicken.back(), 963);
}

TEST_F(BuiltInWordSearchTest, TheNameSearchStandsWheneverItFindsSomething)
{
    // "whole milk" is a piece of some names: they are the list, in number order, without
    // "Milk, whole", whose words are in the other order.
    const SearchText search = *ParseSearchText("whole milk");
    FoodSearchOutcome outcome{};
    const std::vector<int16_t> foods = Find("whole milk", SearchMethod::NameThenWords, &outcome);
    EXPECT_EQ(outcome, FoodSearchOutcome::Found);
    // Compares order as well as content, so the combined method may not rerank what the name
    // search returns.
    EXPECT_EQ(foods, FindFoodsByName(catalog, search));
    const std::vector<std::string> names = Names(foods);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Milk, whole, 3.3% fat"), 0);
    // Each of these must be found by name. If one were not, the word search could fill the list
    // and the comparison would no longer test the name search.
    for (const char* typed : {"apple", "!oil", " apple", "eggs", "apple pie"}) {
        EXPECT_EQ(Find(typed, SearchMethod::NameThenWords), FindFoodsByName(catalog, *ParseSearchText(typed))) << typed;
    }
}

TEST_F(BuiltInWordSearchTest, RefusalStopsTheWordSearchToo)
{
    // An earlier test shows that the name search finds nothing for this text, so both offers come
    // from the word search.
    std::vector<int16_t> offered;
    const FoodSearchOutcome outcome = SearchFoods(catalog, *ParseSearchText("chicken breast"),
                                                  SearchMethod::NameThenWords, [&](int16_t food, std::string_view) {
                                                      offered.push_back(food);
                                                      // The food is stored before the size is tested: the
                                                      // first call sees 1 and goes on, the second sees 2
                                                      // and refuses.
                                                      return offered.size() < 2;
                                                  });
    EXPECT_EQ(outcome, FoodSearchOutcome::Refused);
    // Exactly two shows that no food is offered after the refusal.
    EXPECT_EQ(offered.size(), 2u);
}

}  // namespace
}  // namespace corvane
