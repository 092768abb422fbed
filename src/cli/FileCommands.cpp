#include "cli/Cli.h"

#include <CLI/CLI.hpp>

namespace corvane::cli {

void AddFileCommands(CLI::App& /*app*/, Context& /*context*/)
{
}

}  // namespace corvane::cli
