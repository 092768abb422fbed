#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace corvane {

enum NutrientIndex : int {
    kWeight = 0,
    kEnergy = 1,
    kProtein = 2,
    kCarbohydrate = 3,
    kTotalFat = 4,
    kSaturatedFat = 5,
    kCholesterol = 6,
};

// Seven signed 32-bit values in nutrient order; a new value is all zeros.
class CNutrients {
public:
    CNutrients() = default;

    int32_t& operator[](int i) { return m_values[static_cast<size_t>(i)]; }
    int32_t operator[](int i) const { return m_values[static_cast<size_t>(i)]; }
    bool operator==(const CNutrients&) const = default;

    void SetAll(int16_t value);
    void Add(const CNutrients& other);       // negative entries of other add nothing
    void Subtract(const CNutrients& other);  // negative entries of other subtract nothing
    CNutrients DividedBy(uint16_t count) const;

private:
    std::array<int32_t, 7> m_values{};
};

// Values of `amount` grams of a food (0 means one serving).
CNutrients GetFoodNutrients(int16_t food, uint16_t amount);
double GetFoodServings(int16_t food, uint16_t amount);

// Anything with an ordered range of entries exposing food() and amount() can be totalled; the
// diary's meals and days plug in here.
template <typename Meal>
CNutrients GetMealTotals(const Meal& meal)
{
    CNutrients total;
    for (const auto& entry : meal) {
        total.Add(GetFoodNutrients(entry.food(), entry.amount()));
    }
    return total;
}

template <typename Day>
CNutrients GetDayTotals(const Day& day)
{
    CNutrients total;
    for (int m = 0; m < 6; ++m) {
        total.Add(GetMealTotals(day.meal(m)));
    }
    return total;
}

uint16_t GetFatPercent(const CNutrients& v);
uint16_t GetProteinPercent(const CNutrients& v);
uint16_t GetCarbohydratePercent(const CNutrients& v);
float GetCsi(const CNutrients& v);
bool IsFatWarning(const CNutrients& v);
uint16_t GetFatCalories(const CNutrients& v);
uint16_t GetCarbohydrateCalories(const CNutrients& v);
uint16_t GetProteinCalories(const CNutrients& v);
void SetFatWarningLevel(uint16_t level);
uint16_t GetFatWarningLevel();

// Names, abbreviations and units of the nutrients, index 0..6.
const char* GetNutrientName(int i);
const char* GetNutrientAbbreviation(int i);
const char* GetNutrientUnit(int i);
const char* GetNutrientUnitAbbreviation(int i);

}  // namespace corvane
