/*
 * Checks the nutrient arithmetic in layers: adding and dividing values, scaling a food to an
 * amount, summing meals and days, and the shares, index and calories worked out from the result.
 * Totals exist in two forms, a wide CNutrientSum that stays exact and a CNutrients whose entries
 * stop at the 32-bit limits. The local Entry and Day types feed the totals.
 */
#include "core/food/Nutrients.h"
#include "core/food/FoodCatalog.h"
#include "support/NutrientValues.h"

#include "UserFoodFile.h"
#include "core/food/PersonalFoodDatabase.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace corvane {
namespace {

CNutrients Values(std::array<int32_t, 7> values) { return test::NutrientValues(values); }

// Fills in the four values that the energy shares depend on and leaves weight, saturated fat and
// cholesterol at zero.
CNutrients Shares(int32_t energy, int32_t protein, int32_t carbohydrate, int32_t fat)
{
    return Values({0, energy, protein, carbohydrate, fat, 0, 0});
}

TEST(CNutrientsTest, NewValueIsZeroAndSetAllWidensTheSign)
{
    CNutrients v;
    EXPECT_EQ(v, Values({0, 0, 0, 0, 0, 0, 0}));
    v.SetAll(-3);
    EXPECT_EQ(v, Values({-3, -3, -3, -3, -3, -3, -3}));
}

TEST(CNutrientsTest, AddAndSubtractIgnoreNegativeEntries)
{
    CNutrients total = Values({10, 20, 30, 40, 50, 60, 70});
    const CNutrients other = Values({1, -1, 2, -100, 0, 3, -7});
    // Negative entries are skipped in both directions, so 20 stays 20 beside -1, and subtracting
    // the same value restores the start.
    total.Add(other);
    EXPECT_EQ(total, Values({11, 20, 32, 40, 50, 63, 70}));
    total.Subtract(other);
    EXPECT_EQ(total, Values({10, 20, 30, 40, 50, 60, 70}));
}

TEST(CNutrientsTest, DividedByTruncatesTowardZero)
{
    const CNutrients v = Values({7, -7, 8, 9, 0, 1, 100});
    EXPECT_EQ(v.DividedBy(2), Values({3, -3, 4, 4, 0, 0, 50}));
    EXPECT_EQ(v.DividedBy(1), v);
    // A count of 0 breaks the contract; it must not bring the program down.
    EXPECT_EQ(v.DividedBy(0), CNutrients{});
}

struct ScalingCase {
    int16_t food;
    uint16_t amount;
    std::array<int32_t, 7> values;
    double servings;
};

void PrintTo(const ScalingCase& c, std::ostream* os) { *os << "food " << c.food << " " << c.amount << " g"; }

class FoodScalingTest : public ::testing::TestWithParam<ScalingCase> {};

TEST_P(FoodScalingTest, ScalesTheServingAndRoundsDown)
{
    FoodCatalog catalog;
    const ScalingCase& c = GetParam();
    EXPECT_EQ(GetFoodNutrients(catalog, c.food, c.amount), Values(c.values));
    EXPECT_DOUBLE_EQ(GetFoodServings(catalog, c.food, c.amount), c.servings);
}

// Each value is multiplied by the amount, divided by the serving weight and cut to a whole number:
// 50 g of cheese gives 105 × 50 / 28 = 187.5, so 187. At 65535 g the energy is 245756, more than
// 16 bits can hold.
INSTANTIATE_TEST_SUITE_P(
    BuiltInAndMissing, FoodScalingTest,
    ::testing::Values(
        // Swiss cheese, 28 g a serving: 0 means one serving for the values, none for servings.
        ScalingCase{98, 0, {28, 105, 8, 1, 8, 5, 26}, 0.0}, ScalingCase{98, 28, {28, 105, 8, 1, 8, 5, 26}, 1.0},
        ScalingCase{98, 50, {50, 187, 14, 1, 14, 8, 46}, 50.0 / 28},
        ScalingCase{98, 42, {42, 157, 12, 1, 12, 7, 39}, 1.5}, ScalingCase{98, 1, {1, 3, 0, 0, 0, 0, 0}, 1.0 / 28},
        ScalingCase{98, 65535, {65535, 245756, 18724, 2340, 18724, 11702, 60853}, 65535.0 / 28},
        // The one food with a serving weight of 0 has no values to scale.
        ScalingCase{860, 0, {0, 0, 0, 0, 0, 0, 0}, 0.0}, ScalingCase{860, 10, {10, 0, 0, 0, 0, 0, 0}, 0.0},
        // Numbers past the personal foods (none are open here) count as one gram of nothing.
        ScalingCase{961, 0, {1, 0, 0, 0, 0, 0, 0}, 1.0}, ScalingCase{961, 250, {1, 0, 0, 0, 0, 0, 0}, 1.0},
        ScalingCase{-1, 100, {1, 0, 0, 0, 0, 0, 0}, 1.0}, ScalingCase{32767, 5, {1, 0, 0, 0, 0, 0, 0}, 1.0}));

TEST(FoodScalingPersonalTest, ScalesPersonalFoodsByTheirOwnServing)
{
    FoodCatalog catalog;
    test::UserFoodFile file(catalog, test::kThreeUserFoods);
    ASSERT_EQ(catalog.GetPersonalFoodCount(), 3);
    // The record holds 9 g a serving, so 18 g doubles every value and 0 g gives them unchanged.
    EXPECT_EQ(GetFoodNutrients(catalog, 961, 18), Values({18, 70, 2, 14, 0, 0, 0}));
    EXPECT_EQ(GetFoodNutrients(catalog, 961, 0), Values({9, 35, 1, 7, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(GetFoodServings(catalog, 961, 18), 2.0);
    EXPECT_EQ(GetFoodNutrients(catalog, 963, 10), Values({10, 53, 0, 0, 6, 0, 0}));
    // One past the last record is a deleted food.
    EXPECT_EQ(GetFoodNutrients(catalog, 964, 18), Values({1, 0, 0, 0, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(GetFoodServings(catalog, 964, 18), 1.0);
}

// Has what the totals ask of an entry, food() and amount(), and is filled by position with the
// number first and the grams second.
struct Entry {
    int16_t number;
    uint16_t grams;
    int16_t food() const { return number; }
    uint16_t amount() const { return grams; }
};

// Offers its six meals through meal(m), as CDay does, so the totals can be tested without a diary.
struct Day {
    std::array<std::vector<Entry>, 6> meals;
    const std::vector<Entry>& meal(int m) const { return meals[static_cast<size_t>(m)]; }
};

TEST(TotalsTest, MealAndDayTotalsAddEveryEntry)
{
    FoodCatalog catalog;
    Day day;
    day.meals[0] = {{98, 50}, {-1, 300}, {860, 10}};
    day.meals[5] = {{98, 0}};
    // 50 g of cheese, 1 g for the unknown food and 10 g for food 860 make 61; the last two add
    // weight and nothing else.
    EXPECT_EQ(GetMealTotals(catalog, day.meal(0)), Values({61, 187, 14, 1, 14, 8, 46}));
    EXPECT_EQ(GetMealTotals(catalog, day.meal(1)), CNutrients{});
    // The cheese entry in the last meal has amount 0 and so counts as a whole serving of 28 g,
    // which takes the weight to 89.
    EXPECT_EQ(GetDayTotals(catalog, day), Values({89, 292, 22, 2, 22, 13, 72}));
}

// A personal food of 32767 kcal per gram, eaten at 10000 g: 327,670,000 kcal an entry, so
// seven entries pass 32 bits.
constexpr const char* kDenseUserFood = "\"Dense\",1,32767,1,1,32767,1,1\n";
constexpr int64_t kDenseEntryEnergy = 327'670'000;

TEST(TotalsTest, TotalsBeyond32BitsStopAtTheLargestValueAndStayExactUnderneath)
{
    FoodCatalog catalog;
    test::UserFoodFile file(catalog, kDenseUserFood);
    Day day;
    // Seven entries come to 2,293,690,000 kcal, above the INT32_MAX of 2,147,483,647. An eighth
    // goes into another meal so that the day total has to combine two meals.
    day.meals[1].assign(7, Entry{961, 10000});
    day.meals[3] = {{961, 10000}};
    EXPECT_EQ(GetMealSum(catalog, day.meal(1))[kEnergy], 7 * kDenseEntryEnergy);
    EXPECT_EQ(GetMealTotals(catalog, day.meal(1))[kEnergy], INT32_MAX);
    EXPECT_EQ(GetMealTotals(catalog, day.meal(1))[kWeight], 70000);
    EXPECT_EQ(GetDayTotals(catalog, day)[kEnergy], INT32_MAX);
    EXPECT_EQ(GetDayTotals(catalog, day)[kProtein], 80000);

    CNutrientSum sum = GetDaySum(catalog, day);
    // Taking two of the eight entries away has to leave exactly six. A sum that had already been
    // cut to INT32_MAX would come out too low here.
    sum.Subtract(GetFoodNutrients(catalog, 961, 10000));
    sum.Subtract(GetFoodNutrients(catalog, 961, 10000));
    EXPECT_EQ(sum.Saturated()[kEnergy], 6 * kDenseEntryEnergy);
    EXPECT_EQ(sum.DividedBy(2)[kEnergy], 3 * kDenseEntryEnergy);
    EXPECT_EQ(sum.DividedBy(0), CNutrients{});
}

TEST(TotalsTest, AddingAndSubtractingSaturateInsteadOfWrapping)
{
    CNutrients big;
    // One step below the limit, so adding 2 would go past it.
    big[kEnergy] = INT32_MAX - 1;
    CNutrients two;
    two[kEnergy] = 2;
    two[kProtein] = -5;  // a negative value adds nothing
    big.Add(two);
    EXPECT_EQ(big[kEnergy], INT32_MAX);
    EXPECT_EQ(big[kProtein], 0);
    CNutrients low;
    low[kEnergy] = INT32_MIN + 1;
    low.Subtract(two);
    EXPECT_EQ(low[kEnergy], INT32_MIN);
}

struct ShareCase {
    CNutrients v;
    uint16_t fat, protein, carbohydrate;
};

void PrintTo(const ShareCase& c, std::ostream* os)
{
    *os << "energy " << c.v[kEnergy] << " prot " << c.v[kProtein] << " carb " << c.v[kCarbohydrate] << " fat "
        << c.v[kTotalFat];
}

class EnergySharesTest : public ::testing::TestWithParam<ShareCase> {};

TEST_P(EnergySharesTest, GivesTheThreePercentages)
{
    const ShareCase& c = GetParam();
    EXPECT_EQ(GetFatPercent(c.v), c.fat);
    EXPECT_EQ(GetProteinPercent(c.v), c.protein);
    EXPECT_EQ(GetCarbohydratePercent(c.v), c.carbohydrate);
}

// Fat comes first as fat × 9 × 100 / energy, protein takes its part by grams of what is left, and
// carbohydrate gets the remainder: 60 × 3 / 21 is 8, leaving 52. The shares add up to 100 unless
// all values are zero. Fat stays at 99 at most while protein or carbohydrate is present.
INSTANTIATE_TEST_SUITE_P(Cases, EnergySharesTest,
                         ::testing::Values(ShareCase{Shares(135, 3, 18, 6), 40, 8, 52},  // 5400 / 135; 3 × 60 / 21
                                           ShareCase{Shares(100, 1, 3, 0), 0, 25, 75},   // no fat: split by grams
                                           ShareCase{Shares(0, 0, 0, 5), 100, 0, 0},     // only fat
                                           ShareCase{Shares(1000, 0, 0, 5), 100, 0,
                                                     0},                                // only fat, whatever the energy
                                           ShareCase{Shares(0, 2, 3, 5), 99, 0, 1},     // no energy stated
                                           ShareCase{Shares(100, 1, 1, 20), 99, 0, 1},  // 180 % capped at 99
                                           ShareCase{Shares(90, 0, 10, 5), 50, 0, 50},  // no protein
                                           ShareCase{Shares(90, 10, 0, 5), 50, 50, 0},  // no carbohydrate
                                           ShareCase{Shares(0, 0, 0, 0), 0, 0, 0}));

TEST(CsiTest, WeighsSaturatedFatAndCholesterol)
{
    // 1.01 × 5 of saturated fat plus 0.05 × 26 of cholesterol is 5.05 + 1.3 = 6.35.
    EXPECT_FLOAT_EQ(GetCsi(Values({28, 105, 8, 1, 8, 5, 26})), 6.35f);
    EXPECT_FLOAT_EQ(GetCsi(CNutrients{}), 0.0f);
}

TEST(FatWarningTest, WarnsOnlyAboveTheLevel)
{
    EXPECT_FALSE(IsFatWarning(Shares(135, 3, 18, 6), 40));  // exactly 40 %
    EXPECT_TRUE(IsFatWarning(Shares(135, 3, 18, 6), 39));
    // Pure fat is 100 %, which equals the level without passing it, so there is no warning.
    EXPECT_FALSE(IsFatWarning(Shares(0, 0, 0, 5), 100));
}

TEST(CaloriesTest, CountsFatAtNineAndTheOthersAtFourOnSixteenBits)
{
    const CNutrients v = Shares(135, 3, 18, 6);
    EXPECT_EQ(GetFatCalories(v), 54);
    EXPECT_EQ(GetProteinCalories(v), 12);
    EXPECT_EQ(GetCarbohydrateCalories(v), 72);
    // Only the low 16 bits of each value take part, and the product wraps at 16 bits.
    EXPECT_EQ(GetFatCalories(Shares(0, 0, 0, 65536 + 2)), 18);
    // 90000 - 65536 leaves 24464.
    EXPECT_EQ(GetFatCalories(Shares(0, 0, 0, 10000)), static_cast<uint16_t>(90000));
}

}  // namespace
}  // namespace corvane
