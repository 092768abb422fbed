/*
 * Builds the text of a food number for display. The list and sorted lines both start from
 * GetFoodString, which tries the built-in table, then the personal foods, then a fallback text.
 * They rework built-in strings only, so a "[" in a personal name stays as it is.
 */
#include "core/food/FoodString.h"

#include "core/food/FoodTable.h"
#include "core/food/FoodCatalog.h"

namespace corvane {

namespace {

// The cast turns a negative number into 32768 or more, so one comparison checks both ends.
bool IsBuiltInFood(int16_t food) { return static_cast<uint16_t>(food) < kBuiltInFoodCount; }

}  // namespace

std::string GetFoodString(FoodCatalog& foods, int16_t food)
{
    if (IsBuiltInFood(food)) {
        const char* text = GetBuiltInFoodString(food);
        return text != nullptr ? text : kNameMissingText;
    }
    if (foods.IsPersonalFood(food))
        return foods.GetPersonalFoodName(food);
    return kFoodDeletedText;
}

std::string GetFoodListLine(FoodCatalog& foods, int16_t food)
{
    const std::string text = GetFoodString(foods, food);
    if (!IsBuiltInFood(food))
        return text;
    const auto bracket = text.find('[');
    if (bracket == std::string::npos)
        return text;
    return text.substr(0, bracket) + " " + text.substr(bracket) + "]";
}

std::string GetFoodSortedLine(FoodCatalog& foods, int16_t food)
{
    std::string text = GetFoodString(foods, food);
    if (!IsBuiltInFood(food))
        return text;
    const auto bracket = text.find('[');
    if (bracket != std::string::npos)
        text.erase(bracket);
    return text;
}

}  // namespace corvane
