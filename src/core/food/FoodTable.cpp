/*
 * Gives range-checked access to the constant food arrays. A lookup by food number tests the number
 * first, and outside the table it returns a null pointer, an empty view, a zero row or -1
 * according to its return type. Names and servings are views cut from the one stored string by its
 * offsets, so nothing is copied or parsed.
 */
#include "core/food/FoodTable.h"
#include "core/io/Translatable.h"

#include "core/food/FoodTableData.h"

namespace corvane {

namespace {

bool IsBuiltIn(int food) { return food >= 0 && food < kBuiltInFoodCount; }

// The position is the group number, so the order must match kFoodGroups. An entry left out would
// still compile: the last element would become a null pointer. The macro only marks the texts for
// translation, so GetFoodGroupName returns them in English.
constexpr std::array<const char*, kFoodGroupCount> kGroupNames = {
    QT_TRANSLATE_NOOP("corvane::core", "BREAKFAST CEREALS"),
    QT_TRANSLATE_NOOP("corvane::core", "BEVERAGES"),
    QT_TRANSLATE_NOOP("corvane::core", "CHEESE"),
    QT_TRANSLATE_NOOP("corvane::core", "MILK"),
    QT_TRANSLATE_NOOP("corvane::core", "OTHER DAIRY PRODUCTS"),
    QT_TRANSLATE_NOOP("corvane::core", "EGGS"),
    QT_TRANSLATE_NOOP("corvane::core", "FATS"),
    QT_TRANSLATE_NOOP("corvane::core", "OILS"),
    QT_TRANSLATE_NOOP("corvane::core", "SALAD DRESSINGS"),
    QT_TRANSLATE_NOOP("corvane::core", "FISH AND SHELLFISH"),
    QT_TRANSLATE_NOOP("corvane::core", "FRUITS"),
    QT_TRANSLATE_NOOP("corvane::core", "FRUIT JUICES"),
    QT_TRANSLATE_NOOP("corvane::core", "BREADS"),
    QT_TRANSLATE_NOOP("corvane::core", "CAKES"),
    QT_TRANSLATE_NOOP("corvane::core", "PIES"),
    QT_TRANSLATE_NOOP("corvane::core", "OTHER GRAIN PRODUCTS"),
    QT_TRANSLATE_NOOP("corvane::core", "LEGUMES, NUTS AND SEEDS"),
    QT_TRANSLATE_NOOP("corvane::core", "BEEF"),
    QT_TRANSLATE_NOOP("corvane::core", "LAMB"),
    QT_TRANSLATE_NOOP("corvane::core", "PORK"),
    QT_TRANSLATE_NOOP("corvane::core", "VEAL"),
    QT_TRANSLATE_NOOP("corvane::core", "SAUSAGES"),
    QT_TRANSLATE_NOOP("corvane::core", "MIXED DISHES"),
    QT_TRANSLATE_NOOP("corvane::core", "FAST FOODS"),
    QT_TRANSLATE_NOOP("corvane::core", "POULTRY AND POULTRY PRODUCTS"),
    QT_TRANSLATE_NOOP("corvane::core", "SOUPS"),
    QT_TRANSLATE_NOOP("corvane::core", "SAUCES AND GRAVIES"),
    QT_TRANSLATE_NOOP("corvane::core", "SUGARS AND SWEETS"),
    QT_TRANSLATE_NOOP("corvane::core", "VEGETABLES"),
    QT_TRANSLATE_NOOP("corvane::core", "MISCELLANEOUS ITEMS"),
};

// Callers are told to ask only for 0..960; a stray number gets an all-zero row rather than a
// read past the table.
constexpr NutrientRow kNoRow{};

}  // namespace

const char* GetBuiltInFoodString(int food) { return IsBuiltIn(food) ? food_data::kFoodTexts[food].text : nullptr; }

// For "98;Swiss cheese[1 oz" the name starts at 3 and the "[" is at 15, which gives 15 - 3 = 12
// characters. The view has no terminating null at its end: its data() runs on into the serving
// text.
std::string_view GetBuiltInFoodName(int food)
{
    if (!IsBuiltIn(food))
        return {};
    const auto& entry = food_data::kFoodTexts[food];
    return std::string_view(entry.text + entry.nameStart, entry.servingMarker - entry.nameStart);
}

std::string_view GetBuiltInServingText(int food)
{
    if (!IsBuiltIn(food))
        return {};
    const auto& entry = food_data::kFoodTexts[food];
    // The stored text has no closing "]", so the serving runs from just after the "[" to the end
    // of the string.
    return std::string_view(entry.text + entry.servingMarker + 1);
}

// The result is a reference, so the fallback has to be an object that outlives the call, as kNoRow
// does.
const NutrientRow& GetBuiltInNutrientRow(int food) { return IsBuiltIn(food) ? food_data::kNutrientRows[food] : kNoRow; }

const std::array<FoodGroup, kFoodGroupCount>& GetFoodGroups() { return food_data::kFoodGroups; }

const char* GetFoodGroupName(int group) { return group >= 0 && group < kFoodGroupCount ? kGroupNames[group] : nullptr; }

int GetFoodGroupOf(int food)
{
    if (!IsBuiltIn(food))
        return -1;
    for (int g = 0; g < kFoodGroupCount; ++g) {
        const auto& group = food_data::kFoodGroups[g];
        // The end is excluded: a group with first 10 and count 5 holds foods 10 to 14.
        if (food >= group.first && food < group.first + group.count)
            return g;
    }
    // Reached by a built-in number that no group's range covers.
    return -1;
}

}  // namespace corvane
