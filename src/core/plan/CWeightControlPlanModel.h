#pragma once

#include "core/food/Nutrients.h"
#include "core/calc/SpinStep.h"
#include "core/io/Translatable.h"
#include "core/settings/Profile.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

// Profile section and keys of the weight control plan (part of the stored file format).
namespace profile {
inline constexpr const char* kWeightControlPlan = QT_TRANSLATE_NOOP("corvane::core", "Weight Control Plan");
inline constexpr const char* kPlanCurrentWeight = QT_TRANSLATE_NOOP("corvane::core", "Current Weight");
inline constexpr const char* kPlanActivityLevel = QT_TRANSLATE_NOOP("corvane::core", "Activity Level");
inline constexpr const char* kPlanDays = "Days";
}  // namespace profile

// What the plan needs of the user, kept in the profile between openings.
struct WeightControlPlanSettings {
    uint16_t currentWeight = 180;
    uint16_t activityLevel = 5;
    uint16_t projectionDays = 60;
    bool operator==(const WeightControlPlanSettings&) const = default;
};

// The projection of a non-empty plan, kept for the printout.
struct WeightProjection {
    int32_t dailyDifference = 0;  // maintenance - average energy; positive: the plan eats less
    bool gaining = false;
    double lbsPerWeek = 0, lbsPerMonth = 0, lbsPerQuarter = 0;
    int32_t projectedWeight = 0;
};

// The rules of the weight control plan dialog. The plan is a list of diary files of one folder,
// each occurrence one day; its average daily energy is set against the calories that keep the
// current weight, and the difference becomes pounds per week, month and quarter (3200 kcal a
// pound) and a weight after the chosen number of days. Only the three settings are stored, and
// only by Done().
class CWeightControlPlanModel {
public:
    static constexpr uint16_t kMinWeight = 100, kMaxWeight = 400;
    static constexpr uint16_t kMinActivity = 1, kMaxActivity = 10;
    static constexpr uint16_t kMinDays = 7, kMaxDays = 365;
    static constexpr int kWeightSpinDelay = 100, kActivitySpinDelay = 150, kDaysSpinDelay = 100;
    static constexpr double kPoundsPerCalorie = 0.0003125;  // 3200 kcal of food per pound
    static constexpr int32_t kCaloriesPerPound = 3200;

    static constexpr const char* kDiaryPattern = "*.qvd";
    static constexpr const char* kSelectPlanItemFirst =
        QT_TRANSLATE_NOOP("corvane::core", "Please select an item in your plan first.");

    // The day totals of one plan file, by its name as listed. A file that cannot be read totals
    // to zero.
    using DayTotalsLoader = std::function<CNutrients(const std::string& fileName)>;

    // Reads the settings from the profile (clamped) and lists the diary files of `folder` by name,
    // then those of `moreFolders` (the folders of the open diary windows) by full path. Without a
    // loader the files are read with LoadDayTotals, a name from `folder`, their foods from `foods`.
    explicit CWeightControlPlanModel(FoodCatalog& foods, Profile& profile,
                                     std::filesystem::path folder = std::filesystem::current_path(),
                                     DayTotalsLoader loader = {},
                                     const std::vector<std::filesystem::path>& moreFolders = {});

    // The dated days of `folder` ("days/YYYY-MM-DD.qvd", newest first), then the names of its
    // other diary files ("*.qvd", any case), sorted without regard to case.
    static std::vector<std::string> ListDiaryFiles(const std::filesystem::path& folder);
    // Lists a diary from elsewhere too ("Other files..."); returns its place in the list, the one
    // it had when it was listed already.
    int AddListedDiary(const std::filesystem::path& file);

    static WeightControlPlanSettings Clamp(WeightControlPlanSettings settings);

    const std::filesystem::path& folder() const { return m_folder; }
    const std::vector<std::string>& diaryFiles() const { return m_diaryFiles; }
    const std::vector<std::string>& planFiles() const { return m_planFiles; }
    const WeightControlPlanSettings& settings() const { return m_settings; }

    uint16_t planDays() const { return static_cast<uint16_t>(m_planFiles.size()); }
    CNutrients planSum() const { return m_planSum.Saturated(); }
    const CNutrients& planAverage() const { return m_planAverage; }
    uint16_t planFatPercent() const { return m_planFatPercent; }
    int32_t maintenanceCalories() const;
    // Empty while the plan is.
    const std::optional<WeightProjection>& projection() const { return m_projection; }
    bool CanPrint() const { return !m_planFiles.empty(); }

    // Plan edits; each re-reads the plan's files. Return false (and change nothing) when there
    // is nothing to add or remove.
    bool AddToPlan(const std::string& fileName);
    bool AddDiaryFile(int diaryIndex);
    bool RemoveFromPlan(int planIndex);

    // Each returns true when the value changed, so the texts have to be shown again.
    bool SpinWeight(SpinStep step);
    bool SpinActivity(SpinStep step);
    bool SpinDays(SpinStep step);
    // Typed values, clamped to the ranges.
    void SetWeight(uint16_t pounds);
    void SetActivity(uint16_t level);
    void SetDays(uint16_t days);

    // The day totals of a plan entry, read anew (for the caloric analysis and the printout).
    CNutrients DayTotals(const std::string& fileName) const;

    // The texts of the dialog's fields.
    std::string WeightText() const;           // 145
    std::string ActivityText() const;         // 146
    std::string MaintenanceText() const;      // 147
    std::string DaysText() const;             // 152
    std::string PlanDaysText() const;         // 158
    std::string AverageEnergyText() const;    // 156, empty without a plan
    std::string FatPercentText() const;       // 157, empty without a plan
    std::string DirectionText() const;        // 159 "LOSE" or "GAIN"; kept while the plan is empty
    std::string PerWeekText() const;          // 148
    std::string PerMonthText() const;         // 149
    std::string PerQuarterText() const;       // 150
    std::string ProjectedWeightText() const;  // 151

    // Stores the three settings (the dialog's "Done").
    WeightControlPlanSettings Done() const;

private:
    void RecomputePlan();
    void RecomputeProjection();

    Profile& m_profile;
    std::filesystem::path m_folder;
    DayTotalsLoader m_loader;
    std::vector<std::string> m_diaryFiles;
    std::vector<std::string> m_planFiles;
    WeightControlPlanSettings m_settings;
    CNutrientSum m_planSum;  // exact: a week of large days passes 32 bits
    CNutrients m_planAverage;
    uint16_t m_planFatPercent = 0;
    std::optional<WeightProjection> m_projection;
    bool m_lastGaining = false;
};

// The projection of a plan whose average day holds `averageEnergy` kcal; exposed for the printout
// and the tests.
WeightProjection ProjectWeight(const WeightControlPlanSettings& settings, int32_t averageEnergy);

}  // namespace corvane
