#pragma once

// A look back over the dated days of a date range: each day's totals and energy shares, the
// average day, the lowest and highest day of each nutrient, the days outside the user's ranges
// and the foods that brought the most energy, fat, saturated fat and cholesterol. Days without a
// file are missing, not zero; an empty day counts for nothing either.

#include "core/food/FoodTable.h"
#include "core/food/Nutrients.h"
#include "core/io/DataFolder.h"
#include "core/io/DayDate.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

class CDay;

struct DaysReportDay {
    enum class State { Missing, Empty, Entries, Unreadable };
    DayDate date;
    State state = State::Missing;
    CNutrients totals;
    uint16_t fatPercent = 0;
    uint16_t proteinPercent = 0;
    uint16_t carbohydratePercent = 0;
    std::string problem;  // why an unreadable day was left out
};

struct NutrientExtreme {
    int32_t value = 0;
    DayDate date;
};

struct FoodContribution {
    int16_t food = 0;
    int64_t grams = 0;
    int64_t amount = 0;  // of the nutrient ranked by
    double share = 0;    // percent of that nutrient over the range
    std::string name;    // as the food was named when the report was made, without its serving
};

// What the days are set against: the preferred range of nutrients 1 to 6 and the recommended
// intake, when the user has them (weight, element 0, is never judged).
struct DaysReportLimits {
    using Bounds = std::array<std::optional<int32_t>, kNutrientCount>;
    Bounds preferredFrom;
    Bounds preferredTo;
    Bounds recommended;
};

class DaysReport {
public:
    static constexpr int kTopFoods = 10;
    // The nutrients the food rankings are made for.
    static constexpr std::array<int, 4> kRankedNutrients{kEnergy, kTotalFat, kSaturatedFat, kCholesterol};
    // The shares the recommended intake stands for: fat at most E/30 g (30 % of the energy),
    // carbohydrate at least E/8 g (50 %).
    static constexpr uint16_t kMostFatPercent = 30;
    static constexpr uint16_t kLeastCarbohydratePercent = 50;

    // Reads the dated days from `from` to `to` (both included) of `data`.
    static DaysReport Build(FoodCatalog& catalog, const DataFolder& data, DayDate from, DayDate to,
                            const DaysReportLimits& limits = {});

    DayDate from() const { return m_from; }
    DayDate to() const { return m_to; }
    const std::vector<DaysReportDay>& days() const { return m_days; }
    int DaysWithEntries() const { return m_withEntries; }

    // Over the days with entries; empty while there is none.
    const CNutrients& average() const { return m_average; }
    uint16_t AverageFatPercent() const { return GetFatPercent(m_average); }
    uint16_t AverageProteinPercent() const { return GetProteinPercent(m_average); }
    uint16_t AverageCarbohydratePercent() const { return GetCarbohydratePercent(m_average); }
    const std::optional<NutrientExtreme>& minimum(int nutrient) const
    {
        return m_minimum[static_cast<size_t>(nutrient)];
    }
    const std::optional<NutrientExtreme>& maximum(int nutrient) const
    {
        return m_maximum[static_cast<size_t>(nutrient)];
    }

    // Days with entries whose `nutrient` (1 to 6) lies outside the limits.
    const std::vector<DayDate>& AbovePreferred(int nutrient = kEnergy) const { return m_outside[Slot(nutrient, 0)]; }
    const std::vector<DayDate>& BelowPreferred(int nutrient = kEnergy) const { return m_outside[Slot(nutrient, 1)]; }
    const std::vector<DayDate>& AboveRecommended(int nutrient = kEnergy) const { return m_outside[Slot(nutrient, 2)]; }
    const std::vector<DayDate>& BelowRecommended(int nutrient = kEnergy) const { return m_outside[Slot(nutrient, 3)]; }

    // The foods of the most `nutrient` (one of kRankedNutrients), most first, ties by number.
    const std::vector<FoodContribution>& TopFoods(int nutrient) const;

    // Adds one day's diary; Build does this for each day found.
    void AddDay(FoodCatalog& catalog, DayDate date, const CDay& day);

private:
    void Finish(const DaysReportLimits& limits);

    DayDate m_from;
    DayDate m_to;
    std::vector<DaysReportDay> m_days;
    int m_withEntries = 0;
    CNutrients m_average;
    std::array<std::optional<NutrientExtreme>, kNutrientCount> m_minimum;
    std::array<std::optional<NutrientExtreme>, kNutrientCount> m_maximum;
    static size_t Slot(int nutrient, int kind) { return static_cast<size_t>(nutrient * 4 + kind); }
    std::array<std::vector<DayDate>, kNutrientCount * 4> m_outside;
    struct FoodTotals {
        int64_t grams = 0;
        CNutrientSum nutrients;
    };
    std::vector<std::pair<int16_t, FoodTotals>> m_foods;
    std::array<std::vector<FoodContribution>, kRankedNutrients.size()> m_top;
};

// "missing", "empty", "unreadable" or "entries".
const char* DayStateName(DaysReportDay::State state);

// The table of days as comma-separated values: date, state, the seven totals and the three
// energy shares in percent (empty for a day without entries), CRLF line ends.
std::string DaysReportCsv(const DaysReport& report);

}  // namespace corvane
