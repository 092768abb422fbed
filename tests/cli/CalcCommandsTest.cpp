/*
 * Runs the calc commands in-process through RunCli and compares exit status, output and error text
 * with worked values. RunCalc puts the program name and "calc" before a test's arguments and
 * catches both streams in strings, so no process is started. Accepted calls are checked as parsed
 * JSON, which leaves layout and key order free. Refused calls must exit with kExitUsage, print
 * nothing to the output and give a reason on the error stream.
 */
#include "cli/Cli.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace corvane::cli {
namespace {

struct CalcRun {
    int status;
    std::string out;
    std::string err;
};

// Takes the arguments by value because the two leading words are inserted into the list itself;
// the caller's list stays as it was.
CalcRun RunCalc(std::vector<const char*> args)
{
    args.insert(args.begin(), {"corvane-cli", "calc"});
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunCli(static_cast<int>(args.size()), args.data(), out, err);
    return {status, out.str(), err.str()};
}

TEST(CalcCommands, CaloricNeedGivesTheRecommendedIntakeAndRanges)
{
    const CalcRun run = RunCalc({"caloric-need", "--age", "40", "--weight", "180", "--activity", "5"});
    ASSERT_EQ(run.status, kExitOk) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    // The energy range is ten percent either side: 2650 × 0.9 = 2385 and 2650 × 1.1 = 2915.
    EXPECT_EQ(json["energy"], 2650);
    EXPECT_EQ(json["protein"], 65);
    EXPECT_EQ(json["carbohydrate"], 331);
    EXPECT_EQ(json["fat"], 88);
    EXPECT_EQ(json["saturatedFat"], 29);
    EXPECT_EQ(json["cholesterol"], 300);
    EXPECT_EQ(json["ranges"]["energy"], (nlohmann::json{{"lower", 2385}, {"upper", 2915}}));
    EXPECT_EQ(json["ranges"]["cholesterol"], (nlohmann::json{{"lower", 0}, {"upper", 300}}));
    EXPECT_EQ(json["ranges"].size(), 6u);
}

TEST(CalcCommands, ExpenditureGivesKilocaloriesAndRepetitions)
{
    const CalcRun run = RunCalc({"expenditure", "--weight", "200", "--minutes", "45", "--activity", "0"});
    ASSERT_EQ(run.status, kExitOk) << run.err;
    // Comparing the whole object also fails on an extra or missing key.
    EXPECT_EQ(nlohmann::json::parse(run.out), (nlohmann::json{{"activity", "Aerobic dance, intense"},
                                                              {"kcal", 548},
                                                              {"energyInUnit", {{"value", 548}, {"unit", "kcal"}}},
                                                              {"repetitions", "5.8 times."}}));
    // Asked for in kilojoules, the stored kilocalories stay and the kilojoules come beside them.
    const CalcRun kj =
        RunCalc({"expenditure", "--weight", "200", "--minutes", "45", "--activity", "0", "--energy", "kJ"});
    ASSERT_EQ(kj.status, kExitOk) << kj.err;
    const auto json = nlohmann::json::parse(kj.out);
    EXPECT_EQ(json["kcal"], 548);
    // 548 × 4.184 = 2292.8, rounded to 2293.
    EXPECT_EQ(json["energyInUnit"], (nlohmann::json{{"value", 2293}, {"unit", "kJ"}}));
}

TEST(CalcCommands, EquivalenceGivesMinutesAndTheStatusBarText)
{
    const CalcRun run = RunCalc({"equivalence", "--kcal", "250", "--activity", "0", "--weight", "150"});
    ASSERT_EQ(run.status, kExitOk) << run.err;
    // This agrees with the expenditure above: 548 kcal in 45 minutes at 200 is 9.13 a minute at
    // 150, and 250 / 9.13 = 27.4, shown as 27.
    EXPECT_EQ(nlohmann::json::parse(run.out),
              (nlohmann::json{{"minutes", 27}, {"text", "Caloric equivalence: 27 minutes of Aerobic dance, intense"}}));
}

TEST(CalcCommands, RefusesInputsOutsideTheDialogsRanges)
{
    // Each row differs in a single argument from a call accepted above, so that argument alone
    // must cause the refusal.
    const std::vector<std::vector<const char*>> refused = {
        {"caloric-need", "--age", "19", "--weight", "180", "--activity", "5"},
        {"caloric-need", "--age", "40", "--weight", "301", "--activity", "5"},
        {"caloric-need", "--age", "40", "--weight", "180", "--activity", "0"},
        {"caloric-need", "--age", "40", "--weight", "180"},
        {"expenditure", "--weight", "200", "--minutes", "9", "--activity", "0"},
        {"expenditure", "--weight", "200", "--minutes", "45", "--activity", "130"},
        {"expenditure", "--weight", "-1", "--minutes", "45", "--activity", "0"},
        {"equivalence", "--kcal", "-5", "--activity", "0", "--weight", "150"},
        {"equivalence", "--kcal", "250", "--activity", "0", "--weight", "0"},
        {"equivalence", "--kcal", "ten", "--activity", "0", "--weight", "150"},
    };
    for (const auto& args : refused) {
        const CalcRun run = RunCalc(args);
        // args[2] is the first option's value, which tells apart rows of the same command.
        EXPECT_EQ(run.status, kExitUsage) << args[0] << " " << args[2];
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_FALSE(run.err.empty());
    }
}

TEST(CalcCommands, SaysWhyAnInputIsRefused)
{
    // The -1 row shows that a negative number reaches the range check as a value and is not taken
    // for an option.
    const struct {
        std::vector<const char*> args;
        const char* says;
    } cases[] = {
        {{"caloric-need", "--age", "40.5", "--weight", "180", "--activity", "5"}, "40.5 is not a whole number"},
        {{"equivalence", "--kcal", "ten", "--activity", "0", "--weight", "150"}, "ten is not a whole number"},
        {{"caloric-need", "--age", "66", "--weight", "180", "--activity", "5"}, "not in range 20 to 65"},
        {{"expenditure", "--weight", "-1", "--minutes", "45", "--activity", "0"}, "not in range 100 to 300"},
    };
    for (const auto& c : cases) {
        const CalcRun run = RunCalc(c.args);
        EXPECT_EQ(run.status, kExitUsage);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
}

TEST(CalcCommands, HelpDescribesEachCommand)
{
    const CalcRun run = RunCalc({"expenditure", "--help"});
    // Help succeeds although the required options are absent, and goes to the output stream.
    EXPECT_EQ(run.status, kExitOk);
    EXPECT_NE(run.out.find("--minutes"), std::string::npos);
}

}  // namespace
}  // namespace corvane::cli
