#pragma once

#include "core/food/FoodCatalog.h"
#include "core/io/DataFolder.h"
#include "core/report/DayExport.h"
#include "core/settings/Profile.h"
#include "core/units/Units.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace corvane::cli {

// Exit statuses of every command.
enum ExitStatus : int {
    kExitOk = 0,
    kExitNotFound = 1,  // a search that took nothing, and the like
    kExitUsage = 2,     // bad usage, a file that cannot be read or written, refused input
};

// What every subcommand writes to and reports back through; tests pass string streams.
struct Context {
    std::ostream& out;
    std::ostream& err;
    int status = kExitOk;
    // The folder of personal foods, trackers and dated days, as the program finds it.
    DataFolder dataFolder;
    // The units of the output: the profile's choice, or --units and --energy; never the locale,
    // so that a script means the same on every machine.
    DisplayUnits units;
    // The foods the commands look up: the built-in ones, and the personal ones once a command
    // has opened them (OpenPersonalFoods).
    FoodCatalog foods;
    // The settings profile of this run: --profile, else the default one. In place before any
    // command's callback runs.
    std::optional<Profile> profile;
};

// An energy in the output's unit for JSON: EnergyInUnitJson (core/report/DayExport.h).

// Opens the personal food file of the data folder into the context's foods, as the program
// itself does at start; a file that is there but cannot be read is said on `err` (the command
// goes on without it).
void OpenPersonalFoods(Context& context);
// The personal food file the commands read and write.
std::filesystem::path PersonalFoodsPath(const Context& context);

// Runs corvane-cli in-process.
int RunCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

// Each group of subcommands lives in its own file and adds itself here.
void AddFoodCommands(CLI::App& app, Context& context);
void AddFileCommands(CLI::App& app, Context& context);
void AddCalcCommands(CLI::App& app, Context& context);
void AddDayCommands(CLI::App& app, Context& context);

// The day that `text` names (see ParseDayArgument); empty, with the message said (after `what`,
// such as "days: --from") and status 2, when it is no real date.
std::optional<DayDate> DayOf(Context& context, const std::string& what, const std::string& text);
// That day's file in the data folder.
std::optional<std::filesystem::path> DayFileOf(Context& context, const std::string& command, const std::string& text);

}  // namespace corvane::cli
