/*
 * Implements the corvane-cli subcommands that show and change diary files, list trackers and
 * report on dated days. The Add functions at the end register each command with CLI11 and bind its
 * options to an argument struct; parsing fills the struct, and the command's callback hands it to
 * a Run function. A Run function settles which diary or days are meant, loads them, opens the
 * personal foods before looking foods up, and prints to the context's out stream or saves.
 * Commands share the one Context, so a refusal is a message on err plus a status there, after
 * which the function must return by itself.
 */
#include "cli/Cli.h"

#include "core/io/AsciiCase.h"

#include "core/calc/CFatWarningModel.h"
#include "core/diary/CDay.h"
#include "core/diary/DiaryFile.h"
#include "core/diary/DocumentResult.h"
#include "core/food/FoodString.h"
#include "core/food/FoodTable.h"
#include "core/food/Nutrients.h"
#include "core/food/FoodCatalog.h"
#include "core/io/AtomicFile.h"
#include "core/io/Csv.h"
#include "core/io/FileLock.h"
#include "core/report/AnalysisReport.h"
#include "core/report/DayExport.h"
#include "render/ReportDocuments.h"
#include "core/report/DaysReport.h"
#include "core/trackers/Tracker.h"
#include "core/view/DaysReportLimits.h"

#include <CLI/CLI.hpp>
#include <QFile>
#include <QGuiApplication>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace corvane::cli {

namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

// The diary view keeps amounts in this range.
constexpr int kMinimumGrams = 1;
// Both limits fit in the uint16_t that RunAdd stores, so the cast there cannot wrap. The same
// numbers are written out in the refusal messages and the help text, which have to change with
// them.
constexpr int kMaximumGrams = 10000;

// Only records the failure and does not throw or exit, so callers follow it with a return, or with
// a continue where the rest of the work should still be done, as in RunDays.
void Refuse(Context& context, const std::string& message)
{
    context.err << message << '\n';
    context.status = kExitUsage;
}

// File errors are shown as the program shows them, without decoration.
void ReportFileError(Context& context, const DocumentResult& result) { Refuse(context, result.message); }

// A meal index, a meal name in any case, or an unambiguous beginning of a name or of the part
// after "SNACK - " ("morning").
std::optional<int> ParseMeal(const std::string& text)
{
    // Only a single digit counts as an index. With meals 0 to 5, "5" is returned here, while "6"
    // or "12" goes on to the name search and matches nothing.
    if (text.size() == 1 && text[0] >= '0' && text[0] < '0' + kMealCount) {
        return text[0] - '0';
    }
    const std::string typed = ToLowerAscii(text);
    // Every name starts with an empty text, so it is turned away before the prefix search.
    if (typed.empty()) {
        return std::nullopt;
    }
    // Holds the last prefix match; it is used only when the count shows that it was the sole one.
    std::optional<int> match;
    int matches = 0;
    for (int m = 0; m < kMealCount; ++m) {
        const std::string name = ToLowerAscii(GetMealName(m));
        if (name == typed) {
            // A full name wins at once, whatever was counted before it, so a name that also began
            // another one would still be reachable.
            return m;
        }
        // Snack names can be typed by their second part: "snack - morning" has its dash at 5, and
        // the part from 8 on is "morning". A name without " - " is its own short name.
        const auto dash = name.find(" - ");
        const std::string shortName = dash == std::string::npos ? name : name.substr(dash + 3);
        // The two tests are joined in one condition so that a meal counts once even when its full
        // and short names are the same, as for "lunch".
        if (name.starts_with(typed) || shortName.starts_with(typed)) {
            match = m;
            ++matches;
        }
    }
    // "m" fits only "morning" and is accepted; "snack" begins three names, so the count is 3 and
    // the text is refused rather than guessed at.
    return matches == 1 ? match : std::nullopt;
}

// Used in both the refusals and the help, so the two stay alike. The names are written out by hand
// and must follow GetMealName and kMealCount.
std::string MealChoices()
{
    return "0 to 5, or BREAKFAST, \"SNACK - Morning\", LUNCH, \"SNACK - Afternoon\", DINNER, "
           "\"SNACK - Evening\" (any case; \"morning\", \"lunch\"... will do)";
}

// Personal foods are recognised only after OpenPersonalFoods has run on the context; before that,
// a valid personal number looks unknown here.
bool IsKnownFood(const FoodCatalog& foods, int16_t food)
{
    return (food >= 0 && food < kBuiltInFoodCount) || foods.IsPersonalFood(food);
}

// The energy in the output's unit; kilojoules are named, so the line cannot be taken for kcal.
std::string NutrientText(const CNutrients& values, EnergyUnit unit)
{
    std::string text;
    for (int i = 0; i < kNutrientCount; ++i) {
        // Only the energy goes through a change of unit that matters here; the values keep their
        // index order, separated by single spaces, so scripts can split the line by position.
        text += (i == 0 ? "" : " ") + std::to_string(NutrientValueIn(i, values[i], unit));
        if (i == kEnergy && unit == EnergyUnit::Kilojoule)
            text += " kJ";
    }
    return text;
}

// FILE or --date DATE, one of them: the diary a command works on.
bool ChooseDiary(Context& context, const std::string& command, std::string& file, const std::string& date)
{
    // Without a date the FILE is used as given, and its existence is not checked: add may create
    // it, and the loaders report a file they cannot open.
    if (date.empty()) {
        if (file.empty()) {
            Refuse(context, command + ": give a diary FILE or --date DATE");
        }
        return !file.empty();
    }
    // Both were given, and choosing one silently could change the wrong diary.
    if (!file.empty()) {
        Refuse(context, command + ": give a diary FILE or --date DATE, not both");
        return false;
    }
    // A bad date has already been reported by the time this comes back empty, so no second message
    // is added.
    const std::optional<fs::path> day = DayFileOf(context, command, date);
    if (!day) {
        return false;
    }
    // The caller's FILE argument receives the resolved path, so from here on a dated day is
    // handled like a file named by hand.
    file = day->string();
    return true;
}

// --- show ---------------------------------------------------------------------------------

struct ShowArguments {
    // FILE and --date both stay empty when not given, which is how ChooseDiary tells what was
    // typed.
    std::string file;
    std::string date;
    bool json = false;
};

// Prints the non-empty meals in index order, one tab-separated line per entry, then the totals.
// The totals come from the core functions rather than from adding up the printed values.
void PrintDayText(Context& context, const CDay& day)
{
    const EnergyUnit unit = context.units.energy;
    for (int m = 0; m < kMealCount; ++m) {
        const CMeal& meal = day.meal(m);
        // An empty meal gets neither a heading nor a total, so an empty day prints just the day's
        // total and shares.
        if (meal.IsEmpty()) {
            continue;
        }
        context.out << GetMealName(m) << '\n';
        for (const CFood& entry : meal) {
            context.out << "  " << GetFoodListLine(context.foods, entry.food()) << '\t' << entry.amount() << " g\t"
                        << NutrientText(GetFoodNutrients(context.foods, entry.food(), entry.amount()), unit) << '\n';
        }
        context.out << "  Meal Total\t" << NutrientText(GetMealTotals(context.foods, meal), unit) << '\n';
    }
    // Computed once and used for both lines below, so the percentages belong to the printed
    // totals.
    const CNutrients totals = GetDayTotals(context.foods, day);
    context.out << "Day Total\t" << NutrientText(totals, unit) << '\n';
    context.out << "Energy from fat " << GetFatPercent(totals) << "%, protein " << GetProteinPercent(totals)
                << "%, carbohydrate " << GetCarbohydratePercent(totals) << "%\n";
}

void PrintDayJson(Context& context, const CDay& day)
{
    context.out << DumpJson(DayJson(context.foods, day, context.units)) << '\n';
}

// Takes the arguments by value because ChooseDiary writes the resolved path into them; the shared
// copy made at registration stays as parsed.
void RunShow(Context& context, ShowArguments arguments)
{
    if (!ChooseDiary(context, "show", arguments.file, arguments.date)) {
        return;
    }
    CDay day;
    if (DocumentResult result = LoadDiaryFile(arguments.file, day); !result) {
        ReportFileError(context, result);
        return;
    }
    // Opened after the diary has loaded, so a bad diary ends the command first, and before
    // printing, since entries may refer to personal food numbers.
    OpenPersonalFoods(context);
    if (arguments.json) {
        PrintDayJson(context, day);
    } else {
        PrintDayText(context, day);
    }
}

// --- new, add, remove -----------------------------------------------------------------------

void RunNew(Context& context, const std::string& file)
{
    std::error_code error;
    // Asks about the path itself without following a link, so even a symbolic link whose target is
    // gone counts as existing and is left alone.
    if (fs::exists(fs::symlink_status(file, error))) {
        Refuse(context, "new: " + file + " already exists; it was left as it is");
        return;
    }
    if (DocumentResult result = SaveDiaryFile(file, CDay{}); !result) {
        ReportFileError(context, result);
    }
}

// A whole number as typed, or none.
std::optional<int> ParseWholeNumber(const std::string& text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    // from_chars skips no blanks and takes no plus sign, but does take a minus: "-3" is read as
    // -3, so callers check the range themselves.
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    // The whole text has to be used up: "12g" stops at the g and is refused, as is a number too
    // large for int.
    if (text.empty() || error != std::errc() || rest != end) {
        return std::nullopt;
    }
    return value;
}

// The positionals of add and remove: FILE MEAL NUMBER [GRAMS], or without FILE when --date names
// the day (CLI11 fills them in order, so they are sorted out here).
struct DiaryWords {
    // The raw positionals in the order typed. What the first one means depends on `date`, which is
    // known only after parsing, so they cannot be bound to separate variables.
    std::vector<std::string> words;
    std::string date;
};

// Also reads the word after MEAL (FOOD, INDEX) as a whole number into `number`.
bool SortOutWords(Context& context, const std::string& command, DiaryWords& input, std::string& file,
                  std::vector<std::string>& rest, size_t most, const char* numberName, int& number)
{
    rest = input.words;
    // Only without --date is the first word the FILE. "a.qvd lunch 12 150" leaves "lunch 12 150";
    // with --date the same three words are typed alone and nothing is taken off.
    if (input.date.empty() && !rest.empty()) {
        file = rest.front();
        rest.erase(rest.begin());
    }
    // Counted after FILE has been taken off. MEAL and the number are required, and `most` is 3 for
    // add, which allows GRAMS, and 2 for remove. This check is what makes the use of rest[0] and
    // rest[1] valid here and in the callers.
    if (rest.size() < 2 || rest.size() > most) {
        Refuse(context, command + ": give " + (input.date.empty() ? "FILE " : "") + "MEAL and " +
                            (command == "add" ? "FOOD [GRAMS]" : "INDEX") +
                            (input.date.empty() ? ", or --date DATE instead of FILE" : ""));
        return false;
    }
    // `file` is still empty when --date is used, so this fills in the day's path; without --date
    // it checks that FILE is not an empty word.
    if (!ChooseDiary(context, command, file, input.date)) {
        return false;
    }
    // Only the form of the number is checked. Whether the food exists or the index is in range is
    // left to the caller, which knows the foods or the loaded meal.
    const std::optional<int> parsed = ParseWholeNumber(rest[1]);
    if (!parsed) {
        Refuse(context, command + ": " + numberName + " must be a whole number, not " + rest[1]);
        return false;
    }
    number = *parsed;
    return true;
}

// Inherits the raw words so that the option setup and SortOutWords can serve add and remove alike;
// the fields here are filled from those words in RunAdd, not by CLI11.
struct AddArguments : DiaryWords {
    std::string file;
    std::string meal;
    int food = 0;
    std::optional<int> grams;
};

// Says what a diary that is not there means: an empty day to start from for add, or a failure for
// remove, which would have nothing to take out.
enum class MissingFile { IsEmptyDay, IsAnError };

// Loads a diary file, lets `edit` change the day and saves it, all under the file's lock: other
// runs of corvane-cli and the program's Save take the same lock, so their changes are made one
// after the other, none lost. `edit` returns false when it refused (and has said why); then
// nothing is written.
template <typename Edit> void ChangeDiaryFile(Context& context, const std::string& file, MissingFile missing, Edit edit)
{
    // Taken before the load and held until the function returns. If two adds both loaded a day of
    // 3 entries before either saved, each would write 4 and one entry would be lost; with the lock
    // the second loads 4 and writes 5.
    const FileLock lock(file);
    // Done while the lock is held, when no other run that takes it can be in the middle of a save.
    lock.RemoveStaleTemporaries();
    CDay day;
    std::error_code error;
    // With IsAnError the load is tried even if the file is absent, so that the loader produces the
    // message. With IsEmptyDay an absent file skips the load, and `day` stays empty.
    if (missing == MissingFile::IsAnError || fs::exists(file, error)) {
        if (DocumentResult result = LoadDiaryFile(file, day); !result) {
            ReportFileError(context, result);
            return;
        }
    }
    // Comes before the save, so a refused edit leaves the file as it was.
    if (!edit(day)) {
        return;
    }
    if (DocumentResult result = SaveDiaryFile(file, day); !result) {
        ReportFileError(context, result);
    }
}

// Checks the words, meal and grams before creating a folder or opening the foods, so simple typing
// errors are refused without touching the disk. The diary itself is read only inside
// ChangeDiaryFile.
void RunAdd(Context& context, AddArguments arguments)
{
    std::vector<std::string> rest;
    if (!SortOutWords(context, "add", arguments, arguments.file, rest, 3, "FOOD", arguments.food)) {
        return;
    }
    arguments.meal = rest[0];
    // GRAMS stays unset when left out, which is kept apart from a typed 0: the first means one
    // serving, the second is refused by the range check below.
    if (rest.size() > 2) {
        arguments.grams = ParseWholeNumber(rest[2]);
        if (!arguments.grams) {
            Refuse(context, "add: GRAMS must be a whole number from 1 to 10000, not " + rest[2]);
            return;
        }
    }
    const std::optional<int> meal = ParseMeal(arguments.meal);
    if (!meal) {
        Refuse(context, "add: no meal \"" + arguments.meal + "\"; MEAL is " + MealChoices());
        return;
    }
    if (arguments.grams && (*arguments.grams < kMinimumGrams || *arguments.grams > kMaximumGrams)) {
        Refuse(context, "add: GRAMS must be a whole number from 1 to 10000, not " + std::to_string(*arguments.grams));
        return;
    }
    // The first dated entry may come before the days folder exists, and the diary file is written
    // inside it. A FILE named by hand gets no folder made for it.
    if (!arguments.date.empty()) {
        if (const std::string error = context.dataFolder.CreateDaysFolder(); !error.empty()) {
            Refuse(context, "add: " + context.dataFolder.DaysFolder().string() + ": " + error);
            return;
        }
    }
    // Must come before the check of the food number, which otherwise would know only the built-in
    // foods.
    OpenPersonalFoods(context);
    // Food numbers are stored in 16 bits, while the typed one was read as an int.
    const auto food = static_cast<int16_t>(arguments.food);
    // Comparing with the int catches numbers that do not fit: 65541 becomes 5 in 16 bits, which is
    // a built-in food, but 65541 and 5 differ, so it is refused instead of adding the wrong food.
    if (arguments.food != food || !IsKnownFood(context.foods, food)) {
        Refuse(context, "add: no food number " + std::to_string(arguments.food) +
                            "; built-in foods are 0 to 960, personal foods from userfood.txt follow from 961");
        return;
    }
    // Without an amount the entry is one serving's weight, as the I Eat button does.
    const auto amount = arguments.grams ? static_cast<uint16_t>(*arguments.grams)
                                        : static_cast<uint16_t>(GetFoodNutrients(context.foods, food, 0)[kWeight]);
    // The food and amount are settled beforehand, so the edit cannot fail and the lock is held
    // only for the load, the append and the save.
    ChangeDiaryFile(context, arguments.file, MissingFile::IsEmptyDay, [&](CDay& day) {
        day.meal(*meal).Add(food, amount);
        return true;
    });
}

// Like AddArguments, it gets its words from CLI11 and its own fields from RunRemove.
struct RemoveArguments : DiaryWords {
    std::string file;
    std::string meal;
    int index = 0;
};

void RunRemove(Context& context, RemoveArguments arguments)
{
    std::vector<std::string> rest;
    if (!SortOutWords(context, "remove", arguments, arguments.file, rest, 2, "INDEX", arguments.index)) {
        return;
    }
    arguments.meal = rest[0];
    const std::optional<int> meal = ParseMeal(arguments.meal);
    if (!meal) {
        Refuse(context, "remove: no meal \"" + arguments.meal + "\"; MEAL is " + MealChoices());
        return;
    }
    // The index can be checked only against the day as loaded under the lock, since another run
    // may have changed the number of entries just before.
    ChangeDiaryFile(context, arguments.file, MissingFile::IsAnError, [&](CDay& day) {
        CMeal& entries = day.meal(*meal);
        if (arguments.index < 0 || arguments.index >= entries.GetCount()) {
            // An empty meal has its own message because the range would otherwise read "0 to -1".
            // A meal of 3 entries gives "0 to 2".
            Refuse(context, entries.IsEmpty()
                                ? "remove: " + std::string(GetMealName(*meal)) + " has no entries"
                                : "remove: INDEX must be 0 to " + std::to_string(entries.GetCount() - 1) + " for " +
                                      GetMealName(*meal) + ", not " + std::to_string(arguments.index));
            return false;
        }
        // Later entries move up by one place, so a script removing several by index should start
        // from the highest.
        entries.RemoveAt(arguments.index);
        return true;
    });
}

// --- export ---------------------------------------------------------------------------------

struct ExportArguments {
    // Several diaries can be exported into one table, unlike show, which takes a single FILE.
    std::vector<std::string> files;
    std::string date;
    bool csv = false;
};

void RunExport(Context& context, ExportArguments arguments)
{
    if (!arguments.csv) {
        Refuse(context, "export: choose a format: --csv");
        return;
    }
    // Without --date and without files, ChooseDiary gets an empty FILE and reports what is
    // missing, so the list holds at least one path after this block.
    if (!arguments.date.empty() || arguments.files.empty()) {
        std::string file;
        if (!ChooseDiary(context, "export", file, arguments.date)) {
            return;
        }
        arguments.files.push_back(file);
    }
    // Read every file first, so that a bad one stops the export before any row is printed.
    std::vector<CDay> days(arguments.files.size());
    // `days` runs parallel to `files`: the same index ties a loaded day to the path that its rows
    // are labelled with.
    for (size_t i = 0; i < arguments.files.size(); ++i) {
        if (DocumentResult result = LoadDiaryFile(arguments.files[i], days[i]); !result) {
            ReportFileError(context, result);
            return;
        }
    }
    OpenPersonalFoods(context);
    // The header is printed once for the whole export, even if the diaries hold no entries.
    context.out << DayCsvHeader();
    for (size_t i = 0; i < days.size(); ++i) {
        context.out << DayCsvRows(context.foods, arguments.files[i], days[i]);
    }
}

// --- tracker --------------------------------------------------------------------------------

struct TrackerArguments {
    std::string which;
    bool json = false;
};

// Joins up to `count` values starting at `from` and stops at the end of the vector, so a short or
// empty history gives a shorter or empty text.
std::string ValuesText(const std::vector<uint16_t>& values, size_t from, size_t count)
{
    std::string text;
    for (size_t i = from; i < from + count && i < values.size(); ++i) {
        text += (i == from ? "" : " ") + std::to_string(values[i]);
    }
    return text;
}

void RunTracker(Context& context, const TrackerArguments& arguments)
{
    // The option check lets only "weight" and "diet" through, so anything but the first means the
    // diet tracker.
    const bool weight = arguments.which == "weight";
    // Filled only for --json; the text form is written user by user as the loop goes.
    json users = json::array();
    if (weight) {
        CWeightTracker tracker;
        if (DocumentResult result = tracker.Load(context.dataFolder.WeightTrackerFile()); !result) {
            ReportFileError(context, result);
            return;
        }
        for (int i = 0; i < tracker.GetCount(); ++i) {
            const CUserWeightHistory& user = tracker.GetAt(i);
            // The tracker's weights are in whatever unit the user keeps to: never converted.
            if (arguments.json) {
                users.push_back({{"name", user.GetName()}, {"weights", user.weights()}});
            } else {
                context.out << user.GetName() << '\t' << ValuesText(user.weights(), 0, user.weights().size()) << '\n';
            }
        }
    } else {
        CDietTracker tracker;
        if (DocumentResult result = tracker.Load(context.dataFolder.DietTrackerFile()); !result) {
            ReportFileError(context, result);
            return;
        }
        // Goes to err and leaves the status alone: the complete days are still listed, and the
        // JSON on out stays parseable.
        if (const std::string leftOut = tracker.DescribeIncompleteDays(); !leftOut.empty()) {
            context.err << CDietTracker::kFileName << ": " << leftOut << '\n';
        }
        for (int i = 0; i < tracker.GetCount(); ++i) {
            const CUserDietHistory& user = tracker.GetAt(i);
            const auto& values = user.values();
            json days = json::array();
            std::string line = user.GetName();
            // The values lie in one flat list, three to a day in the order protein, carbohydrate,
            // fat. Day 2 therefore takes indexes 6, 7 and 8.
            for (size_t d = 0; d < static_cast<size_t>(user.GetDayCount()); ++d) {
                days.push_back(
                    {{"protein", values[3 * d]}, {"carbohydrate", values[3 * d + 1]}, {"fat", values[3 * d + 2]}});
                // A tab before each day and spaces within it let a line be split into the name and
                // the days, then into the three values.
                line += '\t' + ValuesText(values, 3 * d, 3);
            }
            if (arguments.json) {
                users.push_back({{"name", user.GetName()}, {"days", days}});
            } else {
                context.out << line << '\n';
            }
        }
    }
    // Written after the loop as one object, so a tracker without users still gives a valid
    // document with an empty list.
    if (arguments.json) {
        context.out << DumpJson(json{{"users", users}}) << '\n';
    }
}

// --- day, days -----------------------------------------------------------------------------

void RunDay(Context& context, const std::string& date)
{
    // Only works out the path. A date that cannot be read has been reported with its status, and
    // nothing is printed on out.
    if (const std::optional<fs::path> file = DayFileOf(context, "day", date)) {
        context.out << file->string() << '\n';
    }
}

// An empty bound leaves that side of the range open, unlike in ReportArguments, whose bounds have
// defaults.
struct DaysArguments {
    std::string from;
    std::string to;
    bool json = false;
};

void RunDays(Context& context, const DaysArguments& arguments)
{
    // The widest dates the calendar type offers, so that an option left out excludes no day and
    // the comparison below needs no special case.
    std::optional<DayDate> from = DayDate{std::chrono::year::min(), std::chrono::January, std::chrono::day(1)};
    std::optional<DayDate> to = DayDate{std::chrono::year::max(), std::chrono::December, std::chrono::day(31)};
    // Runs the same steps for both ends. The tuple holds pointers, so writing through `bound`
    // changes `from` or `to` itself, and `name` puts the right option into the message.
    for (auto [text, bound, name] : {std::tuple{&arguments.from, &from, "--from"}, {&arguments.to, &to, "--to"}}) {
        if (text->empty()) {
            continue;
        }
        *bound = DayOf(context, "days: " + std::string(name), *text);
        // The default bound has been overwritten with nothing, so the function has to stop before
        // the loop reads it.
        if (!*bound) {
            return;
        }
    }
    OpenPersonalFoods(context);
    json list = json::array();
    for (const DayDate date : context.dataFolder.ListDays()) {
        // Both ends are included. A --from later than --to excludes every day, giving an empty
        // list and no message.
        if (date < *from || date > *to) {
            continue;
        }
        const fs::path file = context.dataFolder.DayFile(date);
        CDay day;
        if (DocumentResult result = LoadDiaryFile(file, day); !result) {
            // The other days are still listed; the status says that one was not.
            Refuse(context, file.string() + ": " + result.message);
            continue;
        }
        const CNutrients totals = GetDayTotals(context.foods, day);
        if (arguments.json) {
            // The "day" object is joined by a separate energy value in the chosen output unit.
            list.push_back({{"date", FormatIsoDate(date)},
                            {"file", file.string()},
                            {"day", NutrientJson(totals)},
                            {"dayEnergyInUnit", EnergyInUnitJson(totals[kEnergy], context.units)},
                            {"fatPercent", GetFatPercent(totals)},
                            {"proteinPercent", GetProteinPercent(totals)},
                            {"carbohydratePercent", GetCarbohydratePercent(totals)}});
        } else {
            context.out << FormatIsoDate(date) << '\t' << NutrientText(totals, context.units.energy) << '\t'
                        << GetFatPercent(totals) << ' ' << GetProteinPercent(totals) << ' '
                        << GetCarbohydratePercent(totals) << '\n';
        }
    }
    // Still printed when a day failed to load; that day is missing from the list, and the status
    // and err tell of it.
    if (arguments.json) {
        context.out << DumpJson(json{{"days", list}}) << '\n';
    }
}

// --- report --------------------------------------------------------------------------------

struct ReportArguments {
    // Left as they are when the options are not given: -6 and today are both included, which makes
    // seven dates.
    std::string from = "-6";
    std::string to = "today";
    bool json = false;
    bool csv = false;
    std::string pdf;
};

// Painting a PDF needs Qt's GUI side, which runs here without a display.
class OffscreenGui {
public:
    OffscreenGui()
    {
        // Qt allows one application object per process, and a caller running this in-process may
        // already have one, which is then used.
        if (QCoreApplication::instance() == nullptr) {
            // Qt reads the variable when the application object is built, so it is set before
            // that. A platform chosen in the environment is kept.
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
                qputenv("QT_QPA_PLATFORM", "offscreen");
            }
            m_app = std::make_unique<QGuiApplication>(m_argc, m_argv);
        }
    }

private:
    // QGuiApplication keeps a reference to argc and uses argv for as long as it lives, so both are
    // members here and not locals of the constructor.
    int m_argc = 1;
    // Writable, since argv is made of plain char pointers; the 11 characters and the closing zero
    // fill the 12 bytes exactly.
    char m_name[12] = "corvane-cli";
    // Ends with a null pointer, as an argv does, which argc does not count.
    char* m_argv[2] = {m_name, nullptr};
    // Declared last and so destroyed first, while the argc and argv it refers to still exist. It
    // stays null when another application object was found.
    std::unique_ptr<QGuiApplication> m_app;
};

// Takes what the PDF writers return, a message that is empty on success, and turns a failure into
// the usual refusal.
void WritePdf(Context& context, const std::string& error)
{
    if (!error.empty()) {
        Refuse(context, error);
    }
}

std::string DatesText(const std::vector<DayDate>& dates)
{
    std::string text;
    for (const DayDate date : dates) {
        text += (text.empty() ? "" : " ") + FormatIsoDate(date);
    }
    // A word instead of nothing, so that a list without dates does not look like a line cut short.
    // DatesJson gives an empty array in the same case.
    return text.empty() ? "none" : text;
}

json DatesJson(const std::vector<DayDate>& dates)
{
    json list = json::array();
    for (const DayDate date : dates) {
        list.push_back(FormatIsoDate(date));
    }
    return list;
}

// Builds the whole document before printing it. The ordered JSON type keeps keys in the order they
// are added here, so moving these lines changes the output.
void PrintReportJson(Context& context, const DaysReport& report, const DaysReportLimits& limits)
{
    json days = json::array();
    for (const DaysReportDay& day : report.days()) {
        // The date and state are there for each day of the report; the keys below depend on the
        // state, so a reader has to look at "state" first.
        json entry{{"date", FormatIsoDate(day.date)}, {"state", DayStateName(day.state)}};
        // A day without entries gets no numbers at all, so it cannot be mistaken for a day on
        // which nothing but zeros was recorded.
        if (day.state == DaysReportDay::State::Entries) {
            entry["day"] = NutrientJson(day.totals);
            entry["fatPercent"] = day.fatPercent;
            entry["proteinPercent"] = day.proteinPercent;
            entry["carbohydratePercent"] = day.carbohydratePercent;
        }
        if (!day.problem.empty()) {
            entry["problem"] = day.problem;
        }
        days.push_back(entry);
    }
    // Unlike "outside" and "topFoods", which are keyed by nutrient name, these two are arrays in
    // which the position is the nutrient's index.
    json lowest = json::array();
    json highest = json::array();
    for (int n = 0; n < kNutrientCount; ++n) {
        for (auto [list, extreme] : {std::pair{&lowest, &report.minimum(n)}, {&highest, &report.maximum(n)}}) {
            // A null keeps the place of a nutrient without an extreme, so later positions still
            // match their nutrients. Both branches are wrapped as json because the conditional
            // needs a single type.
            list->push_back(*extreme ? json{{"value", (*extreme)->value}, {"date", FormatIsoDate((*extreme)->date)}}
                                     : json(nullptr));
        }
    }
    json top = json::object();
    for (const int nutrient : DaysReport::kRankedNutrients) {
        json foods = json::array();
        for (const FoodContribution& food : report.TopFoods(nutrient)) {
            foods.push_back({{"food", food.food},
                             {"name", food.name},
                             {"grams", food.grams},
                             {"amount", food.amount},
                             {"share", food.share}});
        }
        top[GetNutrientName(nutrient)] = foods;
    }
    // A limit that is not set becomes null rather than 0, which would read as a real limit.
    const auto limit = [](const std::optional<int32_t>& value) { return value ? json(*value) : json(nullptr); };
    json outside = json::object();
    // Starts at energy and so leaves out weight, which comes before it and has no entry among
    // these limits.
    for (int n = kEnergy; n < kNutrientCount; ++n) {
        const auto i = static_cast<size_t>(n);
        outside[GetNutrientName(n)] = {{"preferredFrom", limit(limits.preferredFrom[i])},
                                       {"preferredTo", limit(limits.preferredTo[i])},
                                       {"recommended", limit(limits.recommended[i])},
                                       {"abovePreferred", DatesJson(report.AbovePreferred(n))},
                                       {"belowPreferred", DatesJson(report.BelowPreferred(n))},
                                       {"aboveRecommended", DatesJson(report.AboveRecommended(n))},
                                       {"belowRecommended", DatesJson(report.BelowRecommended(n))}};
    }
    const json document{{"from", FormatIsoDate(report.from())},
                        {"to", FormatIsoDate(report.to())},
                        {"days", days},
                        {"daysWithEntries", report.DaysWithEntries()},
                        {"average", NutrientJson(report.average())},
                        {"averageFatPercent", report.AverageFatPercent()},
                        {"averageProteinPercent", report.AverageProteinPercent()},
                        {"averageCarbohydratePercent", report.AverageCarbohydratePercent()},
                        {"lowest", lowest},
                        {"highest", highest},
                        {"outside", outside},
                        {"topFoods", top}};
    context.out << DumpJson(document) << '\n';
}

void PrintReportText(Context& context, const DaysReport& report, const DaysReportLimits& limits)
{
    // The second count is that of the report's days, including missing and empty ones: a week with
    // 5 days filled in reads "5 of 7 with entries".
    context.out << "Days " << FormatIsoDate(report.from()) << " to " << FormatIsoDate(report.to()) << ": "
                << report.DaysWithEntries() << " of " << report.days().size() << " with entries\n";
    for (const DaysReportDay& day : report.days()) {
        context.out << FormatIsoDate(day.date) << '\t';
        if (day.state == DaysReportDay::State::Entries) {
            context.out << NutrientText(day.totals, context.units.energy) << '\t' << day.fatPercent << ' '
                        << day.proteinPercent << ' ' << day.carbohydratePercent << '\n';
        } else {
            // A day without entries names its state in place of numbers, followed by the problem
            // when there is one.
            context.out << DayStateName(day.state) << (day.problem.empty() ? "" : ": " + day.problem) << '\n';
        }
    }
    // Nothing can be averaged or ranked without entries. The extremes below are also dereferenced
    // without a check, so this return must stay ahead of them.
    if (report.DaysWithEntries() == 0) {
        return;
    }
    context.out << "Average\t" << NutrientText(report.average(), context.units.energy) << '\t'
                << report.AverageFatPercent() << ' ' << report.AverageProteinPercent() << ' '
                << report.AverageCarbohydratePercent() << '\n';
    for (int n = 0; n < kNutrientCount; ++n) {
        context.out << GetNutrientName(n) << "\tlowest " << report.minimum(n)->value << " ("
                    << FormatIsoDate(report.minimum(n)->date) << "), highest " << report.maximum(n)->value << " ("
                    << FormatIsoDate(report.maximum(n)->date) << ")\n";
    }
    context.out << "Energy shares on average: fat " << report.AverageFatPercent() << "% (at most "
                << DaysReport::kMostFatPercent << "%), carbohydrate " << report.AverageCarbohydratePercent()
                << "% (at least " << DaysReport::kLeastCarbohydratePercent << "%), protein "
                << report.AverageProteinPercent() << "%\n";
    for (int n = kEnergy; n < kNutrientCount; ++n) {
        const auto i = static_cast<size_t>(n);
        // The line names both ends, so it is printed only when both are set. The JSON form gives
        // each end by itself, as null if unset.
        if (limits.preferredFrom[i] && limits.preferredTo[i]) {
            context.out << GetNutrientName(n) << " above the preferred range (" << *limits.preferredFrom[i] << " to "
                        << *limits.preferredTo[i] << "): " << DatesText(report.AbovePreferred(n))
                        << "; below: " << DatesText(report.BelowPreferred(n)) << '\n';
        }
        // Independent of the preferred range: a nutrient can have either line, both or neither.
        if (limits.recommended[i]) {
            context.out << GetNutrientName(n) << " above the recommended intake (" << *limits.recommended[i]
                        << "): " << DatesText(report.AboveRecommended(n))
                        << "; below: " << DatesText(report.BelowRecommended(n)) << '\n';
        }
    }
    for (const int nutrient : DaysReport::kRankedNutrients) {
        context.out << "Most " << GetNutrientName(nutrient) << ":\n";
        for (const FoodContribution& food : report.TopFoods(nutrient)) {
            // Holds a share such as "100.0" with room to spare, and snprintf cuts off rather than
            // writes past the end. One decimal is for reading; the JSON form gives the share
            // unrounded.
            char share[16];
            std::snprintf(share, sizeof share, "%.1f", food.share);
            context.out << "  " << food.food << '\t' << food.name << '\t' << food.amount << '\t' << food.grams << " g\t"
                        << share << "%\n";
        }
    }
}

// Loads the diary before starting Qt's GUI side, so an unreadable file is refused before a PDF is
// begun. The profile must be set by now, as it is dereferenced without a check.
void RunPrint(Context& context, const std::string& file, const std::string& pdf)
{
    CDay day;
    if (DocumentResult result = LoadDiaryFile(file, day); !result) {
        ReportFileError(context, result);
        return;
    }
    OpenPersonalFoods(context);
    // Has to exist before the report is painted and live until the PDF is written, so it is a
    // named local and not a temporary.
    const OffscreenGui gui;
    // Only the file name goes into the report, without its folders. The warning level and energy
    // unit are not part of this call and are set on the report afterwards.
    AnalysisReport report = MakeAnalysisReport(context.foods, day, fs::path(file).filename().string());
    report.fatWarningLevel = LoadFatWarningLevel(*context.profile);
    report.energyUnit = context.units.energy;
    ReportFont font;
    // The path arrives as bytes in the system's file name encoding; decodeName turns it into the
    // QString that Qt expects, non-ASCII names included.
    WritePdf(context, WriteAnalysisPdf(report, QFile::decodeName(pdf.c_str()), font));
}

void RunReport(Context& context, const ReportArguments& arguments)
{
    // Each chosen format adds 1, so --json with --pdf gives 2 and is refused; 0 means plain text.
    if (int(arguments.json) + int(arguments.csv) + int(!arguments.pdf.empty()) > 1) {
        Refuse(context, "report: choose one of --json, --csv and --pdf");
        return;
    }
    const std::optional<DayDate> from = DayOf(context, "report: --from", arguments.from);
    // Read only if --from was good, so two bad dates give one message and not two.
    const std::optional<DayDate> to = from ? DayOf(context, "report: --to", arguments.to) : std::nullopt;
    if (!from || !to) {
        return;
    }
    // Equal dates are fine and give a report of one day.
    if (*from > *to) {
        Refuse(context, "report: --from " + FormatIsoDate(*from) + " is after --to " + FormatIsoDate(*to));
        return;
    }
    OpenPersonalFoods(context);
    // The same limits go into building the report and into printing it, so the ranges shown are
    // those the days were judged by.
    const DaysReportLimits limits = LoadDaysReportLimits(*context.profile);
    const DaysReport report = DaysReport::Build(context.foods, context.dataFolder, *from, *to, limits);
    if (!arguments.pdf.empty()) {
        // Created only for a PDF; the text, CSV and JSON forms need no Qt application.
        const OffscreenGui gui;
        WritePdf(context, WriteDaysReportPdf(report, limits, QFile::decodeName(arguments.pdf.c_str())));
    } else if (arguments.csv) {
        context.out << DaysReportCsv(report);
    } else if (arguments.json) {
        PrintReportJson(context, report, limits);
    } else {
        PrintReportText(context, report, limits);
    }
}

// --- wiring ---------------------------------------------------------------------------------

void AddDateOption(CLI::App* command, std::string& date)
{
    // Binds the caller's string, which stays empty when the option is not given; ChooseDiary
    // relies on that.
    command->add_option("--date", date,
                        "The dated day of the data folder instead of FILE: YYYY-MM-DD, today, yesterday or -N");
}

void AddDiaryPositionals(CLI::App* command, DiaryWords& words, const std::string& help)
{
    // All positionals go into one list for SortOutWords to divide. CLI11 only makes sure there is
    // at least one; the exact count is checked later, when it is known whether --date was given.
    command->add_option("WORDS", words.words, help)->required();
    AddDateOption(command, words.date);
}

void AddShowCommand(CLI::App& app, Context& context)
{
    // CLI11 keeps references to these fields and runs the callback after this function has
    // returned, so they live on the heap. The callback's copy of the pointer keeps them alive as
    // long as the command. The context is held by reference and must outlive the app.
    auto arguments = std::make_shared<ShowArguments>();
    CLI::App* command = app.add_subcommand(
        "show", "Show a diary file: each meal's entries with grams and the seven nutrient values (weight, energy, "
                "protein, carbohydrate, total fat, saturated fat, cholesterol), the meal and day totals and the day's "
                "shares of energy");
    command->add_option("FILE", arguments->file, "Diary file (.qvd)");
    AddDateOption(command, arguments->date);
    command->add_flag("--json", arguments->json, "Print one JSON object with all six meals");
    command->callback([&context, arguments] { RunShow(context, *arguments); });
}

void AddNewCommand(CLI::App& app, Context& context)
{
    auto file = std::make_shared<std::string>();
    CLI::App* command = app.add_subcommand("new", "Create an empty diary file; an existing file is never overwritten");
    command->add_option("FILE", *file, "Diary file (.qvd) to create")->required();
    command->callback([&context, file] { RunNew(context, *file); });
}

void AddAddCommand(CLI::App& app, Context& context)
{
    auto arguments = std::make_shared<AddArguments>();
    CLI::App* command =
        app.add_subcommand("add", "Append a food to a meal of a diary file (created when missing) and save it");
    // The derived struct is passed as its DiaryWords part by reference, so the parsed words land
    // in the same object that the callback gives to RunAdd.
    AddDiaryPositionals(command, *arguments,
                        "FILE MEAL FOOD [GRAMS]: the diary file (.qvd; left out with --date), the meal (" +
                            MealChoices() +
                            "), the food number (0-960 built-in, 961 on personal) and the grams eaten (1 to "
                            "10000; one serving when left out)");
    command->callback([&context, arguments] { RunAdd(context, *arguments); });
}

void AddRemoveCommand(CLI::App& app, Context& context)
{
    auto arguments = std::make_shared<RemoveArguments>();
    CLI::App* command = app.add_subcommand("remove", "Remove an entry from a meal of a diary file and save it");
    AddDiaryPositionals(command, *arguments,
                        "FILE MEAL INDEX: the diary file (.qvd; left out with --date), the meal (" + MealChoices() +
                            ") and the position of the entry in the meal, from 0");
    command->callback([&context, arguments] { RunRemove(context, *arguments); });
}

void AddExportCommand(CLI::App& app, Context& context)
{
    auto arguments = std::make_shared<ExportArguments>();
    CLI::App* command =
        app.add_subcommand("export", "Export the entries of diary files, one row per entry with a header row");
    // Not marked as required because --date can take its place; RunExport refuses when neither is
    // given.
    command->add_option("FILE", arguments->files, "Diary files (.qvd)");
    AddDateOption(command, arguments->date);
    command->add_flag("--csv", arguments->csv,
                      "Comma-separated values: file, meal, food, name, serving, grams and the seven nutrient values");
    command->callback([&context, arguments] { RunExport(context, *arguments); });
}

void AddTrackerCommand(CLI::App& app, Context& context)
{
    auto arguments = std::make_shared<TrackerArguments>();
    CLI::App* command = app.add_subcommand(
        "tracker", "List the users of the weight tracker (wt.dat: weekly weights) or of the diet tracker (dt.dat: "
                   "kilocalories from protein, carbohydrate and fat per recorded day) in the data folder");
    // The check compares case exactly, so "Weight" is refused while parsing, and RunTracker needs
    // no branch for an unknown word.
    command->add_option("TRACKER", arguments->which, "weight or diet")
        ->required()
        ->check(CLI::IsMember({"weight", "diet"}));
    command->add_flag("--json", arguments->json, "Print one JSON object");
    command->callback([&context, arguments] { RunTracker(context, *arguments); });
}

}  // namespace

void AddDayCommands(CLI::App& app, Context& context)
{
    // CLI11 leaves the string alone when DATE is missing, so this value is the default.
    auto date = std::make_shared<std::string>("today");
    CLI::App* day =
        app.add_subcommand("day", "Print the path of a day's file in the data folder (it may not exist yet)");
    day->add_option("DATE", *date, "YYYY-MM-DD, today, yesterday or -N (N days ago); today when left out");
    day->callback([&context, date] { RunDay(context, *date); });

    auto arguments = std::make_shared<DaysArguments>();
    CLI::App* days = app.add_subcommand(
        "days", "List the dated days of the data folder, oldest first, one line each: the date, the day totals of "
                "weight, energy, protein, carbohydrate, total fat, saturated fat and cholesterol, and the shares of "
                "energy from fat, protein and carbohydrate in percent");
    days->add_option("--from", arguments->from, "First day: YYYY-MM-DD, today, yesterday or -N");
    days->add_option("--to", arguments->to, "Last day: YYYY-MM-DD, today, yesterday or -N");
    days->add_flag("--json", arguments->json, "Print one JSON object");
    days->callback([&context, arguments] { RunDays(context, *arguments); });

    // The defaults for the range sit in the struct's initialisers; the help texts below repeat
    // them by hand and must be kept in step.
    auto report = std::make_shared<ReportArguments>();
    CLI::App* command = app.add_subcommand(
        "report",
        "Look back over the dated days of a range: each day's totals and energy shares (missing and empty days "
        "named), the average day, each nutrient's lowest and highest day, the days outside the preferred ranges and "
        "the recommended intake, and the foods of most energy, fat, saturated fat and cholesterol");
    command->add_option("--from", report->from, "First day: YYYY-MM-DD, today, yesterday or -N (default -6)");
    command->add_option("--to", report->to, "Last day: YYYY-MM-DD, today, yesterday or -N (default today)");
    command->add_flag("--json", report->json, "Print one JSON object");
    command->add_flag("--csv", report->csv, "Print the table of days as comma-separated values");
    command->add_option("--pdf", report->pdf, "Write the report as a PDF to this file instead");
    command->callback([&context, report] { RunReport(context, *report); });

    // A pair of the diary path and the PDF path, in that order; both options are required, so
    // neither is left out when RunPrint is called.
    auto print = std::make_shared<std::pair<std::string, std::string>>();
    CLI::App* printCommand = app.add_subcommand(
        "print", "Write the printed nutritional analysis of a diary file as a PDF, without a display");
    printCommand->add_option("FILE", print->first, "Diary file (.qvd)")->required();
    printCommand->add_option("--pdf", print->second, "The PDF file to write")->required();
    printCommand->callback([&context, print] { RunPrint(context, print->first, print->second); });
}

// Only registers the commands; no diary or tracker is read until parsing runs the chosen callback.
void AddFileCommands(CLI::App& app, Context& context)
{
    AddShowCommand(app, context);
    AddNewCommand(app, context);
    AddAddCommand(app, context);
    AddRemoveCommand(app, context);
    AddExportCommand(app, context);
    AddTrackerCommand(app, context);
}

}  // namespace corvane::cli
