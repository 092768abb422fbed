#include "core/food/FoodString.h"

#include "UserFoodFile.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

constexpr const char* kDeleted = "9999;Food has been deleted from personal database!";

TEST(FoodStringTest, BuiltInFoodsCarryTheirServing)
{
    EXPECT_EQ(GetFoodString(98), "98;Swiss cheese[1 oz");
    EXPECT_EQ(GetFoodString(960), "960;Yeast, brewers, dry[1 Tbsp");
    EXPECT_EQ(GetFoodListLine(98), "98;Swiss cheese [1 oz]");
    EXPECT_EQ(GetFoodSortedLine(98), "98;Swiss cheese");
}

TEST(FoodStringTest, NumbersWithoutAFoodGiveTheDeletedText)
{
    for (int16_t food : {int16_t{961}, int16_t{-1}, int16_t{-32768}, int16_t{32767}}) {
        EXPECT_EQ(GetFoodString(food), kDeleted) << food;
        EXPECT_EQ(GetFoodListLine(food), kDeleted) << food;
        EXPECT_EQ(GetFoodSortedLine(food), kDeleted) << food;
    }
}

TEST(FoodStringTest, PersonalFoodsHaveNoServing)
{
    test::UserFoodFile file(test::kThreeUserFoods);
    EXPECT_EQ(GetFoodString(961), "961;Rice cake");
    EXPECT_EQ(GetFoodListLine(962), "962;Apple crumble PIE");
    EXPECT_EQ(GetFoodSortedLine(963), "963;Olive oil dressing");
    EXPECT_EQ(GetFoodString(964), kDeleted);
}

}  // namespace
}  // namespace corvane
