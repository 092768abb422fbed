#pragma once

// The constant arrays behind FoodTable.h, generated at build time from data/foods.

#include <array>
#include <cstdint>

#include "core/food/FoodTable.h"

namespace corvane::food_data {

struct FoodText {
    const char* text;       // "98;Swiss cheese[1 oz"
    uint8_t nameStart;      // index just after the ";"
    uint8_t servingMarker;  // index of the "["
};

extern const FoodText kFoodTexts[kBuiltInFoodCount];
extern const NutrientRow kNutrientRows[kBuiltInFoodCount];
extern const std::array<FoodGroup, kFoodGroupCount> kFoodGroups;

}  // namespace corvane::food_data
