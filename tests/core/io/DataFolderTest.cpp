/*
 * Tests the calendar dates that name diary files and the folder that holds them. Dates are parsed
 * strictly, turned into file names and back, and counted from a given day. The folder tests follow
 * its life: choosing its path from several sources, creating it privately, listing its days,
 * recognizing a day's file by its path, and copying in files from a start folder. Folder calls
 * that can fail return a message, and an empty one means success. Some tests change the umask or
 * the time zone, which belong to the whole process, and put them back.
 */
#include "core/io/DataFolder.h"
#include "support/TestFiles.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace corvane;
using namespace std::chrono;
using corvane::testing::TempDir;

namespace {

constexpr DayDate kChristmasEve{year(2026), December, day(24)};

// The stream is a temporary, so the file is written and closed when the statement ends.
void Touch(const fs::path& path) { std::ofstream(path) << "x"; }

// The mask drops the file type bits, so a folder's mode can be compared with 0700 directly. If
// stat fails, the zeroed structure gives 0.
mode_t Mode(const fs::path& path)
{
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

}  // namespace

TEST(DayDate, ParsesOnlyRealCalendarDates)
{
    struct Case {
        const char* text;
        std::optional<DayDate> date;
    };
    // Digits, separators and length must all fit: a missing leading zero, a trailing character or
    // a sign in place of a digit is refused, even if a number could be read from it.
    const Case cases[] = {
        {"2026-12-24", kChristmasEve}, {"2024-02-29", DayDate{year(2024), February, day(29)}},
        {"2026-02-29", std::nullopt},  // not a leap year
        {"2026-02-30", std::nullopt},  {"2026-13-01", std::nullopt},
        {"2026-00-10", std::nullopt},  {"2026-1-05", std::nullopt},
        {"2026-12-24x", std::nullopt}, {"2026/12/24", std::nullopt},
        {"+026-12-24", std::nullopt},  {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseIsoDate(c.text), c.date) << c.text;
    }
    // Years below 1000 are padded to four digits, which also keeps file names in date order.
    EXPECT_EQ(FormatIsoDate(DayDate{year(987), March, day(1)}), "0987-03-01");
}

TEST(DayDate, DayArgumentsCountBackFromToday)
{
    const DayDate newYear{year(2027), January, day(1)};
    EXPECT_EQ(ParseDayArgument("today", newYear), newYear);
    EXPECT_EQ(ParseDayArgument("yesterday", newYear), (DayDate{year(2026), December, day(31)}));
    // One day back from 1 January is 31 December, so eight days back is the 24th.
    EXPECT_EQ(ParseDayArgument("-8", newYear), kChristmasEve);
    EXPECT_EQ(ParseDayArgument("-0", newYear), newYear);
    EXPECT_EQ(ParseDayArgument("2026-12-24", newYear), kChristmasEve);
    // The last of these is too large for a 32-bit int and must be refused, not wrapped round to
    // some other day.
    for (const char* bad : {"-", "-x", "-1.5", "+1", "tomorrow", "Today", "-99999999999"}) {
        EXPECT_EQ(ParseDayArgument(bad, newYear), std::nullopt) << bad;
    }
    EXPECT_EQ(AddDays(DayDate{year(2024), February, day(28)}, 1), (DayDate{year(2024), February, day(29)}));
}

TEST(DayDate, FileNamesCarryTheDate)
{
    EXPECT_EQ(DayFileName(kChristmasEve), "2026-12-24.qvd");
    EXPECT_EQ(DayFromFileName("2026-12-24.qvd"), kChristmasEve);
    // The whole name has to match, with the extension in lower case, and the date must exist.
    for (const char* other : {"QV1.qvd", "2026-02-30.qvd", "2026-12-24.qvd.bak", "2026-12-24.QVD", "x2026-12-24.qvd"}) {
        EXPECT_EQ(DayFromFileName(other), std::nullopt) << other;
    }
}

TEST(DataFolder, OptionThenVariableThenProfileThenXdgThenHome)
{
    const fs::path cwd = fs::current_path();
    struct Case {
        DataFolderSources sources;
        fs::path expected;
    };
    // The first three sources are taken as they are; the last two get a folder for the program
    // added. A relative fourth value is passed over, while a relative option or variable is
    // completed from the working directory. The normalized form of "." keeps a trailing slash,
    // which counts when paths are compared. With no source at all the result is an empty path.
    const Case cases[] = {
        {{"/opt/a", "/env/b", "/picked/c", "/xdg", "/home/u"}, "/opt/a"},
        {{"", "/env/b", "/picked/c", "/xdg", "/home/u"}, "/env/b"},
        {{"", "", "/picked/c", "/xdg", "/home/u"}, "/picked/c"},
        {{"", "", "", "/xdg", "/home/u"}, "/xdg/corvane"},
        {{"", "", "", "relative/xdg", "/home/u"}, "/home/u/.local/share/corvane"},
        {{"", "", "", "", "/home/u/"}, "/home/u/.local/share/corvane"},
        {{".", "/env/b", "", "", ""}, (cwd / ".").lexically_normal()},
        {{"", "sub/dir", "", "", ""}, cwd / "sub/dir"},
        {{"", "", "", "", ""}, fs::path()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResolveDataFolder(c.sources), c.expected) << c.sources.option << "|" << c.sources.environment;
    }
}

TEST(DataFolder, CreatedPrivateWithItsParentsAndKnowsItsFiles)
{
    TempDir dir;
    // With no mask, the mode asked for is the mode the folder gets. The old mask is put back
    // before the first fatal assertion can end the test.
    const mode_t oldMask = ::umask(0);  // the folder must stay private even so
    const DataFolder folder(dir.path / "share" / "corvane");
    const std::string error = folder.Create();
    ::umask(oldMask);
    ASSERT_EQ(error, "");
    EXPECT_EQ(Mode(dir.path / "share"), 0700u);
    EXPECT_EQ(Mode(folder.Root()), 0700u);
    EXPECT_EQ(folder.CreateDaysFolder(), "");
    EXPECT_EQ(Mode(folder.DaysFolder()), 0700u);
    EXPECT_EQ(folder.PersonalFoodFile(), folder.Root() / "userfood.txt");
    EXPECT_EQ(folder.WeightTrackerFile(), folder.Root() / "wt.dat");
    EXPECT_EQ(folder.DietTrackerFile(), folder.Root() / "dt.dat");
    EXPECT_EQ(folder.RecoveryFolder(), folder.Root() / "recovery");
    EXPECT_EQ(folder.DayFile(kChristmasEve), folder.Root() / "days" / "2026-12-24.qvd");

    // An existing folder keeps the mode the user gave it.
    ::chmod(folder.Root().c_str(), 0750);
    // Creating a folder that already exists is a success and must not reset its mode.
    EXPECT_EQ(folder.Create(), "");
    EXPECT_EQ(Mode(folder.Root()), 0750u);
}

TEST(DataFolder, AFolderThatCannotBeMadeOrWrittenSaysWhy)
{
    TempDir dir;
    Touch(dir.path / "file");
    EXPECT_EQ(DataFolder(dir.path / "file").Create(), "Not a directory");
    // A file in the middle of the path gives the same message as a file at its end.
    EXPECT_EQ(DataFolder(dir.path / "file" / "below").Create(), "Not a directory");
    EXPECT_NE(DataFolder().Create(), "");
    if (::geteuid() != 0) {  // root may write anywhere
        // Mode 0500 allows entering and listing but no writing, so Create has to test an existing
        // folder for write access too.
        fs::create_directory(dir.path / "locked");
        ::chmod((dir.path / "locked").c_str(), 0500);
        EXPECT_EQ(DataFolder(dir.path / "locked").Create(), "Permission denied");
        EXPECT_EQ(DataFolder(dir.path / "locked" / "new").Create(), "Permission denied");
    }
}

TEST(DataFolder, ListsDatedDaysOldestFirstAndTheOtherDiaries)
{
    TempDir dir;
    const DataFolder folder(dir.path);
    EXPECT_TRUE(folder.ListDays().empty());  // no days folder yet
    ASSERT_EQ(folder.CreateDaysFolder(), "");
    // The newer day is made first, so the order of creation cannot pass for sorting. The
    // impossible date, the undated name and the wrong extension must all be left out.
    for (const char* name : {"2026-12-24.qvd", "2025-01-02.qvd", "2026-02-30.qvd", "notes.qvd", "2026-12-25.txt"}) {
        Touch(folder.DaysFolder() / name);
    }
    fs::create_directory(folder.DaysFolder() / "2026-12-01.qvd");  // a folder is no day
    for (const char* name : {"QV1.qvd", "OLD.QVD", "wt.dat"}) {
        Touch(folder.Root() / name);
    }
    EXPECT_EQ(folder.ListDays(), (std::vector<DayDate>{DayDate{year(2025), January, day(2)}, kChristmasEve}));
    // The extension may be in either case here, unlike in the names of dated days. The undated
    // file in the days folder does not show up, because only the root is searched.
    EXPECT_EQ(folder.ListOtherDiaries(), (std::vector<fs::path>{folder.Root() / "OLD.QVD", folder.Root() / "QV1.qvd"}));
}

TEST(DataFolder, KnowsWhichFilesAreItsDatedDays)
{
    TempDir dir;
    const DataFolder folder(dir.path / "data");
    ASSERT_EQ(folder.CreateDaysFolder(), "");
    // A second way to the same folder: paths must be compared by where they lead, not by their
    // spelling.
    fs::create_directory_symlink(folder.Root(), dir.path / "link");
    EXPECT_EQ(folder.DayOfFile(folder.DayFile(kChristmasEve)), kChristmasEve);
    EXPECT_EQ(folder.DayOfFile(dir.path / "link" / "days" / "2026-12-24.qvd"), kChristmasEve);
    EXPECT_EQ(folder.DayOfFile(folder.Root() / "days" / ".." / "days" / "2026-12-24.qvd"), kChristmasEve);
    EXPECT_EQ(folder.DayOfFile(folder.Root() / "2026-12-24.qvd"), std::nullopt);
    EXPECT_EQ(folder.DayOfFile(dir.path / "days" / "2026-12-24.qvd"), std::nullopt);
    EXPECT_EQ(folder.DayOfFile(folder.DaysFolder() / "QV1.qvd"), std::nullopt);
    // Without a root there are no days, although an empty path joined with this name would spell
    // exactly the same.
    EXPECT_EQ(DataFolder().DayOfFile("days/2026-12-24.qvd"), std::nullopt);
}

TEST(DayDate, LocalDayFollowsTheLocalClock)
{
    // 2026-12-24 23:30 UTC is already the 25th east of Greenwich.
    const std::time_t lateEve =
        static_cast<std::time_t>(sys_days(kChristmasEve).time_since_epoch().count() * 86400 + 23 * 3600 + 1800);
    // Copied into a string because setenv may invalidate the pointer from getenv. An unset and an
    // empty variable look alike from here on, and both end up unset.
    const std::string oldZone = std::getenv("TZ") ? std::getenv("TZ") : "";
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    EXPECT_EQ(LocalDay(lateEve), kChristmasEve);
    ::setenv("TZ", "Europe/Berlin", 1);  // falls back to UTC where no zone data is installed
    ::tzset();
    const DayDate berlin = LocalDay(lateEve);
    // Accepts both days, since the result depends on the zone data installed.
    EXPECT_TRUE(berlin == kChristmasEve || berlin == AddDays(kChristmasEve, 1));
    ::setenv("TZ", "CET-1", 1);  // POSIX form, needs no zone data
    ::tzset();
    // POSIX zones count westward, so CET-1 is one hour ahead of UTC and 23:30 becomes 00:30 on the
    // next day.
    EXPECT_EQ(LocalDay(lateEve), AddDays(kChristmasEve, 1));
    if (oldZone.empty()) {
        ::unsetenv("TZ");
    } else {
        ::setenv("TZ", oldZone.c_str(), 1);
    }
    ::tzset();
}

TEST(DataFolder, MovingInCopiesTheStartFoldersFilesOnlyIntoAnEmptyDataFolder)
{
    TempDir dir;
    const fs::path start = dir.path / "start";
    fs::create_directory(start);
    const DataFolder data(dir.path / "data");
    EXPECT_TRUE(FilesToMoveIn(data, start).empty());  // nothing to bring
    std::ofstream(start / "wt.dat") << "weights";
    std::ofstream(start / "userfood.txt") << "foods";
    // Without this rule, starting in the data folder would offer its files to itself.
    EXPECT_TRUE(FilesToMoveIn(DataFolder(start), start).empty());  // the same folder
    const std::vector<std::string> names = FilesToMoveIn(data, start);
    EXPECT_EQ(names, (std::vector<std::string>{"userfood.txt", "wt.dat"}));

    ASSERT_EQ(CopyIntoDataFolder(data, start, names), "");
    EXPECT_EQ(corvane::testing::ReadBytes(data.WeightTrackerFile()), "weights");
    EXPECT_EQ(corvane::testing::ReadBytes(start / "wt.dat"), "weights");  // copied, not moved
    EXPECT_EQ(Mode(data.Root()), 0700u);
    // The start folder still has both files; it is the filled data folder that stops the offer.
    EXPECT_TRUE(FilesToMoveIn(data, start).empty());  // once in, never offered again

    // A file that turned up in the meantime is kept.
    std::ofstream(start / "dt.dat") << "start";
    std::ofstream(data.DietTrackerFile()) << "kept";
    // Keeping the existing file counts as success, while a listed file that is not in the start
    // folder is an error.
    EXPECT_EQ(CopyIntoDataFolder(data, start, {"dt.dat"}), "");
    EXPECT_EQ(corvane::testing::ReadBytes(data.DietTrackerFile()), "kept");
    EXPECT_NE(CopyIntoDataFolder(data, start, {"missing.dat"}), "");
}
