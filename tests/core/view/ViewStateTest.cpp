/*
 * Drives the state behind a diary view without any window: a document and a food catalog go in,
 * and edits, selection, clipboard moves and searches are made through the view. The view edits the
 * document it was given, so the tests read results from both objects. It also keeps running totals
 * for the meals and the day, and after most edits these are compared with totals computed afresh
 * from the diary. Edits act on the current meal and often on the selected entry, so a test calls
 * ShowMeal first and SelectEntry after it.
 */
#include "core/view/CVelViewState.h"
#include "core/food/FoodCatalog.h"

#include "core/food/FoodTable.h"
#include "../food/UserFoodFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace corvane {
namespace {

constexpr int16_t kApples = 245;
constexpr int16_t kCheese = 98;

// Reads the weight from the built-in table, so the expected amounts follow the table and are not
// repeated here as numbers.
int ServingWeight(int16_t food) { return GetBuiltInNutrientRow(food)[kWeight]; }

// The running totals must always be what totalling the diary afresh gives.
void ExpectTotalsMatchDay(FoodCatalog& catalog, const CVelViewState& view)
{
    // Every meal is compared, not just the current one, so that an edit booked to the wrong meal
    // is caught even when the day total comes out right.
    for (int m = 0; m < kMealCount; ++m) {
        EXPECT_EQ(view.mealTotals(m), GetMealTotals(catalog, view.currentDay().meal(m))) << "meal " << m;
    }
    EXPECT_EQ(view.dayTotals(), GetDayTotals(catalog, view.currentDay()));
}

TEST(ViewStateTest, NewViewTotalsTheLoadedDayAndShowsBreakfast)
{
    FoodCatalog catalog;
    CVelDoc doc;
    doc.meal(0).Add(kApples, 200);
    doc.meal(2).Add(kCheese, 0);  // one serving
    doc.meal(4).Add(kCheese, 56);
    CVelViewState view(doc, catalog);
    EXPECT_EQ(view.currentMealIndex(), 0);
    EXPECT_FALSE(view.HasSelection());
    // -1 stands for no selected food, which keeps it apart from a food whose energy is 0.
    EXPECT_EQ(view.CurrentFoodEnergy(), -1);
    EXPECT_EQ(view.AmountText(), "");
    EXPECT_FALSE(doc.IsModified());
    ExpectTotalsMatchDay(catalog, view);
    EXPECT_TRUE(view.CanFindExtreme());

    CVelDoc empty;
    CVelViewState emptyView(empty, catalog);
    EXPECT_EQ(emptyView.dayTotals(), CNutrients{});
    EXPECT_FALSE(emptyView.CanFindExtreme());
    EXPECT_FALSE(emptyView.CanEditMeal());
}

TEST(ViewStateTest, EatingAppendsOneServingAndSelectsIt)
{
    FoodCatalog catalog;
    CVelDoc doc;
    CVelViewState view(doc, catalog);
    view.ShowMeal(2);
    // The returned value is the index of the new entry, 0 in a meal that was empty.
    EXPECT_EQ(view.EatFood(kApples), 0);
    EXPECT_TRUE(doc.IsModified());
    ASSERT_EQ(doc.meal(2).GetCount(), 1);
    EXPECT_EQ(doc.meal(2).GetAt(0).amount(), ServingWeight(kApples));
    EXPECT_EQ(view.selectedEntry(), 0);
    EXPECT_EQ(view.AmountText(), std::to_string(ServingWeight(kApples)) + "g");
    EXPECT_EQ(view.ServingsText(), "1 unit ");
    // Amount 0 asks for the nutrients of one serving, so this holds only if the entry was added
    // with exactly the serving weight.
    EXPECT_EQ(view.itemTotals(), GetFoodNutrients(catalog, kApples, 0));
    EXPECT_EQ(view.CurrentFoodEnergy(), GetFoodNutrients(catalog, kApples, 0)[kEnergy]);
    ExpectTotalsMatchDay(catalog, view);

    // Selecting the entry again shows its servings.
    view.SelectEntry(0);
    EXPECT_EQ(view.ServingsText(), "1.0 units");
}

TEST(ViewStateTest, ApplyingAnAmountKeepsTheTotalsExact)
{
    FoodCatalog catalog;
    struct Case {
        const char* text;
        uint16_t stored;
    };
    // Text without a positive number gives 100 g. Longer numbers are cut after four characters, so
    // "12345" is stored as 1234 and "10000" as 1000, not limited to some largest amount.
    const Case cases[] = {{"250g", 250}, {"abc", 100}, {"0", 100}, {"-5", 100}, {"12345", 1234}, {"10000", 1000}};
    for (const Case& c : cases) {
        CVelDoc doc;
        // The cheese stays untouched beside the edited entry, so the meal total must change by the
        // difference and not be replaced by the entry's own values.
        doc.meal(0).Add(kCheese, 28);
        doc.meal(0).Add(kApples, 120);
        CVelViewState view(doc, catalog);
        view.SelectEntry(1);
        ASSERT_TRUE(view.ApplyAmount(c.text)) << c.text;
        EXPECT_EQ(doc.meal(0).GetAt(1).amount(), c.stored) << c.text;
        EXPECT_EQ(view.AmountText(), std::to_string(c.stored) + "g");
        EXPECT_EQ(view.itemTotals(), GetFoodNutrients(catalog, kApples, c.stored));
        EXPECT_TRUE(doc.IsModified());
        ExpectTotalsMatchDay(catalog, view);
    }
}

TEST(ViewStateTest, CommandsWithoutASelectedEntryDoNothing)
{
    FoodCatalog catalog;
    CVelDoc doc;
    doc.meal(0).Add(kCheese, 28);
    // The meal has an entry but none is selected: a new view starts without a selection, and the
    // commands must not fall back to the first entry.
    CVelViewState view(doc, catalog);
    EXPECT_FALSE(view.ApplyAmount("250"));
    EXPECT_FALSE(view.QuickInput(32829));
    EXPECT_FALSE(view.DeleteEntry());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.meal(0).GetAt(0).amount(), 28);
}

TEST(ViewStateTest, QuickInputGoesThroughTheAmountField)
{
    FoodCatalog catalog;
    struct Case {
        int command;
        int grams;
    };
    const int serving = ServingWeight(kApples);
    // The gram value of a command goes through the same text field as typed input. 3 oz. is about
    // 85.05 g and becomes 85, and a product of five or more digits would lose all after the
    // fourth, which the last case reproduces.
    const Case cases[] = {
        {32817, 85},                                                   // 3 oz.
        {32829, 100},                                                  // 100 g
        {32801, serving},                                              // 1 serving
        {32806, std::stoi(std::to_string(5 * serving).substr(0, 4))},  // read from 4 digits
    };
    for (const Case& c : cases) {
        CVelDoc doc;
        doc.meal(1).Add(kApples, 50);
        CVelViewState view(doc, catalog);
        view.ShowMeal(1);
        view.SelectEntry(0);
        ASSERT_TRUE(view.QuickInput(c.command));
        EXPECT_EQ(doc.meal(1).GetAt(0).amount(), c.grams) << c.command;
        ExpectTotalsMatchDay(catalog, view);
    }
    // The inert " units" line and foreign commands change nothing.
    CVelDoc doc;
    doc.meal(0).Add(kApples, 50);
    CVelViewState view(doc, catalog);
    view.SelectEntry(0);
    EXPECT_FALSE(view.QuickInput(0));
    EXPECT_FALSE(view.QuickInput(32944));
    EXPECT_FALSE(doc.IsModified());
}

TEST(ViewStateTest, DeletingTheOnlyEntryLeavesZeroTotals)
{
    FoodCatalog catalog;
    CVelDoc doc;
    // Breakfast keeps an entry, so the meal total must drop to zero while the day total does not.
    doc.meal(3).Add(kCheese, 28);
    doc.meal(0).Add(kApples, 100);
    CVelViewState view(doc, catalog);
    view.ShowMeal(3);
    view.SelectEntry(0);
    ASSERT_TRUE(view.DeleteEntry());
    EXPECT_TRUE(doc.meal(3).IsEmpty());
    EXPECT_EQ(view.CurrentMealTotals(), CNutrients{});
    EXPECT_FALSE(view.HasSelection());
    EXPECT_EQ(view.CurrentFoodEnergy(), -1);
    EXPECT_TRUE(doc.IsModified());
    ExpectTotalsMatchDay(catalog, view);
}

TEST(ViewStateTest, EmptyMealAndEmptyClipboardChangeNothing)
{
    FoodCatalog catalog;
    CMeal clipboard;
    // Filled beforehand so that a copy or cut of an empty meal would show if it wiped the
    // clipboard.
    clipboard.Add(kCheese, 10);
    CVelDoc doc;
    CVelViewState view(doc, catalog);
    EXPECT_EQ(view.CopyMeal(clipboard), MealEditResult::MealEmpty);
    EXPECT_EQ(view.CutMeal(clipboard), MealEditResult::MealEmpty);
    EXPECT_EQ(view.ClearMeal(), MealEditResult::MealEmpty);
    EXPECT_EQ(clipboard.GetCount(), 1);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(GetMealEditMessage(MealEditResult::MealEmpty), "Meal is empty!");

    CMeal empty;
    EXPECT_EQ(view.PasteMeal(empty), MealEditResult::ClipboardEmpty);
    EXPECT_EQ(GetMealEditMessage(MealEditResult::ClipboardEmpty), "Clipboard is empty! Nothing to paste.");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(CVelViewState::CanPaste(empty));
    EXPECT_TRUE(CVelViewState::CanPaste(clipboard));
}

TEST(ViewStateTest, CopyFromOneDiaryPastesAfterTheSelectedEntryOfAnother)
{
    FoodCatalog catalog;
    CMeal clipboard;
    CVelDoc a;
    a.meal(0).Add(kApples, 100);
    a.meal(0).Add(kCheese, 28);
    CVelDoc b;
    b.meal(2).Add(kCheese, 10);
    b.meal(2).Add(kCheese, 20);
    b.meal(2).Add(kCheese, 30);
    CVelViewState viewA(a, catalog);
    CVelViewState viewB(b, catalog);
    ASSERT_EQ(viewA.CopyMeal(clipboard), MealEditResult::Done);
    EXPECT_FALSE(a.IsModified());

    viewB.ShowMeal(2);
    // With entry 1 selected the two pasted foods land at indexes 2 and 3, and the old entry 2
    // moves to 4.
    viewB.SelectEntry(1);
    const CNutrients lunchBefore = viewB.CurrentMealTotals();
    const CNutrients dayBefore = viewB.dayTotals();
    ASSERT_EQ(viewB.PasteMeal(clipboard), MealEditResult::Done);
    const CMeal& lunch = b.meal(2);
    ASSERT_EQ(lunch.GetCount(), 5);
    EXPECT_EQ(lunch.GetAt(0), CFood(kCheese, 10));
    EXPECT_EQ(lunch.GetAt(1), CFood(kCheese, 20));
    EXPECT_EQ(lunch.GetAt(2), CFood(kApples, 100));
    EXPECT_EQ(lunch.GetAt(3), CFood(kCheese, 28));
    EXPECT_EQ(lunch.GetAt(4), CFood(kCheese, 30));
    // Built by adding the source meal to the totals taken before the paste, so the check does not
    // rest on the recount in ExpectTotalsMatchDay alone.
    CNutrients grown = lunchBefore;
    grown.Add(GetMealTotals(catalog, a.meal(0)));
    EXPECT_EQ(viewB.CurrentMealTotals(), grown);
    CNutrients dayGrown = dayBefore;
    dayGrown.Add(GetMealTotals(catalog, a.meal(0)));
    EXPECT_EQ(viewB.dayTotals(), dayGrown);
    EXPECT_TRUE(b.IsModified());
    EXPECT_FALSE(viewB.HasSelection());
    ExpectTotalsMatchDay(catalog, viewB);

    // The clipboard keeps its copies: pasting again (nothing selected) puts them first.
    ASSERT_EQ(viewB.PasteMeal(clipboard), MealEditResult::Done);
    EXPECT_EQ(lunch.GetCount(), 7);
    EXPECT_EQ(lunch.GetAt(0), CFood(kApples, 100));
    ExpectTotalsMatchDay(catalog, viewB);
    EXPECT_EQ(a.meal(0).GetCount(), 2);
    EXPECT_EQ(clipboard.GetCount(), 2);
}

TEST(ViewStateTest, CutMovesTheMealToTheClipboard)
{
    FoodCatalog catalog;
    CMeal clipboard;
    // A leftover entry shows that a cut replaces the clipboard: two entries are expected
    // afterwards, not three.
    clipboard.Add(kCheese, 1);
    CVelDoc doc;
    doc.meal(4).Add(kApples, 100);
    doc.meal(4).Add(kCheese, 28);
    doc.meal(0).Add(kCheese, 56);
    CVelViewState view(doc, catalog);
    view.ShowMeal(4);
    view.SelectEntry(0);
    // Has to be taken before the cut, since the meal's totals are zero once its entries are gone.
    CNutrients expectedDay = view.dayTotals();
    expectedDay.Subtract(view.CurrentMealTotals());
    ASSERT_EQ(view.CutMeal(clipboard), MealEditResult::Done);
    ASSERT_EQ(clipboard.GetCount(), 2);
    EXPECT_EQ(clipboard.GetAt(1), CFood(kCheese, 28));
    EXPECT_TRUE(doc.meal(4).IsEmpty());
    EXPECT_EQ(view.dayTotals(), expectedDay);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(view.HasSelection());
    EXPECT_EQ(view.CurrentFoodEnergy(), -1);
    ExpectTotalsMatchDay(catalog, view);
    EXPECT_FALSE(view.CanEditMeal());

    // Clear empties without touching the clipboard.
    view.ShowMeal(0);
    ASSERT_EQ(view.ClearMeal(), MealEditResult::Done);
    EXPECT_EQ(view.dayTotals(), CNutrients{});
    EXPECT_EQ(clipboard.GetCount(), 2);
}

TEST(ViewStateTest, EveryEditKeepsTheRunningTotalsEqualToTheDay)
{
    FoodCatalog catalog;
    CMeal clipboard;
    CVelDoc doc;
    doc.meal(0).Add(kApples, 0);
    doc.meal(1).Add(kCheese, 9000);
    CVelViewState view(doc, catalog);
    // The steps depend on each other: each works on the meal, selection and clipboard the earlier
    // ones left behind. The sequence mixes served amounts, typed amounts, pastes with and without
    // a selection, and a search that moves to another meal before the last amount is applied.
    const std::vector<std::function<void()>> steps = {
        [&] { view.EatFood(kCheese); },
        [&] { view.ApplyAmount("333"); },
        [&] { view.EatFood(kApples); },
        [&] { view.QuickInput(32806); },
        [&] { view.CopyMeal(clipboard); },
        [&] { view.ShowMeal(1); },
        [&] { view.SelectEntry(0); },
        [&] { view.PasteMeal(clipboard); },
        [&] { view.SelectEntry(2); },
        [&] { view.DeleteEntry(); },
        [&] { view.ShowMeal(5); },
        [&] { view.PasteMeal(clipboard); },
        [&] { view.PasteMeal(clipboard); },
        [&] { view.ShowMeal(0); },
        [&] { view.CutMeal(clipboard); },
        [&] { view.EatFood(static_cast<int16_t>(1200)); },  // a personal food that does not exist
        [&] { view.ApplyAmount("50"); },
        [&] { view.FindExtreme(kEnergy); },
        [&] { view.ApplyAmount("10"); },
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i]();
        // Names the step in each failure reported until the end of this turn of the loop.
        SCOPED_TRACE("step " + std::to_string(i));
        ExpectTotalsMatchDay(catalog, view);
    }
}

TEST(ViewStateTest, ExtremesVisitEqualValuesMealByMeal)
{
    FoodCatalog catalog;
    CVelDoc doc;
    doc.meal(0).Add(kApples, 10);   // small
    doc.meal(2).Add(kCheese, 100);  // lunch and dinner equal
    doc.meal(4).Add(kCheese, 100);
    CVelViewState view(doc, catalog);
    view.SetFindDirection(true);
    // The search continues after the meal found last. From dinner it wraps round past breakfast,
    // whose 10 g of apples are lower, and comes to lunch again.
    const int expectedMeals[] = {2, 4, 2, 4};
    for (int meal : expectedMeals) {
        const auto found = view.FindExtreme(kEnergy);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->meal, meal);
        EXPECT_EQ(found->entry, 0);
        EXPECT_EQ(view.currentMealIndex(), meal);
        EXPECT_EQ(view.selectedEntry(), 0);
        EXPECT_EQ(view.lastFoundMeal(), meal);
    }
    EXPECT_EQ(view.itemTotals(), GetFoodNutrients(catalog, kCheese, 100));
    // Searching moves the current meal and the selection but must not mark the diary as changed.
    EXPECT_FALSE(doc.IsModified());

    // A change of direction starts again at breakfast.
    view.SetFindDirection(false);
    EXPECT_EQ(view.lastFoundMeal(), -1);
    const auto lowest = view.FindExtreme(kEnergy);
    ASSERT_TRUE(lowest);
    EXPECT_EQ(lowest->meal, 0);
}

TEST(ViewStateTest, ExtremeSearchOrderAndLimits)
{
    FoodCatalog catalog;
    CVelDoc doc;
    doc.meal(1).Add(kApples, 0);  // amount 0 counts as one serving
    doc.meal(3).Add(kApples, 10);
    doc.meal(3).Add(kApples, 10);
    doc.meal(5).Add(kApples, 300);
    struct Case {
        int nutrient;
        bool highest;
        int lastFoundMeal;
        int meal;  // -1: nothing found
        int entry;
    };
    // The meals are visited from the one after lastFoundMeal, round to lastFoundMeal itself. Equal
    // values go to the first one met, so the two 10 g entries of meal 3 give entry 0, and with all
    // values zero a start after meal 5 gives meal 1.
    const Case cases[] = {
        {kWeight, false, -1, 3, 0},
        {kWeight, true, -1, 5, 0},
        {kCholesterol, false, -1, 1, 0},  // all zero: the first after lastFoundMeal
        {kCholesterol, false, 1, 3, 0},
        {kCholesterol, false, 3, 5, 0},
        {kCholesterol, false, 5, 1, 0},
        {kWeight, false, 3, 3, 0},  // the round ends at lastFoundMeal itself
        {7, true, -1, -1, 0},       // no nutrient
        {-1, true, -1, -1, 0},
    };
    for (const Case& c : cases) {
        const auto found = FindExtremeEntry(catalog, doc, c.nutrient, c.highest, c.lastFoundMeal);
        if (c.meal < 0) {
            EXPECT_FALSE(found) << c.nutrient;
            continue;
        }
        ASSERT_TRUE(found) << c.nutrient << " " << c.lastFoundMeal;
        EXPECT_EQ(found->meal, c.meal) << c.nutrient << " " << c.lastFoundMeal;
        EXPECT_EQ(found->entry, c.entry);
    }
    EXPECT_EQ(FindExtremeEntry(catalog, doc, kWeight, true, -1)->value, 300);
    // The result carries the value compared, here the weight in grams of the lighter entries.
    EXPECT_EQ(FindExtremeEntry(catalog, doc, kWeight, false, 0)->value, 10);

    CDay empty;
    EXPECT_FALSE(FindExtremeEntry(catalog, empty, kEnergy, true, -1));

    // A number that is no nutrient changes nothing.
    CVelViewState view(doc, catalog);
    view.SetFindDirection(true);
    EXPECT_FALSE(view.FindExtreme(7));
    // A refused search must leave the place of the last find alone, or the next valid search would
    // start from the wrong meal.
    EXPECT_EQ(view.lastFoundMeal(), -1);
    ASSERT_TRUE(view.FindExtreme(kWeight));
    EXPECT_EQ(view.currentMealIndex(), 5);

    const auto menu = GetFindMenuItems(false);
    ASSERT_EQ(menu.size(), 7u);
    EXPECT_EQ(menu[0].text, "Find food lowest in:");
    // The first line is only a title; its nutrient of -1 is a number the search refuses.
    EXPECT_EQ(menu[0].nutrient, -1);
    EXPECT_EQ(menu[1].text, "Energy");
    EXPECT_EQ(menu[1].nutrient, kEnergy);
    EXPECT_EQ(menu[6].text, "Cholesterol");
    EXPECT_EQ(menu[6].nutrient, kCholesterol);
    EXPECT_EQ(GetFindMenuItems(true)[0].text, "Find food highest in:");
}

TEST(ViewStateTest, TotalsPastThirtyTwoBitsShowTheLargestValueAndComeBackExactly)
{
    FoodCatalog catalog;
    // One gram of this food has an energy of 32767, so an entry of 10000 g has 327,670,000. Seven
    // of them make 2,293,690,000, above the 32-bit limit of 2,147,483,647, while six make
    // 1,966,020,000 and fit.
    test::UserFoodFile file(catalog, "\"Dense\",1,32767,1,1,32767,1,1\n");
    CVelDoc doc;
    for (int i = 0; i < 7; ++i)
        doc.meal(1).Add(961, 10000);
    CVelViewState view(doc, catalog);
    view.ShowMeal(1);
    EXPECT_EQ(view.CurrentMealTotals()[kEnergy], INT32_MAX);
    EXPECT_EQ(view.dayTotals()[kEnergy], INT32_MAX);
    ExpectTotalsMatchDay(catalog, view);
    // Deleting one entry gives the exact six entries, not the largest value less one entry.
    view.SelectEntry(0);
    ASSERT_TRUE(view.DeleteEntry());
    EXPECT_EQ(view.dayTotals()[kEnergy], 6 * 327'670'000);
    ExpectTotalsMatchDay(catalog, view);
    view.SelectEntry(0);
    ASSERT_TRUE(view.ApplyAmount("1g"));
    // Five full entries and one of 1 g: 1,638,350,000 + 32,767.
    EXPECT_EQ(view.dayTotals()[kEnergy], 5 * 327'670'000 + 32767);
    CMeal clipboard;
    ASSERT_EQ(view.CopyMeal(clipboard), MealEditResult::Done);
    // Pasting the meal into itself doubles the total to 3,276,765,534, past the limit again.
    ASSERT_EQ(view.PasteMeal(clipboard), MealEditResult::Done);
    EXPECT_EQ(view.dayTotals()[kEnergy], INT32_MAX);
    ExpectTotalsMatchDay(catalog, view);
    ASSERT_EQ(view.ClearMeal(), MealEditResult::Done);
    // Totals that were shown at the limit must still come back to exact zeros, so the sum behind
    // them cannot have been cut off.
    EXPECT_EQ(view.dayTotals(), CNutrients{});
}

TEST(ViewStateTest, AnEmptyOrBlankAmountChangesNothing)
{
    FoodCatalog catalog;
    CVelDoc doc;
    doc.meal(0).Add(kApples, 200);
    CVelViewState view(doc, catalog);
    view.SelectEntry(0);
    // Blank text is refused and keeps the amount, unlike text that merely holds no number: "x"
    // below is accepted and stores 100 g.
    for (const char* text : {"", " ", "\t "}) {
        EXPECT_FALSE(view.ApplyAmount(text)) << '"' << text << '"';
        EXPECT_EQ(doc.meal(0).GetAt(0).amount(), 200);
    }
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(view.ApplyAmount("x"));
    EXPECT_EQ(doc.meal(0).GetAt(0).amount(), 100);
    ExpectTotalsMatchDay(catalog, view);
}

}  // namespace
}  // namespace corvane
