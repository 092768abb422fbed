/*
 * Pins down the built-in food table: how its 30 groups divide the foods, the strings and figures
 * of chosen foods, and the shape that every food string must have. Exact values stand in tables
 * here, while the wider tests walk all foods from 0 to kBuiltInFoodCount - 1 and check properties
 * instead. A changed table entry therefore has to keep the common format as well as the right
 * figures.
 */
#include "core/food/FoodTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace corvane {
namespace {

struct GroupCase {
    int index;
    const char* name;
    int first;
    int count;
};

// The published group table: names, first foods and counts are part of the product.
constexpr GroupCase kGroupCases[] = {
    {0, "BREAKFAST CEREALS", 0, 42},
    {1, "BEVERAGES", 42, 31},
    {2, "CHEESE", 73, 26},
    {3, "MILK", 99, 17},
    {4, "OTHER DAIRY PRODUCTS", 116, 48},
    {5, "EGGS", 164, 7},
    {6, "FATS", 171, 22},
    {7, "OILS", 193, 14},
    {8, "SALAD DRESSINGS", 207, 13},
    {9, "FISH AND SHELLFISH", 220, 24},
    {10, "FRUITS", 244, 88},
    {11, "FRUIT JUICES", 332, 26},
    {12, "BREADS", 358, 46},
    {13, "CAKES", 404, 31},
    {14, "PIES", 435, 22},
    {15, "OTHER GRAIN PRODUCTS", 457, 83},
    {16, "LEGUMES, NUTS AND SEEDS", 540, 60},
    {17, "BEEF", 600, 16},
    {18, "LAMB", 616, 8},
    {19, "PORK", 624, 19},
    {20, "VEAL", 643, 2},
    {21, "SAUSAGES", 645, 9},
    {22, "MIXED DISHES", 654, 16},
    {23, "FAST FOODS", 670, 11},
    {24, "POULTRY AND POULTRY PRODUCTS", 681, 22},
    {25, "SOUPS", 703, 22},
    {26, "SAUCES AND GRAVIES", 725, 11},
    {27, "SUGARS AND SWEETS", 736, 40},
    {28, "VEGETABLES", 776, 157},
    {29, "MISCELLANEOUS ITEMS", 933, 28},
};

TEST(FoodTableTest, GroupsMatchThePublishedTable)
{
    const auto& groups = GetFoodGroups();
    ASSERT_EQ(std::size(kGroupCases), groups.size());
    for (const auto& expected : kGroupCases) {
        SCOPED_TRACE(expected.name);
        EXPECT_STREQ(GetFoodGroupName(expected.index), expected.name);
        EXPECT_EQ(groups[expected.index].first, expected.first);
        EXPECT_EQ(groups[expected.index].count, expected.count);
    }
    EXPECT_EQ(GetFoodGroupName(-1), nullptr);
    EXPECT_EQ(GetFoodGroupName(kFoodGroupCount), nullptr);
}

TEST(FoodTableTest, GroupsFollowEachOtherAndPutEveryFoodInExactlyOne)
{
    // Holds the food number at which the next group has to start. Cheese, for example, starts at
    // 73 with 26 foods, so milk must start at 99; the last group ends at 933 + 28 = 961.
    int next = 0;
    for (const auto& group : GetFoodGroups()) {
        EXPECT_EQ(group.first, next);
        EXPECT_GT(group.count, 0);
        next += group.count;
    }
    EXPECT_EQ(next, kBuiltInFoodCount);

    // Counts the groups by range, without GetFoodGroupOf, so that the lookup is then checked
    // against an independent result.
    for (int food = 0; food < kBuiltInFoodCount; ++food) {
        int containing = 0;
        for (const auto& group : GetFoodGroups()) {
            if (food >= group.first && food < group.first + group.count)
                ++containing;
        }
        EXPECT_EQ(containing, 1) << "food " << food;
        const int g = GetFoodGroupOf(food);
        // g is used as an index next, so -1 has to end the test here.
        ASSERT_GE(g, 0) << "food " << food;
        const auto& group = GetFoodGroups()[g];
        EXPECT_TRUE(food >= group.first && food < group.first + group.count) << "food " << food;
    }
    EXPECT_EQ(GetFoodGroupOf(-1), -1);
    EXPECT_EQ(GetFoodGroupOf(kBuiltInFoodCount), -1);
}

struct NamedFood {
    int food;
    const char* text;
    int group;
};

// Foods whose number, name and serving other parts of the program and its documents rely on.
constexpr NamedFood kNamedFoods[] = {
    {0, "0;100% Natural cereal[1 oz", 0},
    {73, "73;Blue cheese[1 oz", 2},
    {98, "98;Swiss cheese[1 oz", 2},
    {244, "244;Apples, dried, sulfured[10 rings", 10},
    {245, "245;Apples, raw, peeled, sliced[1 cup", 10},
    {860, "860;Parsley, freeze-dried[1 Tbsp", 28},
    {960, "960;Yeast, brewers, dry[1 Tbsp", 29},
};

TEST(FoodTableTest, NamedFoodsHaveTheirPublishedStrings)
{
    for (const auto& expected : kNamedFoods) {
        SCOPED_TRACE(expected.text);
        EXPECT_STREQ(GetBuiltInFoodString(expected.food), expected.text);
        EXPECT_EQ(GetFoodGroupOf(expected.food), expected.group);
    }
    EXPECT_EQ(GetFoodGroupOf(99), 3);  // the first milk
    EXPECT_EQ(GetBuiltInFoodName(98), "Swiss cheese");
    EXPECT_EQ(GetBuiltInServingText(98), "1 oz");
    EXPECT_EQ(GetBuiltInServingText(244), "10 rings");
}

// Expected figures of one food in row order: weight, energy, protein, carbohydrate, total fat,
// saturated fat and cholesterol.
struct TellingRow {
    int food;
    NutrientRow row;
};

// Published figures truncated toward zero: 28.35 g is 28, 4.1 g saturated fat is 4.
constexpr TellingRow kTellingRows[] = {
    {0, {28, 135, 3, 18, 6, 4, 0}}, {98, {28, 105, 8, 1, 8, 5, 26}}, {244, {64, 155, 1, 42, 0, 0, 0}},
    {860, {0, 0, 0, 0, 0, 0, 0}},   {960, {8, 25, 3, 3, 0, 0, 0}},
};

TEST(FoodTableTest, TellingRowsHoldTheTruncatedPublishedValues)
{
    for (const auto& expected : kTellingRows) {
        EXPECT_EQ(GetBuiltInNutrientRow(expected.food), expected.row) << "food " << expected.food;
    }
}

TEST(FoodTableTest, EveryFoodStringHasTheShapeCallersRelyOn)
{
    for (int food = 0; food < kBuiltInFoodCount; ++food) {
        SCOPED_TRACE("food " + std::to_string(food));
        const char* raw = GetBuiltInFoodString(food);
        ASSERT_NE(raw, nullptr);
        const std::string_view text(raw);
        const std::string prefix = std::to_string(food) + ";";
        EXPECT_EQ(text.substr(0, prefix.size()), prefix);
        // One semicolon and one opening bracket let a string be split without doubt into number,
        // name and serving. A closing bracket has no place here because the list line adds it.
        EXPECT_EQ(std::count(text.begin(), text.end(), '['), 1) << text;
        EXPECT_EQ(std::count(text.begin(), text.end(), ';'), 1) << text;
        EXPECT_EQ(text.find(']'), std::string_view::npos) << text;
        // This bound is tighter than the parts allow together: 4 for the number and semicolon, 60
        // for the name, 1 for the bracket and 12 for the serving would make 77.
        EXPECT_LE(text.size(), 72u) << text;

        const auto name = GetBuiltInFoodName(food);
        const auto serving = GetBuiltInServingText(food);
        EXPECT_FALSE(name.empty());
        EXPECT_FALSE(serving.empty());
        EXPECT_LE(name.size(), 60u) << name;
        EXPECT_LE(serving.size(), 12u) << serving;
        // Joining the parts again must give the raw string, which shows that the split loses
        // nothing but the separators.
        EXPECT_EQ(prefix + std::string(name) + "[" + std::string(serving), text);
        // Names read as words: no blank at either end and no upper-case abbreviation left over.
        EXPECT_NE(name.front(), ' ');
        EXPECT_NE(name.back(), ' ');
        EXPECT_EQ(name.find("  "), std::string_view::npos) << name;
        EXPECT_EQ(name.find(",,"), std::string_view::npos) << name;
        // Finds the first two neighbouring capitals; end() means there are none. A single capital,
        // as in Swiss, passes.
        const auto upperPair = std::adjacent_find(
            name.begin(), name.end(), [](char a, char b) { return a >= 'A' && a <= 'Z' && b >= 'A' && b <= 'Z'; });
        EXPECT_EQ(upperPair, name.end()) << name;
        EXPECT_EQ(name.find("w/"), std::string_view::npos) << name;
        EXPECT_EQ(name.find("W/"), std::string_view::npos) << name;
    }
}

TEST(FoodTableTest, ValuesSpanThePublishedRanges)
{
    const NutrientRow expectedMax = {1542, 6175, 74, 783, 328, 119, 2053};
    NutrientRow max{};
    NutrientRow min;
    // Starts at the largest value so that the first row replaces it in each column, just as max
    // starts at zero.
    min.fill(UINT16_MAX);
    int zeroWeight = 0;
    int zeroWeightFood = -1;
    for (int food = 0; food < kBuiltInFoodCount; ++food) {
        const auto& row = GetBuiltInNutrientRow(food);
        for (int i = 0; i < kNutrientCount; ++i) {
            max[i] = std::max(max[i], row[i]);
            min[i] = std::min(min[i], row[i]);
        }
        if (row[0] == 0) {
            ++zeroWeight;
            zeroWeightFood = food;
        }
    }
    EXPECT_EQ(max, expectedMax);
    // Food 860 is zero in all seven columns, so it alone brings every minimum down to zero.
    EXPECT_EQ(min, NutrientRow{});
    // Scaling an amount needs a serving weight to divide by. 860 is the one food without it, so
    // code that scales has to treat that case apart.
    EXPECT_EQ(zeroWeight, 1);
    EXPECT_EQ(zeroWeightFood, 860);
}

TEST(FoodTableTest, NumbersOutsideTheTableGiveNothing)
{
    // The row lookup answers with zeros and the name and serving lookups with empty text, while
    // the string lookup gives null and needs a check before use.
    for (const int food : {-1, kBuiltInFoodCount, 9999, -32768}) {
        SCOPED_TRACE(food);
        EXPECT_EQ(GetBuiltInFoodString(food), nullptr);
        EXPECT_TRUE(GetBuiltInFoodName(food).empty());
        EXPECT_TRUE(GetBuiltInServingText(food).empty());
        EXPECT_EQ(GetBuiltInNutrientRow(food), NutrientRow{});
    }
}

}  // namespace
}  // namespace corvane
