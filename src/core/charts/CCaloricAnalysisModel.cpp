/*
 * Builds two lists of chart property calls from one nutrient vector: a pie of percentages and a
 * bar chart of grams. Titles are made as templates, which the plain string versions compose, so
 * both forms share one wording. Protein, carbohydrate and fat keep the same order in data, legend
 * and labels, since only position ties a name to its value.
 */
#include "core/charts/CCaloricAnalysisModel.h"
#include "core/io/Translatable.h"

#include "core/food/Format.h"

#include <utility>

namespace corvane {

namespace {

constexpr const char* kNutrientLabels[] = {QT_TRANSLATE_NOOP("corvane::core", "Protein"),
                                           QT_TRANSLATE_NOOP("corvane::core", "Carbo."),
                                           QT_TRANSLATE_NOOP("corvane::core", "Fat")};

std::string LabelOf(CaloricAnalysisSource source, std::string planLabel)
{
    // PlanDay breaks out to the final return, which also gives every path out of the switch a
    // value.
    switch (source) {
    case CaloricAnalysisSource::CurrentDay:
        return CCaloricAnalysisModel::kCurrentDayLabel;
    case CaloricAnalysisSource::FoodItem:
        return CCaloricAnalysisModel::kFoodItemLabel;
    case CaloricAnalysisSource::PlanDay:
        break;
    }
    return planLabel;
}

}  // namespace

CCaloricAnalysisModel::CCaloricAnalysisModel(CaloricAnalysisSource source, const CNutrients& values,
                                             std::string planLabel)
    : m_source(source), m_values(values), m_label(LabelOf(source, std::move(planLabel)))
{}

std::string CCaloricAnalysisModel::EnergyTitle() const { return Compose(EnergyTitleTemplate()); }

TextTemplate CCaloricAnalysisModel::EnergyTitleTemplate() const
{
    // An energy set through ShowEnergyAs replaces the stored one in the title only; the shares
    // still come from m_values. The suffix brings its own leading blank, so 7740 with " kJ" reads
    // "7740 kJ".
    if (m_shownEnergy)
        return MakeTextTemplate("%1%2", {FormatLong(*m_shownEnergy), m_energySuffix});
    return MakeTextTemplate(QT_TRANSLATE_NOOP("corvane::core", "%1 calories"), {FormatLong(m_values[kEnergy])});
}

std::string CCaloricAnalysisModel::GramsTitle() const { return Compose(GramsTitleTemplate()); }

TextTemplate CCaloricAnalysisModel::GramsTitleTemplate() const
{
    TextTemplate title = MakeTextTemplate(QT_TRANSLATE_NOOP("corvane::core", "Nutrients from %1"), {m_label});
    // "current day" and "food item" are marked; a plan day's file name finds no translation and stays.
    title.markedArgs = 1u;
    return title;
}

ChartCalls CCaloricAnalysisModel::EnergyChart() const
{
    ChartCalls calls{TextCall("GraphTitle", EnergyTitleTemplate()),
                     RealCall("GraphData", GetProteinPercent(m_values)),
                     RealCall("GraphData", GetCarbohydratePercent(m_values)),
                     RealCall("GraphData", GetFatPercent(m_values)),
                     NumberCall("DrawMode", 3),
                     NumberCall("GraphType", static_cast<long>(ChartKind::Pie3D)),
                     NumberCall("GraphStyle", 4),
                     NumberCall("NumPoints", 3)};
    // The slices carry only their percentages; without a legend nobody could tell which share
    // is fat's.
    for (const char* name : kNutrientLabels)
        calls.push_back(TextCall("LegendText", name));
    return calls;
}

ChartCalls CCaloricAnalysisModel::GramsChart() const
{
    // NumPoints comes ahead of the texts because the chart's label list wraps at that count;
    // FontUse comes ahead of FontSize because the size applies to the font selected last.
    ChartCalls calls{TextCall("GraphTitle", GramsTitleTemplate()),
                     NumberCall("GraphType", static_cast<long>(ChartKind::Bar2D)), NumberCall("NumPoints", 3),
                     NumberCall("FontUse", static_cast<long>(ChartFontUse::Labels)), NumberCall("FontSize", 200)};
    for (const char* label : kNutrientLabels)
        calls.push_back(TextCall("LabelText", label));
    // The order has to match kNutrientLabels, so the third bar is total fat; saturated fat gets no
    // bar.
    for (int nutrient : {kProtein, kCarbohydrate, kTotalFat})
        calls.push_back(RealCall("GraphData", m_values[nutrient]));
    return calls;
}

}  // namespace corvane
