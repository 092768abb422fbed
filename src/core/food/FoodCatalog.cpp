/*
 * Maps food numbers onto records of the personal food file, with a fallback text or value for a
 * number that the open file does not cover.
 */
#include "core/food/FoodCatalog.h"

#include "core/food/FoodString.h"

namespace corvane {

FileResult FoodCatalog::OpenPersonalFoods(const std::filesystem::path& path) { return m_personal.Open(path); }

bool FoodCatalog::IsPersonalFood(int16_t food) const
{
    // With 3 records, 961 to 963 pass and 964 fails; -1 reads as 65535 and fails too.
    const auto number = static_cast<uint16_t>(food);
    return number >= kFirstPersonalFood && number < kFirstPersonalFood + GetPersonalFoodCount();
}

std::string FoodCatalog::GetPersonalFoodName(int16_t food)
{
    if (!IsPersonalFood(food)) {
        return kFoodDeletedText;
    }
    return std::to_string(food) + ";" + m_personal.Record(food - kFirstPersonalFood).name;
}

CNutrients FoodCatalog::GetPersonalFoodValues(int16_t food)
{
    if (!IsPersonalFood(food)) {
        // A food no longer in the file counts as one gram of nothing.
        CNutrients deleted;
        deleted[kWeight] = 1;
        return deleted;
    }
    return m_personal.Record(food - kFirstPersonalFood).values;
}

}  // namespace corvane
