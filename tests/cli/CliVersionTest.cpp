/*
 * Checks that --version works without a command and prints the program name, version and licence
 * on the output stream alone.
 */
#include "cli/Cli.h"

#include "core/system/Version.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

namespace corvane::cli {
namespace {

TEST(CliVersion, PrintsTheBuildsVersionWithoutACommand)
{
    const char* args[] = {"corvane-cli", "--version"};
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunCli(2, args, out, err), kExitOk);
    // Finding the text at position 0 means the version line comes first; the licence may follow
    // anywhere.
    EXPECT_EQ(out.str().rfind("corvane-cli " + std::string(ProgramVersion()) + "\n", 0), 0u) << out.str();
    EXPECT_NE(out.str().find(std::string(kLicenceName)), std::string::npos);
    EXPECT_TRUE(err.str().empty()) << err.str();
    // The build's project version, never an empty or placeholder text.
    EXPECT_EQ(std::count(ProgramVersion().begin(), ProgramVersion().end(), '.'), 2);
}

}  // namespace
}  // namespace corvane::cli
