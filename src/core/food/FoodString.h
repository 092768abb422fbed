#pragma once

#include <cstdint>
#include <string>

namespace corvane {

class FoodCatalog;

// Fallback food strings; they have the shape of a food string so callers treat them alike.
inline constexpr const char* kNameMissingText = "9999;Name missing from database!";
inline constexpr const char* kFoodDeletedText = "9999;Food has been deleted from personal database!";

// "98;Swiss cheese[1 oz" for a built-in food, "961;Rice cake" for a personal one, a fallback text
// for any other number.
std::string GetFoodString(FoodCatalog& foods, int16_t food);

// The line of a food list or meal list: "98;Swiss cheese [1 oz]" for a built-in food, the food
// string itself for a personal food or a fallback.
std::string GetFoodListLine(FoodCatalog& foods, int16_t food);

// The line of a sorted food list: a built-in food's string up to the "[" ("98;Swiss cheese").
std::string GetFoodSortedLine(FoodCatalog& foods, int16_t food);

}  // namespace corvane
