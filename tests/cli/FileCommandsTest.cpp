/*
 * Drives the diary, tracker, day and report commands through RunCli on real files and checks
 * output, exit status and the bytes left on disk. The fixture gives each test a temporary current
 * folder and passes a profile and a data folder inside it, so runs see neither the user's settings
 * nor another test's files. Tests usually build a diary with add, then read it back with show,
 * export or report. Refused commands go through a helper that also proves the file unchanged. Two
 * tests fork children, for file permissions and for concurrent edits.
 */
#include "cli/Cli.h"

#include "core/food/FoodTable.h"
#include "core/food/Nutrients.h"
#include "core/io/AtomicFile.h"
#include "core/io/DayDate.h"
#include "support/PdfText.h"
#include "support/TestFiles.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace corvane::cli {
namespace {

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

// Each test works in a fresh current folder, which is also the data folder (the trackers and
// userfood.txt are read from it) unless a test names another.
class FileCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the X's, so the pattern has to be a writable array
        // and not a string literal.
        char pattern[] = "/tmp/corvane-cli-files-XXXXXX";
        m_dir = ::mkdtemp(pattern);
        // The old folder must be noted before the move, as TearDown returns to it.
        m_previous = fs::current_path();
        fs::current_path(m_dir);
    }
    void TearDown() override
    {
        // The process leaves the folder before deleting it; otherwise its current folder would no
        // longer exist for the next test.
        fs::current_path(m_previous);
        fs::remove_all(m_dir);
    }

    // Runs one command with the test's own profile and data folder as global options in front of
    // it. The profile file does not exist unless a test writes test.ini, so defaults apply
    // otherwise.
    CliRun Cli(std::vector<const char*> args)
    {
        // The argument list holds bare pointers, so these two strings must live until RunCli
        // returns.
        const std::string profile = (m_dir / "test.ini").string();
        const std::string data = (m_dir / m_dataFolder).string();
        args.insert(args.begin(), {"corvane-cli", "--profile", profile.c_str(), "--data-dir", data.c_str()});
        std::ostringstream out;
        std::ostringstream err;
        const int status = RunCli(static_cast<int>(args.size()), args.data(), out, err);
        return {status, out.str(), err.str()};
    }

    // A file that cannot be opened reads as an empty string, the same as an empty file; callers
    // that care must check existence as well.
    static std::string Read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Overwriting lets a test swap one fixture for another under the same name, as the tracker
    // test does with dt.dat.
    static void Copy(const std::string& fixture, const fs::path& to)
    {
        fs::copy_file(fs::path(CORVANE_TEST_DATA) / fixture, to, fs::copy_options::overwrite_existing);
    }

    // Checks that a refused command printed a message, exited 2 and left the file as it was.
    void ExpectRefused(std::vector<const char*> args, const std::string& file, const std::string& message = {})
    {
        const std::string before = Read(file);
        const bool existed = fs::exists(file);
        const CliRun run = Cli(args);
        // Cli works on its own copy of the list, so args[1] is still the caller's second word and
        // not the inserted profile option.
        EXPECT_EQ(run.status, kExitUsage) << args[1];
        EXPECT_FALSE(run.err.empty());
        if (!message.empty()) {
            EXPECT_EQ(run.err, message + "\n");
        }
        EXPECT_TRUE(run.out.empty()) << run.out;
        // Existence is compared apart from the bytes, because Read gives the same empty string for
        // a missing and an empty file. This catches a refused command that creates the file.
        EXPECT_EQ(fs::exists(file), existed);
        EXPECT_EQ(Read(file), before);
    }

    fs::path m_dir;
    fs::path m_dataFolder = ".";  // below m_dir
    fs::path m_previous;
};

// Takes int values because 0xFF in a braced list of char would be a narrowing error where char is
// signed.
std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (int v : values) {
        bytes.push_back(static_cast<char>(v));
    }
    return bytes;
}

TEST_F(FileCommands, AddThenShowTheSwissCheese)
{
    const CliRun add = Cli({"add", "day.qvd", "breakfast", "98", "50"});
    ASSERT_EQ(add.status, kExitOk) << add.err;
    EXPECT_TRUE(add.out.empty());
    EXPECT_TRUE(add.err.empty());
    // Breakfast holds a count of 1 (01 00), a class tag with the five-letter name CFood, then food
    // 98 (62 00) and 50 grams (32 00), low byte first. The ten zero bytes are the counts of the
    // other five meals.
    EXPECT_EQ(Read("day.qvd"),
              Bytes({0x01, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x05, 0x00, 'C', 'F', 'o', 'o', 'd', 0x62, 0x00, 0x32, 0x00}) +
                  std::string(10, '\0'));

    const CliRun show = Cli({"show", "day.qvd"});
    ASSERT_EQ(show.status, kExitOk) << show.err;
    // The seven numbers are weight, energy, protein, carbohydrate, total fat, saturated fat and
    // cholesterol. Fat's share is 14 g × 9 kcal = 126 of 187, or 67%, and the three shares add up
    // to 100.
    EXPECT_EQ(show.out, "BREAKFAST\n"
                        "  98;Swiss cheese [1 oz]\t50 g\t50 187 14 1 14 8 46\n"
                        "  Meal Total\t50 187 14 1 14 8 46\n"
                        "Day Total\t50 187 14 1 14 8 46\n"
                        "Energy from fat 67%, protein 30%, carbohydrate 3%\n");
}

TEST_F(FileCommands, ShowJsonHasAllSixMeals)
{
    // Lunch and evening are filled, so the test sees an empty meal, a meal with two entries and
    // the last meal in one file.
    ASSERT_EQ(Cli({"add", "day.qvd", "lunch", "98", "50"}).status, kExitOk);
    ASSERT_EQ(Cli({"add", "day.qvd", "lunch", "5"}).status, kExitOk);
    ASSERT_EQ(Cli({"add", "day.qvd", "evening", "98", "28"}).status, kExitOk);
    const CliRun show = Cli({"show", "day.qvd", "--json"});
    ASSERT_EQ(show.status, kExitOk) << show.err;
    const auto json = nlohmann::json::parse(show.out);
    // Empty meals are listed too, so a meal's place in the array is its index: 2 for lunch, 5 for
    // the evening snack.
    ASSERT_EQ(json["meals"].size(), 6u);
    EXPECT_EQ(json["meals"][0]["name"], "BREAKFAST");
    EXPECT_TRUE(json["meals"][0]["entries"].empty());
    EXPECT_EQ(json["meals"][0]["totals"], nlohmann::json({0, 0, 0, 0, 0, 0, 0}));
    const auto& lunch = json["meals"][2];
    EXPECT_EQ(lunch["name"], "LUNCH");
    ASSERT_EQ(lunch["entries"].size(), 2u);
    EXPECT_EQ(lunch["entries"][0], (nlohmann::json{{"food", 98},
                                                   {"amount", 50},
                                                   {"text", "98;Swiss cheese [1 oz]"},
                                                   {"nutrients", {50, 187, 14, 1, 14, 8, 46}},
                                                   {"energyInUnit", {{"value", 187}, {"unit", "kcal"}}}}));
    // Without GRAMS the entry is one serving's weight.
    EXPECT_EQ(lunch["entries"][1]["amount"], GetBuiltInNutrientRow(5)[0]);
    FoodCatalog catalog;  // built-in foods only
    CNutrients day = GetFoodNutrients(catalog, 98, 50);
    // The amount 0 stands for the add of food 5 without GRAMS; the totals must come out the same
    // as for the serving's weight.
    day.Add(GetFoodNutrients(catalog, 5, 0));
    // The copy is taken before the evening entry is added, so it holds lunch alone while day goes
    // on to the whole day.
    CNutrients lunchTotals = day;
    day.Add(GetFoodNutrients(catalog, 98, 28));
    EXPECT_EQ(lunch["totals"][1], lunchTotals[1]);
    EXPECT_EQ(json["meals"][5]["name"], "SNACK - Evening");
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(json["day"][static_cast<size_t>(i)], day[i]);
    }
    // The shares are worked out from the day's summed nutrients, not averaged over meals or
    // entries.
    EXPECT_EQ(json["fatPercent"], GetFatPercent(day));
    EXPECT_EQ(json["proteinPercent"], GetProteinPercent(day));
    EXPECT_EQ(json["carbohydratePercent"], GetCarbohydratePercent(day));
}

TEST_F(FileCommands, MealsByIndexNameOrShortForm)
{
    // A meal is given by index, by name in either case, or by the start of its name. The "SNACK -
    // " part can be left out, so "aft" finds the afternoon snack and "snack - e" the evening one.
    const std::pair<const char*, int> cases[] = {
        {"0", 0},         {"BREAKFAST", 0}, {"break", 0}, {"snack - morning", 1},
        {"Morning", 1},   {"lunch", 2},     {"2", 2},     {"SNACK - Afternoon", 3},
        {"aft", 3},       {"dinner", 4},    {"5", 5},     {"evening", 5},
        {"snack - e", 5},
    };
    for (const auto& [meal, index] : cases) {
        // The diary starts afresh for each spelling, so the one entry found must come from this
        // add.
        fs::remove("day.qvd");
        ASSERT_EQ(Cli({"add", "day.qvd", meal, "98", "10"}).status, kExitOk) << meal;
        const auto json = nlohmann::json::parse(Cli({"show", "day.qvd", "--json"}).out);
        EXPECT_EQ(json["meals"][static_cast<size_t>(index)]["entries"].size(), 1u) << meal;
    }
}

TEST_F(FileCommands, RefusedEditsLeaveTheFileAlone)
{
    ASSERT_EQ(Cli({"add", "day.qvd", "0", "98", "50"}).status, kExitOk);
    ExpectRefused({"add", "day.qvd", "0", "98", "0"}, "day.qvd",
                  "add: GRAMS must be a whole number from 1 to 10000, not 0");
    ExpectRefused({"add", "day.qvd", "0", "98", "10001"}, "day.qvd");
    ExpectRefused({"add", "day.qvd", "0", "98", "-5"}, "day.qvd");
    ExpectRefused({"add", "day.qvd", "0", "98", "lots"}, "day.qvd");
    // "snack" begins three meal names, so it is refused as ambiguous, while "snack - e" above fits
    // only one.
    ExpectRefused({"add", "day.qvd", "snack", "98", "50"}, "day.qvd");
    // The six meals have the indexes 0 to 5, so 6 is the first one past the end.
    ExpectRefused({"add", "day.qvd", "6", "98", "50"}, "day.qvd");
    ExpectRefused({"add", "day.qvd", "supper", "98", "50"}, "day.qvd");
    ExpectRefused({"add", "day.qvd", "0", "961", "50"}, "day.qvd");  // no userfood.txt here
    ExpectRefused({"add", "day.qvd", "0", "-1", "50"}, "day.qvd");
    // The diary stores a food number in two bytes, and 70000 is more than two bytes can hold.
    ExpectRefused({"add", "day.qvd", "0", "70000", "50"}, "day.qvd");
    // Breakfast has the single entry 0 from the first add, so the range in the message is 0 to 0;
    // an empty meal gets its own message instead.
    ExpectRefused({"remove", "day.qvd", "0", "1"}, "day.qvd", "remove: INDEX must be 0 to 0 for BREAKFAST, not 1");
    ExpectRefused({"remove", "day.qvd", "0", "-1"}, "day.qvd");
    ExpectRefused({"remove", "day.qvd", "lunch", "0"}, "day.qvd", "remove: LUNCH has no entries");
    // new does not replace an existing diary, so entries cannot be lost by repeating it.
    ExpectRefused({"new", "day.qvd"}, "day.qvd");
    // The amounts at the limits are taken.
    EXPECT_EQ(Cli({"add", "day.qvd", "0", "98", "1"}).status, kExitOk);
    EXPECT_EQ(Cli({"add", "day.qvd", "0", "98", "10000"}).status, kExitOk);
}

TEST_F(FileCommands, NewAndRemove)
{
    ASSERT_EQ(Cli({"new", "empty.qvd"}).status, kExitOk);
    // An empty diary is six meal counts of two bytes each, all zero.
    EXPECT_EQ(Read("empty.qvd"), std::string(12, '\0'));

    ASSERT_EQ(Cli({"add", "day.qvd", "dinner", "5", "28"}).status, kExitOk);
    ASSERT_EQ(Cli({"add", "day.qvd", "dinner", "98", "50"}).status, kExitOk);
    const CliRun remove = Cli({"remove", "day.qvd", "DINNER", "0"});
    ASSERT_EQ(remove.status, kExitOk) << remove.err;
    EXPECT_TRUE(remove.out.empty());
    // Eight zero bytes are the four meals before dinner and the last two are the evening's count.
    // The cheese was the second entry, but after the removal it is the first in the file and
    // carries the full class tag.
    EXPECT_EQ(Read("day.qvd"), std::string(8, '\0') + Bytes({0x01, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x05, 0x00, 'C', 'F',
                                                             'o', 'o', 'd', 0x62, 0x00, 0x32, 0x00, 0, 0}));
    // Index 4 is dinner again. Removing its last entry gives the same bytes as a diary made by
    // new.
    ASSERT_EQ(Cli({"remove", "day.qvd", "4", "0"}).status, kExitOk);
    EXPECT_EQ(Read("day.qvd"), std::string(12, '\0'));
}

TEST_F(FileCommands, FileErrorsPrintTheMessageAndExitTwo)
{
    // All four commands must give the same message for a damaged diary, and the editing ones must
    // not write over it.
    Copy("diary/truncated-entry.qvd", "damaged.qvd");
    ExpectRefused({"show", "damaged.qvd"}, "damaged.qvd", "Unexpected file format.");
    ExpectRefused({"add", "damaged.qvd", "0", "98", "50"}, "damaged.qvd", "Unexpected file format.");
    ExpectRefused({"remove", "damaged.qvd", "0", "0"}, "damaged.qvd", "Unexpected file format.");
    ExpectRefused({"export", "damaged.qvd", "--csv"}, "damaged.qvd", "Unexpected file format.");
    ExpectRefused({"show", "absent.qvd"}, "absent.qvd",
                  "absent.qvd\nCannot find this file.\nPlease verify that the correct path and file name are given.");
    // remove must not create the diary it could not find; the helper checks that the file is still
    // absent.
    ExpectRefused({"remove", "absent.qvd", "0", "0"}, "absent.qvd");
    // A file argument in a missing folder is an error; only the --date form makes its folders.
    ExpectRefused({"add", "no/such/folder/day.qvd", "0", "98"}, "no/such/folder/day.qvd");

    ASSERT_EQ(Cli({"add", "day.qvd", "0", "98", "50"}).status, kExitOk);
    // The hook is armed after the good add, since it applies to the next atomic write and would
    // otherwise spoil the setup. The diary must keep its old bytes although the save broke off
    // part way.
    test_hooks::FailNextAtomicWriteAfter(4, ENOSPC);
    ExpectRefused({"add", "day.qvd", "0", "5", "28"}, "day.qvd", "Destination disk drive is full.");
    // A full disk has a message of its own; another write error such as EIO gets the general one
    // with the file's name. The hook must be armed again for each failure.
    test_hooks::FailNextAtomicWriteAfter(4, EIO);
    ExpectRefused({"remove", "day.qvd", "0", "0"}, "day.qvd", "An unexpected error occured while writing day.qvd.");
}

TEST_F(FileCommands, ExportCsvQuotesByTheRules)
{
    // The file name contains both a quote and a comma, so the field must be put in quotes and the
    // inner quote doubled.
    ASSERT_EQ(Cli({"add", "we\"ird,name.qvd", "0", "98", "50"}).status, kExitOk);
    ASSERT_EQ(Cli({"add", "plain.qvd", "lunch", "1", "10"}).status, kExitOk);
    const CliRun run = Cli({"export", "we\"ird,name.qvd", "plain.qvd", "--csv"});
    ASSERT_EQ(run.status, kExitOk) << run.err;
    const std::string name(GetBuiltInFoodName(1));
    // The expected row is built from the built-in table, so it stays right whether or not the name
    // of food 1 contains a comma.
    const std::string quotedName = name.find(',') != std::string::npos ? "\"" + name + "\"" : name;
    std::string plainRow = "plain.qvd,LUNCH,1," + quotedName + "," + std::string(GetBuiltInServingText(1)) + ",10";
    FoodCatalog catalog;  // built-in foods only
    const CNutrients values = GetFoodNutrients(catalog, 1, 10);
    for (int i = 0; i < 7; ++i) {
        plainRow += "," + std::to_string(values[i]);
    }
    // One header serves both files, rows follow in the order of the arguments, and lines end in CR
    // LF. The grams column is followed by the seven nutrients, of which the first is the weight
    // again, hence 50,50.
    EXPECT_EQ(run.out, "file,meal,food,name,serving,grams,Weight,Energy,Protein,Carbohydrate,Total Fat,Sat. Fat,"
                       "Cholesterol\r\n"
                       "\"we\"\"ird,name.qvd\",BREAKFAST,98,Swiss cheese,1 oz,50,50,187,14,1,14,8,46\r\n" +
                           plainRow + "\r\n");

    ExpectRefused({"export", "plain.qvd"}, "plain.qvd", "export: choose a format: --csv");
}

// The output follows the units stored in the profile, or the options; the JSON keeps the stored
// values and adds the shown ones with their unit. The files stay as they are.
TEST_F(FileCommands, OutputInTheChosenUnits)
{
    ASSERT_EQ(Cli({"new", "day.qvd"}).status, kExitOk);
    ASSERT_EQ(Cli({"add", "day.qvd", "lunch", "98", "50"}).status, kExitOk);
    Copy("tracker/wt-example.dat", "wt.dat");
    // Both files are read before the units are set, to show at the end that choosing units changes
    // only what is displayed.
    const std::string diary = Read("day.qvd");
    const std::string tracker = Read("wt.dat");
    std::ofstream(m_dir / "test.ini") << "[Units]\nEnergy=kJ\nWeight=kg\nHeight=cm\n";

    const CliRun show = Cli({"show", "day.qvd"});
    ASSERT_EQ(show.status, kExitOk) << show.err;
    // 187 × 4.184 = 782.4, shown as 782. Only the energy is converted and carries a unit; the gram
    // values are the same as before.
    EXPECT_NE(show.out.find("Day Total\t50 782 kJ 14 1 14 8 46\n"), std::string::npos) << show.out;
    // The option wins over the profile, and kilocalories are printed without a unit.
    EXPECT_NE(Cli({"show", "day.qvd", "--energy", "kcal"}).out.find("Day Total\t50 187 14"), std::string::npos);
    const auto json = nlohmann::json::parse(Cli({"show", "day.qvd", "--json"}).out);
    // Index 1 is the energy, which stays in kilocalories in the array whatever unit was chosen.
    EXPECT_EQ(json["day"][1], 187);
    EXPECT_EQ(json["dayEnergyInUnit"], (nlohmann::json{{"value", 782}, {"unit", "kJ"}}));

    // The weight tracker keeps the user's own numbers, in whatever unit they were typed.
    EXPECT_EQ(Cli({"tracker", "weight"}).out, "Dad\t150 148\nMom\t\n");

    EXPECT_EQ(Read("day.qvd"), diary);
    EXPECT_EQ(Read("wt.dat"), tracker);
    EXPECT_EQ(Cli({"--units", "decimal", "tracker", "weight"}).status, kExitUsage);
}

TEST_F(FileCommands, TrackersOfTheCurrentFolder)
{
    // A tracker file that does not exist yet means no users and is no error, unlike a file that
    // exists but cannot be read.
    CliRun none = Cli({"tracker", "weight", "--json"});
    ASSERT_EQ(none.status, kExitOk) << none.err;
    EXPECT_EQ(nlohmann::json::parse(none.out), nlohmann::json::parse(R"({"users": []})"));

    Copy("tracker/wt-example.dat", "wt.dat");
    Copy("tracker/dt-two-users.dat", "dt.dat");
    CliRun weight = Cli({"tracker", "weight"});
    ASSERT_EQ(weight.status, kExitOk) << weight.err;
    // Each user gets a line even without weights; the tab after the name is then followed by
    // nothing.
    EXPECT_EQ(weight.out, "Dad\t150 148\nMom\t\n");
    EXPECT_EQ(nlohmann::json::parse(Cli({"tracker", "weight", "--json"}).out),
              nlohmann::json::parse(
                  R"({"users": [{"name": "Dad", "weights": [150, 148]}, {"name": "Mom", "weights": []}]})"));

    CliRun diet = Cli({"tracker", "diet"});
    ASSERT_EQ(diet.status, kExitOk) << diet.err;
    // Here a tab begins each day's group of protein, carbohydrate and fat, so a user without days
    // has no tab at all.
    EXPECT_EQ(diet.out, "Dad\t320 1100 630\t300 900 700\nMom\n");
    EXPECT_EQ(nlohmann::json::parse(Cli({"tracker", "diet", "--json"}).out), nlohmann::json::parse(R"({"users": [
        {"name": "Dad", "days": [{"protein": 320, "carbohydrate": 1100, "fat": 630},
                                 {"protein": 300, "carbohydrate": 900, "fat": 700}]},
        {"name": "Mom", "days": []}]})"));

    // A record cut in the middle of a day keeps its complete days, and says what it left out.
    Copy("tracker/bad-dt-partial-day.dat", "dt.dat");
    CliRun partial = Cli({"tracker", "diet"});
    ASSERT_EQ(partial.status, kExitOk) << partial.err;
    // The fixture's only day is the cut one, so just the name is left. The status stays good and
    // the notice goes to the error stream, which keeps the output usable by scripts.
    EXPECT_EQ(partial.out, "Dad\n");
    EXPECT_EQ(partial.err, "dt.dat: the incomplete last day of Dad was left out.\n");

    Copy("tracker/bad-schema-1.dat", "wt.dat");
    ExpectRefused({"tracker", "weight"}, "wt.dat", "Unexpected file format.");
    ExpectRefused({"tracker", "height"}, "wt.dat");
}

TEST_F(FileCommands, FifosDevicesAndHugeFilesAreRefusedWithTheFormatMessage)
{
    // The files sit behind symbolic links with ordinary names, so the commands meet them as a
    // user's diary or tracker. Opening a fifo for reading normally waits for a writer, so a plain
    // open could hang here instead of failing.
    for (const fs::path& file : corvane::testing::MakeHostileFiles(m_dir, "file")) {
        // Removing a symbolic link leaves its target alone, and on the first round there is
        // nothing to remove, which is no error.
        fs::remove("wt.dat");
        fs::remove("day.qvd");
        fs::create_symlink(file, "wt.dat");
        fs::create_symlink(file, "day.qvd");
        for (const std::vector<const char*>& args :
             {std::vector<const char*>{"tracker", "weight"}, {"show", "day.qvd"}, {"add", "day.qvd", "0", "98"}}) {
            const CliRun run = Cli(args);
            EXPECT_EQ(run.status, kExitUsage) << file << ' ' << args[0];
            EXPECT_EQ(run.err, "Unexpected file format.\n") << file << ' ' << args[0];
        }
    }
}

TEST_F(FileCommands, UnreadableTrackerFileIsReportedNotListedAsNoUsers)
{
    // mkdtemp makes a folder that only its owner can enter. The mode 0755 set below lets the child
    // reach dt.dat after it gives up root, so that the file's own mode 0000 is what stops it.
    Copy("tracker/dt-example.dat", "dt.dat");
    ::chmod("dt.dat", 0000);
    ::chmod(m_dir.c_str(), 0755);
    // Root reads any file, so the command runs in an unprivileged child.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group is changed first, because a process that has given up user 0 may no longer
        // change its group. Exit code 3 sets a failed change apart from a wrong result, which is
        // 1.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            ::_exit(3);
        }
        // The child ends through _exit, so it never gets to TearDown and cannot delete the folder
        // the parent still uses. It reports its comparison only as an exit code.
        const CliRun run = Cli({"tracker", "diet", "--json"});
        ::_exit(run.status == kExitUsage && run.out.empty() &&
                        run.err ==
                            "Unable to read from " + (m_dir / "dt.dat").string() + ", it is opened by someone else.\n"
                    ? 0
                    : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ::chmod("dt.dat", 0644);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(FileCommands, PersonalFoodsComeFromTheCurrentFolder)
{
    Copy("userfood/foods-lf.txt", "userfood.txt");
    // Without GRAMS, a personal food also takes its serving's weight, here 9 from userfood.txt.
    // Number 961 is the first line of that file and was refused above where the file was absent.
    ASSERT_EQ(Cli({"add", "day.qvd", "lunch", "961"}).status, kExitOk);
    const CliRun show = Cli({"show", "day.qvd", "--json"});
    ASSERT_EQ(show.status, kExitOk) << show.err;
    const auto entry = nlohmann::json::parse(show.out)["meals"][2]["entries"][0];
    EXPECT_EQ(entry["text"], "961;Rice cake");
    EXPECT_EQ(entry["amount"], 9);
    EXPECT_EQ(entry["nutrients"], nlohmann::json({9, 35, 1, 7, 0, 0, 0}));
    const CliRun csv = Cli({"export", "day.qvd", "--csv"});
    // The serving column is empty for this food, which leaves two commas after the name.
    EXPECT_NE(csv.out.find("\r\nday.qvd,LUNCH,961,Rice cake,,9,9,35,1,7,0,0,0\r\n"), std::string::npos) << csv.out;
}

TEST_F(FileCommands, TotalsPastThirtyTwoBitsShowTheLargestValue)
{
    // One gram has 32767 kcal, so an entry of 10000 g has 327,670,000. Six entries make
    // 1,966,020,000, which still fits in 32 signed bits; the seventh brings 2,293,690,000, past
    // the limit of 2,147,483,647.
    std::ofstream("userfood.txt") << "\"Dense\",1,32767,1,1,32767,1,1\n";
    for (int i = 0; i < 7; ++i)
        ASSERT_EQ(Cli({"add", "day.qvd", "lunch", "961", "10000"}).status, kExitOk);
    const CliRun show = Cli({"show", "day.qvd", "--json"});
    ASSERT_EQ(show.status, kExitOk) << show.err;
    const auto shown = nlohmann::json::parse(show.out);
    EXPECT_EQ(shown["meals"][2]["totals"][1], 2147483647);
    EXPECT_EQ(shown["day"][1], 2147483647);
    // The weight, 7 × 10000, is far below the limit and stays exact; only the value that overflows
    // is held at the largest one.
    EXPECT_EQ(shown["day"][0], 70000);
    const CliRun text = Cli({"show", "day.qvd"});
    EXPECT_NE(text.out.find("2147483647"), std::string::npos) << text.out;
    // A sum that wrapped round would be 2,293,690,000 − 4,294,967,296 = −2,001,277,296, so "-2" in
    // the text would give it away.
    EXPECT_EQ(text.out.find("-2"), std::string::npos) << text.out;
}

// A food name or a file name that a spreadsheet would run as a formula is exported as text.
TEST_F(FileCommands, ExportedTextNeverStartsAFormula)
{
    // The two lines become foods 961 and 962. The first name also has a comma, which tests the
    // apostrophe together with quoting.
    std::ofstream("userfood.txt") << "\"=SUM(1,2)\",100,1,0,0,0,0,0\n\"-2+3\",100,1,0,0,0,0,0\n";
    ASSERT_EQ(Cli({"add", "@day.qvd", "lunch", "961"}).status, kExitOk);
    ASSERT_EQ(Cli({"add", "@day.qvd", "lunch", "962"}).status, kExitOk);
    const CliRun csv = Cli({"export", "@day.qvd", "--csv"});
    ASSERT_EQ(csv.status, kExitOk) << csv.err;
    // The apostrophe goes inside the quotes, as part of the field's text. The file on disk is
    // still called @day.qvd; only its name in the export is changed.
    EXPECT_NE(csv.out.find("\r\n'@day.qvd,LUNCH,961,\"'=SUM(1,2)\",,100,100,1,0,0,0,0,0\r\n"), std::string::npos)
        << csv.out;
    EXPECT_NE(csv.out.find("\r\n'@day.qvd,LUNCH,962,'-2+3,,100,100,1,0,0,0,0,0\r\n"), std::string::npos) << csv.out;
}

TEST_F(FileCommands, EveryCommandHasHelp)
{
    for (const char* command : {"show", "new", "add", "remove", "export", "tracker"}) {
        // The commands get none of their usual arguments, so help must be handled before those are
        // checked.
        const CliRun run = Cli({command, "--help"});
        EXPECT_EQ(run.status, kExitOk) << command;
        EXPECT_NE(run.out.find("Usage:"), std::string::npos) << command;
    }
}

}  // namespace
}  // namespace corvane::cli

namespace corvane::cli {
namespace {

// Many corvane-cli add at once on one diary: each read-modify-write waits for the one before,
// so every entry is kept and every call that reports success has really added its entry.
TEST_F(FileCommands, ConcurrentAddsKeepEveryEntry)
{
    // Each child adds a different number of grams, from 1 to 40, so a lost or doubled entry shows
    // up by its amount.
    constexpr int kRuns = 40;
    // The pipe is a starting gate: each child waits in read, and no byte is ever sent. The read
    // ends when the last write end closes, which is why every child closes its own copy of it
    // first.
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    std::vector<pid_t> children;
    for (int i = 0; i < kRuns; ++i) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(start[1]);
            char go = 0;
            // All start together, when the parent closes its end.
            (void)::read(start[0], &go, 1);
            const std::string grams = std::to_string(i + 1);
            // The child exits with the command's status through _exit, so it runs neither the
            // remaining test code nor TearDown in the shared folder.
            const CliRun run = Cli({"add", "day.qvd", "lunch", "98", grams.c_str()});
            ::_exit(run.status);
        }
        children.push_back(child);
    }
    ::close(start[0]);
    ::close(start[1]);
    for (const pid_t child : children) {
        int status = 0;
        // Waiting in the order of forking is fine, since a child that ends early is kept until it
        // is collected.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kExitOk);
    }
    const CliRun shown = Cli({"show", "day.qvd", "--json"});
    ASSERT_EQ(shown.status, kExitOk) << shown.err;
    const auto entries = nlohmann::json::parse(shown.out)["meals"][2]["entries"];
    ASSERT_EQ(entries.size(), static_cast<size_t>(kRuns));
    std::vector<int> grams;
    for (const auto& entry : entries)
        grams.push_back(entry["amount"].get<int>());
    // The children get their turn in no fixed order, so the amounts are sorted before being
    // compared with 1 to 40.
    std::sort(grams.begin(), grams.end());
    for (int i = 0; i < kRuns; ++i)
        EXPECT_EQ(grams[static_cast<size_t>(i)], i + 1);
    EXPECT_FALSE(fs::exists(m_dir / "day.qvd.lock")) << "the lock file goes with the last lock";
}

// A save killed before its rename leaves its temporary file; the next add or remove of that
// diary removes it, and nothing else.
TEST_F(FileCommands, StrayTemporaryFilesOfAKilledSaveAreRemovedByTheNextEdit)
{
    ASSERT_EQ(Cli({"new", "day.qvd"}).status, kExitOk);
    // A save's temporary name is a dot, the file's name, eight lower-case letters or digits, and
    // ".tmp". The names in the next list each miss this in one point.
    const std::vector<std::string> stray = {".day.qvd.k3j9x0aa.tmp", ".day.qvd.00000000.tmp"};
    const std::vector<std::string> kept = {
        ".day.qvd.short.tmp",       // not the save's pattern
        ".day.qvd.ABCDEFGH.tmp",    // capitals are never made
        ".other.qvd.k3j9x0aa.tmp",  // another file's
        "day.qvd.k3j9x0aa.tmp",     // not hidden
        ".day.qvd.k3j9x0aa.tmp.keep",
    };
    for (const std::string& name : stray)
        std::ofstream(m_dir / name) << "half a save";
    for (const std::string& name : kept)
        std::ofstream(m_dir / name) << "someone's";
    // "dir00000" has eight fitting characters, so the name matches and only the check for a
    // regular file protects the folder.
    fs::create_directory(m_dir / ".day.qvd.dir00000.tmp");  // a folder is never ours

    ASSERT_EQ(Cli({"add", "day.qvd", "0", "98"}).status, kExitOk);
    for (const std::string& name : stray)
        EXPECT_FALSE(fs::exists(m_dir / name)) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(fs::exists(m_dir / name)) << name;
    EXPECT_TRUE(fs::is_directory(m_dir / ".day.qvd.dir00000.tmp"));

    // The same cleaning is tried for remove, which has the entry of the add above to take out.
    std::ofstream(m_dir / stray[0]) << "again";
    ASSERT_EQ(Cli({"remove", "day.qvd", "0", "0"}).status, kExitOk);
    EXPECT_FALSE(fs::exists(m_dir / stray[0]));
}

TEST_F(FileCommands, DayPrintsTheFileOfADateInTheDataFolder)
{
    // The data folder is now apart from the current one, so a path built from the wrong folder
    // would show. It is not created here.
    m_dataFolder = "data";
    const fs::path days = m_dir / "data" / "days";
    EXPECT_EQ(Cli({"day", "2026-12-24"}).out, (days / "2026-12-24.qvd").string() + "\n");
    const std::string today = (days / DayFileName(LocalToday())).string() + "\n";
    EXPECT_EQ(Cli({"day"}).out, today);
    EXPECT_EQ(Cli({"day", "today"}).out, today);
    const std::string yesterday = (days / DayFileName(AddDays(LocalToday(), -1))).string() + "\n";
    EXPECT_EQ(Cli({"day", "yesterday"}).out, yesterday);
    // -1 is read as a count of days back from today and not as an option.
    EXPECT_EQ(Cli({"day", "-1"}).out, yesterday);
    // The first two have the right form but are not in the calendar, "tomorrow" is not among the
    // accepted words, and the last has its parts in another order.
    for (const char* bad : {"2026-02-30", "2026-13-01", "tomorrow", "24.12.2026"}) {
        const CliRun run = Cli({"day", bad});
        EXPECT_EQ(run.status, kExitUsage) << bad;
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("is not a day"), std::string::npos) << run.err;
    }
    EXPECT_FALSE(fs::exists(m_dir / "data"));  // asking writes nothing
}

TEST_F(FileCommands, DateStandsForTheDaysFileAndAddCreatesIt)
{
    m_dataFolder = "data";
    const fs::path file = m_dir / "data" / "days" / "2026-12-24.qvd";
    // Neither data nor days exists yet; add makes both, and the date takes the place of the file
    // argument.
    ASSERT_EQ(Cli({"add", "--date", "2026-12-24", "breakfast", "98", "50"}).status, kExitOk);
    ASSERT_TRUE(fs::exists(file));
    for (const fs::path& folder : {m_dir / "data", m_dir / "data" / "days"}) {
        struct stat info {};
        ASSERT_EQ(::stat(folder.c_str(), &info), 0);
        // The mask keeps only the permission bits. 0700 means that nobody but the owner can list
        // or read the diaries.
        EXPECT_EQ(info.st_mode & 0777, 0700u) << folder;
    }
    ASSERT_EQ(Cli({"add", "lunch", "5", "--date", "2026-12-24"}).status, kExitOk);  // the option anywhere
    const CliRun byDate = Cli({"show", "--date", "2026-12-24", "--json"});
    EXPECT_EQ(byDate.status, kExitOk);
    // The whole output is compared, so a date and the path it stands for must be interchangeable;
    // in the export below this includes the file column.
    EXPECT_EQ(byDate.out, Cli({"show", file.c_str(), "--json"}).out);
    EXPECT_EQ(Cli({"export", "--csv", "--date", "2026-12-24"}).out, Cli({"export", "--csv", file.c_str()}).out);
    ASSERT_EQ(Cli({"remove", "--date", "2026-12-24", "lunch", "0"}).status, kExitOk);
    EXPECT_EQ(nlohmann::json::parse(Cli({"show", "--date", "2026-12-24", "--json"}).out)["meals"][2]["entries"].size(),
              0u);

    // Days counted back from today; a missing day is not read as empty.
    ASSERT_EQ(Cli({"add", "--date", "-1", "dinner", "98"}).status, kExitOk);
    EXPECT_TRUE(fs::exists(m_dir / "data" / "days" / DayFileName(AddDays(LocalToday(), -1))));
    EXPECT_EQ(Cli({"show", "--date", "2026-11-30"}).status, kExitUsage);

    // The list has dates outside the calendar (2026 is no leap year), a date without leading
    // zeros, a file together with a date, neither of the two, a missing food and a food that is
    // not a number.
    for (const std::vector<const char*>& refused : {std::vector<const char*>{"show", "--date", "2026-02-30"},
                                                    {"add", "--date", "2026-02-30", "lunch", "5"},
                                                    {"remove", "--date", "2026-02-29", "lunch", "0"},
                                                    {"export", "--csv", "--date", "2026-1-1"},
                                                    {"show", file.c_str(), "--date", "2026-12-24"},
                                                    {"show"},
                                                    {"add", "--date", "2026-12-24", "lunch"},
                                                    {"add", "--date", "2026-12-24", "lunch", "five"}}) {
        // The same existing day is checked after each refusal, even where the command named
        // another date, so no bad argument can end up changing it.
        const std::string before = Read(file);
        const CliRun run = Cli(refused);
        EXPECT_EQ(run.status, kExitUsage) << refused[0] << " " << refused.back();
        EXPECT_FALSE(run.err.empty());
        EXPECT_EQ(Read(file), before);
    }
    // The refused add must not have created a file for the impossible date.
    EXPECT_FALSE(fs::exists(m_dir / "data" / "days" / "2026-02-30.qvd"));
}

TEST_F(FileCommands, DaysListsTheDatedDaysOldestFirstWithTheirTotals)
{
    m_dataFolder = "data";
    // The days are added out of order, so a listing in order of creation would fail the checks
    // below.
    ASSERT_EQ(Cli({"add", "--date", "2026-12-24", "breakfast", "98", "50"}).status, kExitOk);
    ASSERT_EQ(Cli({"add", "--date", "2026-12-20", "lunch", "5", "28"}).status, kExitOk);
    ASSERT_EQ(Cli({"add", "--date", "2026-12-22", "dinner", "98", "28"}).status, kExitOk);
    // This diary lies in the data folder but outside days and has no date in its name, so it must
    // not be listed.
    fs::copy_file(fs::path(CORVANE_TEST_DATA) / "diary/breakfast-two-entries.qvd", m_dir / "data" / "other.qvd");

    const CliRun text = Cli({"days"});
    ASSERT_EQ(text.status, kExitOk) << text.err;
    std::vector<std::string> lines;
    std::istringstream in(text.out);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u);
    // Ten characters of date and the tab make the eleven compared.
    EXPECT_EQ(lines[0].substr(0, 11), "2026-12-20\t");
    EXPECT_EQ(lines[1].substr(0, 11), "2026-12-22\t");
    EXPECT_EQ(lines[2].substr(0, 11), "2026-12-24\t");

    // The same numbers as show gives for each day.
    const nlohmann::json days = nlohmann::json::parse(Cli({"days", "--json"}).out)["days"];
    ASSERT_EQ(days.size(), 3u);
    for (const nlohmann::json& day : days) {
        const std::string date = day["date"];
        const nlohmann::json shown = nlohmann::json::parse(Cli({"show", "--date", date.c_str(), "--json"}).out);
        EXPECT_EQ(day["day"], shown["day"]) << date;
        EXPECT_EQ(day["fatPercent"], shown["fatPercent"]);
        EXPECT_EQ(day["proteinPercent"], shown["proteinPercent"]);
        EXPECT_EQ(day["carbohydratePercent"], shown["carbohydratePercent"]);
        std::string values;
        for (const auto& value : shown["day"])
            values += (values.empty() ? "" : " ") + std::to_string(int(value));
        // The closing tab makes the last number match whole; without it, 46 would also be found in
        // 460.
        EXPECT_NE(text.out.find(date + "\t" + values + "\t"), std::string::npos) << date;
    }

    const CliRun range = Cli({"days", "--from", "2026-12-21", "--to", "2026-12-23"});
    // The limits themselves have no files, and of the three days only the 22nd lies between them.
    EXPECT_EQ(range.out.substr(0, 11), "2026-12-22\t");
    EXPECT_EQ(std::count(range.out.begin(), range.out.end(), '\n'), 1);
    EXPECT_EQ(Cli({"days", "--from", "2026-02-30"}).status, kExitUsage);
    EXPECT_EQ(Cli({"days", "--to", "-x"}).status, kExitUsage);

    // A damaged day is reported; the others are still listed.
    std::ofstream(m_dir / "data" / "days" / "2026-12-21.qvd") << "damaged";
    const CliRun damaged = Cli({"days"});
    // One damaged file makes the exit status an error, yet the three good days are still printed,
    // so a script has to look at both.
    EXPECT_EQ(damaged.status, kExitUsage);
    EXPECT_NE(damaged.err.find("2026-12-21.qvd"), std::string::npos);
    EXPECT_EQ(std::count(damaged.out.begin(), damaged.out.end(), '\n'), 3);
}

// The variable belongs to the whole process, so it is unset at the end to keep it from later
// tests.
TEST_F(FileCommands, TheDataFolderIsTheOptionThenTheVariable)
{
    fs::create_directories(m_dir / "option");
    fs::create_directories(m_dir / "variable");
    Copy("tracker/wt-example.dat", "variable/wt.dat");
    const std::string profile = (m_dir / "test.ini").string();
    // Cli always passes --data-dir, which would hide the variable, so this test has a runner that
    // gives only the profile.
    const auto run = [&](std::vector<const char*> args) {
        args.insert(args.begin(), {"corvane-cli", "--profile", profile.c_str()});
        std::ostringstream out;
        std::ostringstream err;
        const int status = RunCli(static_cast<int>(args.size()), args.data(), out, err);
        return CliRun{status, out.str(), err.str()};
    };
    ::setenv("CORVANE_DATA_DIR", (m_dir / "variable").c_str(), 1);
    EXPECT_NE(run({"tracker", "weight"}).out, "");
    EXPECT_EQ(run({"day", "2026-12-24"}).out, (m_dir / "variable/days/2026-12-24.qvd").string() + "\n");
    const std::string option = (m_dir / "option").string();
    // The option's folder has no wt.dat, so empty output proves that the variable's folder, which
    // has one, was not used.
    EXPECT_EQ(run({"--data-dir", option.c_str(), "tracker", "weight"}).out, "");
    EXPECT_EQ(run({"--data-dir", option.c_str(), "day", "2026-12-24"}).out,
              (m_dir / "option/days/2026-12-24.qvd").string() + "\n");
    ::unsetenv("CORVANE_DATA_DIR");
}

TEST_F(FileCommands, ReportGivesTheNumbersOfEachDayAndNamesMissingOnes)
{
    m_dataFolder = "data";
    ASSERT_EQ(Cli({"add", "--date", "2026-12-21", "lunch", "98", "50"}).status, kExitOk);
    ASSERT_EQ(Cli({"add", "--date", "2026-12-23", "lunch", "5", "28"}).status, kExitOk);
    ASSERT_EQ(Cli({"add", "--date", "2026-12-23", "dinner", "1", "100"}).status, kExitOk);
    // This writes a diary without entries into the folder the adds above have made, to tell an
    // empty day from one with no file.
    ASSERT_EQ(Cli({"new", (m_dir / "data/days/2026-12-22.qvd").c_str()}).status, kExitOk);

    const CliRun run = Cli({"report", "--from", "2026-12-20", "--to", "2026-12-23", "--json"});
    ASSERT_EQ(run.status, kExitOk) << run.err;
    const nlohmann::json report = nlohmann::json::parse(run.out);
    // Both ends count: the 20th to the 23rd are four days, at the indexes 0 to 3.
    ASSERT_EQ(report["days"].size(), 4u);
    EXPECT_EQ(report["days"][0]["state"], "missing");
    EXPECT_FALSE(report["days"][0].contains("day"));  // missing is not zero
    EXPECT_EQ(report["days"][2]["state"], "empty");
    EXPECT_EQ(report["daysWithEntries"], 2);
    // Indexes 1 and 3 are the days with entries; their numbers must agree with what show gives for
    // the same date.
    for (int i : {1, 3}) {
        const std::string date = report["days"][i]["date"];
        const nlohmann::json shown = nlohmann::json::parse(Cli({"show", "--date", date.c_str(), "--json"}).out);
        EXPECT_EQ(report["days"][i]["day"], shown["day"]) << date;
        EXPECT_EQ(report["days"][i]["fatPercent"], shown["fatPercent"]) << date;
    }
    // (187 + 110 + 321) / 2 kilocalories, the empty day left out; the lowest and highest days.
    EXPECT_EQ(report["average"][1], 309);
    // The empty day on the 22nd does not count as the lowest; with it the value would be 0.
    EXPECT_EQ(report["lowest"][1], (nlohmann::json{{"value", 187}, {"date", "2026-12-21"}}));
    EXPECT_EQ(report["highest"][1], (nlohmann::json{{"value", 431}, {"date", "2026-12-23"}}));
    // Food 1 gives 321 kcal, more than the 187 and 110 of the other two.
    EXPECT_EQ(report["topFoods"]["Energy"][0]["food"], 1);
    // Three foods were eaten, but the cholesterol list holds just one; Swiss cheese alone brought
    // 46 on the 21st.
    EXPECT_EQ(report["topFoods"]["Cholesterol"].size(), 1u);

    const CliRun csv = Cli({"report", "--from", "2026-12-20", "--to", "2026-12-21", "--csv"});
    // The text up to the first CR LF is the header and is skipped. A missing day leaves its ten
    // number columns empty, seven nutrients and three percentages, instead of filling them with
    // zeros.
    EXPECT_EQ(csv.out.substr(csv.out.find("\r\n") + 2),
              "2026-12-20,missing,,,,,,,,,,\r\n2026-12-21,entries,50,187,14,1,14,8,46,67,30,3\r\n");
    EXPECT_NE(Cli({"report", "--from", "2026-12-20", "--to", "2026-12-23"}).out.find("2026-12-20\tmissing"),
              std::string::npos);
    // Refused are a date outside the calendar, a range that ends before it starts, and two output
    // formats at once.
    for (const std::vector<const char*>& refused : {std::vector<const char*>{"report", "--from", "2026-02-30"},
                                                    {"report", "--from", "today", "--to", "-1"},
                                                    {"report", "--json", "--csv"}}) {
        const CliRun bad = Cli(refused);
        EXPECT_EQ(bad.status, kExitUsage) << refused[1];
        EXPECT_EQ(bad.out, "");
    }
}

// The printout marks foods and says so in a footnote against the user's fat warning level, as the
// program's own printout does; Swiss cheese has 67 % of its calories from fat.
TEST_F(FileCommands, PrintJudgesFatByTheStoredWarningLevel)
{
    ASSERT_EQ(Cli({"add", "day.qvd", "lunch", "98", "50"}).status, kExitOk);
    const std::string analysis = (m_dir / "analysis.pdf").string();
    // An empty profile gives the default level of 30. The cheese's 67% is above 30 and 50 but
    // below 90, so the last case must print no footnote.
    const struct {
        const char* profile;
        const char* footnote;  // nullptr: no food marked
    } cases[] = {
        {"", "more than 30% of its calories from fat"},
        {"[Options]\nFat Warning Percent=50\n", "more than 50% of its calories from fat"},
        {"[Options]\nFat Warning Percent=90\n", nullptr},
    };
    for (const auto& c : cases) {
        // Truncating drops the previous case's level, and the temporary stream closes before the
        // command reads the profile.
        std::ofstream(m_dir / "test.ini", std::ios::binary | std::ios::trunc) << c.profile;
        ASSERT_EQ(Cli({"print", "day.qvd", "--pdf", analysis.c_str()}).status, kExitOk);
        const std::string printed = testing::PdfText(QString::fromStdString(analysis));
        if (c.footnote) {
            EXPECT_NE(printed.find(c.footnote), std::string::npos) << c.profile << printed;
        } else {
            // The search text leaves out the percentage, so a footnote with any level would fail
            // here.
            EXPECT_EQ(printed.find("of its calories from fat"), std::string::npos) << c.profile << printed;
        }
    }
}

TEST_F(FileCommands, PrintAndReportWriteTheirPdfsWithoutADisplay)
{
    m_dataFolder = "data";
    ASSERT_EQ(Cli({"add", "--date", "2026-12-21", "lunch", "98", "50"}).status, kExitOk);
    const std::string day = (m_dir / "data/days/2026-12-21.qvd").string();
    const std::string analysis = (m_dir / "analysis.pdf").string();
    ASSERT_EQ(Cli({"print", day.c_str(), "--pdf", analysis.c_str()}).status, kExitOk);
    const std::string printed = testing::PdfText(QString::fromStdString(analysis));
    // The printout shows the file's name without its folders, although the command was given the
    // full path.
    EXPECT_NE(printed.find("File name: 2026-12-21.qvd"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Swiss cheese"), std::string::npos);

    const std::string report = (m_dir / "report.pdf").string();
    ASSERT_EQ(Cli({"report", "--from", "2026-12-20", "--to", "2026-12-21", "--pdf", report.c_str()}).status, kExitOk);
    const std::string text = testing::PdfText(QString::fromStdString(report));
    EXPECT_NE(text.find("Days report"), std::string::npos) << text;
    // The 20th has no file and must appear as missing beside the 187 kcal of the 21st.
    EXPECT_NE(text.find("missing"), std::string::npos);
    EXPECT_NE(text.find("187"), std::string::npos);

    // The three refusals are a diary that does not exist, a target folder that does not exist, and
    // two formats together.
    EXPECT_EQ(Cli({"print", "absent.qvd", "--pdf", analysis.c_str()}).status, kExitUsage);
    EXPECT_EQ(Cli({"report", "--pdf", (m_dir / "no/such/r.pdf").c_str()}).status, kExitUsage);
    EXPECT_EQ(Cli({"report", "--csv", "--pdf", report.c_str()}).status, kExitUsage);
}

}  // namespace
}  // namespace corvane::cli
