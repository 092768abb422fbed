/*
 * Turns one diary day into a JSON tree or into CSV rows. Both forms go through the meals by index
 * and look each entry's food up in the catalog during the call, so texts and values are those the
 * catalog holds at that moment. The JSON functions build values that DumpJson later turns into
 * text, while the CSV functions return finished text whose rows take their name and serving cells
 * from SplitFoodString.
 */
#include "core/report/DayExport.h"

#include "core/food/FoodString.h"
#include "core/food/FoodTable.h"
#include "core/io/Csv.h"

namespace corvane {

using json = nlohmann::ordered_json;

json NutrientJson(const CNutrients& values)
{
    json array = json::array();
    for (int i = 0; i < kNutrientCount; ++i) {
        array.push_back(values[i]);
    }
    return array;
}

json EnergyInUnitJson(int64_t kilocalories, const DisplayUnits& units)
{
    return {{"value", EnergyInUnit(kilocalories, units.energy)}, {"unit", std::string(UnitName(units.energy))}};
}

json DayJson(FoodCatalog& foods, const CDay& day, const DisplayUnits& units)
{
    json meals = json::array();
    for (int m = 0; m < kMealCount; ++m) {
        const CMeal& meal = day.meal(m);
        // Made an array explicitly, so a meal without entries is written as [] and not as null.
        json entries = json::array();
        for (const CFood& entry : meal) {
            const CNutrients values = GetFoodNutrients(foods, entry.food(), entry.amount());
            entries.push_back({{"food", entry.food()},
                               {"amount", entry.amount()},
                               {"text", GetFoodListLine(foods, entry.food())},
                               {"nutrients", NutrientJson(values)},
                               {"energyInUnit", EnergyInUnitJson(values[kEnergy], units)}});
        }
        const CNutrients mealTotals = GetMealTotals(foods, meal);
        meals.push_back({{"name", GetMealName(m)},
                         {"entries", entries},
                         {"totals", NutrientJson(mealTotals)},
                         {"energyInUnit", EnergyInUnitJson(mealTotals[kEnergy], units)}});
    }
    const CNutrients totals = GetDayTotals(foods, day);
    // A brace list made up only of pairs that begin with a string becomes an object, and the
    // ordered type keeps the keys in the order given here.
    return json{{"meals", meals},
                {"day", NutrientJson(totals)},
                {"dayEnergyInUnit", EnergyInUnitJson(totals[kEnergy], units)},
                {"fatPercent", GetFatPercent(totals)},
                {"proteinPercent", GetProteinPercent(totals)},
                {"carbohydratePercent", GetCarbohydratePercent(totals)}};
}

std::string DumpJson(const json& value) { return value.dump(2, ' ', false, json::error_handler_t::replace); }

// "98;Swiss cheese[1 oz" is cut after the first semicolon to "Swiss cheese[1 oz", then at the
// bracket to "Swiss cheese" and "1 oz". Only food numbers from 0 to below kBuiltInFoodCount are
// cut at a bracket, so one typed into a personal food's name stays in the name.
void SplitFoodString(FoodCatalog& foods, int16_t food, std::string& name, std::string& serving)
{
    const std::string text = GetFoodString(foods, food);
    const auto semicolon = text.find(';');
    name = semicolon == std::string::npos ? text : text.substr(semicolon + 1);
    serving.clear();
    if (food >= 0 && food < kBuiltInFoodCount) {
        if (const auto bracket = name.find('['); bracket != std::string::npos) {
            serving = name.substr(bracket + 1);
            name.erase(bracket);
        }
    }
}

std::string DayCsvHeader()
{
    std::string header = "file,meal,food,name,serving,grams";
    for (int i = 0; i < kNutrientCount; ++i) {
        header += "," + CsvTextCell(GetNutrientName(i));
    }
    return header + "\r\n";
}

// The columns must stay in the order of DayCsvHeader. The header is not repeated here, so the rows
// of several days can be joined under one, and a day without entries gives an empty string.
std::string DayCsvRows(FoodCatalog& foods, const std::string& file, const CDay& day)
{
    std::string rows;
    for (int m = 0; m < kMealCount; ++m) {
        for (const CFood& entry : day.meal(m)) {
            std::string name;
            std::string serving;
            SplitFoodString(foods, entry.food(), name, serving);
            rows += CsvTextCell(file) + "," + CsvTextCell(GetMealName(m)) + "," + std::to_string(entry.food()) + "," +
                    CsvTextCell(name) + "," + CsvTextCell(serving) + "," + std::to_string(entry.amount());
            const CNutrients values = GetFoodNutrients(foods, entry.food(), entry.amount());
            for (int n = 0; n < kNutrientCount; ++n) {
                rows += "," + std::to_string(values[n]);
            }
            rows += "\r\n";
        }
    }
    return rows;
}

}  // namespace corvane
