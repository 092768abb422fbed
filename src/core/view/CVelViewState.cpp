/*
 * Keeps what a diary view shows in step with a day that can also change from outside the view. The
 * editing operations check the selection or meal, describe the change in a DiaryEdit and pass it
 * to the day; they leave the totals alone. The day reports back to OnDiaryEdited, which adjusts
 * the totals and sets the meal and selection, so fresh edits, undo and redo share one path.
 * Nutrient values come from the food catalogue at the moment they are needed, with amount 0
 * standing for one serving. Showing, selecting and finding change only view state, not the day.
 */
#include "core/view/CVelViewState.h"
#include "core/io/Translatable.h"

#include "core/food/FoodCatalog.h"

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

// The observer is registered only after the totals are built, so a reported edit finds a complete
// sum to adjust. The day and the catalogue are held by reference and must outlive this object,
// whose destructor still calls the day.
CVelViewState::CVelViewState(CVelDoc& day, FoodCatalog& foods) : m_day(day), m_foods(foods)
{
    TotalDay();
    m_day.AddObserver(this);
}

CVelViewState::~CVelViewState() { m_day.RemoveObserver(this); }

// Rebuilds all sums from zero, for the start and for a replaced day; single edits adjust them
// instead.
void CVelViewState::TotalDay()
{
    const PersonalFoodOperation personalFoods(m_foods.Personal());
    m_mealTotals = {};
    m_dayTotals = {};
    for (int m = 0; m < kMealCount; ++m) {
        for (const CFood& entry : m_day.meal(m)) {
            const CNutrients v = GetFoodNutrients(m_foods, entry.food(), entry.amount());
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

std::string CVelViewState::ServingsText() const { return Compose(ServingsTemplate()); }

TextTemplate CVelViewState::ServingsTemplate() const
{
    if (!HasSelection()) {
        return {};
    }
    // The flag outranks the stored amount: a food eaten with a 250 g serving reads "1 unit " until
    // the next SelectEntry clears it.
    if (m_justEaten) {
        return MakeTextTemplate(QT_TRANSLATE_NOOP("corvane::core", "1 unit "));
    }
    const CFood& entry = CurrentMeal().GetAt(m_selected);
    return MakeTextTemplate(QT_TRANSLATE_NOOP("corvane::core", "%1 units"),
                            {FormatServings(GetFoodServings(m_foods, entry.food(), entry.amount()))});
}

void CVelViewState::AddToTotals(const CNutrients& v)
{
    m_mealTotals[static_cast<size_t>(m_currentMeal)].Add(v);
    m_dayTotals.Add(v);
}

// Cancels an earlier add only if it is given the same values, so the food's catalogue data must
// not have changed in between. Like AddToTotals, it books to the current meal.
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
    // An index belongs to one meal, so the old selection can't carry over. A bad meal number
    // returns earlier and keeps it.
    SelectEntry(-1);
}

void CVelViewState::SelectEntry(int entry)
{
    // Cleared even when the same entry is selected again; ApplyAmount relies on this for an
    // unchanged amount.
    m_justEaten = false;
    if (entry < 0 || entry >= CurrentMeal().GetCount()) {
        m_selected = -1;
        m_itemTotals = {};
        return;
    }
    m_selected = entry;
    const CFood& food = CurrentMeal().GetAt(entry);
    m_itemTotals = GetFoodNutrients(m_foods, food.food(), food.amount());
}

// Fills in what every edit shares. It must run before the edit is applied, since selectedBefore is
// the selection at this moment; callers add the position, entries or amounts.
DiaryEdit CVelViewState::MakeEdit(DiaryEdit::Kind kind, const char* name) const
{
    DiaryEdit edit;
    edit.kind = kind;
    edit.meal = m_currentMeal;
    edit.selectedBefore = m_selected;
    edit.name = name;
    return edit;
}

void CVelViewState::OnDiaryEdited(const DiaryEdit& edit)
{
    // Has to come first: the totals helpers, CurrentMeal and SelectEntry below all work on
    // m_currentMeal, and an undone edit may concern a meal that isn't shown.
    m_currentMeal = edit.meal;
    switch (edit.kind) {
    case DiaryEdit::Kind::Insert:
        for (const CFood& entry : edit.entries) {
            AddToTotals(GetFoodNutrients(m_foods, entry.food(), entry.amount()));
        }
        break;
    case DiaryEdit::Kind::Remove:
        for (const CFood& entry : edit.entries) {
            SubtractFromTotals(GetFoodNutrients(m_foods, entry.food(), entry.amount()));
        }
        break;
    // Going from 100 g to 150 g takes off the values for 100 g and adds those for 150 g. The food
    // itself stays the same, so it can be read from the entry.
    case DiaryEdit::Kind::SetAmount: {
        const int16_t food = CurrentMeal().GetAt(edit.position).food();
        SubtractFromTotals(GetFoodNutrients(m_foods, food, edit.oldAmount));
        AddToTotals(GetFoodNutrients(m_foods, food, edit.newAmount));
        break;
    }
    }
    // Must precede the eaten case, because SelectEntry resets both m_justEaten and the item totals
    // set there.
    SelectEntry(edit.selectedAfter);
    if (edit.eaten && HasSelection()) {
        // Right after I Eat the item shows one serving, as the food list offered it.
        m_itemTotals = GetFoodNutrients(m_foods, CurrentMeal().GetAt(m_selected).food(), 0);
        m_justEaten = true;
    }
}

// The shown meal stays, but its entries may be different ones, so the selection is dropped.
void CVelViewState::OnDiaryReplaced()
{
    TotalDay();
    SelectEntry(-1);
}

int CVelViewState::EatFood(int16_t food)
{
    const CNutrients serving = GetFoodNutrients(m_foods, food, 0);
    // The entry keeps the serving's grams; a serving weight no entry can hold stays "one
    // serving" (amount 0), which has the same values.
    const int32_t weight = serving[kWeight];
    // A 250 g serving is stored as 250; 70000 g exceeds the 65535 limit and is stored as 0, as is
    // a weight of zero or less.
    const auto amount =
        weight > 0 && weight <= std::numeric_limits<uint16_t>::max() ? static_cast<uint16_t>(weight) : uint16_t{0};
    DiaryEdit edit = MakeEdit(DiaryEdit::Kind::Insert, QT_TRANSLATE_NOOP("corvane::core", "I Eat"));
    // The old count is the index the appended entry gets: with 3 entries it becomes entry 3.
    // SelectEntry accepts that index only once the entry is in the meal.
    edit.position = CurrentMeal().GetCount();
    edit.entries = {CFood(food, amount)};
    edit.selectedAfter = edit.position;
    edit.eaten = true;
    m_day.Edit(edit);
    return edit.position;
}

bool CVelViewState::ApplyAmount(std::string_view amountText, const char* editName)
{
    // An emptied field is no amount typed: it must not become the default 100 g.
    if (!HasSelection() || amountText.find_first_not_of(" \t") == std::string_view::npos) {
        return false;
    }
    DiaryEdit edit = MakeEdit(DiaryEdit::Kind::SetAmount, editName);
    edit.position = m_selected;
    edit.oldAmount = CurrentMeal().GetAt(m_selected).amount();
    edit.newAmount = ParseAmountText(amountText);
    edit.selectedAfter = m_selected;
    if (edit.newAmount == edit.oldAmount) {
        // Nothing to undo; the item no longer shows the "1 unit " of I Eat.
        SelectEntry(m_selected);
        return true;
    }
    m_day.Edit(edit);
    return true;
}

bool CVelViewState::QuickInput(int command)
{
    if (!HasSelection()) {
        return false;
    }
    const CFood& entry = CurrentMeal().GetAt(m_selected);
    // The command is resolved against the weight of one serving, not the entry's present amount.
    const std::optional<uint16_t> grams =
        GetQuickInputGrams(command, GetFoodNutrients(m_foods, entry.food(), 0)[kWeight]);
    if (!grams) {
        return false;
    }
    return ApplyAmount(FormatAmountText(*grams), QT_TRANSLATE_NOOP("corvane::core", "Quick Input"));
}

bool CVelViewState::DeleteEntry()
{
    if (!HasSelection()) {
        return false;
    }
    DiaryEdit edit = MakeEdit(DiaryEdit::Kind::Remove, QT_TRANSLATE_NOOP("corvane::core", "Delete"));
    edit.position = m_selected;
    // The edit carries a copy of the entry, from which OnDiaryEdited subtracts its values after it
    // has left the meal.
    edit.entries = {CurrentMeal().GetAt(m_selected)};
    m_day.Edit(edit);
    return true;
}

MealEditResult CVelViewState::CopyMeal(CMeal& clipboard)
{
    // Tested before the clipboard is cleared, so copying an empty meal keeps the earlier clipboard
    // contents.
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

// Copies first, since removal empties the source. An empty meal stops here with neither side
// changed.
MealEditResult CVelViewState::CutMeal(CMeal& clipboard)
{
    const MealEditResult copied = CopyMeal(clipboard);
    if (copied != MealEditResult::Done) {
        return copied;
    }
    return RemoveMeal(QT_TRANSLATE_NOOP("corvane::core", "Cut Meal"));
}

MealEditResult CVelViewState::ClearMeal() { return RemoveMeal(QT_TRANSLATE_NOOP("corvane::core", "Clear Meal")); }

MealEditResult CVelViewState::RemoveMeal(const char* editName)
{
    if (CurrentMeal().IsEmpty()) {
        return MealEditResult::MealEmpty;
    }
    DiaryEdit edit = MakeEdit(DiaryEdit::Kind::Remove, editName);
    edit.position = 0;
    // Takes the whole meal as one edit, so a single undo step covers all its entries.
    edit.entries.assign(CurrentMeal().begin(), CurrentMeal().end());
    m_day.Edit(edit);
    return MealEditResult::Done;
}

MealEditResult CVelViewState::PasteMeal(const CMeal& clipboard)
{
    if (clipboard.IsEmpty()) {
        return MealEditResult::ClipboardEmpty;
    }
    DiaryEdit edit = MakeEdit(DiaryEdit::Kind::Insert, QT_TRANSLATE_NOOP("corvane::core", "Paste Meal"));
    // With entry 2 selected the first pasted entry becomes entry 3.
    edit.position = HasSelection() ? m_selected + 1 : 0;
    edit.entries.assign(clipboard.begin(), clipboard.end());
    m_day.Edit(edit);
    return MealEditResult::Done;
}

void CVelViewState::SetFindDirection(bool highest)
{
    // Setting the same direction again keeps the last found meal, from which the next search
    // carries on.
    if (highest != m_findHighest) {
        m_lastFoundMeal = -1;
    }
    m_findHighest = highest;
}

std::optional<FoundEntry> CVelViewState::FindExtreme(int nutrient)
{
    const std::optional<FoundEntry> found = FindExtremeEntry(m_foods, m_day, nutrient, m_findHighest, m_lastFoundMeal);
    if (!found) {
        return found;
    }
    m_lastFoundMeal = found->meal;
    // The meal goes first: ShowMeal clears the selection, and the entry index is checked against
    // the meal shown.
    ShowMeal(found->meal);
    SelectEntry(found->entry);
    return found;
}

}  // namespace corvane
