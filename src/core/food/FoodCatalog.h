#pragma once

#include "core/food/Nutrients.h"
#include "core/food/PersonalFoodDatabase.h"
#include "core/io/AtomicFile.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace corvane {

// Every food the program knows: the built-in table and the user's personal food file. One is
// made by whoever runs the program (the GUI's application context, a CLI command, a test) and
// handed to everything that looks foods up. Until its personal foods are opened it knows the
// built-in foods only, and every other number reads as a deleted personal food.
class FoodCatalog {
public:
    FoodCatalog() = default;
    FoodCatalog(const FoodCatalog&) = delete;
    FoodCatalog& operator=(const FoodCatalog&) = delete;

    // Opens (or opens again) the personal food file; see PersonalFoodDatabase::Open.
    FileResult OpenPersonalFoods(const std::filesystem::path& path = kPersonalFoodFile);
    void ClosePersonalFoods() { m_personal.Close(); }

    // The file behind the personal foods, for batched lookups (PersonalFoodOperation) and counts.
    PersonalFoodDatabase& Personal() { return m_personal; }

    bool HasPersonalDatabase() const { return m_personal.IsAvailable(); }
    int16_t GetPersonalFoodCount() const { return m_personal.Count(); }
    bool IsPersonalFood(int16_t food) const;         // 961 .. 960 + count, compared as unsigned 16-bit
    std::string GetPersonalFoodName(int16_t food);   // "961;Apple pie home made"
    CNutrients GetPersonalFoodValues(int16_t food);  // per serving; serving weight never 0

private:
    PersonalFoodDatabase m_personal;
};

}  // namespace corvane
