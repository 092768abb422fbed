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
    // Negative entries of other add (subtract) nothing. A result beyond 32 bits stops at the
    // nearest 32-bit value instead of wrapping round.
    void Add(const CNutrients& other);
    void Subtract(const CNutrients& other);
    CNutrients DividedBy(uint16_t count) const;

private:
    std::array<int32_t, 7> m_values{};
};

// An exact running total of nutrient values. A day of large personal values can pass 32 bits;
// adding and subtracting entries here keeps the total right, and Saturated() is the value every
// window, printout and command shows: the exact total, or 2147483647 where it is larger.
class CNutrientSum {
public:
    int64_t operator[](int i) const { return m_values[static_cast<size_t>(i)]; }

    void Add(const CNutrients& v);       // negative entries of v add nothing, as CNutrients::Add
    void Subtract(const CNutrients& v);  // negative entries of v subtract nothing
    void Add(const CNutrientSum& other);
    void Subtract(const CNutrientSum& other);
    CNutrients Saturated() const;
    // Each entry divided by count (truncating toward zero), then saturated; all zeros for 0.
    CNutrients DividedBy(uint16_t count) const;

private:
    std::array<int64_t, 7> m_values{};
};

class FoodCatalog;

// Values of `amount` grams of a food (0 means one serving).
CNutrients GetFoodNutrients(FoodCatalog& foods, int16_t food, uint16_t amount);
double GetFoodServings(FoodCatalog& foods, int16_t food, uint16_t amount);

// Anything with an ordered range of entries exposing food() and amount() can be totalled; the
// diary's meals and days plug in here.
template <typename Meal> CNutrientSum GetMealSum(FoodCatalog& foods, const Meal& meal)
{
    CNutrientSum total;
    for (const auto& entry : meal) {
        total.Add(GetFoodNutrients(foods, entry.food(), entry.amount()));
    }
    return total;
}

template <typename Meal> CNutrients GetMealTotals(FoodCatalog& foods, const Meal& meal)
{
    return GetMealSum(foods, meal).Saturated();
}

template <typename Day> CNutrientSum GetDaySum(FoodCatalog& foods, const Day& day)
{
    CNutrientSum total;
    for (int m = 0; m < 6; ++m) {
        total.Add(GetMealSum(foods, day.meal(m)));
    }
    return total;
}

template <typename Day> CNutrients GetDayTotals(FoodCatalog& foods, const Day& day)
{
    return GetDaySum(foods, day).Saturated();
}

uint16_t GetFatPercent(const CNutrients& v);
uint16_t GetProteinPercent(const CNutrients& v);
uint16_t GetCarbohydratePercent(const CNutrients& v);
float GetCsi(const CNutrients& v);
// More than `level` percent of the calories from fat.
bool IsFatWarning(const CNutrients& v, uint16_t level);
uint16_t GetFatCalories(const CNutrients& v);
uint16_t GetCarbohydrateCalories(const CNutrients& v);
uint16_t GetProteinCalories(const CNutrients& v);

// Names, abbreviations and units of the nutrients, index 0..6.
const char* GetNutrientName(int i);
const char* GetNutrientAbbreviation(int i);
const char* GetNutrientUnit(int i);
const char* GetNutrientUnitAbbreviation(int i);

}  // namespace corvane
