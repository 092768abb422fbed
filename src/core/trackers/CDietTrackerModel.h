#pragma once

#include "core/diary/DocumentResult.h"
#include "core/food/Nutrients.h"
#include "core/trackers/Tracker.h"
#include "core/trackers/TrackerFileGuard.h"
#include "core/io/Translatable.h"
#include "core/units/Units.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// Where the diet tracker's chart properties go: the dialog's chart control, or a CChartModel in
// the tests.
class DietChartTarget {
public:
    virtual ~DietChartTarget() = default;
    virtual void SetNumber(std::string_view name, long value) = 0;
    virtual void SetReal(std::string_view name, double value) = 0;
    virtual void SetText(std::string_view name, std::string_view text) = 0;
    // A composed text: translated first where the chart is shown.
    virtual void SetTextShown(std::string_view name, const TextTemplate& text) { SetText(name, Compose(text)); }
};

// The average day of a user's diet record, in kilocalories.
struct CaloricAverages {
    int32_t protein = 0;
    int32_t carbohydrate = 0;
    int32_t fat = 0;
    int32_t total = 0;
    bool operator==(const CaloricAverages&) const = default;
};

// Which buttons of the dialog can be used in the present state.
struct DietTrackerButtons {
    bool deleteUser = false;
    bool addFile = false;
    bool deleteLastEntry = false;
    bool clearAll = false;
    bool percent = false;
    bool printGraph = false;
    bool operator==(const DietTrackerButtons&) const = default;
};

// The rules of the diet tracker dialog: per user of "dt.dat", three kilocalorie values (protein,
// carbohydrate, fat) for every diary day recorded, charted as three series. The file is read once
// when the dialog opens and written whole only by Save and OK.
class CDietTrackerModel {
public:
    struct ChartStyle {
        const char* name;
        long graphStyle;
    };
    static constexpr std::array<ChartStyle, 2> kChartStyles{
        {{QT_TRANSLATE_NOOP("corvane::core", "Caloric percentage"), 2},
         {QT_TRANSLATE_NOOP("corvane::core", "Calories from nutrient"), 0}}};

    // A user's values are counted in one word of the file.
    static constexpr int kMaxDays = 0xFFFF / 3;
    // Object indices of one file run out after this many user records.
    static constexpr int kMaxUsers = 32764;

    // Works in `folder` (the current folder by default): "dt.dat" and the diary files live there.
    // The diary files of `moreFolders` (the folders of the open diary windows) are listed too.
    explicit CDietTrackerModel(std::filesystem::path folder = {}, std::vector<std::filesystem::path> moreFolders = {});

    // The opening steps: chart set-up, diary file list, reading "dt.dat", first user selected.
    // A failed read is returned; the tracker is then empty. A file not read whole is replaced
    // only once the user agrees to (SaveQuestion).
    DocumentResult Open(DietChartTarget& chart);
    // What to tell the user about "dt.dat" once the dialog is on screen (empty: nothing).
    const std::string& OpenNotice() const { return m_fileGuard.OpenNotice(); }
    const TextTemplate& OpenNoticeShown() const { return m_fileGuard.OpenNoticeShown(); }
    const TextTemplate& SaveQuestionShown() const { return m_fileGuard.SaveQuestionShown(); }

    // Diary files of the folder by name, then those of the other folders by full path, sorted as
    // a sorted list shows them.
    const std::vector<std::filesystem::path>& DiaryFiles() const { return m_diaryFiles; }
    // The dated days of `folder` ("days/YYYY-MM-DD.qvd", newest first), then its other diaries.
    static std::vector<std::filesystem::path> ListDiaryFiles(const std::filesystem::path& folder);
    // Lists a diary from elsewhere too ("Other files..."); returns its place in the list, the one
    // it had when it was listed already.
    int AddListedDiary(const std::filesystem::path& file);

    // The unit the chart shows its energies in; "dt.dat" keeps kilocalories whatever it is.
    // Set before Open, or the chart keeps its values until the next refresh.
    void SetEnergyUnit(EnergyUnit unit) { m_energyUnit = unit; }
    EnergyUnit energyUnit() const { return m_energyUnit; }

    const CDietTracker& tracker() const { return m_tracker; }
    int CurrentUser() const { return m_currentUser; }
    int DayCount() const;
    std::string DaysText() const;       // "3 days"
    TextTemplate DaysTemplate() const;  // the same, to be translated
    DietTrackerButtons Buttons() const;

    // Chooses a user of the list (-1: none) and shows its record.
    void SelectUser(int index, DietChartTarget& chart);

    enum class AddUserOutcome { Added, EmptyName, TooManyUsers };
    // Adds a user with no days and makes it the current one.
    AddUserOutcome AddUser(const std::string& name, DietChartTarget& chart);
    // Deletes the user at the index (no confirmation); the first remaining user becomes current.
    void DeleteUser(int index, DietChartTarget& chart);

    enum class AddDayOutcome { Added, NoUser, NoFile, Full, Unreadable };
    struct AddDayResult {
        AddDayOutcome outcome = AddDayOutcome::NoUser;
        DocumentResult problem;  // why an unreadable diary file was not recorded
    };
    // Records the day of DiaryFiles()[fileIndex] for the current user, its foods from `foods`.
    AddDayResult AddDiaryFile(FoodCatalog& foods, int fileIndex, DietChartTarget& chart);
    // Records a day's totals (what AddDiaryFile does once the file is totalled).
    AddDayOutcome AddDayTotals(const CNutrients& totals, DietChartTarget& chart);

    void DeleteLastEntry(DietChartTarget& chart);
    void ClearAll(DietChartTarget& chart);
    void ChooseChartStyle(int entry, DietChartTarget& chart);

    // The average day of the current user; none without days or when it holds no calories.
    std::optional<CaloricAverages> Averages() const;

    // Titles the chart with the user's record, prints it, removes the title. False without a
    // current user.
    bool PrintChart(DietChartTarget& chart) const;
    std::string PrintTitle() const;
    TextTemplate PrintTitleShown() const;  // the same, to be translated

    // Save and OK: when "dt.dat" was not read whole at opening, the user is asked first.
    std::optional<std::string> SaveQuestion() const { return m_fileGuard.SaveQuestion(); }
    // Writes "dt.dat" atomically.
    DocumentResult Save();
    std::filesystem::path FilePath() const { return m_folder / CDietTracker::kFileName; }

    // The three calorie values of a day's totals, kept within a value of the file.
    static std::array<uint16_t, 3> DayValues(const CNutrients& totals);

private:
    void RefreshChart(DietChartTarget& chart) const;
    CUserDietHistory* Current();
    const CUserDietHistory* Current() const;

    std::filesystem::path m_folder;
    std::vector<std::filesystem::path> m_moreFolders;
    CDietTracker m_tracker;
    int m_currentUser = -1;
    EnergyUnit m_energyUnit = EnergyUnit::Kilocalorie;
    std::vector<std::filesystem::path> m_diaryFiles;
    TrackerFileGuard m_fileGuard{QT_TRANSLATE_NOOP("corvane::core", "Diet Tracker")};
    // A user just added may print its empty chart, until its days are cleared again.
    bool m_newUserPrintable = false;
};

}  // namespace corvane
