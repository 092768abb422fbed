/*
 * Runs the food, groups and search commands in process through RunCli and compares exit status,
 * output and error text with what is expected. The fixture moves each test into an empty folder,
 * which RunCommand names as the data folder, so a test sets up personal foods by writing
 * userfood.txt before its first command. Changes are followed up with further commands and by
 * reading the file back. Built-in foods have the numbers 0 to 960, and the rows of userfood.txt
 * follow from 961 in file order.
 */
#include "cli/Cli.h"

#include "core/food/PersonalFoodDatabase.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace corvane::cli {
namespace {

struct FoodRun {
    int status;
    std::string out;
    std::string err;
};

FoodRun RunCommand(std::vector<const char*> args)
{
    // "." keeps the personal food file of the test's own folder.
    args.insert(args.begin(), {"corvane-cli", "--data-dir", "."});
    std::ostringstream out;
    std::ostringstream err;
    // The count goes along with the array, which has no closing null pointer. The strings are
    // borrowed, so those behind args must live until RunCli returns.
    const int status = RunCli(static_cast<int>(args.size()), args.data(), out, err);
    return {status, out.str(), err.str()};
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Each test runs in a folder of its own, so "userfood.txt" is whatever the test puts there.
class FoodCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The counter separates tests within one process and the process id separates test
        // programs running side by side, so they do not share a folder.
        static std::atomic<int> counter{0};
        m_previous = std::filesystem::current_path();
        m_folder = std::filesystem::temp_directory_path() /
                   ("corvane-cli-food-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(m_folder);
        std::filesystem::current_path(m_folder);
    }
    void TearDown() override
    {
        // Step out first, so that the folder to be removed is not the current one. A failed
        // removal is ignored rather than thrown.
        std::filesystem::current_path(m_previous);
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    void WriteUserFoods()
    {
        // A row is the name, a weight in grams and six values for that weight. The unnamed stream
        // closes at the end of the statement, so the text is in the file before a command reads
        // it.
        std::ofstream("userfood.txt") << "\"Rice cake\",9,35,1,7,0,0,0\n"
                                         "\"Apple crumble PIE\",100,250,3,35,11,4,20\n"
                                         "\"Olive oil dressing\",15,80,0,1,9,1,0\n";
    }

private:
    std::filesystem::path m_previous;
    std::filesystem::path m_folder;
};

constexpr const char* kDeleted = "9999;Food has been deleted from personal database!";

TEST_F(FoodCommands, FoodPrintsTheStringAndTheScaledValues)
{
    struct Case {
        std::vector<const char*> args;
        std::string out;
    };
    // Values are scaled from the food's own weight and cut, not rounded: 105 at 28 g becomes 105 *
    // 50 / 28 = 187.5, shown as 187, and 1 becomes 1.79, shown as 1. Without --grams the food's
    // own weight is used. A number that has no food prints weight 1 and zeros, whatever --grams
    // says.
    const std::vector<Case> cases = {
        {{"food", "98", "--grams", "50"}, "98;Swiss cheese[1 oz\n50 187 14 1 14 8 46\n"},
        {{"food", "98"}, "98;Swiss cheese[1 oz\n28 105 8 1 8 5 26\n"},
        {{"food", "--grams", "28", "98"}, "98;Swiss cheese[1 oz\n28 105 8 1 8 5 26\n"},
        {{"food", "860", "--grams", "10"}, "860;Parsley, freeze-dried[1 Tbsp\n10 0 0 0 0 0 0\n"},
        {{"food", "961"}, std::string(kDeleted) + "\n1 0 0 0 0 0 0\n"},
        {{"food", "-1"}, std::string(kDeleted) + "\n1 0 0 0 0 0 0\n"},
        {{"food", "--", "-1"}, std::string(kDeleted) + "\n1 0 0 0 0 0 0\n"},
        {{"food", "-32768", "--grams", "65535"}, std::string(kDeleted) + "\n1 0 0 0 0 0 0\n"},
    };
    for (const Case& c : cases) {
        const FoodRun run = RunCommand(c.args);
        EXPECT_EQ(run.status, kExitOk) << c.args[1] << " " << run.err;
        EXPECT_EQ(run.out, c.out) << c.args[1];
    }
}

TEST_F(FoodCommands, FoodReadsPersonalFoodsFromTheCurrentFolder)
{
    WriteUserFoods();
    // 18 g is twice the 9 g of the row, so 35, 1 and 7 double to 70, 2 and 14.
    FoodRun run = RunCommand({"food", "961", "--grams", "18"});
    ASSERT_EQ(run.status, kExitOk) << run.err;
    EXPECT_EQ(run.out, "961;Rice cake\n18 70 2 14 0 0 0\n");
    run = RunCommand({"food", "964"});
    EXPECT_EQ(run.out, std::string(kDeleted) + "\n1 0 0 0 0 0 0\n");
}

TEST_F(FoodCommands, FoodRefusesBadUsage)
{
    // A food number must fit 16 signed bits and the grams 16 unsigned bits: 32768, -32769, 65536
    // and -1 each lie one step outside. The other cases lack a value, give a word for a number or
    // name two foods.
    for (const auto& args : std::vector<std::vector<const char*>>{{"food"},
                                                                  {"food", "abc"},
                                                                  {"food", "32768"},
                                                                  {"food", "-32769"},
                                                                  {"food", "98", "--grams", "-1"},
                                                                  {"food", "98", "--grams", "65536"},
                                                                  {"food", "98", "--grams"},
                                                                  {"food", "98", "99"}}) {
        const FoodRun run = RunCommand(args);
        EXPECT_EQ(run.status, kExitUsage) << args.back();
        EXPECT_TRUE(run.out.empty()) << args.back();
        EXPECT_FALSE(run.err.empty()) << args.back();
    }
}

TEST_F(FoodCommands, GroupsListsThirtyGroups)
{
    const FoodRun run = RunCommand({"groups"});
    ASSERT_EQ(run.status, kExitOk) << run.err;
    const auto lines = Lines(run.out);
    // The columns are group number, name, first food and number of foods. Group 2 thus covers 73
    // to 98, and the last group ends at 933 + 28 - 1 = 960, the last built-in food.
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(lines[0], "0\tBREAKFAST CEREALS\t0\t42");
    EXPECT_EQ(lines[2], "2\tCHEESE\t73\t26");
    EXPECT_EQ(lines[29], "29\tMISCELLANEOUS ITEMS\t933\t28");
}

TEST_F(FoodCommands, SearchListsBuiltInLinesThenPersonalOnes)
{
    WriteUserFoods();
    const FoodRun run = RunCommand({"search", "apple"});
    ASSERT_EQ(run.status, kExitOk) << run.err;
    EXPECT_TRUE(run.err.empty());
    const auto lines = Lines(run.out);
    ASSERT_GE(lines.size(), 3u);
    // The last line is left out, since a personal food is listed without a serving text in
    // brackets.
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        EXPECT_EQ(lines[i].back(), ']') << lines[i];
        EXPECT_NE(lines[i].find(" ["), std::string::npos) << lines[i];
        // The match lies in the name, never only in the serving text.
        const std::string name = lines[i].substr(0, lines[i].find(" ["));
        std::string lower = name;
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_NE(lower.find("apple"), std::string::npos) << lines[i];
    }
    EXPECT_EQ(lines.back(), "962;Apple crumble PIE");
    const auto has = [&](const std::string& part) {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(has(";Apples, dried, sulfured [10 rings]"));
    EXPECT_TRUE(has(";Pineapple, canned, juice pack"));
}

TEST_F(FoodCommands, NegatedSearchTakesTheOthers)
{
    WriteUserFoods();
    const FoodRun run = RunCommand({"search", "!OIL"});
    ASSERT_EQ(run.status, kExitOk) << run.err;
    const auto lines = Lines(run.out);
    // The text counts wherever it stands in a name, so a word like "boiled" is a match for "oil"
    // too and its food is left out.
    EXPECT_GT(lines.size(), 900u);
    EXPECT_EQ(lines[lines.size() - 2], "961;Rice cake");
    // Row 963, "Olive oil dressing", is dropped, which leaves 962 last. The capitals in "!OIL"
    // make no difference.
    EXPECT_EQ(lines.back(), "962;Apple crumble PIE");
    for (const auto& line : lines)
        EXPECT_EQ(line.find("oil"), std::string::npos) << line;
}

TEST_F(FoodCommands, SearchThatTakesNothingSaysSo)
{
    // No userfood.txt is written here, and the exact check of err shows that a missing file draws
    // no message of its own.
    const FoodRun run = RunCommand({"search", "zzzz"});
    EXPECT_EQ(run.status, kExitNotFound);
    EXPECT_TRUE(run.out.empty());
    EXPECT_EQ(run.err, "No entry found!\n");
}

TEST_F(FoodCommands, SearchFallsBackToWordsAndWordsForcesThem)
{
    WriteUserFoods();
    // Nothing has "pie crumble" as a piece of its name: the words find it, and say so.
    FoodRun run = RunCommand({"search", "pie crumble"});
    EXPECT_EQ(run.status, kExitOk);
    EXPECT_EQ(run.out, "962;Apple crumble PIE\n");
    EXPECT_EQ(run.err, "No exact match; showing foods with all the words\n");

    // "whole milk" is found as it stands; --words puts "Milk, whole" first.
    run = RunCommand({"search", "whole milk"});
    EXPECT_TRUE(run.err.empty());
    // A match for the text as it stands keeps the word search from running, so the other word
    // order stays out.
    EXPECT_EQ(run.out.find("Milk, whole"), std::string::npos);
    run = RunCommand({"search", "--words", "whole milk"});
    EXPECT_EQ(run.status, kExitOk);
    EXPECT_TRUE(run.err.empty());
    EXPECT_EQ(Lines(run.out).at(0), "112;Milk, whole, 3.3% fat [1 cup]");

    run = RunCommand({"search", "--words", "zzzz"});
    EXPECT_EQ(run.status, kExitNotFound);
    EXPECT_EQ(run.err, "No entry found!\n");
}

TEST_F(FoodCommands, SearchWithoutTextIsBadUsage)
{
    // A lone "!" counts as empty text, not as a search that takes every food.
    for (const auto& args : std::vector<std::vector<const char*>>{{"search"}, {"search", ""}, {"search", "!"}}) {
        const FoodRun run = RunCommand(args);
        EXPECT_EQ(run.status, kExitUsage) << args.size();
        EXPECT_TRUE(run.out.empty());
        EXPECT_FALSE(run.err.empty());
    }
}

// A personal food file that is there but cannot be read is said, once; the command goes on.
TEST_F(FoodCommands, AnUnreadablePersonalFoodFileIsSaid)
{
    // A FIFO exists and its mode lets the owner read it, so it is refused for its type. Opening
    // one for reading normally waits for a writer, so the type has to be known before the file is
    // opened.
    ASSERT_EQ(::mkfifo("userfood.txt", 0600), 0);
    const FoodRun run = RunCommand({"search", "swiss cheese"});
    EXPECT_EQ(run.status, kExitOk);
    // Comparing the whole text proves that the message comes once and names the full path,
    // although the data folder was given as ".".
    EXPECT_EQ(run.err, "The personal food file " + (std::filesystem::current_path() / "userfood.txt").string() +
                           " cannot be read (it is not a regular file). Personal foods are not available.\n");
}

TEST_F(FoodCommands, FoodAddEditAndDeleteKeepTheNumbers)
{
    std::ofstream("userfood.txt", std::ios::binary)
        << "\"Rice cake\",9,35,1,7,0,0,0\r\n\"Green tea\",240,2,0,0,0,0,0\r\n";
    FoodRun run = RunCommand({"food", "add", "Granny lasagne", "350", "600", "30", "50", "30", "14", "90"});
    ASSERT_EQ(run.status, kExitOk) << run.err;
    EXPECT_EQ(run.out, "963;Granny lasagne\n");
    EXPECT_EQ(RunCommand({"food", "963"}).out, "963;Granny lasagne\n350 600 30 50 30 14 90\n");

    run = RunCommand({"food", "edit", "962", "Green tea, sweet", "240", "40", "0", "10", "0", "0", "0"});
    ASSERT_EQ(run.status, kExitOk) << run.err;
    EXPECT_EQ(run.out, "962;Green tea, sweet\n");
    // A food's number comes from its place in the file, so deleting must not move later rows. The
    // row stays as "(deleted)" with 100 g, and 963 is still the lasagne.
    run = RunCommand({"food", "delete", "961"});
    ASSERT_EQ(run.status, kExitOk) << run.err;
    EXPECT_EQ(run.out, "961;(deleted)\n");
    EXPECT_EQ(RunCommand({"food", "963"}).out, "963;Granny lasagne\n350 600 30 50 30 14 90\n");

    std::ifstream in("userfood.txt", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, "\"(deleted)\",100\r\n\"Green tea, sweet\",240,40,0,10,0,0,0\r\n"
                     "\"Granny lasagne\",350,600,30,50,30,14,90\r\n");

    // A weight of 0 is said and saved as 100 g.
    run = RunCommand({"food", "add", "Broth", "0", "10", "1", "1", "0", "0", "0"});
    EXPECT_EQ(run.status, kExitOk);
    EXPECT_NE(run.err.find("100 g"), std::string::npos);
    // The new row goes to the end; the place of the deleted 961 is not used again.
    EXPECT_EQ(RunCommand({"food", "964"}).out, "964;Broth\n100 10 1 1 0 0 0\n");
}

TEST_F(FoodCommands, FoodChangesRefuseWhatTheFileCannotHold)
{
    WriteUserFoods();
    const std::string longName(120, 'n');  // no room for the values in one record
    // A quote in the name would clash with the quotes around the field. 964 is past the three
    // rows, while 98 and 960 are built-in foods, which cannot be edited or deleted. The list keeps
    // bare pointers, so longName has to outlive it.
    const std::vector<std::vector<const char*>> refused = {
        {"food", "add", "Say \"cheese\"", "1", "2", "3", "4", "5", "6", "7"},
        {"food", "add", "X", "1", "32768", "3", "4", "5", "6", "7"},
        {"food", "add", "X", "1", "-2", "3", "4", "5", "6", "7"},
        {"food", "add", "X", "1", "2"},
        {"food", "add", longName.c_str(), "1", "2", "3", "4", "5", "6", "7"},
        {"food", "edit", "964", "X", "1", "2", "3", "4", "5", "6", "7"},
        {"food", "edit", "98", "X", "1", "2", "3", "4", "5", "6", "7"},
        {"food", "delete", "960"},
        {"food", "delete"},
    };
    for (const auto& args : refused) {
        const FoodRun run = RunCommand(args);
        EXPECT_EQ(run.status, kExitUsage) << args[1] << " " << args[2];
        EXPECT_TRUE(run.out.empty()) << args[2];
        EXPECT_FALSE(run.err.empty()) << args[2];
    }
    EXPECT_EQ(RunCommand({"search", "rice cake"}).out, "961;Rice cake\n");  // the file is as it was
    // No name holds "zzzz", so the negated search lists every food. A row added by a refused
    // command would raise the count.
    EXPECT_EQ(Lines(RunCommand({"search", "!zzzz"}).out).size(), 961u + 3u);
}

TEST_F(FoodCommands, EveryCommandHasHelp)
{
    for (const char* command : {"food", "groups", "search"}) {
        const FoodRun run = RunCommand({command, "--help"});
        EXPECT_EQ(run.status, kExitOk) << command;
        EXPECT_NE(run.out.find(command), std::string::npos) << command;
    }
}

}  // namespace
}  // namespace corvane::cli
