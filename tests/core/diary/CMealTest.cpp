/*
 * Checks the meal and day containers, above all which operations hand over an entry object and
 * which copy it. InsertAt, RemoveAt and adding a unique_ptr keep the same CFood at the same
 * address, while CopyEntries and copying a CMeal make new ones. The day case covers counting,
 * swapping and the limit on meal numbers.
 */
#include "core/diary/CDay.h"
#include "core/diary/CMeal.h"

#include <gtest/gtest.h>
#include <iterator>
#include <ranges>
#include <vector>

using namespace corvane;

static_assert(std::ranges::random_access_range<CMeal>);
static_assert(std::ranges::random_access_range<const CMeal>);

namespace {

std::vector<CFood> Entries(const CMeal& meal) { return {meal.begin(), meal.end()}; }

}  // namespace

TEST(Meal, NamesAndNewEntry)
{
    const char* expected[] = {"BREAKFAST",         "SNACK - Morning", "LUNCH",
                              "SNACK - Afternoon", "DINNER",          "SNACK - Evening"};
    for (int m = 0; m < kMealCount; ++m) {
        EXPECT_STREQ(GetMealName(m), expected[m]);
    }
    // A number outside 0 to 5 gives null, so a caller has to check before using the name as a
    // string.
    EXPECT_EQ(GetMealName(6), nullptr);
    EXPECT_EQ(GetMealName(-1), nullptr);
    EXPECT_EQ(CFood(), CFood(0, 100));
}

TEST(Meal, EntriesMoveBetweenMealsAsTheSameObjects)
{
    CMeal lunch;
    lunch.Add(1, 10);
    lunch.Add(2, 20);
    CMeal clipboard;
    clipboard.Add(7, 70);
    clipboard.Add(8, 80);
    // The address is kept because comparing values could not tell a moved entry from an equal
    // copy.
    const CFood* seven = &clipboard.GetAt(0);

    lunch.InsertAt(1, clipboard);
    EXPECT_TRUE(clipboard.IsEmpty());
    EXPECT_EQ(Entries(lunch), (std::vector<CFood>{{1, 10}, {7, 70}, {8, 80}, {2, 20}}));
    EXPECT_EQ(&lunch.GetAt(1), seven);

    std::unique_ptr<CFood> taken = lunch.RemoveAt(1);
    EXPECT_EQ(taken.get(), seven);
    EXPECT_EQ(lunch.GetCount(), 3);
    // Three entries are left, so 3 is one past the last. Both bad positions return null and remove
    // nothing.
    EXPECT_EQ(lunch.RemoveAt(3), nullptr);
    EXPECT_EQ(lunch.RemoveAt(-1), nullptr);

    CMeal dinner;
    // Add returns the index of the new entry, here 0 in an empty meal. A null pointer gives -1 and
    // leaves the count alone.
    EXPECT_EQ(dinner.Add(std::move(taken)), 0);
    EXPECT_EQ(&dinner.GetAt(0), seven);
    EXPECT_EQ(dinner.Add(std::unique_ptr<CFood>()), -1);
    EXPECT_EQ(dinner.GetCount(), 1);

    // Out-of-range positions append or prepend; inserting a meal into itself does nothing.
    CMeal more;
    more.Add(9, 90);
    lunch.InsertAt(99, more);
    EXPECT_EQ(Entries(lunch).back(), CFood(9, 90));
    lunch.InsertAt(0, lunch);
    EXPECT_EQ(lunch.GetCount(), 4);

    lunch.RemoveAll();
    EXPECT_TRUE(lunch.IsEmpty());
}

TEST(Meal, CopyEntriesMakesNewEntriesAndLeavesTheSource)
{
    CMeal source;
    source.Add(98, 50);
    source.Add(5, 0);
    CMeal target;
    target.Add(1, 1);
    CopyEntries(source, target);
    EXPECT_EQ(Entries(target), (std::vector<CFood>{{1, 1}, {98, 50}, {5, 0}}));
    EXPECT_EQ(Entries(source), (std::vector<CFood>{{98, 50}, {5, 0}}));
    EXPECT_NE(&target.GetAt(1), &source.GetAt(0));

    target.GetAt(1).SetAmount(7);
    EXPECT_EQ(source.GetAt(0).amount(), 50);

    // Copying a meal onto itself doubles it exactly once: the entries added on the way must not be
    // copied again.
    CopyEntries(source, source);
    EXPECT_EQ(Entries(source), (std::vector<CFood>{{98, 50}, {5, 0}, {98, 50}, {5, 0}}));

    CMeal copy = source;
    EXPECT_EQ(copy, source);
    EXPECT_NE(&copy.GetAt(0), &source.GetAt(0));
}

TEST(Day, SixMealsAndTheirEntries)
{
    CDay day;
    day.meal(0).Add(1, 1);
    day.meal(5).Add(2, 2);
    day.meal(5).Add(3, 3);
    EXPECT_EQ(day.GetEntryCount(), 3);
    CDay other;
    // Day becomes empty because it receives the contents of the new, empty day in exchange.
    other.SwapMeals(day);
    EXPECT_EQ(day.GetEntryCount(), 0);
    EXPECT_EQ(other.meal(5).GetAt(1), CFood(3, 3));
    EXPECT_THROW(other.meal(6), std::out_of_range);
    other.RemoveAll();
    EXPECT_EQ(other.GetEntryCount(), 0);
}
