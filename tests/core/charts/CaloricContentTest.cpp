/*
 * Checks the figures and percentage texts of the caloric content model, which is given the
 * calories of three nutrients and their total. Each share is its nutrient over the total, held as
 * a float and cut to one decimal for display. The cases cover ordinary days, the smallest shares
 * shown, negative values and a total of zero.
 */
#include "core/charts/CCaloricContentModel.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane {
namespace {

using Model = CCaloricContentModel;

// Whole percentages are shown without a decimal. Since each share is cut by itself, the three need
// not add up to 100: thirds give 99.9. For 890 of 5580 the share is about 15.95 and reads 15.9%.
TEST(CaloricContent, FiguresAndShares)
{
    const struct {
        int32_t protein, carbohydrate, fat, total;
        const char *proteinShare, *carbohydrateShare, *fatShare;
    } cases[] = {
        {300, 500, 200, 1000, "30%", "50%", "20%"},
        // Cut after one decimal, never rounded up.
        {1, 2, 0, 3, "33.3%", "66.6%", "0%"},
        {1, 1, 1, 3, "33.3%", "33.3%", "33.3%"},
        {0, 0, 250, 250, "0%", "0%", "100%"},
        // Under 0.05 reads as nothing, from there to 0.1 as the least shown.
        {1, 2498, 1, 2500, "0%", "99.9%", "0%"},
        {1, 1998, 1, 2000, "0.1%", "99.9%", "0.1%"},
        {123, 4567, 890, 5580, "2.2%", "81.8%", "15.9%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.protein) + "/" + std::to_string(c.carbohydrate) + "/" + std::to_string(c.fat));
        const Model model(c.protein, c.carbohydrate, c.fat, c.total);
        EXPECT_EQ(model.ProteinText(), std::to_string(c.protein));
        EXPECT_EQ(model.CarbohydrateText(), std::to_string(c.carbohydrate));
        EXPECT_EQ(model.FatText(), std::to_string(c.fat));
        EXPECT_EQ(model.TotalText(), std::to_string(c.total));
        EXPECT_EQ(model.ProteinShareText(), c.proteinShare);
        EXPECT_EQ(model.CarbohydrateShareText(), c.carbohydrateShare);
        EXPECT_EQ(model.FatShareText(), c.fatShare);
    }
}

// The comparison is exact, so the quotient has to be formed in double precision and narrowed to
// float at the end; computing in float throughout could differ in the last bit.
TEST(CaloricContent, SharesAreSinglePrecision)
{
    const Model model(1, 2, 0, 3);
    EXPECT_EQ(model.ProteinShare(), static_cast<float>(1.0 / 3.0 * 100.0));
    EXPECT_EQ(model.CarbohydrateShare(), static_cast<float>(2.0 / 3.0 * 100.0));
}

TEST(CaloricContent, NegativeValuesReadNotAvailableAndNoTotalGivesNoShares)
{
    // A negative figure reads "NA " with its trailing blank, and its share reads 0% and not a
    // negative percentage.
    const Model negative(-1, 10, 10, 19);
    EXPECT_EQ(negative.ProteinText(), "NA ");
    EXPECT_EQ(negative.ProteinShareText(), "0%");
    // Never asked for by the diet tracker, but it must not show "inf%" or "nan%".
    const Model empty(0, 0, 0, 0);
    EXPECT_EQ(empty.TotalText(), "0");
    EXPECT_EQ(empty.ProteinShareText(), "0%");
    EXPECT_EQ(empty.CarbohydrateShareText(), "0%");
    EXPECT_EQ(empty.FatShareText(), "0%");
}

}  // namespace
}  // namespace corvane
