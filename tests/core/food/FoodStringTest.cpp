/*
 * Checks the texts made from a food number: the raw string with an open serving bracket, the list
 * line that closes it and the sorted line that drops the serving. The same calls are made with and
 * without personal foods, since numbers from 961 up mean something only while a personal file is
 * open.
 */
#include "core/food/FoodString.h"
#include "core/food/FoodCatalog.h"

#include "UserFoodFile.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

constexpr const char* kDeleted = "9999;Food has been deleted from personal database!";

TEST(FoodStringTest, BuiltInFoodsCarryTheirServing)
{
    FoodCatalog catalog;
    EXPECT_EQ(GetFoodString(catalog, 98), "98;Swiss cheese[1 oz");
    EXPECT_EQ(GetFoodString(catalog, 960), "960;Yeast, brewers, dry[1 Tbsp");
    EXPECT_EQ(GetFoodListLine(catalog, 98), "98;Swiss cheese [1 oz]");
    EXPECT_EQ(GetFoodSortedLine(catalog, 98), "98;Swiss cheese");
}

TEST(FoodStringTest, NumbersWithoutAFoodGiveTheDeletedText)
{
    FoodCatalog catalog;
    // 961 comes right after the last built-in food, so without a personal file it is as unknown as
    // the extremes of int16_t.
    for (int16_t food : {int16_t{961}, int16_t{-1}, int16_t{-32768}, int16_t{32767}}) {
        EXPECT_EQ(GetFoodString(catalog, food), kDeleted) << food;
        EXPECT_EQ(GetFoodListLine(catalog, food), kDeleted) << food;
        EXPECT_EQ(GetFoodSortedLine(catalog, food), kDeleted) << food;
    }
}

TEST(FoodStringTest, PersonalFoodsHaveNoServing)
{
    FoodCatalog catalog;
    test::UserFoodFile file(catalog, test::kThreeUserFoods);
    EXPECT_EQ(GetFoodString(catalog, 961), "961;Rice cake");
    EXPECT_EQ(GetFoodListLine(catalog, 962), "962;Apple crumble PIE");
    EXPECT_EQ(GetFoodSortedLine(catalog, 963), "963;Olive oil dressing");
    EXPECT_EQ(GetFoodString(catalog, 964), kDeleted);
}

}  // namespace
}  // namespace corvane
