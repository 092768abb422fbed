/*
 * Holds four calorie figures as given and turns them into display texts and percentages. The total
 * is not summed from the parts, so the shares need not add up to 100.
 */
#include "core/charts/CCaloricContentModel.h"

#include "core/food/Format.h"

namespace corvane {

CCaloricContentModel::CCaloricContentModel(int32_t protein, int32_t carbohydrate, int32_t fat, int32_t total)
    : m_protein(protein), m_carbohydrate(carbohydrate), m_fat(fat), m_total(total)
{}

std::string CCaloricContentModel::ProteinText() const { return FormatLong(m_protein); }
std::string CCaloricContentModel::CarbohydrateText() const { return FormatLong(m_carbohydrate); }
std::string CCaloricContentModel::FatText() const { return FormatLong(m_fat); }
std::string CCaloricContentModel::TotalText() const { return FormatLong(m_total); }

float CCaloricContentModel::Share(int32_t value) const
{
    // The diet tracker never asks without a total, but a zero must not turn into "inf%".
    if (m_total == 0)
        return 0.0f;
    // Dividing as double avoids integer truncation; 600 of 1800 gives 33.33..., which ShareText
    // shows as "33.3%".
    return static_cast<float>(static_cast<double>(value) / static_cast<double>(m_total) * 100.0);
}

std::string CCaloricContentModel::ShareText(float share) { return FormatReal(share, 1, 0) + "%"; }

}  // namespace corvane
