/*
 * Checks which profile a run reads by giving each candidate a different energy unit and looking at
 * the unit calc reports. The fixture saves the two environment variables the lookup depends on and
 * puts them back, since they are shared by the whole test process.
 */
#include "cli/Cli.h"

#include "support/TemporaryProfile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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
        // An unset variable is kept as nullopt, so TearDown can unset it again instead of leaving
        // it set but empty.
        for (const char* name : {"CORVANE_PROFILE", "XDG_CONFIG_HOME"}) {
            const char* value = std::getenv(name);
            m_saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
        }
    }
    void TearDown() override
    {
        for (const auto& [name, value] : m_saved) {
            value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
        }
    }
    // The energy unit a run shows: the one its profile names.
    static std::string EnergyUnitOf(std::vector<const char*> args)
    {
        // The profile option lands between the program name and the command.
        args.insert(args.begin(), "corvane-cli");
        for (const char* arg : {"calc", "caloric-need", "--age", "35", "--weight", "150", "--activity", "5"})
            args.push_back(arg);
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunCli(static_cast<int>(args.size()), args.data(), out, err), kExitOk) << err.str();
        return nlohmann::json::parse(out.str()).at("energyInUnit").at("unit").get<std::string>();
    }
    std::string WriteProfile(const std::string& name, const char* energy) const
    {
        const std::filesystem::path path = m_folder.folder() / name;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a run reads it.
        std::ofstream(path) << "[Units]\nEnergy=" << energy << "\n";
        return path.string();
    }

    testing::TemporaryProfile m_folder;

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> m_saved;
};

TEST_F(CliProfile, OptionAndEnvironmentNameTheProfile)
{
    const std::string option = WriteProfile("option.INI", "kJ");
    const std::string environment = WriteProfile("environment.INI", "kcal");
    ::setenv("XDG_CONFIG_HOME", m_folder.folder().c_str(), 1);
    ::unsetenv("CORVANE_PROFILE");
    // With the variable unset, only the option can have given kJ.
    EXPECT_EQ(EnergyUnitOf({"--profile", option.c_str()}), "kJ");

    ::setenv("CORVANE_PROFILE", environment.c_str(), 1);
    EXPECT_EQ(EnergyUnitOf({}), "kcal");
    EXPECT_EQ(EnergyUnitOf({"--profile", option.c_str()}), "kJ");

    // Neither: corvane.INI in the configuration folder.
    ::unsetenv("CORVANE_PROFILE");
    // No file exists there yet, so this is the default unit.
    EXPECT_EQ(EnergyUnitOf({}), "kcal");
    // The file name carries its subfolder, which WriteProfile creates.
    WriteProfile("corvane/corvane.INI", "kJ");
    EXPECT_EQ(EnergyUnitOf({}), "kJ");
}

}  // namespace
}  // namespace corvane::cli
