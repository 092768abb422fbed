#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace corvane {

inline constexpr int kBuiltInFoodCount = 961;
inline constexpr int kFoodGroupCount = 30;
inline constexpr int kNutrientCount = 7;

struct FoodGroup {
    int16_t first;
    int16_t count;
};

using NutrientRow = std::array<uint16_t, kNutrientCount>;

// Built-in foods 0..960, straight from the constant table (no parsing, direct index).
// Out-of-range numbers give an empty string view / nullptr.
const char* GetBuiltInFoodString(int food);          // "98;Swiss cheese[1 oz"
std::string_view GetBuiltInFoodName(int food);       // "Swiss cheese"
std::string_view GetBuiltInServingText(int food);    // "1 oz"
const NutrientRow& GetBuiltInNutrientRow(int food);  // weight, energy, protein, carb, fat, sat. fat, chol.

const std::array<FoodGroup, kFoodGroupCount>& GetFoodGroups();
const char* GetFoodGroupName(int group);  // "BREAKFAST CEREALS" ... ; nullptr outside 0..29
int GetFoodGroupOf(int food);             // -1 outside 0..960

}  // namespace corvane
