/*
 * Computes with nutrient values: GetFoodNutrients finds a food's values per serving and scales
 * them to an amount in grams, and the sums, averages, percentages and calories work on the result.
 * CNutrients clamps to 32 bits at every addition and subtraction, while CNutrientSum clamps only
 * when it is turned back into CNutrients. Negative values in a CNutrients count as 0 when added or
 * subtracted. The three percentages build on each other: protein needs fat, and carbohydrate needs
 * both.
 */
#include "core/food/Nutrients.h"
#include "core/io/Translatable.h"

#include "core/food/FoodTable.h"
#include "core/food/FoodCatalog.h"

#include <algorithm>
#include <array>
#include <limits>

namespace corvane {

namespace {

// This table and the three below share one index order, that of the nutrient rows; a change in one
// must be made in all.
constexpr std::array<const char*, kNutrientCount> kNames = {
    QT_TRANSLATE_NOOP("corvane::core", "Weight"),     QT_TRANSLATE_NOOP("corvane::core", "Energy"),
    QT_TRANSLATE_NOOP("corvane::core", "Protein"),    QT_TRANSLATE_NOOP("corvane::core", "Carbohydrate"),
    QT_TRANSLATE_NOOP("corvane::core", "Total Fat"),  QT_TRANSLATE_NOOP("corvane::core", "Sat. Fat"),
    QT_TRANSLATE_NOOP("corvane::core", "Cholesterol")};
constexpr std::array<const char*, kNutrientCount> kAbbreviations = {
    QT_TRANSLATE_NOOP("corvane::core", "Wt."),   QT_TRANSLATE_NOOP("corvane::core", "Ener."),
    QT_TRANSLATE_NOOP("corvane::core", "Prot."), QT_TRANSLATE_NOOP("corvane::core", "Carb."),
    QT_TRANSLATE_NOOP("corvane::core", "Fat"),   QT_TRANSLATE_NOOP("corvane::core", "S.Fat"),
    QT_TRANSLATE_NOOP("corvane::core", "Chol.")};
constexpr std::array<const char*, kNutrientCount> kUnits = {
    QT_TRANSLATE_NOOP("corvane::core", "gram"),     QT_TRANSLATE_NOOP("corvane::core", "kcalorie"),
    QT_TRANSLATE_NOOP("corvane::core", "gram"),     QT_TRANSLATE_NOOP("corvane::core", "gram"),
    QT_TRANSLATE_NOOP("corvane::core", "gram"),     QT_TRANSLATE_NOOP("corvane::core", "gram"),
    QT_TRANSLATE_NOOP("corvane::core", "milligram")};
constexpr std::array<const char*, kNutrientCount> kUnitAbbreviations = {"g", "kcal", "g", "g", "g", "g", "mg"};

// An index out of range gives an empty string, not a null pointer, so callers can build text from
// the result directly.
const char* Lookup(const std::array<const char*, kNutrientCount>& texts, int i)
{
    return i >= 0 && i < kNutrientCount ? texts[static_cast<size_t>(i)] : "";
}

int32_t ClampToInt32(int64_t value)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool IsBuiltInFood(int16_t food) { return static_cast<uint16_t>(food) < kBuiltInFoodCount; }

// Scales one serving's values to `amount` grams (0: one serving). The product is widened so that
// a large personal value cannot overflow; within the stored ranges the result is the same as
// 32-bit arithmetic, and the quotient still truncates toward zero.
template <typename Serving> CNutrients Scale(const Serving& serving, uint16_t amount)
{
    CNutrients result;
    const int64_t servingWeight = serving[kWeight];
    // The weight is set first because the loop multiplies by it. For amount 0 it equals the
    // serving weight, so the values come back unchanged.
    result[kWeight] = amount != 0 ? amount : static_cast<int32_t>(servingWeight);
    // The one food with a serving weight of 0 has nothing to scale: its values stay 0.
    if (servingWeight == 0)
        return result;
    // Starts at 1 because the weight, at index 0, is already set.
    for (int i = 1; i < kNutrientCount; ++i) {
        // Multiplying before dividing keeps the precision: 8 g of fat in a 28 g serving gives 8 *
        // 100 / 28 = 28 for 100 g, where dividing first would give 0.
        const int64_t product = static_cast<int64_t>(serving[i]) * result[kWeight];
        result[i] = static_cast<int32_t>(product / servingWeight);
    }
    return result;
}

}  // namespace

void CNutrients::SetAll(int16_t value) { m_values.fill(value); }

// A negative value in `other` cannot lower the total: adding 5, -1 and 3 to 0 gives 8. The sum is
// formed in 64 bits, so a large one stops at the 32-bit limit instead of overflowing.
void CNutrients::Add(const CNutrients& other)
{
    for (size_t i = 0; i < m_values.size(); ++i)
        m_values[i] = ClampToInt32(int64_t{m_values[i]} + std::max(other.m_values[i], 0));
}

// Skips negative values just as Add does, so that it takes back what Add put in. That holds only
// while no clamp took effect: 2147483645 plus 5 stops at 2147483647, and minus 5 leaves
// 2147483642. The result may go below 0.
void CNutrients::Subtract(const CNutrients& other)
{
    for (size_t i = 0; i < m_values.size(); ++i)
        m_values[i] = ClampToInt32(int64_t{m_values[i]} - std::max(other.m_values[i], 0));
}

// No clamp here, so a later Subtract of the same values restores the earlier total.
void CNutrientSum::Add(const CNutrients& v)
{
    for (int i = 0; i < kNutrientCount; ++i)
        m_values[static_cast<size_t>(i)] += std::max(v[i], 0);
}

void CNutrientSum::Subtract(const CNutrients& v)
{
    for (int i = 0; i < kNutrientCount; ++i)
        m_values[static_cast<size_t>(i)] -= std::max(v[i], 0);
}

// Takes the other totals as they are, without the floor at 0 used for single values: a total that
// went negative through Subtract has to carry over.
void CNutrientSum::Add(const CNutrientSum& other)
{
    for (size_t i = 0; i < m_values.size(); ++i)
        m_values[i] += other.m_values[i];
}

void CNutrientSum::Subtract(const CNutrientSum& other)
{
    for (size_t i = 0; i < m_values.size(); ++i)
        m_values[i] -= other.m_values[i];
}

CNutrients CNutrientSum::Saturated() const
{
    CNutrients result;
    for (int i = 0; i < kNutrientCount; ++i)
        result[i] = ClampToInt32(m_values[static_cast<size_t>(i)]);
    return result;
}

CNutrients CNutrientSum::DividedBy(uint16_t count) const
{
    CNutrients result;
    if (count == 0)
        return result;
    // Divides before clamping, which matters for large totals: 3000000000 / 2 gives 1500000000,
    // while clamping first would give 1073741823.
    for (int i = 0; i < kNutrientCount; ++i)
        result[i] = ClampToInt32(m_values[static_cast<size_t>(i)] / count);
    return result;
}

CNutrients CNutrients::DividedBy(uint16_t count) const
{
    CNutrients result;
    // A count of 0 is a caller's mistake; an all-zero value is safer than a crash.
    if (count == 0)
        return result;
    // Fractions are cut toward zero: 7 / 2 gives 3.
    for (size_t i = 0; i < m_values.size(); ++i)
        result.m_values[i] = m_values[i] / count;
    return result;
}

// Amount 0 means one serving. Scale is a template because a built-in row and a personal food's
// values are different types, both read by nutrient index.
CNutrients GetFoodNutrients(FoodCatalog& foods, int16_t food, uint16_t amount)
{
    if (IsBuiltInFood(food))
        return Scale(GetBuiltInNutrientRow(food), amount);
    if (foods.IsPersonalFood(food))
        return Scale(foods.GetPersonalFoodValues(food), amount);
    // A personal food that no longer exists counts as one gram of nothing.
    CNutrients deleted;
    deleted[kWeight] = 1;
    return deleted;
}

// Amount 0 is no shorthand for a serving here, unlike in GetFoodNutrients: it gives 0.0 servings.
// With a 28 g serving, 42 g gives 1.5. A number that is neither built-in nor personal counts as
// one serving whatever the amount, and a serving weight of 0 gives 0.0 instead of a division by
// zero.
double GetFoodServings(FoodCatalog& foods, int16_t food, uint16_t amount)
{
    double servingWeight = 0;
    if (IsBuiltInFood(food)) {
        servingWeight = GetBuiltInNutrientRow(food)[kWeight];
    } else if (foods.IsPersonalFood(food)) {
        servingWeight = foods.GetPersonalFoodValues(food)[kWeight];
    } else {
        return 1.0;
    }
    return servingWeight > 0 ? amount / servingWeight : 0.0;
}

// The share of energy that comes from fat, in whole percent. 100 is kept for foods with fat but
// neither protein nor carbohydrate; other foods stop at 99, which leaves something for the rest.
uint16_t GetFatPercent(const CNutrients& v)
{
    if (v[kTotalFat] == 0)
        return 0;
    if (v[kProtein] == 0 && v[kCarbohydrate] == 0)
        return 100;
    // Avoids a division by zero when there is fat but no energy value.
    if (v[kEnergy] == 0)
        return 99;
    // 900 is 9 kcal per gram of fat times 100 percent: 8 g of fat in 100 kcal gives 7200 / 100 =
    // 72.
    const int64_t q = static_cast<int64_t>(v[kTotalFat]) * 900 / v[kEnergy];
    return q < 100 ? static_cast<uint16_t>(q) : 99;
}

// Divides what fat leaves over between protein and carbohydrate by weight, which works because
// both count 4 kcal per gram. With 72 percent fat, 6 g of protein and 2 g of carbohydrate it gives
// 6 * 28 / 8 = 21.
uint16_t GetProteinPercent(const CNutrients& v)
{
    const int32_t fat = GetFatPercent(v);
    if (v[kProtein] == 0)
        return 0;
    if (v[kCarbohydrate] == 0)
        return static_cast<uint16_t>(100 - fat);
    const int64_t share = static_cast<int64_t>(v[kProtein]) * (100 - fat);
    return static_cast<uint16_t>(share / (static_cast<int64_t>(v[kProtein]) + v[kCarbohydrate]));
}

uint16_t GetCarbohydratePercent(const CNutrients& v)
{
    if (v[kCarbohydrate] == 0)
        return 0;
    // Taking the remainder makes the three percentages add up to 100 and puts the rounding loss
    // here: 100 - 21 - 72 = 7 in the example above.
    return static_cast<uint16_t>(100 - GetProteinPercent(v) - GetFatPercent(v));
}

// Grams of saturated fat and milligrams of cholesterol go in as stored: 5 g and 30 mg give 5.05 +
// 1.5 = 6.55.
float GetCsi(const CNutrients& v) { return static_cast<float>(1.01 * v[kSaturatedFat] + 0.05 * v[kCholesterol]); }

// The level itself does not warn: at level 30, 30 percent passes and 31 warns.
bool IsFatWarning(const CNutrients& v, uint16_t level) { return GetFatPercent(v) > level; }

uint16_t GetFatCalories(const CNutrients& v) { return static_cast<uint16_t>(static_cast<uint16_t>(v[kTotalFat]) * 9); }

uint16_t GetCarbohydrateCalories(const CNutrients& v)
{
    return static_cast<uint16_t>(static_cast<uint16_t>(v[kCarbohydrate]) * 4);
}

uint16_t GetProteinCalories(const CNutrients& v)
{
    return static_cast<uint16_t>(static_cast<uint16_t>(v[kProtein]) * 4);
}

const char* GetNutrientName(int i) { return Lookup(kNames, i); }
const char* GetNutrientAbbreviation(int i) { return Lookup(kAbbreviations, i); }
const char* GetNutrientUnit(int i) { return Lookup(kUnits, i); }
const char* GetNutrientUnitAbbreviation(int i) { return Lookup(kUnitAbbreviations, i); }

}  // namespace corvane
