/*
 * Compares the command names in the bash completion file with those the program's own help lists.
 * Both sides become sets, so order and repeats don't matter.
 */
#include "cli/Cli.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

namespace corvane::cli {
namespace {

std::set<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

// The commands the program's --help lists: the lines of the Subcommands section.
std::set<std::string> CommandsOfHelp()
{
    const char* args[] = {"corvane-cli", "--help"};
    std::ostringstream out;
    std::ostringstream err;
    RunCli(2, args, out, err);
    std::istringstream lines(out.str());
    std::set<std::string> commands;
    bool inSection = false;
    for (std::string line; std::getline(lines, line);) {
        // rfind with position 0 is a prefix test.
        if (line.rfind("Subcommands:", 0) == 0) {
            inSection = true;
        } else if (inSection && !line.empty() && line[0] != ' ') {
            // The first unindented line after the heading starts another section.
            break;
        } else if (inSection && line.size() > 2 && line[2] != ' ') {
            // A name starts in column 2, so "  add  Adds" gives "add"; deeper indented lines are
            // wrapped descriptions.
            commands.insert(line.substr(2, line.find(' ', 2) - 2));
        }
    }
    return commands;
}

// The bash completion names every command, so a new command cannot be forgotten there.
TEST(CliCompletion, OffersEveryCommand)
{
    std::ifstream file(CORVANE_TEST_DATA "/../../data/completion/corvane-cli");
    ASSERT_TRUE(file) << "completion file missing";
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const std::string marker = "local commands=\"";
    const std::size_t start = text.find(marker);
    ASSERT_NE(start, std::string::npos);
    const std::size_t end = text.find('"', start + marker.size());
    const std::set<std::string> completed = Words(text.substr(start + marker.size(), end - start - marker.size()));
    const std::set<std::string> commands = CommandsOfHelp();
    // Without this, a changed help layout would look like a fault of the completion file.
    ASSERT_FALSE(commands.empty());
    // Equality also catches a completed word that is no longer a command.
    EXPECT_EQ(completed, commands);
}

}  // namespace
}  // namespace corvane::cli
