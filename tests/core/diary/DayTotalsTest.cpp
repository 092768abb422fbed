#include "core/diary/DiaryFile.h"
#include "DiaryTestSupport.h"

using namespace corvane;
using namespace corvane::testing;

TEST(DayTotals, TotalsOfAFileAreThoseOfItsEntries)
{
    CNutrients expected = GetFoodNutrients(5, 28);
    expected.Add(GetFoodNutrients(98, 50));
    DocumentResult result = BadFormat();
    EXPECT_EQ(LoadDayTotals(DiaryFixture("breakfast-two-entries.qvd"), result), expected);
    EXPECT_TRUE(result);

    CDay day;
    ASSERT_TRUE(LoadDiaryFile(DiaryFixture("breakfast-two-entries.qvd"), day));
    EXPECT_EQ(GetMealTotals(day.meal(0)), expected);
    EXPECT_EQ(GetDayTotals(day), expected);
}

TEST(DayTotals, MissingFileTotalsToZeroDamagedFileIsReported)
{
    TempDir dir;
    DocumentResult result = BadFormat();
    EXPECT_EQ(LoadDayTotals(dir.path / "absent.qvd", result), CNutrients{});
    EXPECT_TRUE(result);

    EXPECT_EQ(LoadDayTotals(DiaryFixture("schema-1.qvd"), result), CNutrients{});
    EXPECT_EQ(result.message, "Unexpected file format.");
}
