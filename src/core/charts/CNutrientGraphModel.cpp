/*
 * Turns a choice of nutrient into the list of property calls that fills a pie with the six meals'
 * amounts of it. The constructor copies the totals and takes the starting choice from the profile;
 * ChartOpening then sets up the whole chart, Select refills it and Ok stores the choice. The calls
 * take effect only when played in order on a chart, and those of Select count on the legends
 * ChartOpening wrote.
 */
#include "core/charts/CNutrientGraphModel.h"

#include "core/diary/CMeal.h"
#include "core/settings/Profile.h"

namespace corvane {

namespace {

bool IsNutrient(int index) { return index >= 0 && index < CNutrientGraphModel::kNutrientCount; }

}  // namespace

CNutrientGraphModel::CNutrientGraphModel(const MealTotals& mealTotals, Profile& profile)
    : m_profile(profile), m_mealTotals(mealTotals)
{
    // m_selected later indexes every meal's totals, so a stored number such as 7 or -1 is replaced
    // here.
    const int stored = profile.GetInt(kSection, kNutrientKey, kDefaultNutrient);
    m_selected = IsNutrient(stored) ? stored : kDefaultNutrient;
}

std::string CNutrientGraphModel::NutrientName(int nutrient)
{
    // Building a std::string from a null pointer is undefined, so a missing name becomes an empty
    // one.
    const char* name = GetNutrientName(nutrient);
    return name != nullptr ? name : "";
}

std::string CNutrientGraphModel::Title() const { return Compose(TitleTemplate()); }

TextTemplate CNutrientGraphModel::TitleTemplate() const
{
    TextTemplate title = MakeTextTemplate(QT_TRANSLATE_NOOP("corvane::core", "%1 Percentage from Each Meal"),
                                          {NutrientName(m_selected)});
    title.markedArgs = 1u;  // the nutrient's name
    return title;
}

ChartCalls CNutrientGraphModel::ChartOpening() const
{
    ChartCalls calls{NumberCall("GraphType", static_cast<long>(ChartKind::Pie3D)), NumberCall("NumPoints", kMeals),
                     TextCall("GraphTitle", TitleTemplate()), NumberCall("DataReset", 1)};
    for (int meal = 0; meal < kMeals; ++meal)
        calls.push_back(TextCall("LegendText", GetMealName(meal)));
    for (const CNutrients& totals : m_mealTotals)
        calls.push_back(RealCall("GraphData", static_cast<double>(totals[m_selected])));
    return calls;
}

ChartCalls CNutrientGraphModel::Select(int nutrient)
{
    if (!IsNutrient(nutrient))
        return {};
    // Values go to consecutive slots; restarting them first puts the first meal at point 1
    // wherever earlier writes stopped.
    ChartCalls calls{NumberCall("DataReset", 1)};
    m_selected = nutrient;
    calls.push_back(TextCall("GraphTitle", TitleTemplate()));
    for (const CNutrients& totals : m_mealTotals)
        calls.push_back(RealCall("GraphData", static_cast<double>(totals[m_selected])));
    calls.push_back(NumberCall("DrawMode", 3));
    return calls;
}

ChartCalls CNutrientGraphModel::ChartPrint() { return {NumberCall("PrintStyle", 1), NumberCall("DrawMode", 5)}; }

void CNutrientGraphModel::Ok() const { m_profile.WriteInt(kSection, kNutrientKey, m_selected); }

}  // namespace corvane
