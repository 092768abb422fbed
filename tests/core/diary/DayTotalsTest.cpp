/*
 * Checks that nutrient totals agree whether they are added up entry by entry, from a loaded day or
 * straight from a file.
 */
#include "core/diary/DiaryFile.h"
#include "core/food/FoodCatalog.h"
#include "DiaryTestSupport.h"

using namespace corvane;
using namespace corvane::testing;

TEST(DayTotals, TotalsOfAFileAreThoseOfItsEntries)
{
    FoodCatalog catalog;
    CNutrients expected = GetFoodNutrients(catalog, 5, 28);
    expected.Add(GetFoodNutrients(catalog, 98, 50));
    // Starts as an error to show that a successful load overwrites it.
    DocumentResult result = BadFormat();
    EXPECT_EQ(LoadDayTotals(catalog, DiaryFixture("breakfast-two-entries.qvd"), result), expected);
    EXPECT_TRUE(result);

    CDay day;
    ASSERT_TRUE(LoadDiaryFile(DiaryFixture("breakfast-two-entries.qvd"), day));
    EXPECT_EQ(GetMealTotals(catalog, day.meal(0)), expected);
    EXPECT_EQ(GetDayTotals(catalog, day), expected);
}

TEST(DayTotals, MissingFileTotalsToZeroDamagedFileIsReported)
{
    FoodCatalog catalog;
    TempDir dir;
    DocumentResult result = BadFormat();
    // An absent file counts as a day without food: the totals are zero and the result is success.
    EXPECT_EQ(LoadDayTotals(catalog, dir.path / "absent.qvd", result), CNutrients{});
    EXPECT_TRUE(result);

    EXPECT_EQ(LoadDayTotals(catalog, DiaryFixture("schema-1.qvd"), result), CNutrients{});
    EXPECT_EQ(result.message, "Unexpected file format.");
}
