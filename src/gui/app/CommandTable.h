/*
 * Builds a constant vector of command rows on first use and answers lookups through a hash index
 * that points into it. BuildTable fills the rows by way of Make, which turns literals, a short
 * icon name and key strings into Qt values; FindCommand walks AllCommands to build its index, so
 * the first lookup also creates the table if need be. Rows keep their English source texts, and
 * CommandText translates them at the moment of display. ToolbarLayout is a separate list of
 * numbers to be resolved through FindCommand. Nothing alters the table once built, so row pointers
 * stay valid until static objects are destroyed.
 */
#pragma once

// The one command table: every menu item, toolbar button and accelerator of the program, keyed by
// its command number. Menus, toolbar, the status-bar prompts, "What's This" texts and the view's
// pop-up menus all take their texts from here, so one number means one thing everywhere. Header
// only, so the view and the dialogs can use it without linking the application.

#include "gui/app/CommandIds.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QList>
#include <QString>

#include <initializer_list>
#include <unordered_map>
#include <vector>

namespace corvane {

// The text fields hold untranslated English and have to pass through CommandText before they are
// shown. A row describes a command and keeps no running state: whether it is ticked or enabled, or
// which change Undo would take back, has no place here because the table is constant.
struct CommandInfo {
    // None is also the gap mark in ToolbarLayout, so a default-built CommandInfo does not pass for
    // a real command. Make overwrites it.
    CommandId id = CommandId::None;
    // The ampersand stands before the mnemonic letter: "Cu&t Meal" is reached with T. Code that
    // shows this text anywhere but in a menu or on a button has to remove the ampersand first.
    QString text;                   // menu text with its mnemonic, without the accelerator
    QString prompt;                 // status-bar text while the item or button is highlighted
    // Kept apart from the menu text, which may carry an ampersand and trailing dots. Each command
    // listed in ToolbarLayout has a tip, and a new button needs one as well.
    QString tip;                    // toolbar tooltip (empty: the command has no button)
    // Holds the finished path, not the short name given to Make. An icon does not imply a button:
    // ToolDaysReport and OptDataFolder have an icon but an empty tip, and they are not in
    // ToolbarLayout.
    QString icon;                   // resource path of the toolbar image (empty: none)
    QString whatsThis;              // "What's This" text (rich text)
    // The entries are alternatives, not strokes to be typed one after another: Redo answers to
    // Ctrl+Y and equally to Ctrl+Shift+Z. The list is empty for commands without an accelerator,
    // so test for that before reading the first entry.
    QList<QKeySequence> shortcuts;  // first one is shown in the menu
    // Says that the command can be ticked, not that it is ticked now.
    bool checkable = false;
    // A bare page name such as "files.html", without a folder. Several commands share a page, so
    // it cannot serve to identify a command.
    QString helpTopic;  // page of the help window that explains the command
};

// AllCommands(): the whole table, in no particular order. FindCommand(id): the entry of `id`, or
// nullptr when the number is not a command of the program. ToolbarLayout(): the toolbar, left to
// right: command numbers, 0 for a separator gap.
namespace command_table_detail {

// Turns each string into one key sequence and keeps the order, which matters because the first
// becomes the one shown in the menu. The strings are parsed at run time, so the compiler does not
// notice a misspelt key name.
inline QList<QKeySequence> Keys(std::initializer_list<const char*> keys)
{
    QList<QKeySequence> list;
    // Alternatives have to be separate strings, because Qt reads a comma inside a string as the
    // step to a further stroke. {"Ctrl+C", "Ctrl+Ins"} gives two sequences of one stroke each;
    // "Ctrl+C, Ctrl+Ins" would give one sequence of two strokes.
    for (const char* key : keys)
        list.append(QKeySequence(QString::fromLatin1(key)));
    return list;
}

// Arguments are matched by position, and the four texts in the middle have the same type, so
// swapping the prompt and the "What's This" text would compile unnoticed. The trailing parameters
// have defaults: a row that needs a tip but no keys passes {} for the shortcuts, and a row that
// needs the checkable flag also passes "" for tip and icon.
inline CommandInfo Make(CommandId id, const char* text, const char* prompt, const char* whatsThis, const char* topic,
                        QList<QKeySequence> shortcuts = {}, const char* tip = "", const char* icon = "",
                        bool checkable = false)
{
    CommandInfo info;
    info.id = id;
    // Decoded as UTF-8 here and encoded as UTF-8 again in CommandText. The two must agree, since
    // the translation is looked up by the exact source text.
    info.text = QString::fromUtf8(text);
    info.prompt = QString::fromUtf8(prompt);
    info.whatsThis = QString::fromUtf8(whatsThis);
    info.helpTopic = QString::fromUtf8(topic);
    // The list was taken by value, so the one built by Keys is handed on without copying its
    // entries.
    info.shortcuts = std::move(shortcuts);
    info.tip = QString::fromUtf8(tip);
    // Rows give just the base name: "new" becomes ":/corvane/icons/new.svg". The test reads the
    // first character, so the argument must point to a string and may not be null. The default ""
    // leaves the path empty instead of producing a path to a file without a name.
    info.icon = icon[0] ? QStringLiteral(":/corvane/icons/%1.svg").arg(QString::fromUtf8(icon)) : QString();
    info.checkable = checkable;
    return info;
}

// QT_TRANSLATE_NOOP yields its second argument unchanged; its purpose is to let Qt's lupdate tool
// collect the text under the context "Commands". The arguments therefore have to stay literals,
// and the context must be the one CommandText asks for. Rewording an English text changes its
// lookup key, so its existing translations no longer apply until the translation files are
// updated.
inline std::vector<CommandInfo> BuildTable()
{
    using namespace cmd;
    // Rows are grouped by subject for the reader; lookups go by number, so moving a row does no
    // harm. A number may appear just once, though, because the index in FindCommand keeps the
    // first row it meets and ignores later ones. A command that is to have a button also needs an
    // entry in ToolbarLayout.
    std::vector<CommandInfo> t;

    // File
    t.push_back(Make(
        FileNew, QT_TRANSLATE_NOOP("Commands", "&New"), QT_TRANSLATE_NOOP("Commands", "Create a new document"),
        QT_TRANSLATE_NOOP("Commands",
                          "<b>New</b><p>Opens a new, empty diary day in its own window. New days are named QV1, QV2 "
                          "and so on until you save them under a name of your own.</p>"),
        "files.html", Keys({"Ctrl+N"}), QT_TRANSLATE_NOOP("Commands", "New"), "new"));
    // Trailing dots in a menu text are the usual sign that the command asks for something before
    // it acts, here for the file to open. Today, which opens its day at once, has none.
    t.push_back(Make(
        FileOpen, QT_TRANSLATE_NOOP("Commands", "&Open..."), QT_TRANSLATE_NOOP("Commands", "Open an existing document"),
        QT_TRANSLATE_NOOP("Commands",
                          "<b>Open</b><p>Opens a diary day saved before (a <i>.qvd</i> file) in a new window.</p>"),
        "files.html", Keys({"Ctrl+O"}), QT_TRANSLATE_NOOP("Commands", "Open"), "open"));
    // The row ends after the shortcuts, so Make's defaults leave tip and icon empty: this command
    // has a key but no button.
    t.push_back(Make(
        FileClose, QT_TRANSLATE_NOOP("Commands", "&Close"), QT_TRANSLATE_NOOP("Commands", "Close the active document"),
        QT_TRANSLATE_NOOP("Commands",
                          "<b>Close</b><p>Closes the active diary window. If the day has changes that are not "
                          "saved, you are asked whether to save them first.</p>"),
        "files.html", Keys({"F4"})));
    t.push_back(Make(
        FileSave, QT_TRANSLATE_NOOP("Commands", "&Save"), QT_TRANSLATE_NOOP("Commands", "Save the active document"),
        QT_TRANSLATE_NOOP("Commands",
                          "<b>Save</b><p>Saves the active diary day under its file name. A day that has never been "
                          "saved asks for a name first.</p>"),
        "files.html", Keys({"Ctrl+S"}), QT_TRANSLATE_NOOP("Commands", "Save"), "save"));
    // Ends after the help topic, which leaves the command without accelerator, tip and icon.
    t.push_back(
        Make(FileSaveAs, QT_TRANSLATE_NOOP("Commands", "Save &As..."),
             QT_TRANSLATE_NOOP("Commands", "Save the active document with a new name"),
             QT_TRANSLATE_NOOP("Commands",
                               "<b>Save As</b><p>Saves the active diary day under a new file name; the window then "
                               "shows the new name.</p>"),
             "files.html"));
    // The formats are spelled out in both the prompt and the "What's This" text. A change to the
    // formats offered means editing both, and both then need translating again.
    t.push_back(
        Make(FileExport, QT_TRANSLATE_NOOP("Commands", "&Export..."),
             QT_TRANSLATE_NOOP("Commands", "Export the active day as CSV, JSON or PDF"),
             QT_TRANSLATE_NOOP("Commands",
                               "<b>Export</b><p>Writes the active day as comma-separated values (one row per "
                               "entry), as JSON (all six meals), or its printed analysis as a PDF, chosen by the file "
                               "type.</p>"),
             "files.html"));
    // The commands that work on dated days point to days.html, while those for files in general
    // point to files.html. Keep to this split when adding a command, so that its help opens on the
    // matching page.
    t.push_back(
        Make(FileToday, QT_TRANSLATE_NOOP("Commands", "&Today"),
             QT_TRANSLATE_NOOP("Commands", "Open the diary day of today"),
             QT_TRANSLATE_NOOP("Commands",
                               "<b>Today</b><p>Opens today's day from the data folder, or a new empty day named after "
                               "today's date when there is none yet. Saving it keeps it in the data folder without "
                               "asking for a name.</p>"),
             "days.html", Keys({"Ctrl+T"}), QT_TRANSLATE_NOOP("Commands", "Today"), "today"));
    // Alt+Left is listed first and so is the one the menu shows; Ctrl+PgUp works as well. Next Day
    // mirrors the pair with Alt+Right and Ctrl+PgDown, so change the two rows together. PgUp and
    // PgDown are the spellings that Qt's key parser knows.
    t.push_back(Make(
        FilePreviousDay, QT_TRANSLATE_NOOP("Commands", "Pre&vious Day"),
        QT_TRANSLATE_NOOP("Commands", "Open the day before the active day"),
        QT_TRANSLATE_NOOP("Commands",
                          "<b>Previous Day</b><p>Opens the day before the active dated day, or an empty day of that "
                          "date when it has no file yet. A day already open is brought to the front. Only for days "
                          "of the data folder.</p>"),
        "days.html", Keys({"Alt+Left", "Ctrl+PgUp"}), QT_TRANSLATE_NOOP("Commands", "Previous Day"), "previousday"));
    t.push_back(Make(
        FileNextDay, QT_TRANSLATE_NOOP("Commands", "N&ext Day"),
        QT_TRANSLATE_NOOP("Commands", "Open the day after the active day"),
        QT_TRANSLATE_NOOP("Commands",
                          "<b>Next Day</b><p>Opens the day after the active dated day, or an empty day of that date "
                          "when it has no file yet. A day already open is brought to the front. Only for days of "
                          "the data folder.</p>"),
        "days.html", Keys({"Alt+Right", "Ctrl+PgDown"}), QT_TRANSLATE_NOOP("Commands", "Next Day"), "nextday"));
    t.push_back(
        Make(FileGoToDay, QT_TRANSLATE_NOOP("Commands", "&Go to Day..."),
             QT_TRANSLATE_NOOP("Commands", "Choose a day in a calendar and open it"),
             QT_TRANSLATE_NOOP("Commands",
                               "<b>Go to Day</b><p>Shows a calendar in which the days that have a file are marked. "
                               "Double-click a day or press Enter to open it.</p>"),
             "days.html", Keys({"Ctrl+G"}), QT_TRANSLATE_NOOP("Commands", "Go to Day"), "gotoday"));
    t.push_back(Make(
        FilePrintSetup, QT_TRANSLATE_NOOP("Commands", "P&rint Setup..."),
        QT_TRANSLATE_NOOP("Commands", "Change the printer and printing options"),
        QT_TRANSLATE_NOOP("Commands",
                          "<b>Print Setup</b><p>Chooses the printer, the paper and its orientation for the printed "
                          "reports.</p>"),
        "printing.html"));
    t.push_back(Make(
        FilePrint, QT_TRANSLATE_NOOP("Commands", "&Print..."),
        QT_TRANSLATE_NOOP("Commands", "Print the active document"),
        QT_TRANSLATE_NOOP("Commands",
                          "<b>Print</b><p>Prints the nutritional analysis of the active diary day: every meal with "
                          "its foods and amounts, the meal and day totals and the comparison with your recommended "
                          "daily intake.</p>"),
        "printing.html", Keys({"Ctrl+P"}), QT_TRANSLATE_NOOP("Commands", "Print"), "print"));
    // Makes four rows, for i from 0 to 3, that differ in nothing but their number. The constant
    // table cannot hold a file name, so "Recent File" is a fixed text, and showing the actual file
    // is up to the code that builds the menu. RecentFileCommand has to give a different number for
    // each i, or the index would keep one row for several. The "four" in the text is typed by hand
    // and has to follow the loop limit.
    for (int i = 0; i < 4; ++i) {
        t.push_back(Make(
            RecentFileCommand(i), QT_TRANSLATE_NOOP("Commands", "Recent File"),
            QT_TRANSLATE_NOOP("Commands", "Open this document"),
            QT_TRANSLATE_NOOP("Commands", "<b>Recent file</b><p>Opens one of the four diary days you used last.</p>"),
            "files.html"));
    }
    t.push_back(
        Make(AppExit, QT_TRANSLATE_NOOP("Commands", "E&xit"),
             QT_TRANSLATE_NOOP("Commands", "Quit the application; prompts to save documents"),
             QT_TRANSLATE_NOOP("Commands",
                               "<b>Exit</b><p>Ends the program. For every diary day with unsaved changes you are asked "
                               "whether to save it.</p>"),
             "files.html"));

    // Edit. The menu texts name the change ("&Undo Cut Meal"); the main window sets them.
    t.push_back(Make(
        EditUndo, QT_TRANSLATE_NOOP("Commands", "&Undo"),
        QT_TRANSLATE_NOOP("Commands", "Undo the last change of the day"),
        QT_TRANSLATE_NOOP("Commands",
                          "<b>Undo</b><p>Takes back the last change of the active diary day: a food eaten, an amount, "
                          "a deleted food, or a meal cut, pasted or cleared. Undo again to go further back; the "
                          "history lasts until the window is closed.</p>"),
        "diary.html", Keys({"Ctrl+Z"}), QT_TRANSLATE_NOOP("Commands", "Undo"), "undo"));
    // Ctrl+Y comes first and is shown in the menu; Ctrl+Shift+Z is the second common key for redo.
    // The text is the bare form, as with Undo, without the name of a change.
    t.push_back(Make(
        EditRedo, QT_TRANSLATE_NOOP("Commands", "&Redo"), QT_TRANSLATE_NOOP("Commands", "Redo the change undone last"),
        QT_TRANSLATE_NOOP("Commands",
                          "<b>Redo</b><p>Makes again the change that Undo took back last. A new change of the day "
                          "ends what can be redone.</p>"),
        "diary.html", Keys({"Ctrl+Y", "Ctrl+Shift+Z"}), QT_TRANSLATE_NOOP("Commands", "Redo"), "redo"));
    // Cut, Copy and Paste each carry two common keys: Ctrl+X, Ctrl+C and Ctrl+V first, then
    // Shift+Del, Ctrl+Ins and Shift+Ins. The same keys edit text in Qt's input fields, so anyone
    // who changes them or where they are attached has to check both uses, the meal and the text
    // field.
    t.push_back(Make(
        EditCutMeal, QT_TRANSLATE_NOOP("Commands", "Cu&t Meal"),
        QT_TRANSLATE_NOOP("Commands", "Move all foods from current meal to clipboard"),
        QT_TRANSLATE_NOOP("Commands",
                          "<b>Cut Meal</b><p>Moves every food of the meal shown to the meal clipboard and leaves the "
                          "meal empty. Paste it into another meal or another day.</p>"),
        "diary.html", Keys({"Ctrl+X", "Shift+Del"}), QT_TRANSLATE_NOOP("Commands", "Cut Meal"), "cutmeal"));
    t.push_back(
        Make(EditCopyMeal, QT_TRANSLATE_NOOP("Commands", "&Copy Meal"),
             QT_TRANSLATE_NOOP("Commands", "Copy all foods from current meal to clipboard"),
             QT_TRANSLATE_NOOP("Commands",
                               "<b>Copy Meal</b><p>Copies every food of the meal shown to the meal clipboard; the meal "
                               "stays as it is.</p>"),
             "diary.html", Keys({"Ctrl+C", "Ctrl+Ins"}), QT_TRANSLATE_NOOP("Commands", "Copy Meal"), "copymeal"));
    t.push_back(
        Make(EditPasteMeal, QT_TRANSLATE_NOOP("Commands", "&Paste Meal"),
             QT_TRANSLATE_NOOP("Commands", "Insert all foods from clipboard to current meal"),
             QT_TRANSLATE_NOOP("Commands",
                               "<b>Paste Meal</b><p>Inserts the foods of the meal clipboard into the meal shown. The "
                               "clipboard keeps them, so you can paste the same meal into several days.</p>"),
             "diary.html", Keys({"Ctrl+V", "Shift+Ins"}), QT_TRANSLATE_NOOP("Commands", "Paste Meal"), "pastemeal"));
    // The {} holds the place of the shortcuts so that tip and icon can follow; the command has a
    // button but no key. Unlike Cut Meal, its texts make no mention of the clipboard.
    t.push_back(Make(EditClearMeal, QT_TRANSLATE_NOOP("Commands", "C&lear Meal"),
                     QT_TRANSLATE_NOOP("Commands", "Delete all foods from current meal"),
                     QT_TRANSLATE_NOOP("Commands", "<b>Clear Meal</b><p>Deletes every food of the meal shown.</p>"),
                     "diary.html", {}, QT_TRANSLATE_NOOP("Commands", "Clear Meal"), "clearmeal"));
    // Points to personalfood.html, not to diary.html like the other meal commands, because its
    // result is a personal food.
    t.push_back(Make(
        EditSaveMealAsFood, QT_TRANSLATE_NOOP("Commands", "Save Meal as Personal &Food..."),
        QT_TRANSLATE_NOOP("Commands", "Save the foods of the current meal as one personal food"),
        QT_TRANSLATE_NOOP("Commands",
                          "<b>Save Meal as Personal Food</b><p>Adds the meal shown to your personal foods as one food: "
                          "a recipe. Its serving is the whole meal, or one of the portions you give.</p>"),
        "personalfood.html"));

    // View
    t.push_back(Make(
        ViewCaloricAnalysis, QT_TRANSLATE_NOOP("Commands", "&Caloric analysis ..."),
        QT_TRANSLATE_NOOP("Commands", "Chart the shares of energy from protein, carbohydrate and fat for the day"),
        QT_TRANSLATE_NOOP("Commands",
                          "<b>Caloric analysis</b><p>Shows two charts of the day: how much of its energy comes from "
                          "protein, carbohydrate and fat, and how many grams of each you ate.</p>"),
        "charts.html"));
    // The number of meals is written into this text and into that of Export. Neither is computed,
    // so both would have to follow a change in the number of meals.
    t.push_back(
        Make(ViewNutrientAnalysis, QT_TRANSLATE_NOOP("Commands", "&Nutrient analysis ..."),
             QT_TRANSLATE_NOOP("Commands", "Chart how a nutrient of the day is spread over the meals"),
             QT_TRANSLATE_NOOP("Commands",
                               "<b>Nutrient analysis</b><p>Charts, for a nutrient you choose, how the day's total is "
                               "spread over the six meals. The chart can be printed.</p>"),
             "charts.html"));
    // The {} and the two empty strings hold the places of shortcuts, tip and icon so that true
    // reaches the checkable parameter. Leaving one of the strings out would put true where a
    // string is expected, which does not compile.
    t.push_back(
        Make(ViewToolbar, QT_TRANSLATE_NOOP("Commands", "&Toolbar"),
             QT_TRANSLATE_NOOP("Commands", "Show or hide the toolbar"),
             QT_TRANSLATE_NOOP("Commands", "<b>Toolbar</b><p>Shows or hides the row of buttons below the menu.</p>"),
             "mainwindow.html", {}, "", "", true));
    t.push_back(Make(
        ViewStatusBar, QT_TRANSLATE_NOOP("Commands", "&Status Bar"),
        QT_TRANSLATE_NOOP("Commands", "Show or hide the status bar"),
        QT_TRANSLATE_NOOP("Commands",
                          "<b>Status Bar</b><p>Shows or hides the line at the bottom of the window with command "
                          "descriptions, the energy equivalent of the selected food and the keyboard lock keys.</p>"),
        "mainwindow.html", {}, "", "", true));

    // Tools
    t.push_back(
        Make(ToolWeightControlPlan, QT_TRANSLATE_NOOP("Commands", "&Weight Control Plan ..."),
             QT_TRANSLATE_NOOP("Commands", "Set up plan to control your weight"),
             QT_TRANSLATE_NOOP("Commands",
                               "<b>Weight Control Plan</b><p>Projects your weight day by day from a set of saved diary "
                               "days, your activity level and your current weight.</p>"),
             "weightplan.html", {}, QT_TRANSLATE_NOOP("Commands", "Weight Control Plan"), "weightplan"));
    t.push_back(Make(
        ToolDesirableWeight, QT_TRANSLATE_NOOP("Commands", "&Desirable weight ..."),
        QT_TRANSLATE_NOOP("Commands", "Find your ideal weight"),
        QT_TRANSLATE_NOOP("Commands",
                          "<b>Desirable weight</b><p>Shows the range of normal body weight for your height, sex and "
                          "age group.</p>"),
        "desirableweight.html"));
    t.push_back(Make(
        ToolBodyMassIndex, QT_TRANSLATE_NOOP("Commands", "&Body Mass Index ..."),
        QT_TRANSLATE_NOOP("Commands", "Determine your body mass index"),
        QT_TRANSLATE_NOOP("Commands",
                          "<b>Body Mass Index</b><p>Computes your body mass index from weight and height and compares "
                          "it with an average and an obesity value.</p>"),
        "bmi.html"));
    t.push_back(
        Make(ToolTargetHeartRate, QT_TRANSLATE_NOOP("Commands", "&Target Heart Rate ..."),
             QT_TRANSLATE_NOOP("Commands", "Determine your target heart rate"),
             QT_TRANSLATE_NOOP("Commands",
                               "<b>Target Heart Rate</b><p>Derives your maximum heart rate and the training range from "
                               "your age, and rates a pulse counted during exercise.</p>"),
             "heartrate.html", {}, QT_TRANSLATE_NOOP("Commands", "Target Heart Rate"), "heartrate"));
    t.push_back(
        Make(ToolWeightTracker, QT_TRANSLATE_NOOP("Commands", "&Weight Tracker ..."),
             QT_TRANSLATE_NOOP("Commands", "Keep track of your weight loss progress"),
             QT_TRANSLATE_NOOP(
                 "Commands", "<b>Weight Tracker</b><p>Keeps a weekly weight history for each user and charts it.</p>"),
             "weighttracker.html", {}, QT_TRANSLATE_NOOP("Commands", "Weight Tracker"), "weighttracker"));
    // The mnemonic is the i, which leaves the D to Desirable Weight in the same group. Look
    // through the neighbouring texts before choosing a letter for a new entry.
    t.push_back(Make(
        ToolDietTracker, QT_TRANSLATE_NOOP("Commands", "D&iet Tracker ..."),
        QT_TRANSLATE_NOOP("Commands", "Keep track of your diet"),
        QT_TRANSLATE_NOOP("Commands",
                          "<b>Diet Tracker</b><p>Keeps, for each user, the calories from protein, carbohydrate and fat "
                          "of saved diary days and charts them.</p>"),
        "diettracker.html", {}, QT_TRANSLATE_NOOP("Commands", "Diet Tracker"), "diettracker"));
    // The empty tip keeps the place before the icon name. Make still builds
    // ":/corvane/icons/daysreport.svg", so the row has an image for other uses although the
    // command is not in ToolbarLayout.
    t.push_back(
        Make(ToolDaysReport, QT_TRANSLATE_NOOP("Commands", "Days &Report..."),
             QT_TRANSLATE_NOOP("Commands", "Look back over a range of dated days"),
             QT_TRANSLATE_NOOP(
                 "Commands",
                 "<b>Days Report</b><p>Shows the dated days of a range with their totals, the average "
                 "day, the lowest and highest days, the days outside your preferred energy and the foods "
                 "that brought the most energy, fat, saturated fat and cholesterol; as a chart, CSV or PDF.</p>"),
             "days.html", {}, "", "daysreport"));
    t.push_back(
        Make(ToolCaloricNeed, QT_TRANSLATE_NOOP("Commands", "Caloric &need ..."),
             QT_TRANSLATE_NOOP("Commands", "Determine your caloric and nutrient requirements"),
             QT_TRANSLATE_NOOP("Commands",
                               "<b>Caloric need</b><p>Computes the energy you need per day and your recommended daily "
                               "intake of each nutrient from your age, ideal weight and activity level.</p>"),
             "caloricneed.html"));
    // The 130 is typed into the text and not counted from any list, so it has to be corrected by
    // hand, in the translations too, when the number of activities changes.
    t.push_back(Make(
        ToolCaloricExpenditure, QT_TRANSLATE_NOOP("Commands", "Caloric &expenditure ..."),
        QT_TRANSLATE_NOOP("Commands", "Determine caloric expenditure of common activities and exercises"),
        QT_TRANSLATE_NOOP("Commands",
                          "<b>Caloric expenditure</b><p>Shows how much energy 130 activities and exercises burn for "
                          "your weight and the time you spend on them, and sets your favourite activity.</p>"),
        "expenditure.html"));

    // Options
    t.push_back(Make(
        OptSearchFoodByName, QT_TRANSLATE_NOOP("Commands", "&Search Food by Name"),
        QT_TRANSLATE_NOOP("Commands", "Find foods by a part of their name"),
        QT_TRANSLATE_NOOP("Commands",
                          "<b>Search Food by Name</b><p>Replaces the food group list by a search field: type a part "
                          "of a food's name and search the whole database or the list shown.</p>"),
        "diary.html", {}, QT_TRANSLATE_NOOP("Commands", "Search Food by Name"), "search"));
    // A setting that stays on or off, hence checkable, with neither key nor button. The text
    // explains both states, since the same text is shown whether the command is ticked or not.
    t.push_back(Make(
        OptSearchByWords, QT_TRANSLATE_NOOP("Commands", "Search &by Words"),
        QT_TRANSLATE_NOOP(
            "Commands", "Search foods by the words of the search text: any order, singular or plural, common synonyms"),
        QT_TRANSLATE_NOOP("Commands",
                          "<b>Search by Words</b><p>When checked, Global finds the foods whose names have all the "
                          "words you type, in any order and as the beginnings of words, without regard to case, "
                          "accents, singular or plural, and with common other names (yoghurt, yogurt); the best "
                          "matches come first. When not checked, Global lists the names that contain the text as "
                          "you typed it, and searches by words only when that finds nothing.</p>"),
        "diary.html", {}, "", "", true));
    // The counterpart of Search Food by Name: that command replaces the group list by the search
    // field and this one brings the list back. They are two plain commands with a button each, not
    // one that is ticked, so neither row is checkable.
    t.push_back(Make(
        OptShowFoodGroups, QT_TRANSLATE_NOOP("Commands", "Show Food &Groups"),
        QT_TRANSLATE_NOOP("Commands", "Choose foods from their food group"),
        QT_TRANSLATE_NOOP("Commands",
                          "<b>Show Food Groups</b><p>Brings back the food group list, so that you pick foods group by "
                          "group.</p>"),
        "diary.html", {}, QT_TRANSLATE_NOOP("Commands", "Show Food Groups"), "groups"));
    // Easily confused with the next row: this command lists the personal foods for choosing, while
    // OptPersonalFoods is for adding, changing and deleting them. The button and the
    // "personalfood" icon belong to this one.
    t.push_back(Make(
        OptPersonalFoodDatabase, QT_TRANSLATE_NOOP("Commands", "&Personal Food Database"),
        QT_TRANSLATE_NOOP("Commands", "List the foods of your personal food file"),
        QT_TRANSLATE_NOOP("Commands",
                          "<b>Personal Food Database</b><p>Lists the foods of your own food file, userfood.txt.</p>"),
        "personalfood.html", {}, QT_TRANSLATE_NOOP("Commands", "Personal Food Database"), "personalfood"));
    t.push_back(Make(
        OptPersonalFoods, QT_TRANSLATE_NOOP("Commands", "Personal F&oods..."),
        QT_TRANSLATE_NOOP("Commands", "Add, change and delete your personal foods"),
        QT_TRANSLATE_NOOP("Commands",
                          "<b>Personal Foods</b><p>Lists your own foods with their values per serving and lets you add "
                          "new ones, change them and delete them. Every food keeps its number, so the diaries that "
                          "use it go on showing it; a deleted food shows as \"(deleted)\".</p>"),
        "personalfood.html"));
    // Each use turns the order round, yet the row is not checkable, so the menu entry gives no
    // sign of the order in force.
    t.push_back(Make(
        OptReverseFoodGroups, QT_TRANSLATE_NOOP("Commands", "Re&verse Food Group List"),
        QT_TRANSLATE_NOOP("Commands", "Reverse the order of the food groups"),
        QT_TRANSLATE_NOOP("Commands",
                          "<b>Reverse Food Group List</b><p>Lists the food groups from the last to the first, or back "
                          "again.</p>"),
        "diary.html"));
    // The names userfood.txt, wt.dat, dt.dat and days/ are plain words in this text, not taken
    // from the code that opens the files. Renaming one of them means editing this text too;
    // userfood.txt also appears in the text of OptPersonalFoodDatabase.
    t.push_back(Make(
        OptDataFolder, QT_TRANSLATE_NOOP("Commands", "&Data Folder..."),
        QT_TRANSLATE_NOOP("Commands", "Show or change the folder of your personal data"),
        QT_TRANSLATE_NOOP("Commands",
                          "<b>Data Folder</b><p>Shows the folder that holds your personal foods (userfood.txt), the "
                          "weight and diet trackers (wt.dat, dt.dat) and your dated days (days/). Choose another "
                          "folder or open it in the file manager.</p>"),
        "datafolder.html", {}, "", "datafolder"));
    t.push_back(Make(
        OptUnits, QT_TRANSLATE_NOOP("Commands", "&Units..."),
        QT_TRANSLATE_NOOP("Commands", "Choose the units of energy, body weight and height"),
        QT_TRANSLATE_NOOP("Commands",
                          "<b>Units</b><p>Shows energy in kilocalories or kilojoules, body weight in pounds or "
                          "kilograms and height in feet and inches or centimetres, in the panel, the printouts and "
                          "the tools. Your files keep their values whichever units you choose.</p>"),
        "units.html"));
    // The name QV1 for the first new diary also appears in the text of FileNew, so a change to
    // that naming touches both rows.
    t.push_back(
        Make(OptOpenTodayAtStart, QT_TRANSLATE_NOOP("Commands", "Open &Today at Start"),
             QT_TRANSLATE_NOOP("Commands", "Start with today's day instead of a new diary"),
             QT_TRANSLATE_NOOP("Commands",
                               "<b>Open Today at Start</b><p>When checked, Corvane starts on today's day of the data "
                               "folder instead of a new diary named QV1.</p>"),
             "days.html", {}, "", "", true));
    t.push_back(Make(
        OptPrinterFont, QT_TRANSLATE_NOOP("Commands", "Choose Printer &Font ..."),
        QT_TRANSLATE_NOOP("Commands", "Select font for printed nutritional analysis"),
        QT_TRANSLATE_NOOP("Commands",
                          "<b>Choose Printer Font</b><p>Chooses the font of the printed reports for this session.</p>"),
        "printing.html"));
    t.push_back(
        Make(OptScreenColor, QT_TRANSLATE_NOOP("Commands", "Choose Screen &Color ..."),
             QT_TRANSLATE_NOOP("Commands", "Choose the background colour of the diary windows"),
             QT_TRANSLATE_NOOP("Commands",
                               "<b>Choose Screen Color</b><p>Chooses the background colour of the diary windows. The "
                               "colour is kept for the next start.</p>"),
             "diary.html", {}, QT_TRANSLATE_NOOP("Commands", "Choose Screen Color"), "color"));
    // Shares preferences.html with the nutrient intake preference below, so that page has to
    // explain both commands.
    t.push_back(Make(
        OptFatWarningLevel, QT_TRANSLATE_NOOP("Commands", "Set Fat &Warning Level ..."),
        QT_TRANSLATE_NOOP("Commands", "Set warning flag when fat calories exceeds threshold"),
        QT_TRANSLATE_NOOP("Commands",
                          "<b>Set Fat Warning Level</b><p>Sets the share of energy from fat at which a food is marked "
                          "as too rich in fat.</p>"),
        "preferences.html"));
    t.push_back(Make(
        OptIntakePreference, QT_TRANSLATE_NOOP("Commands", "Set &Nutrient Intake Preference ..."),
        QT_TRANSLATE_NOOP("Commands",
                          "Color of the RDA analysis bars will reflect your preferred nutrient intake levels."),
        QT_TRANSLATE_NOOP("Commands",
                          "<b>Set Nutrient Intake Preference</b><p>Sets, per nutrient, the range of the recommended "
                          "daily intake you aim for; the analysis bars are coloured against it.</p>"),
        "preferences.html", {}, QT_TRANSLATE_NOOP("Commands", "Set Nutrient Intake Preference"), "preference"));
    // The menu text ends in "On" and does not change, so the tick alone tells whether the setting
    // is in force.
    t.push_back(Make(
        OptLeftQuickInput, QT_TRANSLATE_NOOP("Commands", "&Left Mouse Button Quick Input On"),
        QT_TRANSLATE_NOOP("Commands", "Open the quick input menu with the left mouse button"),
        QT_TRANSLATE_NOOP("Commands",
                          "<b>Left Mouse Button Quick Input</b><p>When checked, a left click on the diary window's "
                          "background opens the quick input menu of common amounts.</p>"),
        "diary.html", {}, "", "", true));
    // Gram, ounce and serving are three ways to fill the same right-button menu, but the table
    // does not tie them together: each row is merely checkable. Code that creates the menu entries
    // has to see to it that ticking one clears the others.
    t.push_back(
        Make(OptGramQuickInput, QT_TRANSLATE_NOOP("Commands", "&Gram Quick Input Mode"),
             QT_TRANSLATE_NOOP("Commands", "The right mouse button offers amounts in grams"),
             QT_TRANSLATE_NOOP("Commands",
                               "<b>Gram Quick Input Mode</b><p>The right mouse button offers amounts in grams.</p>"),
             "diary.html", {}, "", "", true));
    t.push_back(
        Make(OptOunceQuickInput, QT_TRANSLATE_NOOP("Commands", "&Ounce Quick Input Mode"),
             QT_TRANSLATE_NOOP("Commands", "The right mouse button offers amounts in ounces"),
             QT_TRANSLATE_NOOP("Commands",
                               "<b>Ounce Quick Input Mode</b><p>The right mouse button offers amounts in ounces.</p>"),
             "diary.html", {}, "", "", true));
    t.push_back(Make(
        OptServingQuickInput, QT_TRANSLATE_NOOP("Commands", "&Serving Quick Input Mode"),
        QT_TRANSLATE_NOOP("Commands", "The right mouse button offers amounts in servings"),
        QT_TRANSLATE_NOOP("Commands",
                          "<b>Serving Quick Input Mode</b><p>The right mouse button offers amounts in servings.</p>"),
        "diary.html", {}, "", "", true));

    // Nutrient extremes
    t.push_back(Make(
        FindLowest, QT_TRANSLATE_NOOP("Commands", "Find food lowest in a nutrient"),
        QT_TRANSLATE_NOOP("Commands", "Find the food of the day lowest in a nutrient"),
        QT_TRANSLATE_NOOP("Commands",
                          "<b>Find food lowest in a nutrient</b><p>Selects the food of the day that gives the least "
                          "of a nutrient you choose. Used again, it goes on in the next meals.</p>"),
        "diary.html", Keys({"Ctrl+Shift+L"}), QT_TRANSLATE_NOOP("Commands", "Find food lowest in a nutrient"),
        "findlowest"));
    // Twin of FindLowest, with Ctrl+Shift+H for highest against Ctrl+Shift+L for lowest. The menu
    // text has no ampersand, so text and tip are the same source string and need just one
    // translation.
    t.push_back(Make(
        FindHighest, QT_TRANSLATE_NOOP("Commands", "Find food highest in a nutrient"),
        QT_TRANSLATE_NOOP("Commands", "Find the food of the day highest in a nutrient"),
        QT_TRANSLATE_NOOP("Commands",
                          "<b>Find food highest in a nutrient</b><p>Selects the food of the day that gives the most "
                          "of a nutrient you choose. Used again, it goes on in the next meals.</p>"),
        "diary.html", Keys({"Ctrl+Shift+H"}), QT_TRANSLATE_NOOP("Commands", "Find food highest in a nutrient"),
        "findhighest"));
    // By its text this opens the menu in which the nutrient is chosen and does not sort by itself,
    // hence the dots. Ctrl+Shift+A here and Ctrl+Shift+D in the next row follow the first letters
    // of ascending and descending.
    t.push_back(Make(
        ViewSortAscending, QT_TRANSLATE_NOOP("Commands", "Sort Foods &Ascending ..."),
        QT_TRANSLATE_NOOP("Commands", "Sort the listed foods by a nutrient, lowest first"),
        QT_TRANSLATE_NOOP("Commands",
                          "<b>Sort Foods Ascending</b><p>Opens the menu of the sort button beside the food list: the "
                          "listed foods sorted by the nutrient you choose, lowest first.</p>"),
        "diary.html", Keys({"Ctrl+Shift+A"})));
    t.push_back(Make(
        ViewSortDescending, QT_TRANSLATE_NOOP("Commands", "Sort Foods &Descending ..."),
        QT_TRANSLATE_NOOP("Commands", "Sort the listed foods by a nutrient, highest first"),
        QT_TRANSLATE_NOOP("Commands",
                          "<b>Sort Foods Descending</b><p>Opens the menu of the sort button beside the food list: the "
                          "listed foods sorted by the nutrient you choose, highest first.</p>"),
        "diary.html", Keys({"Ctrl+Shift+D"})));

    // Window
    t.push_back(
        Make(WindowCascade, QT_TRANSLATE_NOOP("Commands", "&Cascade"),
             QT_TRANSLATE_NOOP("Commands", "Arrange windows so they overlap"),
             QT_TRANSLATE_NOOP("Commands",
                               "<b>Cascade</b><p>Arranges the diary windows so that they overlap with their titles "
                               "visible.</p>"),
             "mainwindow.html"));
    // Like the other window commands this row ends after the topic, so it has no key, tip or icon.
    t.push_back(Make(WindowTile, QT_TRANSLATE_NOOP("Commands", "&Tile"),
                     QT_TRANSLATE_NOOP("Commands", "Arrange windows as non-overlapping tiles"),
                     QT_TRANSLATE_NOOP("Commands", "<b>Tile</b><p>Arranges the diary windows side by side.</p>"),
                     "mainwindow.html"));
    t.push_back(Make(
        WindowArrange, QT_TRANSLATE_NOOP("Commands", "&Arrange Icons"),
        QT_TRANSLATE_NOOP("Commands", "Arrange icons at the bottom of the window"),
        QT_TRANSLATE_NOOP("Commands", "<b>Arrange Icons</b><p>Lines up the minimized diary windows at the bottom.</p>"),
        "mainwindow.html"));

    // Help
    t.push_back(Make(HelpIndex, QT_TRANSLATE_NOOP("Commands", "&Index"),
                     QT_TRANSLATE_NOOP("Commands", "List Help topics"),
                     QT_TRANSLATE_NOOP("Commands", "<b>Index</b><p>Opens the help window at the list of topics.</p>"),
                     "index.html"));
    t.push_back(
        Make(HelpUsing, QT_TRANSLATE_NOOP("Commands", "&Using Help"),
             QT_TRANSLATE_NOOP("Commands", "Display instructions about how to use help"),
             QT_TRANSLATE_NOOP("Commands", "<b>Using Help</b><p>Explains how to move around in the help window.</p>"),
             "usinghelp.html"));
    // Shows why the tip is a literal of its own: the menu reads "&About ..." while the button says
    // "About". The command is also part of the toolbar, next to Print.
    t.push_back(
        Make(HelpAbout, QT_TRANSLATE_NOOP("Commands", "&About ..."),
             QT_TRANSLATE_NOOP("Commands", "Display program information, version number and copyright"),
             QT_TRANSLATE_NOOP(
                 "Commands", "<b>About</b><p>Shows the program's name and version and facts about this computer.</p>"),
             "mainwindow.html", {}, QT_TRANSLATE_NOOP("Commands", "About"), "about"));
    // A row can name just one fixed page, here index.html. The topic of the window in use is not
    // known to the table, so code that opens it has to find that page elsewhere.
    t.push_back(
        Make(HelpCurrent, QT_TRANSLATE_NOOP("Commands", "Help"),
             QT_TRANSLATE_NOOP("Commands", "Display help for current task or command"),
             QT_TRANSLATE_NOOP("Commands", "<b>Help</b><p>Opens the help topic of the window you are working in.</p>"),
             "index.html", Keys({"F1"})));
    // The menu text is "What's This?" while the tip is "Context help"; the two are translated
    // separately. Its key, Shift+F1, goes with the F1 of HelpCurrent.
    t.push_back(Make(
        HelpContext, QT_TRANSLATE_NOOP("Commands", "What's This?"),
        QT_TRANSLATE_NOOP("Commands", "Context sensitive help: Display help for clicked on buttons, menus and windows"),
        QT_TRANSLATE_NOOP("Commands",
                          "<b>Context help</b><p>Click this button, then any button, menu item or control to read "
                          "what it does.</p>"),
        "usinghelp.html", Keys({"Shift+F1"}), QT_TRANSLATE_NOOP("Commands", "Context help"), "contexthelp"));
    // The vector is complete here. No row address may be kept while rows are still being added,
    // since push_back can move them; FindCommand takes the addresses later, from the finished
    // table.
    return t;
}

}  // namespace command_table_detail

// The table holds the English texts (marked for the translation files); they are translated where
// they are shown, so the one static table serves whatever translator is installed.
inline QString CommandText(const QString& english)
{
    // An empty text, such as the tip of a command without a button, comes back as it is without
    // asking the translator. For others Qt returns the source text when no translation is found,
    // so the result is still readable English. The temporary UTF-8 bytes live until translate has
    // returned, which is long enough as it gives back a QString of its own.
    return english.isEmpty() ? english : QCoreApplication::translate("Commands", english.toUtf8().constData());
}

// Returns a reference to the shared table, so callers neither copy it nor can change it. As the
// function is inline, the source files that include this header share one table.
inline const std::vector<CommandInfo>& AllCommands()
{
    // Built on the first call and not at program start. The language guarantees that this happens
    // once even if several threads arrive together; later calls just return the reference.
    static const std::vector<CommandInfo> table = command_table_detail::BuildTable();
    return table;
}

// Finds a row by hashing its number instead of searching the vector. The pointer refers to the row
// in the shared table: do not delete it, and there is no need to copy the row in order to keep it.
inline const CommandInfo* FindCommand(CommandId id)
{
    // The lambda is called on the spot, so the index is filled once and constant from then on. Its
    // call to AllCommands completes the table before the index is complete; static objects are
    // destroyed in reverse order, so the index goes first and does not outlive the rows it points
    // to.
    static const std::unordered_map<CommandId, const CommandInfo*> index = [] {
        std::unordered_map<CommandId, const CommandInfo*> map;
        // The loop variable must stay a reference, because its address is stored. With a copy,
        // each pointer would refer to a variable that is gone after its turn of the loop.
        for (const CommandInfo& info : AllCommands())
            map.emplace(info.id, &info);
        return map;
    }();
    // Uses find because the index is constant and an unknown number must not add an entry.
    const auto it = index.find(id);
    // Callers have to test for nullptr before using the row, above all when the number comes from
    // outside the table.
    return it == index.end() ? nullptr : it->second;
}

// Gives order and grouping alone; tips, icons and texts come from the rows. None marks a gap and
// can stand in the list many times, so code that walks the layout should deal with it before
// calling FindCommand and using the result.
inline const std::vector<CommandId>& ToolbarLayout()
{
    using namespace cmd;
    // Holds 27 commands in 11 groups with 10 gaps between them, 37 entries in all: New, Open and
    // Save, then a gap, then the four commands for days, and so on. Neither the first nor the last
    // entry is a gap. A command added here needs a row with a tip and an icon, or its button would
    // have neither image nor tooltip.
    static const std::vector<CommandId> layout = {
        FileNew,
        FileOpen,
        FileSave,
        None,
        FileToday,
        FilePreviousDay,
        FileNextDay,
        FileGoToDay,
        None,
        FilePrint,
        HelpAbout,
        None,
        FindLowest,
        FindHighest,
        None,
        EditUndo,
        EditRedo,
        None,
        EditCutMeal,
        EditCopyMeal,
        EditPasteMeal,
        EditClearMeal,
        None,
        ToolTargetHeartRate,
        OptIntakePreference,
        ToolWeightControlPlan,
        None,
        ToolWeightTracker,
        ToolDietTracker,
        None,
        OptScreenColor,
        None,
        OptSearchFoodByName,
        OptShowFoodGroups,
        OptPersonalFoodDatabase,
        None,
        HelpContext,
    };
    return layout;
}

}  // namespace corvane
