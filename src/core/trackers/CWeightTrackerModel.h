#pragma once

#include "core/diary/DocumentResult.h"
#include "core/trackers/Tracker.h"
#include "core/trackers/TrackerFileGuard.h"
#include "core/io/Translatable.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The rules of the weight tracker dialog: the users of "wt.dat", one weight per week for the
// chosen user, the chart of that history and what Save and OK write. The dialog shows the state
// kept here and hands every user action to one of the event functions.
class CWeightTrackerModel {
public:
    // The chart the model fills, by property name (the dialog's chart control; a CChartModel in
    // tests).
    class Chart {
    public:
        virtual ~Chart() = default;
        virtual void SetNumber(std::string_view name, long value) = 0;
        virtual void SetReal(std::string_view name, double value) = 0;
        virtual void SetText(std::string_view name, const std::string& text) = 0;
        // A composed text: translated first where the chart is shown.
        virtual void SetTextShown(std::string_view name, const TextTemplate& text) { SetText(name, Compose(text)); }
        virtual long GetNumber(std::string_view name) const = 0;
    };

    // The chart types of the drop-down list and their "GraphType" values.
    static constexpr std::array<const char*, 3> kChartTypeNames{QT_TRANSLATE_NOOP("corvane::core", "Line"),
                                                                QT_TRANSLATE_NOOP("corvane::core", "Bar"),
                                                                QT_TRANSLATE_NOOP("corvane::core", "Area")};
    static constexpr std::array<long, 3> kChartTypeValues{6, 3, 8};
    static constexpr long kBarGraphType = 3;

    // A file holds at most this many users (archive indexes) and a user this many weights (a
    // word counts them); weights are unsigned words.
    static constexpr int kMaxUsers = 32764;
    static constexpr size_t kMaxWeights = 0xFFFF;
    static constexpr size_t kMaxNameBytes = 0xFFFF;
    static constexpr long kMaxWeight = 0xFFFF;

    // QuickAdd offers the last weight and three either side.
    static constexpr int kQuickAddCount = 7;
    static constexpr int kQuickAddFirstCommand = 3000;

    enum class Field { None, UserName, Weight };

    // What an event asks the dialog to do besides showing the new state: a message box (when the
    // text is not empty), then the focus (and for the weight, the whole text selected).
    struct Notice {
        std::string message;
        Field focus = Field::None;
        bool selectAll = false;
        TextTemplate shown = {};  // the message as a template, when it names the user
        explicit operator bool() const { return !message.empty(); }
    };

    // Texts of the weight box: the value, or "NA " when negative (no weights).
    static std::string WeightText(long weight);

    enum class ParsedKind { Weight, Negative, NoDigits, TooLarge };
    struct ParsedWeight {
        ParsedKind kind = ParsedKind::NoDigits;
        uint16_t value = 0;
    };
    // Leading blanks and one sign, then decimal digits up to the first other character.
    static ParsedWeight ParseWeight(std::string_view text);

    explicit CWeightTrackerModel(Chart& chart, std::filesystem::path file = CWeightTracker::kFileName);
    const std::filesystem::path& File() const { return m_file; }

    // Sets up the chart and reads the file. A missing file means no users and no message; any
    // other failure comes back, the tracker starts empty and the file is kept until the user
    // agrees to replace it (SaveQuestion).
    DocumentResult Open();
    // What to tell the user about the file once the dialog is on screen (empty: nothing).
    const std::string& OpenNotice() const { return m_fileGuard.OpenNotice(); }
    const TextTemplate& OpenNoticeShown() const { return m_fileGuard.OpenNoticeShown(); }
    const TextTemplate& SaveQuestionShown() const { return m_fileGuard.SaveQuestionShown(); }

    // State shown by the dialog.
    const CWeightTracker& tracker() const { return m_tracker; }
    int UserCount() const { return m_tracker.GetCount(); }
    std::vector<std::string> UserNames() const;
    int CurrentUser() const { return m_currentUser; }
    int ChartTypeIndex() const { return m_chartTypeIndex; }
    const std::string& NewUserName() const { return m_newUserName; }
    const std::string& WeightEntry() const { return m_weightEntry; }
    std::string EntriesText() const;
    TextTemplate EntriesTemplate() const;  // the same, to be translated
    // The last weight of the current user, -1 when it has none or there is no current user.
    long LastWeight() const;
    size_t WeightCount() const;

    bool CanDeleteUser() const { return m_currentUser >= 0; }
    bool CanAddWeight() const { return m_currentUser >= 0; }
    bool CanDeleteLastEntry() const { return WeightCount() > 0; }
    bool CanClearAll() const { return WeightCount() > 0; }
    // A user just added may print its empty chart; once its weights are cleared again, only a
    // user with weights may.
    bool CanPrint() const { return WeightCount() > 0 || (m_currentUser >= 0 && m_newUserPrintable); }

    // Texts the user types.
    void SetNewUserName(std::string name) { m_newUserName = std::move(name); }
    void SetWeightEntry(std::string text) { m_weightEntry = std::move(text); }

    // Events.
    void ChooseChartType(int index);
    void ChooseUser(int index);
    Notice AddUser();
    void DeleteUser();
    Notice AddWeight();
    void DeleteLastEntry();
    void ClearAll();
    // Sets the temporary title, prints (DrawMode 5) and removes the title again.
    void PrintGraph();
    std::string PrintTitle() const;
    TextTemplate PrintTitleShown() const;  // the same, to be translated

    // A click on the dialog's background: either a notice, or the seven weights to offer.
    struct QuickAdd {
        Notice notice;
        std::vector<uint16_t> offers;
    };
    QuickAdd StartQuickAdd();
    static bool IsQuickAddCommand(int command);
    // Puts the offered weight of the command into the weight box and records it as AddWeight.
    Notice ChooseQuickAdd(int command);

    // Save and OK. When the file could not be read at opening, the user is asked before it is
    // replaced; the question comes from here.
    std::optional<std::string> SaveQuestion() const;
    DocumentResult Save();

private:
    void RefreshChart();
    void Redraw();
    void ShowSelection();
    std::vector<uint16_t>* CurrentWeights();
    const std::vector<uint16_t>* CurrentWeights() const;

    Chart& m_chart;
    std::filesystem::path m_file;
    CWeightTracker m_tracker;
    int m_currentUser = -1;
    int m_chartTypeIndex = 0;
    std::string m_newUserName;
    std::string m_weightEntry;
    std::vector<uint16_t> m_quickAddOffers;
    TrackerFileGuard m_fileGuard{QT_TRANSLATE_NOOP("corvane::core", "Weight Tracker")};
    bool m_newUserPrintable = false;
};

}  // namespace corvane
