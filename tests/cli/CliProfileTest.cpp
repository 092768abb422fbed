#include "cli/Cli.h"

#include "core/settings/Profile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace corvane::cli {
namespace {

// Every command works on the profile that --profile or CORVANE_PROFILE names; the option wins.
class CliProfile : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const char* value = std::getenv("CORVANE_PROFILE"))
            m_saved = value;
    }
    void TearDown() override
    {
        if (m_saved) {
            ::setenv("CORVANE_PROFILE", m_saved->c_str(), 1);
        } else {
            ::unsetenv("CORVANE_PROFILE");
        }
        SetProfilePath(DefaultProfilePath("corvane"));
    }
    static int Run(std::vector<const char*> args)
    {
        args.insert(args.begin(), "corvane-cli");
        std::ostringstream out;
        std::ostringstream err;
        return RunCli(static_cast<int>(args.size()), args.data(), out, err);
    }

private:
    std::optional<std::string> m_saved;
};

TEST_F(CliProfile, OptionAndEnvironmentNameTheProfile)
{
    ::unsetenv("CORVANE_PROFILE");
    SetProfilePath("/nowhere/stale.INI");
    ASSERT_EQ(Run({"--profile", "/tmp/option.INI", "groups"}), kExitOk);
    EXPECT_EQ(GetProfilePath(), "/tmp/option.INI");

    ::setenv("CORVANE_PROFILE", "/tmp/environment.INI", 1);
    ASSERT_EQ(Run({"groups"}), kExitOk);
    EXPECT_EQ(GetProfilePath(), "/tmp/environment.INI");

    ASSERT_EQ(Run({"--profile", "/tmp/option.INI", "groups"}), kExitOk);
    EXPECT_EQ(GetProfilePath(), "/tmp/option.INI");

    ::unsetenv("CORVANE_PROFILE");
    ASSERT_EQ(Run({"groups"}), kExitOk);
    EXPECT_EQ(GetProfilePath(), DefaultProfilePath("corvane"));
    EXPECT_EQ(GetProfilePath().filename(), "corvane.INI");
}

}  // namespace
}  // namespace corvane::cli
