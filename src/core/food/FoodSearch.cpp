/*
 * Matches a search text against food names, either as one piece of the lower-case name or by its
 * words. The searches that take a catalog first read the personal food strings, then go through
 * SearchFoodsIn, which picks the pass or passes to run. Both passes hand over built-in foods
 * before personal ones and stop as soon as `take` returns false. Position i of the personal list
 * stands for food 961 + i, so the list must keep file order and have no gaps.
 */
#include "core/food/FoodSearch.h"

#include "core/food/FoodTable.h"
#include "core/food/FoodCatalog.h"
#include "core/food/TextFolding.h"
#include "core/food/WordSearch.h"

#include <algorithm>
#include <limits>

namespace corvane {

namespace {

std::string_view BuiltInCandidate(int food)
{
    // The food string up to the "[": number, ";" and name.
    const char* text = GetBuiltInFoodString(food);
    if (text == nullptr)
        return {};
    const std::string_view whole(text);
    // Without a "[" find gives npos, and substr then keeps the whole text.
    return whole.substr(0, whole.find('['));
}

// "961;Rice cake" gives "Rice cake".
std::string_view NameAfterNumber(std::string_view foodString)
{
    const auto semicolon = foodString.find(';');
    return semicolon == std::string_view::npos ? foodString : foodString.substr(semicolon + 1);
}

}  // namespace

// The "!" is removed before the second empty check, so "!" alone gives no value while "!Rice"
// gives "rice", negated. Only the first "!" counts: "!!a" looks for names without "!a".
std::optional<SearchText> ParseSearchText(std::string_view typed)
{
    SearchText search;
    if (!typed.empty() && typed.front() == kSearchNegation) {
        search.negated = true;
        typed.remove_prefix(1);
    }
    if (typed.empty())
        return std::nullopt;
    search.text = LowerText(typed);
    return search;
}

bool IsTaken(const SearchText& search, std::string_view candidate, CandidateKind kind)
{
    std::string text = LowerText(candidate);
    // Blanking the number keeps it from matching: "98" does not find "98;Swiss cheese" by its
    // number. Only the first ";" is looked for, so a later one stays part of the text.
    if (kind == CandidateKind::Numbered) {
        const auto semicolon = text.find(';');
        if (semicolon != std::string::npos)
            text.replace(0, semicolon + 1, semicolon + 1, ' ');
    }
    const bool matches = text.find(search.text) != std::string::npos;
    // Negation turns the result around: a candidate is taken when exactly one of "matches" and
    // "negated" holds.
    return matches != search.negated;
}

FoodSearchOutcome SearchFoodsByName(FoodCatalog& foods, const SearchText& search,
                                    const std::function<bool(int16_t food)>& take)
{
    return SearchFoodStringsByName(foods, search, [&](int16_t food, std::string_view) { return take(food); });
}

namespace {

// The personal foods' strings ("961;Rice cake"), each record read once for both passes.
std::vector<std::string> ReadPersonalFoodStrings(FoodCatalog& foods)
{
    std::vector<std::string> strings;
    // Without a personal file the list is empty, and the search covers the built-in foods alone.
    if (!foods.HasPersonalDatabase())
        return strings;
    // Food numbers are 16-bit: a record beyond 32767 has no number to be listed by.
    const int count =
        std::min<int>(foods.GetPersonalFoodCount(), std::numeric_limits<int16_t>::max() - kFirstPersonalFood + 1);
    // The cap is 32767 - 961 + 1 = 31807 strings, so the cast to int16_t below cannot overflow.
    strings.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        strings.push_back(foods.GetPersonalFoodName(static_cast<int16_t>(kFirstPersonalFood + i)));
    return strings;
}

using TakeFood = std::function<bool(int16_t food, std::string_view foodString)>;

// The pass for text as one piece of the name, and for negated texts. A refusal ends it at once and
// is reported even when earlier foods were accepted.
FoodSearchOutcome SearchNames(const SearchText& search, const std::vector<std::string>& personal, const TakeFood& take)
{
    bool anyTaken = false;
    for (int food = 0; food < kBuiltInFoodCount; ++food) {
        if (!IsTaken(search, BuiltInCandidate(food), CandidateKind::Numbered))
            continue;
        // Matching used the string up to the "["; the receiver gets the full string with its
        // serving.
        const char* text = GetBuiltInFoodString(food);
        if (!take(static_cast<int16_t>(food), text != nullptr ? text : ""))
            return FoodSearchOutcome::Refused;
        anyTaken = true;
    }
    for (size_t i = 0; i < personal.size(); ++i) {
        // The number is cut off here, not blanked, so " rice" does not find "961;Rice cake": no
        // blank stands before the name.
        if (!IsTaken(search, NameAfterNumber(personal[i]), CandidateKind::PersonalName))
            continue;
        if (!take(static_cast<int16_t>(kFirstPersonalFood + static_cast<int>(i)), personal[i])) {
            return FoodSearchOutcome::Refused;
        }
        anyTaken = true;
    }
    return anyTaken ? FoodSearchOutcome::Found : FoodSearchOutcome::NoEntryFound;
}

// The built-in names are constant: folded into words once, at the first word search.
const FoodWordIndex& BuiltInWordIndex()
{
    // A function-local static is initialized once, even when several threads arrive here together.
    static const FoodWordIndex index = [] {
        FoodWordIndex built;
        built.Reserve(kBuiltInFoodCount);
        for (int food = 0; food < kBuiltInFoodCount; ++food) {
            // The number is dropped first, so that it does not become a word of the name.
            built.Add(static_cast<int16_t>(food), NameAfterNumber(BuiltInCandidate(food)));
        }
        return built;
    }();
    return index;
}

// Built-in foods come from the index kept for the whole run; the personal index is built anew on
// each call, because the list belongs to the caller and may differ each time.
FoodSearchOutcome SearchWords(const SearchText& search, const std::vector<std::string>& personal, const TakeFood& take)
{
    const WordQuery query(search.text);
    FoodWordIndex personalIndex;
    personalIndex.Reserve(personal.size());
    for (size_t i = 0; i < personal.size(); ++i) {
        personalIndex.Add(static_cast<int16_t>(kFirstPersonalFood + static_cast<int>(i)), NameAfterNumber(personal[i]));
    }
    bool anyTaken = false;
    for (const int16_t food : BuiltInWordIndex().Find(query)) {
        const char* text = GetBuiltInFoodString(food);
        if (!take(food, text != nullptr ? text : ""))
            return FoodSearchOutcome::Refused;
        anyTaken = true;
    }
    for (const int16_t food : personalIndex.Find(query)) {
        // Turns the food number back into a list position: food 963 reads personal[2].
        if (!take(food, personal[static_cast<size_t>(food - kFirstPersonalFood)]))
            return FoodSearchOutcome::Refused;
        anyTaken = true;
    }
    return anyTaken ? FoodSearchOutcome::Found : FoodSearchOutcome::NoEntryFound;
}

}  // namespace

FoodSearchOutcome SearchFoodStringsByName(FoodCatalog& foods, const SearchText& search, const TakeFood& take)
{
    return SearchFoods(foods, search, SearchMethod::Name, take);
}

FoodSearchOutcome SearchFoods(FoodCatalog& foods, const SearchText& search, SearchMethod method, const TakeFood& take)
{
    // The taker may look foods up again (their lines): one look at the file serves them all.
    const PersonalFoodOperation personalFoods(foods.Personal());
    return SearchFoodsIn(ReadPersonalFoodStrings(foods), search, method, take);
}

FoodSearchOutcome SearchFoodsIn(const std::vector<std::string>& personal, const SearchText& search, SearchMethod method,
                                const TakeFood& take)
{
    // A negated text skips this branch even for SearchMethod::Words; the name pass handles it and
    // its result is returned as it is.
    if (method == SearchMethod::Words && !search.negated)
        return SearchWords(search, personal, take);
    const FoodSearchOutcome byName = SearchNames(search, personal, take);
    // The word pass runs only when the name pass took nothing, so no food is handed over by both
    // passes. A refusal also returns here: the receiver must not be called again.
    if (byName != FoodSearchOutcome::NoEntryFound || search.negated || method == SearchMethod::Name)
        return byName;
    const FoodSearchOutcome byWords = SearchWords(search, personal, take);
    // Only a success is renamed, so that the caller can tell the user about it; a refusal or an
    // empty result passes through.
    return byWords == FoodSearchOutcome::Found ? FoodSearchOutcome::FoundByWords : byWords;
}

// This receiver accepts every food, so the search cannot end as refused, and the outcome can be
// dropped: an empty vector means that nothing was found.
std::vector<int16_t> FindFoods(FoodCatalog& foods, const SearchText& search, SearchMethod method)
{
    std::vector<int16_t> found;
    SearchFoods(foods, search, method, [&](int16_t food, std::string_view) {
        found.push_back(food);
        return true;
    });
    return found;
}

std::vector<int16_t> FindFoodsByName(FoodCatalog& foods, const SearchText& search)
{
    return FindFoods(foods, search, SearchMethod::Name);
}

}  // namespace corvane
