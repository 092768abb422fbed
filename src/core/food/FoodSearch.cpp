#include "core/food/FoodSearch.h"

#include "core/io/AsciiCase.h"

#include "core/food/FoodTable.h"
#include "core/food/PersonalFoodDatabase.h"

#include <algorithm>
#include <limits>

namespace corvane {

namespace {

std::string_view BuiltInCandidate(int food)
{
    // The food string up to the "[": number, ";" and name.
    const char* text = GetBuiltInFoodString(food);
    if (text == nullptr) return {};
    const std::string_view whole(text);
    return whole.substr(0, whole.find('['));
}

std::string_view PersonalName(std::string_view foodString)
{
    const auto semicolon = foodString.find(';');
    return semicolon == std::string_view::npos ? foodString : foodString.substr(semicolon + 1);
}

}  // namespace

std::optional<SearchText> ParseSearchText(std::string_view typed)
{
    SearchText search;
    if (!typed.empty() && typed.front() == kSearchNegation) {
        search.negated = true;
        typed.remove_prefix(1);
    }
    if (typed.empty()) return std::nullopt;
    search.text = ToLowerAscii(typed);
    return search;
}

bool IsTaken(const SearchText& search, std::string_view candidate, CandidateKind kind)
{
    std::string text = ToLowerAscii(candidate);
    if (kind == CandidateKind::Numbered) {
        const auto semicolon = text.find(';');
        if (semicolon != std::string::npos) text.replace(0, semicolon + 1, semicolon + 1, ' ');
    }
    const bool matches = text.find(search.text) != std::string::npos;
    return matches != search.negated;
}

FoodSearchOutcome SearchFoodsByName(const SearchText& search,
                                    const std::function<bool(int16_t food)>& take)
{
    return SearchFoodStringsByName(search, [&](int16_t food, std::string_view) { return take(food); });
}

FoodSearchOutcome SearchFoodStringsByName(
    const SearchText& search, const std::function<bool(int16_t food, std::string_view foodString)>& take)
{
    bool anyTaken = false;
    for (int food = 0; food < kBuiltInFoodCount; ++food) {
        if (!IsTaken(search, BuiltInCandidate(food), CandidateKind::Numbered)) continue;
        const char* text = GetBuiltInFoodString(food);
        if (!take(static_cast<int16_t>(food), text != nullptr ? text : "")) return FoodSearchOutcome::Refused;
        anyTaken = true;
    }
    if (HasPersonalDatabase()) {
        // Food numbers are 16-bit: a record beyond 32767 has no number to be listed by.
        const int count = std::min<int>(GetPersonalFoodCount(),
                                        std::numeric_limits<int16_t>::max() - kFirstPersonalFood + 1);
        for (int i = 0; i < count; ++i) {
            const auto food = static_cast<int16_t>(kFirstPersonalFood + i);
            const std::string name = GetPersonalFoodName(food);
            if (!IsTaken(search, PersonalName(name), CandidateKind::PersonalName)) continue;
            if (!take(food, name)) return FoodSearchOutcome::Refused;
            anyTaken = true;
        }
    }
    return anyTaken ? FoodSearchOutcome::Found : FoodSearchOutcome::NoEntryFound;
}

std::vector<int16_t> FindFoodsByName(const SearchText& search)
{
    std::vector<int16_t> foods;
    SearchFoodsByName(search, [&](int16_t food) {
        foods.push_back(food);
        return true;
    });
    return foods;
}

}  // namespace corvane
