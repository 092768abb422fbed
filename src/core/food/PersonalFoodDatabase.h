#pragma once

#include "core/food/Nutrients.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace corvane {

inline constexpr int kFirstPersonalFood = 961;

// The user's "userfood.txt": opened and counted once at start, read-only, records looked up by
// number afterwards. The program-wide instance is reached through the free functions below.
void OpenPersonalDatabase(const std::filesystem::path& path = "userfood.txt");
void ClosePersonalDatabase();

bool HasPersonalDatabase();
int16_t GetPersonalFoodCount();
bool IsPersonalFood(int16_t food);                 // 961 .. 960 + count
std::string GetPersonalFoodName(int16_t food);     // "961;Apple pie home made"
CNutrients GetPersonalFoodValues(int16_t food);    // per serving; serving weight never 0

}  // namespace corvane
