#pragma once

#include <filesystem>
#include <iosfwd>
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
};

// Opens the personal food file of the current folder, as the program itself does at start; a
// file that is there but cannot be read is said on `err` (the command goes on without it).
void OpenPersonalFoods(Context& context);

// Runs corvane-cli in-process.
int RunCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

// Each group of subcommands lives in its own file and adds itself here.
void AddFoodCommands(CLI::App& app, Context& context);
void AddFileCommands(CLI::App& app, Context& context);
void AddCalcCommands(CLI::App& app, Context& context);

}  // namespace corvane::cli
