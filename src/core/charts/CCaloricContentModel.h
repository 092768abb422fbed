#pragma once

#include <cstdint>
#include <string>

namespace corvane {

// The figures of the "Average Caloric Content of Diet" dialog: the average calories a day from
// protein, carbohydrate and fat of a diet history, their total, and each one's share of it.
class CCaloricContentModel {
public:
    CCaloricContentModel(int32_t protein, int32_t carbohydrate, int32_t fat, int32_t total);

    int32_t protein() const { return m_protein; }
    int32_t carbohydrate() const { return m_carbohydrate; }
    int32_t fat() const { return m_fat; }
    int32_t total() const { return m_total; }

    // FormatLong texts ("NA " when negative).
    std::string ProteinText() const;
    std::string CarbohydrateText() const;
    std::string FatText() const;
    std::string TotalText() const;

    // value / total × 100 in single precision; 0 when there is no total.
    float ProteinShare() const { return Share(m_protein); }
    float CarbohydrateShare() const { return Share(m_carbohydrate); }
    float FatShare() const { return Share(m_fat); }

    // "30%", "33.3%": one decimal at most, cut rather than rounded.
    std::string ProteinShareText() const { return ShareText(ProteinShare()); }
    std::string CarbohydrateShareText() const { return ShareText(CarbohydrateShare()); }
    std::string FatShareText() const { return ShareText(FatShare()); }

    static std::string ShareText(float share);

private:
    float Share(int32_t value) const;

    int32_t m_protein;
    int32_t m_carbohydrate;
    int32_t m_fat;
    int32_t m_total;
};

}  // namespace corvane
