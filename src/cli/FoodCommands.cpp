#include "cli/Cli.h"

#include <CLI/CLI.hpp>

namespace corvane::cli {

void AddFoodCommands(CLI::App& /*app*/, Context& /*context*/)
{
}

}  // namespace corvane::cli
