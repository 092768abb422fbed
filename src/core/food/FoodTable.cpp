#include "core/food/FoodTable.h"

#include "core/food/FoodTableData.h"

namespace corvane {

namespace {

bool IsBuiltIn(int food) { return food >= 0 && food < kBuiltInFoodCount; }

constexpr std::array<const char*, kFoodGroupCount> kGroupNames = {
    "BREAKFAST CEREALS",
    "BEVERAGES",
    "CHEESE",
    "MILK",
    "OTHER DAIRY PRODUCTS",
    "EGGS",
    "FATS",
    "OILS",
    "SALAD DRESSINGS",
    "FISH AND SHELLFISH",
    "FRUITS",
    "FRUIT JUICES",
    "BREADS",
    "CAKES",
    "PIES",
    "OTHER GRAIN PRODUCTS",
    "LEGUMES, NUTS AND SEEDS",
    "BEEF",
    "LAMB",
    "PORK",
    "VEAL",
    "SAUSAGES",
    "MIXED DISHES",
    "FAST FOODS",
    "POULTRY AND POULTRY PRODUCTS",
    "SOUPS",
    "SAUCES AND GRAVIES",
    "SUGARS AND SWEETS",
    "VEGETABLES",
    "MISCELLANEOUS ITEMS",
};

// Callers are told to ask only for 0..960; a stray number gets an all-zero row rather than a
// read past the table.
constexpr NutrientRow kNoRow{};

}  // namespace

const char* GetBuiltInFoodString(int food) {
    return IsBuiltIn(food) ? food_data::kFoodTexts[food].text : nullptr;
}

std::string_view GetBuiltInFoodName(int food) {
    if (!IsBuiltIn(food)) return {};
    const auto& entry = food_data::kFoodTexts[food];
    return std::string_view(entry.text + entry.nameStart, entry.servingMarker - entry.nameStart);
}

std::string_view GetBuiltInServingText(int food) {
    if (!IsBuiltIn(food)) return {};
    const auto& entry = food_data::kFoodTexts[food];
    return std::string_view(entry.text + entry.servingMarker + 1);
}

const NutrientRow& GetBuiltInNutrientRow(int food) {
    return IsBuiltIn(food) ? food_data::kNutrientRows[food] : kNoRow;
}

const std::array<FoodGroup, kFoodGroupCount>& GetFoodGroups() { return food_data::kFoodGroups; }

const char* GetFoodGroupName(int group) {
    return group >= 0 && group < kFoodGroupCount ? kGroupNames[group] : nullptr;
}

int GetFoodGroupOf(int food) {
    if (!IsBuiltIn(food)) return -1;
    for (int g = 0; g < kFoodGroupCount; ++g) {
        const auto& group = food_data::kFoodGroups[g];
        if (food >= group.first && food < group.first + group.count) return g;
    }
    return -1;
}

}  // namespace corvane
