/*
 * Tests Profile against real files in a temporary folder. A read looks in the file's current
 * content and falls back to the default given by the caller; a write changes one key and saves the
 * file with the rest of its text kept. Reads reuse the last parse until the file changes, so
 * several tests alter the file from outside, through Write, a rename or a second Profile, and read
 * again. The tests of that reuse first set the file's time back with Age, because a file written
 * just now is not relied on to be unchanged.
 */
#include "core/settings/Profile.h"

#include "core/io/AtomicFile.h"
#include "core/settings/IniFile.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace corvane;

namespace {

std::string Read(const fs::path& p)
{
    std::string bytes;
    ReadWholeFile(p, bytes, 1u << 20);
    return bytes;
}

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// caller reads it. An existing file is rewritten in place and keeps its inode.
void Write(const fs::path& p, std::string_view bytes) { std::ofstream(p, std::ios::binary) << bytes; }

fs::path MakeFolder()
{
    // mkdtemp writes the generated name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/corvane-profile-XXXXXX";
    return ::mkdtemp(pattern);
}

class ProfileTest : public ::testing::Test {
protected:
    ~ProfileTest() override { fs::remove_all(m_dir); }

    // The order of these members matters: m_path is built from m_dir, and m_profile from m_path.
    // The config folder inside m_dir is not created here.
    fs::path m_dir = MakeFolder();
    fs::path m_path = m_dir / "config" / "corvane" / "corvane.INI";
    Profile m_profile{m_path};
};

TEST_F(ProfileTest, MissingProfileGivesTheDefaultsOfTheCallSite)
{
    EXPECT_EQ(m_profile.GetInt("Options", "Fat Warning Percent", 30), 30);
    EXPECT_EQ(m_profile.GetInt("Color", "View LW", -1), -1);
    EXPECT_EQ(m_profile.GetInt("CalExp", "Current Weight", 200), 200);
    // The same key gives another result because the default belongs to the call and is not
    // remembered from the line above.
    EXPECT_EQ(m_profile.GetInt("CalExp", "Current Weight", -1), -1);
    EXPECT_EQ(m_profile.GetString("NIP", "F1", ""), "");
    EXPECT_EQ(m_profile.GetString("NIP", "T1", "9999"), "9999");
    EXPECT_FALSE(fs::exists(m_path));  // reading creates nothing
}

TEST_F(ProfileTest, FirstWriteCreatesFolderFileSectionAndKey)
{
    m_profile.WriteInt("Caloric Need", "Weight", 165);
    EXPECT_EQ(Read(m_path), "[Caloric Need]\nWeight=165\n");
    m_profile.WriteInt("Caloric Need", "Ideal Weight", 165);
    m_profile.WriteString("Recent File List", "File1", "/home/u/monday.qvd");
    EXPECT_EQ(m_profile.GetInt("caloric need", "WEIGHT", 180), 165);
    EXPECT_EQ(m_profile.GetInt("Caloric Need", "Ideal Weight", 0), 165);
    EXPECT_EQ(m_profile.GetString("Recent File List", "File1", ""), "/home/u/monday.qvd");
    EXPECT_EQ(Read(m_path),
              "[Caloric Need]\nWeight=165\nIdeal Weight=165\n\n[Recent File List]\nFile1=/home/u/monday.qvd\n");
    // Only the profile: no temporary file is left behind, and the lock file goes with the lock.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_path.parent_path()), fs::directory_iterator()), 1);
}

TEST_F(ProfileTest, IntegersRoundTripAsSigned16Bit)
{
    // Numbers are cut to 16 bits before they are stored, so 32768 is written as -32768. The
    // defaults "?" and 7 match no case, so a value that was not stored would show.
    const struct {
        int written;
        const char* stored;
        int16_t read;
    } cases[] = {
        {65535, "-1", -1},  // the low half of a colour whose red and green are 255
        {0, "0", 0},       {-1, "-1", -1}, {32767, "32767", 32767}, {32768, "-32768", -32768}, {0x00FF, "255", 255},
    };
    for (const auto& c : cases) {
        m_profile.WriteInt("Color", "View LW", c.written);
        EXPECT_EQ(m_profile.GetString("Color", "View LW", "?"), c.stored);
        EXPECT_EQ(m_profile.GetInt("Color", "View LW", 7), c.read);
    }
}

TEST_F(ProfileTest, NotApplicableBoundReadsBackAsZero)
{
    m_profile.WriteString("NIP", "F2", "NA ");
    // "NA " is present but has no digits, so it reads as 0 and the default 5 is not used.
    EXPECT_EQ(m_profile.GetInt("NIP", "F2", 5), 0);
    EXPECT_EQ(ParseProfileInt(m_profile.GetString("NIP", "F2", "1")), 0);
}

TEST_F(ProfileTest, EditsKeepTheRestOfAHandWrittenFile)
{
    fs::create_directories(m_path.parent_path());
    const std::string before = "; my settings\r\n[THR]\r\nAge = 41\r\nPulse=22\r\n\r\n[BMI]\r\nSex=2\r\n";
    Write(m_path, before);
    // The names match [THR] and Age despite their case, and the file keeps its own spelling and
    // the blanks around "=". Extra then goes after Pulse, before the blank line.
    m_profile.WriteInt("thr", "age", 42);
    m_profile.WriteInt("THR", "Extra", 1);
    m_profile.WriteInt("BMI", "Sex", 2);  // unchanged value: nothing to rewrite
    EXPECT_EQ(Read(m_path), "; my settings\r\n[THR]\r\nAge = 42\r\nPulse=22\r\nExtra=1\r\n\r\n[BMI]\r\nSex=2\r\n");
    EXPECT_EQ(m_profile.GetInt("BMI", "Sex", 1), 2);
}

TEST_F(ProfileTest, ReadsSeeChangesMadeOutsideTheProgram)
{
    m_profile.WriteInt("THR", "Age", 40);
    EXPECT_EQ(m_profile.GetInt("THR", "Age", 0), 40);
    Write(m_path, "[THR]\nAge=55\n");
    EXPECT_EQ(m_profile.GetInt("THR", "Age", 0), 55);
    fs::remove(m_path);
    EXPECT_EQ(m_profile.GetInt("THR", "Age", 0), 0);
}

TEST_F(ProfileTest, ValuesThatAreNotNumbersOrEmpty)
{
    fs::create_directories(m_path.parent_path());
    Write(m_path, "[BMI]\nHeight=tall\nWeight=\nSex=2x\n");
    EXPECT_EQ(m_profile.GetInt("BMI", "Height", 66), 0);
    EXPECT_EQ(m_profile.GetInt("BMI", "Weight", 225), 225);  // empty counts as missing
    EXPECT_EQ(m_profile.GetInt("BMI", "Sex", 1), 2);
}

TEST_F(ProfileTest, TextsAreCutAt259BytesOnACharacterBoundary)
{
    const std::string ascii(300, 'a');
    m_profile.WriteString("Recent File List", "File1", ascii);
    EXPECT_EQ(m_profile.GetString("Recent File List", "File1", ""), ascii.substr(0, 259));
    // 258 ASCII bytes, then a two-byte character that would be cut in half.
    const std::string utf8 = std::string(258, 'b') + "\xC3\xA9" + "c";
    // The two-byte character takes bytes 259 and 260, so a cut at 259 would leave half of it; the
    // text ends at 258 instead.
    m_profile.WriteString("Recent File List", "File2", utf8);
    EXPECT_EQ(m_profile.GetString("Recent File List", "File2", ""), std::string(258, 'b'));
    // File3 was not written, so the limit applies to a returned default as well.
    EXPECT_EQ(m_profile.GetString("Recent File List", "File3", ascii).size(), 259u);
}

TEST_F(ProfileTest, FailedWriteLeavesTheOldProfileAndIsIgnored)
{
    m_profile.WriteInt("Options", "Right Button", 1);
    const std::string before = Read(m_path);
    // The next save fails with ENOSPC. The old file must stay whole, and the read must give 1, not
    // the 2 that was never saved.
    test_hooks::FailNextAtomicWriteAfter(5, ENOSPC);
    m_profile.WriteInt("Options", "Right Button", 2);
    EXPECT_EQ(Read(m_path), before);
    EXPECT_EQ(m_profile.GetInt("Options", "Right Button", 0), 1);

    // A value that cannot be stored as one line is not written either.
    m_profile.WriteString("Recent File List", "File1", "/x.qvd\n[Options]\nRight Button=2");
    EXPECT_EQ(Read(m_path), before);
}

TEST_F(ProfileTest, ALinkedProfileStaysALink)
{
    fs::create_directories(m_path.parent_path());
    const fs::path real = m_dir / "dotfiles.INI";
    Write(real, "[THR]\nAge=30\n");
    fs::create_symlink(real, m_path);
    // A save that renamed a new file onto m_path would replace the link itself, so the write has
    // to reach the link's target.
    m_profile.WriteInt("THR", "Age", 31);
    EXPECT_TRUE(fs::is_symlink(m_path));
    EXPECT_EQ(Read(real), "[THR]\nAge=31\n");
}

TEST_F(ProfileTest, ConcurrentRunsDoNotLoseEachOthersWrites)
{
    constexpr int kRuns = 4;
    constexpr int kKeys = 25;
    std::vector<pid_t> children;
    for (int run = 0; run < kRuns; ++run) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // Each child writes 25 keys to a section of its own, but all four change the same file, so
        // without a lock one could save an older copy over another's key. Leaving through _exit
        // skips the fixture's destructor, which would delete the folder the others still use.
        if (pid == 0) {
            for (int k = 0; k < kKeys; ++k) {
                m_profile.WriteInt("Run" + std::to_string(run), "Key" + std::to_string(k), k);
            }
            ::_exit(0);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    for (int run = 0; run < kRuns; ++run) {
        for (int k = 0; k < kKeys; ++k) {
            EXPECT_EQ(m_profile.GetInt("Run" + std::to_string(run), "Key" + std::to_string(k), -1), k);
        }
    }
}

TEST(DefaultProfilePathTest, FollowsTheEnvironment)
{
    // Returns a copy, since the pointer from getenv may not keep the old value after setenv. An
    // unset variable gives nullopt, which restore turns back into unset rather than empty.
    const auto keep = [](const char* name) {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    const auto restore = [](const char* name, const std::optional<std::string>& v) {
        v ? ::setenv(name, v->c_str(), 1) : ::unsetenv(name);
    };
    const auto profile = keep("CORVANE_PROFILE");
    const auto xdg = keep("XDG_CONFIG_HOME");
    const auto home = keep("HOME");

    ::unsetenv("CORVANE_PROFILE");
    ::unsetenv("XDG_CONFIG_HOME");
    ::setenv("HOME", "/home/u", 1);
    // The variables are set one at a time, weakest first: HOME, then XDG_CONFIG_HOME, then
    // CORVANE_PROFILE, which names the file itself and not a folder.
    EXPECT_EQ(DefaultProfilePath("corvane"), fs::path("/home/u/.config/corvane/corvane.INI"));
    ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
    EXPECT_EQ(DefaultProfilePath("corvane"), fs::path("/cfg/corvane/corvane.INI"));
    ::setenv("CORVANE_PROFILE", "/tmp/other.INI", 1);
    EXPECT_EQ(DefaultProfilePath("corvane"), fs::path("/tmp/other.INI"));

    // The environment belongs to the whole process, so later tests would otherwise see these
    // values.
    restore("CORVANE_PROFILE", profile);
    restore("XDG_CONFIG_HOME", xdg);
    restore("HOME", home);
}

}  // namespace

namespace {

// Ages the file past the moment in which a write could still go unnoticed by its time stamp.
void Age(const fs::path& p) { fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::minutes(1)); }

TEST_F(ProfileTest, TheFileIsParsedOncePerChange)
{
    fs::create_directories(m_path.parent_path());
    Write(m_path, "[Options]\nFat Warning Percent=25\n[NIP]\nF1=1800\n");
    Age(m_path);
    // The counter is compared with this starting value: the 100 reads in 50 rounds may add only
    // one parse.
    const long before = m_profile.parseCount();
    for (int paint = 0; paint < 50; ++paint) {
        EXPECT_EQ(m_profile.GetInt("Options", "Fat Warning Percent", 30), 25);
        EXPECT_EQ(m_profile.GetString("NIP", "F1", ""), "1800");
    }
    EXPECT_EQ(m_profile.parseCount() - before, 1);

    // A write of this run: parsed again once.
    m_profile.WriteInt("Options", "Fat Warning Percent", 40);
    // Without this the file would be too young to rely on, and the second read could parse again
    // and push the count past 2.
    Age(m_path);
    EXPECT_EQ(m_profile.GetInt("Options", "Fat Warning Percent", 30), 40);
    EXPECT_EQ(m_profile.GetInt("Options", "Fat Warning Percent", 30), 40);
    EXPECT_EQ(m_profile.parseCount() - before, 2);
}

TEST_F(ProfileTest, EachProfileOnAFileSeesTheOthersWrites)
{
    // Another window's or another run's object on the same file keeps its own parse.
    Profile other(m_path);
    m_profile.WriteInt("Options", "Fat Warning Percent", 25);
    Age(m_path);
    // other now holds a parse of its own with 25. After its write both objects must give 35,
    // though m_profile is told nothing.
    EXPECT_EQ(other.GetInt("Options", "Fat Warning Percent", 30), 25);
    other.WriteInt("Options", "Fat Warning Percent", 35);
    Age(m_path);
    EXPECT_EQ(m_profile.GetInt("Options", "Fat Warning Percent", 30), 35);
    EXPECT_EQ(other.GetInt("Options", "Fat Warning Percent", 30), 35);
}

TEST_F(ProfileTest, AHandEditWhileRunningIsSeen)
{
    fs::create_directories(m_path.parent_path());
    Write(m_path, "[Options]\nFat Warning Percent=25\n");
    Age(m_path);
    EXPECT_EQ(m_profile.GetInt("Options", "Fat Warning Percent", 30), 25);

    // Same size, same inode, written in place: the time tells.
    Write(m_path, "[Options]\nFat Warning Percent=26\n");
    EXPECT_EQ(m_profile.GetInt("Options", "Fat Warning Percent", 30), 26);
    // Written again within the same moment, still the same size: a young file is not trusted.
    Write(m_path, "[Options]\nFat Warning Percent=27\n");
    EXPECT_EQ(m_profile.GetInt("Options", "Fat Warning Percent", 30), 27);
    // Replaced by another file (another run's atomic save), and removed.
    Write(m_dir / "other.INI", "[Options]\nFat Warning Percent=28\n");
    // rename puts a file with another inode at m_path, while its size stays the same as before.
    fs::rename(m_dir / "other.INI", m_path);
    EXPECT_EQ(m_profile.GetInt("Options", "Fat Warning Percent", 30), 28);
    fs::remove(m_path);
    EXPECT_EQ(m_profile.GetInt("Options", "Fat Warning Percent", 30), 30);
}

}  // namespace
