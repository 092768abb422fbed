#pragma once

// The search for the entry of a day that gives the least or the most of one nutrient as eaten.

#include "core/diary/CDay.h"
#include "core/food/Nutrients.h"
#include "core/io/Translatable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

inline constexpr const char* kNoFoodInFileText = QT_TRANSLATE_NOOP("corvane::core", "There is no food in this file!");

struct FoundEntry {
    int meal = -1;
    int entry = -1;
    int32_t value = 0;
    bool operator==(const FoundEntry&) const = default;
};

// Searches the meals from the one after `lastFoundMeal` (-1: from breakfast) round to
// `lastFoundMeal`, entries in order; only a strictly better value replaces the one found, so the
// first of equal values in that order wins. Nothing for an empty day or a nutrient outside 0..6.
std::optional<FoundEntry> FindExtremeEntry(FoodCatalog& foods, const CDay& day, int nutrient, bool highest,
                                           int lastFoundMeal);

// The find menu: its inert title, then the nutrients 1..6. Its items are no menu commands: each
// names the nutrient to look for.
struct FindMenuItem {
    std::string text;
    int nutrient;  // -1: the title, does nothing
};
std::vector<FindMenuItem> GetFindMenuItems(bool highest);

}  // namespace corvane
