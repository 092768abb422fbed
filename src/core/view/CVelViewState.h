#pragma once

// What a diary view shows and does, without any window: the current meal, the selected entry,
// the running totals, and the edits of the day. Every change of the diary made from a view goes
// through the operations here, so the modified flag and the totals follow from the same place.
//
// The totals are kept by adding and subtracting single entries (never by re-adding the day):
// mealTotals(m) always equals GetMealTotals(foods, day.meal(m)) and dayTotals() GetDayTotals(foods, day).

#include "core/diary/CVelDoc.h"
#include "core/food/Nutrients.h"
#include "core/view/NutrientExtremes.h"
#include "core/io/Translatable.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

inline constexpr const char* kMealEmptyText = QT_TRANSLATE_NOOP("corvane::core", "Meal is empty!");
inline constexpr const char* kClipboardEmptyText =
    QT_TRANSLATE_NOOP("corvane::core", "Clipboard is empty! Nothing to paste.");

enum class MealEditResult { Done, MealEmpty, ClipboardEmpty };
// The message to show for a result; empty for Done.
std::string GetMealEditMessage(MealEditResult result);

class CVelViewState : public CDiaryObserver {
public:
    // Shows the first meal with nothing selected and totals the whole day once, its foods
    // looked up in `foods`.
    CVelViewState(CVelDoc& day, FoodCatalog& foods);
    ~CVelViewState();
    CVelViewState(const CVelViewState&) = delete;
    CVelViewState& operator=(const CVelViewState&) = delete;

    // Every change of the day, made here, undone or redone, comes back through these: the totals
    // follow the change entry by entry, the changed meal is shown with the edit's selection.
    void OnDiaryEdited(const DiaryEdit& edit) override;
    void OnDiaryReplaced() override;

    CVelDoc& currentDay() const { return m_day; }
    // The number of the meal shown (0 = breakfast .. 5); CurrentMeal() is the meal itself.
    int currentMealIndex() const { return m_currentMeal; }
    const CMeal& CurrentMeal() const { return m_day.meal(m_currentMeal); }
    // -1 when no entry of the current meal is selected.
    int selectedEntry() const { return m_selected; }
    bool HasSelection() const { return m_selected >= 0; }

    const CNutrients& itemTotals() const { return m_itemTotals; }
    // The totals as shown (exact, or 2147483647 where larger); kept exactly underneath.
    CNutrients mealTotals(int meal) const { return m_mealTotals.at(static_cast<size_t>(meal)).Saturated(); }
    CNutrients CurrentMealTotals() const { return mealTotals(m_currentMeal); }
    CNutrients dayTotals() const { return m_dayTotals.Saturated(); }

    // The amount field: the selected entry's grams followed by "g", empty with no selection.
    std::string AmountText() const;
    // Row 0 of the "Food Item" column: "1 unit " right after a food was eaten, otherwise the
    // selected entry's servings followed by " units"; empty with no selection.
    std::string ServingsText() const;
    TextTemplate ServingsTemplate() const;  // the same, to be translated
    // The current food energy for the status bar: the selected entry's kcal, -1 for none.
    int32_t CurrentFoodEnergy() const { return HasSelection() ? m_itemTotals[kEnergy] : -1; }

    // Shows meal 0..5 with nothing selected.
    void ShowMeal(int meal);
    // Selects entry 0.. of the current meal; -1 (or a bad index) selects nothing.
    void SelectEntry(int entry);

    // Appends one serving of `food` to the current meal and selects it; returns its index.
    int EatFood(int16_t food);
    // Stores the amount the text stands for in the selected entry (see ParseAmountText); false,
    // changing nothing, when nothing is selected or the text is empty or blank. The same amount
    // again is no change.
    bool ApplyAmount(std::string_view amountText, const char* editName = QT_TRANSLATE_NOOP("corvane::core", "Amount"));
    // A quick-input menu command: its grams go through the amount field's text, so amounts of
    // 10000 g and more are read from their first four digits. False when nothing is selected or
    // the command is no quick input.
    bool QuickInput(int command);
    // Deletes the selected entry; false when nothing is selected.
    bool DeleteEntry();

    MealEditResult CopyMeal(CMeal& clipboard);
    MealEditResult CutMeal(CMeal& clipboard);
    MealEditResult ClearMeal();
    // Inserts copies of the clipboard's entries after the selected entry (at the start when none
    // is selected); the clipboard keeps them. Afterwards nothing is selected.
    MealEditResult PasteMeal(const CMeal& clipboard);

    // Menu states.
    bool CanEditMeal() const { return !CurrentMeal().IsEmpty(); }  // Cut, Copy, Clear
    static bool CanPaste(const CMeal& clipboard) { return !clipboard.IsEmpty(); }
    bool CanFindExtreme() const { return m_dayTotals[kWeight] != 0; }

    // The find menu was opened in a direction; a change of direction restarts at breakfast.
    void SetFindDirection(bool highest);
    bool findHighest() const { return m_findHighest; }
    int lastFoundMeal() const { return m_lastFoundMeal; }
    // Finds the extreme of nutrient 0..6 in the current direction, shows its meal and selects it.
    // Nothing (and no change) for an empty day or a nutrient outside 0..6.
    std::optional<FoundEntry> FindExtreme(int nutrient);

private:
    CMeal& currentMealRef() { return m_day.meal(m_currentMeal); }
    void AddToTotals(const CNutrients& v);
    void SubtractFromTotals(const CNutrients& v);
    void TotalDay();
    DiaryEdit MakeEdit(DiaryEdit::Kind kind, const char* name) const;
    MealEditResult RemoveMeal(const char* editName);

    CVelDoc& m_day;
    FoodCatalog& m_foods;
    int m_currentMeal = 0;
    int m_selected = -1;
    bool m_justEaten = false;
    CNutrients m_itemTotals;
    std::array<CNutrientSum, kMealCount> m_mealTotals{};
    CNutrientSum m_dayTotals;
    bool m_findHighest = false;
    int m_lastFoundMeal = -1;
};

}  // namespace corvane
