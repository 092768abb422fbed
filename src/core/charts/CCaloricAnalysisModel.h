#pragma once

#include "core/food/Nutrients.h"
#include "core/charts/ChartCall.h"

#include <optional>
#include <string>

namespace corvane {

// Where the nutrient vector of a caloric analysis comes from.
enum class CaloricAnalysisSource { CurrentDay, FoodItem, PlanDay };

// The rules of the caloric analysis: for one nutrient vector, a pie of the energy shares from
// protein, carbohydrate and fat, and bars of their grams.
class CCaloricAnalysisModel {
public:
    static constexpr const char* kCurrentDayLabel = QT_TRANSLATE_NOOP("corvane::core", "current day");
    static constexpr const char* kFoodItemLabel = QT_TRANSLATE_NOOP("corvane::core", "food item");
    static constexpr const char* kCaloriesSuffix = " calories";
    static constexpr const char* kNutrientsFrom = "Nutrients from ";

    // The label of a plan day is the plan entry's text (its diary file's name); the other
    // sources have labels of their own and ignore `planLabel`. A plan day's values are the day
    // totals of its diary file, zeros when it cannot be read (the plan reads them).
    CCaloricAnalysisModel(CaloricAnalysisSource source, const CNutrients& values, std::string planLabel = {});

    CaloricAnalysisSource source() const { return m_source; }
    const CNutrients& values() const { return m_values; }
    const std::string& label() const { return m_label; }

    // "1850 calories" ("NA  calories" for a negative energy).
    std::string EnergyTitle() const;
    // The energy of the title in another unit: its value there and the words after it (" kJ").
    void ShowEnergyAs(int32_t value, std::string suffix)
    {
        m_shownEnergy = value;
        m_energySuffix = std::move(suffix);
    }
    TextTemplate EnergyTitleTemplate() const;
    // "Nutrients from current day".
    std::string GramsTitle() const;
    TextTemplate GramsTitleTemplate() const;

    // The energy shares chart (the right one): title, protein, carbohydrate and fat percent, and a
    // legend naming the slices.
    ChartCalls EnergyChart() const;
    // The grams chart (the left one): title, labels and protein, carbohydrate and fat grams.
    ChartCalls GramsChart() const;

private:
    CaloricAnalysisSource m_source;
    CNutrients m_values;
    std::string m_label;
    std::optional<int32_t> m_shownEnergy;
    std::string m_energySuffix;
};

}  // namespace corvane
