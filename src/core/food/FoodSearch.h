#pragma once

#include "core/io/Translatable.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

class FoodCatalog;

// A leading "!" takes the foods that do not match.
inline constexpr char kSearchNegation = '!';

// What the user typed into the search field, ready for matching.
struct SearchText {
    std::string text;  // lower case, without the negation character
    bool negated = false;
};

// Nothing to search (no value) for an empty text or the negation character alone.
std::optional<SearchText> ParseSearchText(std::string_view typed);

// How a candidate is matched: numbered texts ("98;Swiss cheese", list lines) have everything up
// to and including their first ";" read as blanks, so " swiss" finds names starting with it;
// a personal food's name is matched as it stands.
enum class CandidateKind { Numbered, PersonalName };

bool IsTaken(const SearchText& search, std::string_view candidate, CandidateKind kind);

// The local search keeps a list line (name and serving) when this holds.
inline bool IsLineTaken(const SearchText& search, std::string_view line)
{
    return IsTaken(search, line, CandidateKind::Numbered);
}

enum class FoodSearchOutcome {
    Found,         // at least one food was taken and every one was accepted
    FoundByWords,  // the same, by the words of the text after the text itself found nothing
    NoEntryFound,  // nothing was taken
    Refused,       // the receiver refused a food; the search stopped there
};

// How the global search reads the search text. A negated text is always one piece of the name.
enum class SearchMethod {
    Name,           // the text as one piece of the name, foods in number order
    NameThenWords,  // the same; when that finds nothing, by the words of the text
    Words,          // by the words of the text, most relevant first
};

// What the status bar says after a search that found foods by their words only.
inline constexpr const char* kFoundByWordsText =
    QT_TRANSLATE_NOOP("corvane::core", "No exact match; showing foods with all the words");

// The global search by name: built-in foods 0..960 by their name (the serving text is not
// searched), then the personal foods in file order. `take` receives each food taken, in that
// order, and returns false when it cannot accept more, which ends the search.
FoodSearchOutcome SearchFoodsByName(FoodCatalog& foods, const SearchText& search,
                                    const std::function<bool(int16_t food)>& take);

// The same search, handing over each food's string as read for matching ("98;Swiss cheese[1 oz",
// "961;Rice cake"), so that a caller listing personal foods need not read each one again.
FoodSearchOutcome SearchFoodStringsByName(FoodCatalog& foods, const SearchText& search,
                                          const std::function<bool(int16_t food, std::string_view foodString)>& take);

// Every food the global search takes, in list order.
std::vector<int16_t> FindFoodsByName(FoodCatalog& foods, const SearchText& search);

// The global search by `method`: built-in foods first, then personal foods, each part in the
// method's order (see FoodWordIndex::Find for the order of a word search). `take` is called as
// for SearchFoodStringsByName.
FoodSearchOutcome SearchFoods(FoodCatalog& foods, const SearchText& search, SearchMethod method,
                              const std::function<bool(int16_t food, std::string_view foodString)>& take);
std::vector<int16_t> FindFoods(FoodCatalog& foods, const SearchText& search, SearchMethod method);

// The same search over personal foods already read: their strings ("961;Rice cake") in file
// order, the first being food 961.
FoodSearchOutcome SearchFoodsIn(const std::vector<std::string>& personal, const SearchText& search, SearchMethod method,
                                const std::function<bool(int16_t food, std::string_view foodString)>& take);

}  // namespace corvane
