/*
 * Averages the nutrients of the diary days chosen for a plan and projects the weight this intake
 * leads to. A change to the plan's files goes through RecomputePlan, which loads each day, renews
 * sum and average and then calls RecomputeProjection; a change of weight, activity or days needs
 * only the latter. m_projection is empty while the plan has no days, and the texts for averages,
 * rates and projected weight are then empty too. Settings start from the profile, are held within
 * their limits, and go back to it in Done.
 */
#include "core/io/Translatable.h"
#include "core/plan/CWeightControlPlanModel.h"

#include "core/diary/DiaryFile.h"
#include "core/io/DataFolder.h"
#include "core/food/Format.h"
#include "core/food/UnitConversions.h"
#include "core/settings/PersonalDetails.h"
#include "core/settings/Profile.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace corvane {

namespace {

uint16_t ReadUnsigned(const Profile& profile, const char* key, uint16_t defaultValue)
{
    // A stored negative number reads as a large one, so it clamps to the top of the range.
    return static_cast<uint16_t>(profile.GetInt(profile::kWeightControlPlan, key, static_cast<int16_t>(defaultValue)));
}

// The casts keep the low 16 bits, so, as in ReadUnsigned, -1 becomes 65535 and the constructor's
// Clamp brings it down to the maximum.
uint16_t ReadStart(const Profile& profile, const char* key, PersonalDetail detail, uint16_t defaultValue)
{
    return static_cast<uint16_t>(
        static_cast<int16_t>(StartValue(profile, profile::kWeightControlPlan, key, detail, defaultValue)));
}

}  // namespace

CWeightControlPlanModel::CWeightControlPlanModel(FoodCatalog& foods, Profile& profile, std::filesystem::path folder,
                                                 DayTotalsLoader loader,
                                                 const std::vector<std::filesystem::path>& moreFolders)
    : m_profile(profile), m_folder(std::move(folder)), m_loader(std::move(loader))
{
    if (!m_loader) {
        // The default loader holds foods by reference, so the catalog must outlive the model, but
        // has its own copy of the folder. An absolute name replaces dir when joined with "/".
        m_loader = [&foods, dir = m_folder](const std::string& name) {
            DocumentResult ignored;  // a damaged day simply counts as zeros
            return LoadDayTotals(foods, dir / name, ignored);
        };
    }
    // The namespace is spelt out because the class's own ListDiaryFiles, which takes one folder,
    // hides the free function.
    for (const std::filesystem::path& file : corvane::ListDiaryFiles(m_folder, moreFolders)) {
        m_diaryFiles.push_back(file.string());
    }
    m_settings = Clamp({ReadStart(profile, profile::kPlanCurrentWeight, PersonalDetail::CurrentWeight, 180),
                        ReadStart(profile, profile::kPlanActivityLevel, PersonalDetail::Activity, 5),
                        ReadUnsigned(profile, profile::kPlanDays, 60)});
}

std::vector<std::string> CWeightControlPlanModel::ListDiaryFiles(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const std::filesystem::path& file : corvane::ListDiaryFiles(folder)) {
        names.push_back(file.string());
    }
    return names;
}

int CWeightControlPlanModel::AddListedDiary(const std::filesystem::path& file)
{
    return ListDiaryOnce(m_diaryFiles, file.string());
}

WeightControlPlanSettings CWeightControlPlanModel::Clamp(WeightControlPlanSettings s)
{
    s.currentWeight = std::clamp(s.currentWeight, kMinWeight, kMaxWeight);
    s.activityLevel = std::clamp(s.activityLevel, kMinActivity, kMaxActivity);
    s.projectionDays = std::clamp(s.projectionDays, kMinDays, kMaxDays);
    return s;
}

// Worked out on each call from the current settings, so no setter has to refresh it.
int32_t CWeightControlPlanModel::maintenanceCalories() const
{
    return MaintenanceCalories(m_settings.activityLevel, m_settings.currentWeight);
}

// The same file may be added twice and is then summed twice. Each call loads the whole plan again:
// adding ten files one by one to an empty plan makes 1 + 2 + ... + 10 = 55 loads.
bool CWeightControlPlanModel::AddToPlan(const std::string& fileName)
{
    if (fileName.empty() || m_planFiles.size() >= 0xFFFF) {
        return false;
    }
    m_planFiles.push_back(fileName);
    RecomputePlan();
    return true;
}

bool CWeightControlPlanModel::AddDiaryFile(int diaryIndex)
{
    if (diaryIndex < 0 || static_cast<size_t>(diaryIndex) >= m_diaryFiles.size()) {
        return false;
    }
    return AddToPlan(m_diaryFiles[static_cast<size_t>(diaryIndex)]);
}

// Works by position, so of a file listed twice just one entry goes.
bool CWeightControlPlanModel::RemoveFromPlan(int planIndex)
{
    if (planIndex < 0 || static_cast<size_t>(planIndex) >= m_planFiles.size()) {
        return false;
    }
    m_planFiles.erase(m_planFiles.begin() + planIndex);
    RecomputePlan();
    return true;
}

void CWeightControlPlanModel::RecomputePlan()
{
    // The sum is taken afresh from every entry rather than by adding and subtracting one file:
    // a file changed on disk between its adding and its removal would otherwise leave a sum
    // that no longer belongs to the plan shown.
    m_planSum = {};
    for (const std::string& name : m_planFiles) {
        m_planSum.Add(DayTotals(name));
    }
    if (planDays() != 0) {
        m_planAverage = m_planSum.DividedBy(planDays());
        m_planFatPercent = GetFatPercent(m_planAverage);
    } else {
        m_planAverage = {};
        m_planFatPercent = 0;
    }
    RecomputeProjection();
}

void CWeightControlPlanModel::RecomputeProjection()
{
    // m_lastGaining is left alone here, so DirectionText keeps the last direction after the plan
    // is emptied.
    if (planDays() == 0) {
        m_projection.reset();
        return;
    }
    m_projection = ProjectWeight(m_settings, m_planAverage[kEnergy]);
    m_lastGaining = m_projection->gaining;
}

// A positive difference means eating less than maintenance, so losing. With maintenance 2500 and
// an average of 3000 the difference is -500 and gaining is true; over 60 days, -30000 divided by
// the negated constant gives a positive change, so the weight goes up. An average equal to
// maintenance gives gaining false and rates of zero.
WeightProjection ProjectWeight(const WeightControlPlanSettings& settings, int32_t averageEnergy)
{
    WeightProjection p;
    // 32 bits: a huge diary day would wrap a 16-bit difference into the opposite direction.
    const int64_t difference =
        static_cast<int64_t>(MaintenanceCalories(settings.activityLevel, settings.currentWeight)) - averageEnergy;
    p.dailyDifference = static_cast<int32_t>(std::clamp<int64_t>(difference, INT32_MIN, INT32_MAX));
    p.gaining = p.dailyDifference < 0;
    // Converted to double before abs, because the absolute value of INT32_MIN does not fit in 32
    // bits. The rates carry no sign; gaining holds the direction.
    const double d = std::abs(static_cast<double>(p.dailyDifference));
    p.lbsPerWeek = d * 7 * CWeightControlPlanModel::kPoundsPerCalorie;
    p.lbsPerMonth = d * 30 * CWeightControlPlanModel::kPoundsPerCalorie;
    p.lbsPerQuarter = d * 90 * CWeightControlPlanModel::kPoundsPerCalorie;
    // Multiplied in 64 bits before dividing, then cut towards zero: less than one whole pound of
    // change leaves the projected weight at the current one.
    const int64_t change =
        static_cast<int64_t>(p.dailyDifference) * settings.projectionDays / -CWeightControlPlanModel::kCaloriesPerPound;
    p.projectedWeight = static_cast<int32_t>(settings.currentWeight + change);
    return p;
}

// An out-of-range value is brought to the nearest limit, not refused. The plan's average does not
// depend on the settings, so no diary is loaded again.
void CWeightControlPlanModel::SetWeight(uint16_t pounds)
{
    m_settings.currentWeight = std::clamp(pounds, kMinWeight, kMaxWeight);
    RecomputeProjection();
}

void CWeightControlPlanModel::SetActivity(uint16_t level)
{
    m_settings.activityLevel = std::clamp(level, kMinActivity, kMaxActivity);
    RecomputeProjection();
}

void CWeightControlPlanModel::SetDays(uint16_t days)
{
    m_settings.projectionDays = std::clamp(days, kMinDays, kMaxDays);
    RecomputeProjection();
}

// When StepWithin reports false, the projection is not worked out again and the caller gets that
// false.
bool CWeightControlPlanModel::SpinWeight(SpinStep step)
{
    if (!StepWithin(m_settings.currentWeight, step, kMinWeight, kMaxWeight)) {
        return false;
    }
    RecomputeProjection();
    return true;
}

bool CWeightControlPlanModel::SpinActivity(SpinStep step)
{
    if (!StepWithin(m_settings.activityLevel, step, kMinActivity, kMaxActivity)) {
        return false;
    }
    RecomputeProjection();
    return true;
}

bool CWeightControlPlanModel::SpinDays(SpinStep step)
{
    if (!StepWithin(m_settings.projectionDays, step, kMinDays, kMaxDays)) {
        return false;
    }
    RecomputeProjection();
    return true;
}

CNutrients CWeightControlPlanModel::DayTotals(const std::string& fileName) const { return m_loader(fileName); }

std::string CWeightControlPlanModel::WeightText() const { return std::to_string(m_settings.currentWeight); }
std::string CWeightControlPlanModel::ActivityText() const { return std::to_string(m_settings.activityLevel); }
std::string CWeightControlPlanModel::MaintenanceText() const { return std::to_string(maintenanceCalories()); }
std::string CWeightControlPlanModel::DaysText() const { return std::to_string(m_settings.projectionDays); }
std::string CWeightControlPlanModel::PlanDaysText() const { return std::to_string(planDays()); }

std::string CWeightControlPlanModel::AverageEnergyText() const
{
    // Gives empty text rather than the zeros that RecomputePlan stores for an empty plan.
    return m_projection ? FormatLong(m_planAverage[kEnergy]) : std::string();
}

std::string CWeightControlPlanModel::FatPercentText() const
{
    return m_projection ? std::to_string(m_planFatPercent) : std::string();
}

std::string CWeightControlPlanModel::DirectionText() const
{
    return m_lastGaining ? QT_TRANSLATE_NOOP("corvane::core", "GAIN") : QT_TRANSLATE_NOOP("corvane::core", "LOSE");
}

std::string CWeightControlPlanModel::PerWeekText() const
{
    return m_projection ? FormatServings(m_projection->lbsPerWeek) : std::string();
}

std::string CWeightControlPlanModel::PerMonthText() const
{
    return m_projection ? FormatServings(m_projection->lbsPerMonth) : std::string();
}

std::string CWeightControlPlanModel::PerQuarterText() const
{
    return m_projection ? FormatServings(m_projection->lbsPerQuarter) : std::string();
}

std::string CWeightControlPlanModel::ProjectedWeightText() const
{
    // Below zero a weight means nothing; the program's "not available" text says so.
    return m_projection ? FormatServings(m_projection->projectedWeight) : std::string();
}

// Writes through the profile reference, which a const method may do. Weight and activity are also
// remembered as personal details, the same ones the constructor names to ReadStart; the projection
// days are stored for the plan alone.
WeightControlPlanSettings CWeightControlPlanModel::Done() const
{
    m_profile.WriteInt(profile::kWeightControlPlan, profile::kPlanCurrentWeight, m_settings.currentWeight);
    m_profile.WriteInt(profile::kWeightControlPlan, profile::kPlanActivityLevel, m_settings.activityLevel);
    m_profile.WriteInt(profile::kWeightControlPlan, profile::kPlanDays, m_settings.projectionDays);
    RememberPersonalDetail(m_profile, PersonalDetail::CurrentWeight, m_settings.currentWeight);
    RememberPersonalDetail(m_profile, PersonalDetail::Activity, m_settings.activityLevel);
    return m_settings;
}

}  // namespace corvane
