/*
 * Finds the entry of a day with the highest or lowest amount of a nutrient, and builds the menu
 * that offers the nutrients.
 */
#include "core/view/NutrientExtremes.h"
#include "core/io/Translatable.h"

#include "core/food/Nutrients.h"

#include <limits>

namespace corvane {

std::optional<FoundEntry> FindExtremeEntry(FoodCatalog& foods, const CDay& day, int nutrient, bool highest,
                                           int lastFoundMeal)
{
    if (nutrient < 0 || nutrient > kCholesterol) {
        return std::nullopt;
    }
    if (lastFoundMeal < -1 || lastFoundMeal >= kMealCount) {
        lastFoundMeal = -1;
    }
    std::optional<FoundEntry> found;
    int32_t best = highest ? -std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::max();
    for (int i = 0; i < kMealCount; ++i) {
        // The modulo wraps round the day so that the meal found last comes up last: with
        // lastFoundMeal 1 the search starts at meal 2, and the final pass, i = kMealCount - 1,
        // gives meal 1 again.
        const int m = (lastFoundMeal + i + 1) % kMealCount;
        const CMeal& meal = day.meal(m);
        for (int j = 0; j < meal.GetCount(); ++j) {
            const CFood& entry = meal.GetAt(j);
            const int32_t x = GetFoodNutrients(foods, entry.food(), entry.amount())[nutrient];
            // The first entry always counts, even when its value equals the starting bound.
            if (!found || (highest ? x > best : x < best)) {
                best = x;
                found = FoundEntry{m, j, x};
            }
        }
    }
    return found;
}

std::vector<FindMenuItem> GetFindMenuItems(bool highest)
{
    std::vector<FindMenuItem> items;
    // The title carries -1, which FindExtremeEntry turns away as a nutrient, so passing it on
    // finds nothing.
    items.push_back({highest ? QT_TRANSLATE_NOOP("corvane::core", "Find food highest in:")
                             : QT_TRANSLATE_NOOP("corvane::core", "Find food lowest in:"),
                     -1});
    for (int k = kEnergy; k <= kCholesterol; ++k) {
        items.push_back({GetNutrientName(k), k});
    }
    return items;
}

}  // namespace corvane
