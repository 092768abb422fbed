#include "core/food/FoodTable.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane {
namespace {

TEST(FoodTableTest, GroupsCoverEveryFoodOnce) {
    int next = 0;
    for (const auto& group : GetFoodGroups()) {
        EXPECT_EQ(group.first, next);
        EXPECT_GT(group.count, 0);
        next += group.count;
    }
    EXPECT_EQ(next, kBuiltInFoodCount);
}

TEST(FoodTableTest, EveryFoodStringStartsWithItsNumber) {
    for (int n = 0; n < kBuiltInFoodCount; ++n) {
        const std::string text = GetBuiltInFoodString(n);
        EXPECT_EQ(text.substr(0, text.find(';')), std::to_string(n));
    }
}

}  // namespace
}  // namespace corvane
