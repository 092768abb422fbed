#pragma once

// Command numbers of menus, toolbar and accelerators. The numbers are the identities of the
// commands everywhere: the command table, routing, the view's pop-up menus and the help topics.
// Header only, so the view and the dialogs can name commands without linking the application.

#include <ostream>

namespace corvane {

// A command's identity. A type of its own, so that a command is never mixed up with another kind
// of number (a menu's nutrient, a quick-input amount); the numbers themselves stay as they are.
enum class CommandId : int {
    None = 0,  // no command: a separator in menu and toolbar layouts

    // File
    FileNew = 57600,
    FileOpen = 57601,
    FileClose = 57602,
    FileSave = 57603,
    FileSaveAs = 57604,
    FilePrintSetup = 57606,
    FilePrint = 57607,
    FileMru1 = 57616,  // 57616..57619: the recent files
    FileMru4 = 57619,
    AppExit = 57665,

    // Dated days of the data folder
    FileToday = 32960,
    FilePreviousDay = 32961,
    FileNextDay = 32962,
    FileGoToDay = 32963,
    FileExport = 32967,

    // Edit: undo and redo of the diary's changes
    EditUndo = 57643,
    EditRedo = 57644,

    // Edit (meal clipboard)
    EditClearMeal = 57633,
    EditCopyMeal = 57634,
    EditCutMeal = 57635,
    EditPasteMeal = 57637,
    EditSaveMealAsFood = 32953,

    // View
    ViewCaloricAnalysis = 32785,
    ViewNutrientAnalysis = 32786,
    ViewToolbar = 59392,
    ViewStatusBar = 59393,

    // Tools
    ToolDesirableWeight = 32768,
    ToolCaloricNeed = 32769,
    ToolBodyMassIndex = 32776,
    ToolWeightControlPlan = 32780,
    ToolCaloricExpenditure = 32909,
    ToolTargetHeartRate = 32943,
    ToolWeightTracker = 32944,
    ToolDietTracker = 32945,
    ToolDaysReport = 32966,

    // Options (diary window)
    OptSearchFoodByName = 32772,
    OptShowFoodGroups = 32773,
    OptPersonalFoodDatabase = 32777,
    OptPrinterFont = 32778,
    OptFatWarningLevel = 32782,
    OptScreenColor = 32793,
    OptIntakePreference = 32794,
    OptGramQuickInput = 32900,
    OptOunceQuickInput = 32901,
    OptServingQuickInput = 32902,
    OptLeftQuickInput = 32903,
    OptReverseFoodGroups = 32941,
    OptSearchByWords = 32950,
    OptPersonalFoods = 32952,
    OptDataFolder = 32964,
    OptOpenTodayAtStart = 32965,
    OptUnits = 32970,

    // Nutrient extremes (toolbar)
    FindLowest = 32936,
    FindHighest = 32937,
    // The sort buttons' menus, for the keyboard (the buttons take no focus).
    ViewSortAscending = 33000,
    ViewSortDescending = 33001,

    // Window
    WindowArrange = 57649,
    WindowCascade = 57650,
    WindowTile = 57651,

    // Help
    HelpAbout = 57664,
    HelpIndex = 57666,
    HelpUsing = 57667,
    HelpContext = 57668,  // Shift+F1, "What's This" mode
    HelpCurrent = 57669,  // F1
};

// Plain names for the commands: cmd::FileNew.
namespace cmd {
using enum CommandId;
}  // namespace cmd

constexpr int ToInt(CommandId id) { return static_cast<int>(id); }
inline std::ostream& operator<<(std::ostream& out, CommandId id) { return out << ToInt(id); }
constexpr CommandId ToCommandId(int number) { return static_cast<CommandId>(number); }

// The recent file items, 0 (the most recent) to 3.
constexpr bool IsRecentFileCommand(CommandId id) { return id >= cmd::FileMru1 && id <= cmd::FileMru4; }
constexpr int RecentFileIndex(CommandId id) { return ToInt(id) - ToInt(cmd::FileMru1); }
constexpr CommandId RecentFileCommand(int index) { return ToCommandId(ToInt(cmd::FileMru1) + index); }

}  // namespace corvane
