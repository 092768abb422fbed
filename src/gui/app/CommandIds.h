#pragma once

// Command numbers of menus, toolbar and accelerators. The numbers are the identities of the
// commands everywhere: the command table, routing, the view's pop-up menus and the help topics.
// Header only, so the view and the dialogs can name commands without linking the application.

namespace corvane::cmd {

// File
inline constexpr int FileNew = 57600;
inline constexpr int FileOpen = 57601;
inline constexpr int FileClose = 57602;
inline constexpr int FileSave = 57603;
inline constexpr int FileSaveAs = 57604;
inline constexpr int FilePrintSetup = 57606;
inline constexpr int FilePrint = 57607;
inline constexpr int FileMru1 = 57616;  // 57616..57619: the recent files
inline constexpr int FileMru4 = 57619;
inline constexpr int AppExit = 57665;

// Dated days of the data folder
inline constexpr int FileToday = 32960;
inline constexpr int FilePreviousDay = 32961;
inline constexpr int FileNextDay = 32962;
inline constexpr int FileGoToDay = 32963;

// Edit: undo and redo of the diary's changes
inline constexpr int EditUndo = 57643;
inline constexpr int EditRedo = 57644;

// Edit (meal clipboard)
inline constexpr int EditClearMeal = 57633;
inline constexpr int EditCopyMeal = 57634;
inline constexpr int EditCutMeal = 57635;
inline constexpr int EditPasteMeal = 57637;
inline constexpr int EditSaveMealAsFood = 32953;

// View
inline constexpr int ViewCaloricAnalysis = 32785;
inline constexpr int ViewNutrientAnalysis = 32786;
inline constexpr int ViewToolbar = 59392;
inline constexpr int ViewStatusBar = 59393;

// Tools
inline constexpr int ToolDesirableWeight = 32768;
inline constexpr int ToolCaloricNeed = 32769;
inline constexpr int ToolBodyMassIndex = 32776;
inline constexpr int ToolWeightControlPlan = 32780;
inline constexpr int ToolCaloricExpenditure = 32909;
inline constexpr int ToolTargetHeartRate = 32943;
inline constexpr int ToolWeightTracker = 32944;
inline constexpr int ToolDietTracker = 32945;
inline constexpr int ToolDaysReport = 32966;

// Options (diary window)
inline constexpr int OptSearchFoodByName = 32772;
inline constexpr int OptShowFoodGroups = 32773;
inline constexpr int OptPersonalFoodDatabase = 32777;
inline constexpr int OptPrinterFont = 32778;
inline constexpr int OptFatWarningLevel = 32782;
inline constexpr int OptScreenColor = 32793;
inline constexpr int OptIntakePreference = 32794;
inline constexpr int OptGramQuickInput = 32900;
inline constexpr int OptOunceQuickInput = 32901;
inline constexpr int OptServingQuickInput = 32902;
inline constexpr int OptLeftQuickInput = 32903;
inline constexpr int OptReverseFoodGroups = 32941;
inline constexpr int OptSearchByWords = 32950;
inline constexpr int OptPersonalFoods = 32952;
inline constexpr int OptDataFolder = 32964;
inline constexpr int OptOpenTodayAtStart = 32965;
inline constexpr int OptUnits = 32970;

// Nutrient extremes (toolbar)
inline constexpr int FindLowest = 32936;
inline constexpr int FindHighest = 32937;
// The sort buttons' menus, for the keyboard (the buttons take no focus).
inline constexpr int ViewSortAscending = 33000;
inline constexpr int ViewSortDescending = 33001;

// Window
inline constexpr int WindowArrange = 57649;
inline constexpr int WindowCascade = 57650;
inline constexpr int WindowTile = 57651;

// Help
inline constexpr int HelpAbout = 57664;
inline constexpr int HelpIndex = 57666;
inline constexpr int HelpUsing = 57667;
inline constexpr int HelpContext = 57668;  // Shift+F1, "What's This" mode
inline constexpr int HelpCurrent = 57669;  // F1

}  // namespace corvane::cmd
