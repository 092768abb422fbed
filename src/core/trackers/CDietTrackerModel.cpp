/*
 * Holds each user's daily protein, carbohydrate and fat calories and shows the current user's
 * record by setting named chart properties. Open comes first: it prepares the chart, lists the
 * diary files, loads the tracker file and selects the first user. Later edits change the record in
 * memory, then RefreshChart sends the chart the whole record again; only Save writes it to disk. A
 * user's days lie in one flat vector, three values to a day, and charting, averaging and deleting
 * all rely on that layout.
 */
#include "core/trackers/CDietTrackerModel.h"
#include "core/io/Translatable.h"

#include "core/diary/DiaryFile.h"
#include "core/io/DataFolder.h"
#include "core/food/Format.h"
#include "core/io/AtomicFile.h"

#include <algorithm>
#include <new>
#include <system_error>

namespace corvane {

namespace {

// Colours and legends follow the order of the stored values: protein, carbohydrate, fat.
constexpr std::array<long, 3> kSeriesColors{2, 0, 12};
constexpr std::array<const char*, 3> kSeriesLegends{QT_TRANSLATE_NOOP("corvane::core", "Pro"),
                                                    QT_TRANSLATE_NOOP("corvane::core", "Car"),
                                                    QT_TRANSLATE_NOOP("corvane::core", "Fat")};

// Calories of a nutrient's grams as one value of the file: a day beyond what a value holds is
// kept at the largest value rather than wrapped around to a small one.
uint16_t CaloriesWithin(int32_t grams, uint16_t (*calories)(const CNutrients&), const CNutrients& totals,
                        int32_t perGram)
{
    if (grams <= 0) {
        return 0;
    }
    // Dividing the limit keeps the test itself from overflowing. At 4 per gram the bound is 16383
    // grams, or 65532; 16384 grams would need 65536, one more than 16 bits hold, and is kept as
    // 65535.
    if (grams > 0xFFFF / perGram) {
        return 0xFFFF;
    }
    return calories(totals);
}

}  // namespace

CDietTrackerModel::CDietTrackerModel(std::filesystem::path folder, std::vector<std::filesystem::path> moreFolders)
    : m_folder(std::move(folder)), m_moreFolders(std::move(moreFolders))
{
    // An empty folder is resolved once, here, so a later change of the working directory does not
    // move the tracker file. If the directory cannot be found out, the relative "." is used
    // instead.
    if (m_folder.empty()) {
        std::error_code error;
        m_folder = std::filesystem::current_path(error);
        if (error) {
            m_folder = ".";
        }
    }
}

std::vector<std::filesystem::path> CDietTrackerModel::ListDiaryFiles(const std::filesystem::path& folder)
{
    return corvane::ListDiaryFiles(folder);
}

int CDietTrackerModel::AddListedDiary(const std::filesystem::path& file) { return ListDiaryOnce(m_diaryFiles, file); }

DocumentResult CDietTrackerModel::Open(DietChartTarget& chart)
{
    for (size_t s = 0; s < kSeriesColors.size(); ++s) {
        chart.SetNumber("ThisSet", static_cast<long>(s + 1));
        chart.SetNumber("ColorData", kSeriesColors[s]);
    }
    for (const char* legend : kSeriesLegends) {
        chart.SetText("LegendText", legend);
    }
    chart.SetNumber("GridStyle", 1);
    m_diaryFiles = corvane::ListDiaryFiles(m_folder, m_moreFolders);
    chart.SetNumber("GraphType", 8);
    chart.SetNumber("GraphStyle", kChartStyles[0].graphStyle);
    chart.SetNumber("Labels", 3);
    chart.SetNumber("YAxisStyle", 1);

    // Reset before loading: when no user is read the index stays -1, and RefreshChart below draws
    // an empty chart.
    m_currentUser = -1;
    m_tracker.RemoveAll();
    const DocumentResult result = m_tracker.Load(FilePath());
    // Saving now would lose the records the user still has there: the file is replaced only
    // once the user agrees to.
    m_fileGuard.Opened(FilePath(), result, result ? m_tracker.DescribeIncompleteDays() : std::string());
    if (m_tracker.GetCount() > 0) {
        m_currentUser = 0;
    }
    RefreshChart(chart);
    return result;
}

CUserDietHistory* CDietTrackerModel::Current()
{
    // The index is checked against the count at each call, so no selection and an index past the
    // end both give null. The pointer leads into the tracker's own storage; fetch it again after
    // users are added or removed.
    return m_currentUser >= 0 && m_currentUser < m_tracker.GetCount() ? &m_tracker.GetAt(m_currentUser) : nullptr;
}

const CUserDietHistory* CDietTrackerModel::Current() const
{
    return m_currentUser >= 0 && m_currentUser < m_tracker.GetCount() ? &m_tracker.GetAt(m_currentUser) : nullptr;
}

int CDietTrackerModel::DayCount() const
{
    const CUserDietHistory* user = Current();
    return user ? user->GetDayCount() : 0;
}

std::string CDietTrackerModel::DaysText() const { return Compose(DaysTemplate()); }

TextTemplate CDietTrackerModel::DaysTemplate() const
{
    return MakeTextTemplate(QT_TRANSLATE_NOOP("corvane::core", "%1 days"), {std::to_string(DayCount())});
}

DietTrackerButtons CDietTrackerModel::Buttons() const
{
    DietTrackerButtons buttons;
    const bool hasUser = Current() != nullptr;
    const bool hasDays = DayCount() > 0;
    buttons.deleteUser = hasUser;
    buttons.addFile = hasUser && !m_diaryFiles.empty();
    buttons.deleteLastEntry = hasDays;
    buttons.clearAll = hasDays;
    buttons.percent = hasDays;
    // A user without days can print only while m_newUserPrintable is set, which AddUser does.
    buttons.printGraph = hasDays || (hasUser && m_newUserPrintable);
    return buttons;
}

void CDietTrackerModel::RefreshChart(DietChartTarget& chart) const
{
    const CUserDietHistory* user = Current();
    const std::vector<uint16_t> none;
    const std::vector<uint16_t>& values = user ? user->values() : none;
    // Whole days only: seven values count as two days, and the seventh is not charted.
    const int days = static_cast<int>(values.size() / 3);
    chart.SetNumber("DataReset", 1);
    chart.SetNumber("NumPoints", days);
    chart.SetNumber("NumSets", 3);
    if (days > 0) {
        for (int p = 1; p <= days; ++p) {
            for (int s = 1; s <= 3; ++s) {
                chart.SetNumber("ThisSet", s);
                chart.SetNumber("ThisPoint", p);
                // The chart counts points and sets from 1, the vector from 0. Day 2, set 3 (fat)
                // reads index 3 * 1 + 2 = 5, the sixth value.
                chart.SetReal("GraphData",
                              EnergyValueIn(values[static_cast<size_t>(3 * (p - 1) + (s - 1))], m_energyUnit));
            }
        }
    } else {
        // Without days each set is still given a single zero, while NumPoints stays 0.
        for (int s = 1; s <= 3; ++s) {
            chart.SetNumber("ThisSet", s);
            chart.SetReal("GraphData", 0);
        }
    }
    chart.SetNumber("DrawMode", 2);
}

void CDietTrackerModel::SelectUser(int index, DietChartTarget& chart)
{
    // An index out of range becomes -1, so callers can pass -1 to select nobody.
    m_currentUser = index >= 0 && index < m_tracker.GetCount() ? index : -1;
    RefreshChart(chart);
}

CDietTrackerModel::AddUserOutcome CDietTrackerModel::AddUser(const std::string& name, DietChartTarget& chart)
{
    if (name.empty()) {
        return AddUserOutcome::EmptyName;
    }
    if (m_tracker.GetCount() >= kMaxUsers) {
        return AddUserOutcome::TooManyUsers;
    }
    m_newUserPrintable = true;
    SelectUser(m_tracker.AddUser(name), chart);
    return AddUserOutcome::Added;
}

void CDietTrackerModel::DeleteUser(int index, DietChartTarget& chart)
{
    if (index < 0 || index >= m_tracker.GetCount()) {
        return;
    }
    m_tracker.RemoveUser(index);
    // The flag survives a deletion as long as some user remains.
    m_newUserPrintable = m_newUserPrintable && m_tracker.GetCount() > 0;
    // With no user left the chart is emptied as well, rather than showing the deleted record.
    SelectUser(m_tracker.GetCount() > 0 ? 0 : -1, chart);
}

std::array<uint16_t, 3> CDietTrackerModel::DayValues(const CNutrients& totals)
{
    // The factors 4, 4 and 9 only set where CaloriesWithin caps the value; below the cap the
    // result comes from the function passed in.
    return {CaloriesWithin(totals[kProtein], GetProteinCalories, totals, 4),
            CaloriesWithin(totals[kCarbohydrate], GetCarbohydrateCalories, totals, 4),
            CaloriesWithin(totals[kTotalFat], GetFatCalories, totals, 9)};
}

CDietTrackerModel::AddDayOutcome CDietTrackerModel::AddDayTotals(const CNutrients& totals, DietChartTarget& chart)
{
    CUserDietHistory* user = Current();
    if (!user) {
        return AddDayOutcome::NoUser;
    }
    // kMaxDays is 21845, and three values a day make 65535, the most a 16-bit count can hold.
    if (user->GetDayCount() >= kMaxDays) {
        return AddDayOutcome::Full;
    }
    const auto [protein, carbohydrate, fat] = DayValues(totals);
    user->AddDay(protein, carbohydrate, fat);
    RefreshChart(chart);
    return AddDayOutcome::Added;
}

CDietTrackerModel::AddDayResult CDietTrackerModel::AddDiaryFile(FoodCatalog& foods, int fileIndex,
                                                                DietChartTarget& chart)
{
    AddDayResult result;
    // The cheap checks come before the file is read, so a missing user, a bad index or a full
    // record costs no loading.
    if (!Current()) {
        result.outcome = AddDayOutcome::NoUser;
        return result;
    }
    if (fileIndex < 0 || fileIndex >= static_cast<int>(m_diaryFiles.size())) {
        chart.SetNumber("DrawMode", 2);
        result.outcome = AddDayOutcome::NoFile;
        return result;
    }
    if (DayCount() >= kMaxDays) {
        result.outcome = AddDayOutcome::Full;
        return result;
    }
    // A file that has gone since the list was made totals to zero and is recorded as such; a
    // damaged one is reported and not recorded.
    const std::filesystem::path file = m_folder / m_diaryFiles[static_cast<size_t>(fileIndex)];
    // Joining an absolute path to m_folder gives that path alone, so `file` is right both for
    // names inside the folder and for diaries listed by full path. `problem` tests false when
    // loading failed.
    const CNutrients totals = LoadDayTotals(foods, file, result.problem);
    if (!result.problem) {
        result.problem.message = NameFileInMessage(file, result.problem.message);
        result.outcome = AddDayOutcome::Unreadable;
        return result;
    }
    result.outcome = AddDayTotals(totals, chart);
    return result;
}

void CDietTrackerModel::DeleteLastEntry(DietChartTarget& chart)
{
    CUserDietHistory* user = Current();
    // The size test also keeps the unsigned subtraction below from wrapping around.
    if (!user || user->values().size() < 3) {
        return;
    }
    user->values().resize(user->values().size() - 3);
    // Removing the last remaining day withdraws the permission to print an empty chart.
    m_newUserPrintable = m_newUserPrintable && !user->values().empty();
    RefreshChart(chart);
}

void CDietTrackerModel::ClearAll(DietChartTarget& chart)
{
    CUserDietHistory* user = Current();
    if (!user) {
        return;
    }
    user->values().clear();
    m_newUserPrintable = false;
    RefreshChart(chart);
}

void CDietTrackerModel::ChooseChartStyle(int entry, DietChartTarget& chart)
{
    if (entry < 0 || entry >= static_cast<int>(kChartStyles.size())) {
        return;
    }
    // The style affects only the drawing, so the points are not sent again.
    chart.SetNumber("GraphStyle", kChartStyles[static_cast<size_t>(entry)].graphStyle);
    chart.SetNumber("DrawMode", 2);
}

std::optional<CaloricAverages> CDietTrackerModel::Averages() const
{
    const CUserDietHistory* user = Current();
    const int days = DayCount();
    if (!user || days == 0) {
        return std::nullopt;
    }
    // At most kMaxDays values of 0xFFFF per column: the sums stay well inside 32 bits.
    std::array<int32_t, 3> sums{};
    for (int d = 0; d < days; ++d) {
        for (size_t s = 0; s < 3; ++s) {
            sums[s] += user->values()[static_cast<size_t>(3 * d) + s];
        }
    }
    // Each column is truncated before the total is formed, so the total equals the sum of the
    // three averages given. Proteins of 100 and 101 over two days average 100.
    CaloricAverages averages{sums[0] / days, sums[1] / days, sums[2] / days, 0};
    averages.total = averages.protein + averages.carbohydrate + averages.fat;
    // Tiny values can truncate to nothing too: a single kilocalorie over two days averages 0.
    // Giving no result keeps a zero total from callers that work out shares.
    if (averages.total == 0) {
        return std::nullopt;
    }
    return averages;
}

std::string CDietTrackerModel::PrintTitle() const { return Compose(PrintTitleShown()); }

TextTemplate CDietTrackerModel::PrintTitleShown() const
{
    const CUserDietHistory* user = Current();
    if (!user) {
        return {};
    }
    return MakeTextTemplate(QT_TRANSLATE_NOOP("corvane::core", "%1's diet record over %2 days"),
                            {user->GetName(), std::to_string(user->GetDayCount())});
}

bool CDietTrackerModel::PrintChart(DietChartTarget& chart) const
{
    if (!Current()) {
        return false;
    }
    // The title has to be set before the DrawMode that prints, and cleared only after it.
    chart.SetTextShown("GraphTitle", PrintTitleShown());
    chart.SetNumber("DrawMode", 5);
    chart.SetText("GraphTitle", "");
    return true;
}

DocumentResult CDietTrackerModel::Save()
{
    DocumentResult result = m_tracker.Save(FilePath());
    // The guard hears of a save only when it succeeded, so a failed write leaves its state as it
    // was.
    if (result) {
        m_fileGuard.Saved();
    }
    return result;
}

}  // namespace corvane
