/*
 * Builds the report in two phases. Build goes through the dates and gives each one a row, while
 * AddDay also gathers grams and nutrients per food across the range. Finish then derives the
 * extremes, the lists of days outside the limits, the average and the food rankings from those
 * rows and sums, so it has to run after the last day is added. The CSV function reads only the
 * finished rows.
 */
#include "core/report/DaysReport.h"
#include "core/io/Translatable.h"

#include "core/diary/CDay.h"
#include "core/diary/DiaryFile.h"
#include "core/io/Csv.h"
#include "core/report/DayExport.h"

#include <algorithm>

namespace corvane {

namespace {

// Gives the size of kRankedNutrients for a nutrient that is not ranked, which makes the at() in
// TopFoods throw std::out_of_range instead of reading past the array.
size_t RankIndex(int nutrient)
{
    const auto& ranked = DaysReport::kRankedNutrients;
    return static_cast<size_t>(std::find(ranked.begin(), ranked.end(), nutrient) - ranked.begin());
}

}  // namespace

// When `from` is later than `to` the loop does not run and the report has no days.
DaysReport DaysReport::Build(FoodCatalog& catalog, const DataFolder& data, DayDate from, DayDate to,
                             const DaysReportLimits& limits)
{
    DaysReport report;
    report.m_from = from;
    report.m_to = to;
    for (DayDate date = from; date <= to; date = AddDays(date, 1)) {
        const std::filesystem::path file = data.DayFile(date);
        std::error_code error;
        // With the error_code overload a failed query does not throw; it returns false, and the
        // day is listed as missing.
        if (!std::filesystem::exists(file, error)) {
            report.m_days.push_back({date, DaysReportDay::State::Missing, {}, 0, 0, 0, {}});
            continue;
        }
        CDay day;
        if (const DocumentResult result = LoadDiaryFile(file, day); !result) {
            report.m_days.push_back({date, DaysReportDay::State::Unreadable, {}, 0, 0, 0, result.message});
            continue;
        }
        report.AddDay(catalog, date, day);
    }
    // Must run only once per report: it counts up m_withEntries and appends to m_outside and m_top
    // without clearing them.
    report.Finish(limits);
    // Names are looked up only now, after the rankings have been cut, so the catalog is asked for
    // at most ten foods per ranking and not for each food eaten.
    for (std::vector<FoodContribution>& top : report.m_top) {
        for (FoodContribution& food : top) {
            std::string serving;
            SplitFoodString(catalog, food.food, food.name, serving);
        }
    }
    return report;
}

// Entries of the same food are merged by number, whatever the meal or day: 30 g at one meal and 50
// g on a later day make one element with 80 g.
void DaysReport::AddDay(FoodCatalog& catalog, DayDate date, const CDay& day)
{
    DaysReportDay row{date, DaysReportDay::State::Empty, {}, 0, 0, 0, {}};
    bool hasEntries = false;
    for (int m = 0; m < kMealCount; ++m) {
        for (const CFood& entry : day.meal(m)) {
            hasEntries = true;
            auto it =
                std::find_if(m_foods.begin(), m_foods.end(), [&](const auto& f) { return f.first == entry.food(); });
            if (it == m_foods.end()) {
                m_foods.push_back({entry.food(), {}});
                // push_back may move the elements and invalidate `it`, so it is set again to the
                // new last element.
                it = m_foods.end() - 1;
            }
            it->second.grams += entry.amount();
            it->second.nutrients.Add(GetFoodNutrients(catalog, entry.food(), entry.amount()));
        }
    }
    // Decided by the presence of entries and not by the totals, so a day whose foods add up to
    // zero still counts as a day with entries.
    if (hasEntries) {
        row.state = DaysReportDay::State::Entries;
        row.totals = GetDayTotals(catalog, day);
        row.fatPercent = GetFatPercent(row.totals);
        row.proteinPercent = GetProteinPercent(row.totals);
        row.carbohydratePercent = GetCarbohydratePercent(row.totals);
    }
    m_days.push_back(std::move(row));
}

// Days in any state but Entries are skipped, so a missing or empty day cannot become the minimum
// or pull the average down.
void DaysReport::Finish(const DaysReportLimits& limits)
{
    CNutrientSum sum;
    for (const DaysReportDay& day : m_days) {
        if (day.state != DaysReportDay::State::Entries) {
            continue;
        }
        ++m_withEntries;
        sum.Add(day.totals);
        for (int n = 0; n < kNutrientCount; ++n) {
            auto& low = m_minimum[static_cast<size_t>(n)];
            auto& high = m_maximum[static_cast<size_t>(n)];
            // The first day of a value is the one named.
            if (!low || day.totals[n] < low->value) {
                low = NutrientExtreme{day.totals[n], day.date};
            }
            if (!high || day.totals[n] > high->value) {
                high = NutrientExtreme{day.totals[n], day.date};
            }
        }
        // Starts at energy, which leaves the weight unjudged. The comparisons are strict, so a
        // value equal to a bound is not outside: with 2000 recommended, 2001 is listed above, 1999
        // below and 2000 in neither. An unset bound lists no day, and one day may be in both a
        // preferred and a recommended list. The kinds 0 to 3 must match those the header's
        // accessors pass to Slot.
        for (int n = kEnergy; n < kNutrientCount; ++n) {
            const int32_t value = day.totals[n];
            const auto i = static_cast<size_t>(n);
            if (limits.preferredTo[i] && value > *limits.preferredTo[i]) {
                m_outside[Slot(n, 0)].push_back(day.date);
            }
            if (limits.preferredFrom[i] && value < *limits.preferredFrom[i]) {
                m_outside[Slot(n, 1)].push_back(day.date);
            }
            if (limits.recommended[i] && value > *limits.recommended[i]) {
                m_outside[Slot(n, 2)].push_back(day.date);
            }
            if (limits.recommended[i] && value < *limits.recommended[i]) {
                m_outside[Slot(n, 3)].push_back(day.date);
            }
        }
    }
    // The count is capped before the cast because 65536 would wrap to a divisor of 0. The divisor
    // is 0 only when no day has entries.
    m_average = sum.DividedBy(static_cast<uint16_t>(std::min(m_withEntries, 0xFFFF)));

    // Summed over all foods before the rankings are cut, so a share is of the whole range and not
    // of the listed foods: 3000 of 12000 gives 25.0, and the shares of a cut list can add up to
    // less than 100.
    CNutrientSum all;
    for (const auto& [food, totals] : m_foods) {
        all.Add(totals.nutrients);
    }
    for (size_t r = 0; r < kRankedNutrients.size(); ++r) {
        const int nutrient = kRankedNutrients[r];
        std::vector<FoodContribution>& top = m_top[r];
        for (const auto& [food, totals] : m_foods) {
            // A food that brought none of the nutrient is left out, so a ranking can hold fewer
            // than ten foods or be empty.
            if (totals.nutrients[nutrient] > 0) {
                const double share = all[nutrient] > 0 ? 100.0 * static_cast<double>(totals.nutrients[nutrient]) /
                                                             static_cast<double>(all[nutrient])
                                                       : 0.0;
                top.push_back({food, totals.grams, totals.nutrients[nutrient], share, {}});
            }
        }
        // std::sort does not keep equal elements in order; the food number, unique within m_foods,
        // settles ties so that the same data always gives the same ranking.
        std::sort(top.begin(), top.end(), [](const FoodContribution& a, const FoodContribution& b) {
            return a.amount != b.amount ? a.amount > b.amount : a.food < b.food;
        });
        // Only ever shortens: resizing a shorter list would pad it with blank foods.
        if (top.size() > static_cast<size_t>(kTopFoods)) {
            top.resize(static_cast<size_t>(kTopFoods));
        }
    }
}

// The macro only marks the words for translation and returns them unchanged, so the CSV carries
// the English words. Entries leaves the switch for the final return, which gives every path a
// result.
const char* DayStateName(DaysReportDay::State state)
{
    switch (state) {
    case DaysReportDay::State::Missing:
        return QT_TRANSLATE_NOOP("DaysReport", "missing");
    case DaysReportDay::State::Empty:
        return QT_TRANSLATE_NOOP("DaysReport", "empty");
    case DaysReportDay::State::Unreadable:
        return QT_TRANSLATE_NOOP("DaysReport", "unreadable");
    case DaysReportDay::State::Entries:
        break;
    }
    return "entries";
}

std::string DaysReportCsv(const DaysReport& report)
{
    std::string text = "date,state";
    for (int i = 0; i < kNutrientCount; ++i) {
        text += "," + CsvTextCell(GetNutrientName(i));
    }
    text += ",fat %,protein %,carbohydrate %\r\n";
    for (const DaysReportDay& day : report.days()) {
        text += FormatIsoDate(day.date) + "," + DayStateName(day.state);
        const bool entries = day.state == DaysReportDay::State::Entries;
        // A day without entries still gets its commas, one per nutrient and three for the shares,
        // so each row has as many cells as the header.
        for (int n = 0; n < kNutrientCount; ++n) {
            text += entries ? "," + std::to_string(day.totals[n]) : ",";
        }
        text += entries ? "," + std::to_string(day.fatPercent) + "," + std::to_string(day.proteinPercent) + "," +
                              std::to_string(day.carbohydratePercent)
                        : ",,,";
        text += "\r\n";
    }
    return text;
}

const std::vector<FoodContribution>& DaysReport::TopFoods(int nutrient) const { return m_top.at(RankIndex(nutrient)); }

}  // namespace corvane
