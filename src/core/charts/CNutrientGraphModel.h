#pragma once

#include "core/food/Nutrients.h"
#include "core/charts/ChartCall.h"
#include "core/io/Translatable.h"
#include "core/settings/Profile.h"

#include <array>
#include <string>

namespace corvane {

// The rules of the nutrient graph: how one nutrient of the day is spread over the six meals, as
// a pie of the meals' totals. The nutrient is picked from a list of the seven nutrients; the
// choice is read from the profile ("QuilletGraph") at opening and stored there only on OK.
class CNutrientGraphModel {
public:
    static constexpr const char* kSection = "QuilletGraph";
    static constexpr const char* kNutrientKey = "Nutrient";
    static constexpr int kDefaultNutrient = kEnergy;
    static constexpr int kNutrientCount = 7;
    static constexpr int kMeals = 6;
    static constexpr const char* kTitleSuffix = " Percentage from Each Meal";

    using MealTotals = std::array<CNutrients, kMeals>;

    // Reads the stored nutrient; one outside the list becomes energy.
    CNutrientGraphModel(const MealTotals& mealTotals, Profile& profile);

    // The list's entries, in nutrient order: "Weight", "Energy", ...
    static std::string NutrientName(int nutrient);

    int selected() const { return m_selected; }
    const MealTotals& mealTotals() const { return m_mealTotals; }
    // "Energy Percentage from Each Meal".
    std::string Title() const;
    TextTemplate TitleTemplate() const;  // the same, to be translated

    // At opening: a 3-D pie of six points, the title, the meals as legends and the values.
    ChartCalls ChartOpening() const;
    // A new choice in the list: new title and values; the legends stay. Nothing for an index
    // outside the list (the selection is then left as it was).
    ChartCalls Select(int nutrient);
    // "Print": the chart prints itself in colour.
    static ChartCalls ChartPrint();

    // OK: stores the chosen nutrient.
    void Ok() const;

private:
    Profile& m_profile;
    MealTotals m_mealTotals;
    int m_selected = kDefaultNutrient;
};

}  // namespace corvane
