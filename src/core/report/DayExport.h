#pragma once

// A diary day as the exports give it: JSON (all six meals with their entries and totals) and
// CSV rows (one per entry). The command line and the window's File > Export write the same.

#include "core/diary/CDay.h"
#include "core/food/Nutrients.h"
#include "core/units/Units.h"

#include <nlohmann/json.hpp>
#include <string>

namespace corvane {

nlohmann::ordered_json NutrientJson(const CNutrients& values);
// The energy in the output's unit, named, so a value cannot be taken for kcal.
nlohmann::ordered_json EnergyInUnitJson(int64_t kilocalories, const DisplayUnits& units);
nlohmann::ordered_json DayJson(FoodCatalog& foods, const CDay& day, const DisplayUnits& units);
// Names in userfood.txt may be in any 8-bit set; what is not UTF-8 is replaced.
std::string DumpJson(const nlohmann::ordered_json& value);

// A food string "98;Swiss cheese[1 oz" split into name and serving; personal foods have none.
void SplitFoodString(FoodCatalog& foods, int16_t food, std::string& name, std::string& serving);
// "file,meal,food,name,serving,grams" and the seven nutrient names, then CRLF.
std::string DayCsvHeader();
// One row per entry, the first cell `file`.
std::string DayCsvRows(FoodCatalog& foods, const std::string& file, const CDay& day);

}  // namespace corvane
