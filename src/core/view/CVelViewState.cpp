#include "core/view/CVelViewState.h"

#include "core/food/Format.h"
#include "core/view/AmountEntry.h"

#include <limits>

namespace corvane {

std::string GetMealEditMessage(MealEditResult result)
{
    switch (result) {
    case MealEditResult::MealEmpty:
        return kMealEmptyText;
    case MealEditResult::ClipboardEmpty:
        return kClipboardEmptyText;
    case MealEditResult::Done:
        break;
    }
    return {};
}

CVelViewState::CVelViewState(CVelDoc& day) : m_day(day)
{
    for (int m = 0; m < kMealCount; ++m) {
        for (const CFood& entry : m_day.meal(m)) {
            const CNutrients v = GetFoodNutrients(entry.food(), entry.amount());
            m_mealTotals[static_cast<size_t>(m)].Add(v);
            m_dayTotals.Add(v);
        }
    }
}

std::string CVelViewState::AmountText() const
{
    if (!HasSelection()) {
        return {};
    }
    return FormatAmountText(CurrentMeal().GetAt(m_selected).amount());
}

std::string CVelViewState::ServingsText() const
{
    if (!HasSelection()) {
        return {};
    }
    if (m_justEaten) {
        return "1 unit ";
    }
    const CFood& entry = CurrentMeal().GetAt(m_selected);
    return FormatServings(GetFoodServings(entry.food(), entry.amount())) + " units";
}

void CVelViewState::AddToTotals(const CNutrients& v)
{
    m_mealTotals[static_cast<size_t>(m_currentMeal)].Add(v);
    m_dayTotals.Add(v);
}

void CVelViewState::SubtractFromTotals(const CNutrients& v)
{
    m_mealTotals[static_cast<size_t>(m_currentMeal)].Subtract(v);
    m_dayTotals.Subtract(v);
}

void CVelViewState::ShowMeal(int meal)
{
    if (meal < 0 || meal >= kMealCount) {
        return;
    }
    m_currentMeal = meal;
    SelectEntry(-1);
}

void CVelViewState::SelectEntry(int entry)
{
    m_justEaten = false;
    if (entry < 0 || entry >= CurrentMeal().GetCount()) {
        m_selected = -1;
        m_itemTotals = {};
        return;
    }
    m_selected = entry;
    const CFood& food = CurrentMeal().GetAt(entry);
    m_itemTotals = GetFoodNutrients(food.food(), food.amount());
}

int CVelViewState::EatFood(int16_t food)
{
    m_day.SetModifiedFlag();
    const CNutrients serving = GetFoodNutrients(food, 0);
    AddToTotals(serving);
    // The entry keeps the serving's grams; a serving weight no entry can hold stays "one
    // serving" (amount 0), which has the same values.
    const int32_t weight = serving[kWeight];
    const auto amount = weight > 0 && weight <= std::numeric_limits<uint16_t>::max() ? static_cast<uint16_t>(weight)
                                                                                     : uint16_t{0};
    const int index = currentMealRef().Add(food, amount);
    m_selected = index;
    m_itemTotals = serving;
    m_justEaten = true;
    return index;
}

bool CVelViewState::ApplyAmount(std::string_view amountText)
{
    if (!HasSelection()) {
        return false;
    }
    m_day.SetModifiedFlag();
    CFood& entry = currentMealRef().GetAt(m_selected);
    // The old values come from the entry itself, which is what itemTotals holds for a selection.
    SubtractFromTotals(GetFoodNutrients(entry.food(), entry.amount()));
    entry.SetAmount(ParseAmountText(amountText));
    m_itemTotals = GetFoodNutrients(entry.food(), entry.amount());
    AddToTotals(m_itemTotals);
    m_justEaten = false;
    return true;
}

bool CVelViewState::QuickInput(int command)
{
    if (!HasSelection()) {
        return false;
    }
    const CFood& entry = CurrentMeal().GetAt(m_selected);
    const std::optional<uint16_t> grams =
        GetQuickInputGrams(command, GetFoodNutrients(entry.food(), 0)[kWeight]);
    if (!grams) {
        return false;
    }
    return ApplyAmount(FormatAmountText(*grams));
}

bool CVelViewState::DeleteEntry()
{
    if (!HasSelection()) {
        return false;
    }
    m_day.SetModifiedFlag();
    const std::unique_ptr<CFood> removed = currentMealRef().RemoveAt(m_selected);
    if (removed) {
        SubtractFromTotals(GetFoodNutrients(removed->food(), removed->amount()));
    }
    SelectEntry(-1);
    return true;
}

MealEditResult CVelViewState::CopyMeal(CMeal& clipboard)
{
    if (CurrentMeal().IsEmpty()) {
        return MealEditResult::MealEmpty;
    }
    // Copying a meal onto itself would otherwise empty it first.
    if (&clipboard == &CurrentMeal()) {
        return MealEditResult::Done;
    }
    clipboard.RemoveAll();
    CopyEntries(CurrentMeal(), clipboard);
    return MealEditResult::Done;
}

MealEditResult CVelViewState::CutMeal(CMeal& clipboard)
{
    const MealEditResult copied = CopyMeal(clipboard);
    if (copied != MealEditResult::Done) {
        return copied;
    }
    return ClearMeal();
}

MealEditResult CVelViewState::ClearMeal()
{
    if (CurrentMeal().IsEmpty()) {
        return MealEditResult::MealEmpty;
    }
    m_day.SetModifiedFlag();
    CNutrientSum& mealTotals = m_mealTotals[static_cast<size_t>(m_currentMeal)];
    m_dayTotals.Subtract(mealTotals);
    currentMealRef().RemoveAll();
    mealTotals = {};
    SelectEntry(-1);
    return MealEditResult::Done;
}

MealEditResult CVelViewState::PasteMeal(const CMeal& clipboard)
{
    if (clipboard.IsEmpty()) {
        return MealEditResult::ClipboardEmpty;
    }
    m_day.SetModifiedFlag();
    const CNutrientSum pasted = GetMealSum(clipboard);
    m_mealTotals[static_cast<size_t>(m_currentMeal)].Add(pasted);
    m_dayTotals.Add(pasted);
    CMeal copies;
    CopyEntries(clipboard, copies);
    currentMealRef().InsertAt(HasSelection() ? m_selected + 1 : 0, copies);
    SelectEntry(-1);
    return MealEditResult::Done;
}

void CVelViewState::SetFindDirection(bool highest)
{
    if (highest != m_findHighest) {
        m_lastFoundMeal = -1;
    }
    m_findHighest = highest;
}

std::optional<FoundEntry> CVelViewState::FindExtreme(int nutrient)
{
    const std::optional<FoundEntry> found = FindExtremeEntry(m_day, nutrient, m_findHighest, m_lastFoundMeal);
    if (!found) {
        return found;
    }
    m_lastFoundMeal = found->meal;
    ShowMeal(found->meal);
    SelectEntry(found->entry);
    return found;
}

std::optional<FoundEntry> CVelViewState::FindExtremeCommand(int command)
{
    return FindExtreme(command - kFindExtremeCommandBase);
}

}  // namespace corvane
