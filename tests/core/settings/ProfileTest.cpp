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

void Write(const fs::path& p, std::string_view bytes) { std::ofstream(p, std::ios::binary) << bytes; }

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/corvane-profile-XXXXXX";
        m_dir = ::mkdtemp(pattern);
        m_profile = m_dir / "config" / "corvane" / "corvane.INI";
        SetProfilePath(m_profile);
    }
    void TearDown() override
    {
        SetProfilePath({});
        fs::remove_all(m_dir);
    }

    fs::path m_dir;
    fs::path m_profile;
};

TEST_F(ProfileTest, MissingProfileGivesTheDefaultsOfTheCallSite)
{
    EXPECT_EQ(GetProfileInt("Options", "Fat Warning Percent", 30), 30);
    EXPECT_EQ(GetProfileInt("Color", "View LW", -1), -1);
    EXPECT_EQ(GetProfileInt("CalExp", "Current Weight", 200), 200);
    EXPECT_EQ(GetProfileInt("CalExp", "Current Weight", -1), -1);
    EXPECT_EQ(GetProfileString("NIP", "F1", ""), "");
    EXPECT_EQ(GetProfileString("NIP", "T1", "9999"), "9999");
    EXPECT_FALSE(fs::exists(m_profile));  // reading creates nothing
}

TEST_F(ProfileTest, FirstWriteCreatesFolderFileSectionAndKey)
{
    WriteProfileInt("Caloric Need", "Weight", 165);
    EXPECT_EQ(Read(m_profile), "[Caloric Need]\nWeight=165\n");
    WriteProfileInt("Caloric Need", "Ideal Weight", 165);
    WriteProfileString("Recent File List", "File1", "/home/u/monday.qvd");
    EXPECT_EQ(GetProfileInt("caloric need", "WEIGHT", 180), 165);
    EXPECT_EQ(GetProfileInt("Caloric Need", "Ideal Weight", 0), 165);
    EXPECT_EQ(GetProfileString("Recent File List", "File1", ""), "/home/u/monday.qvd");
    EXPECT_EQ(Read(m_profile),
              "[Caloric Need]\nWeight=165\nIdeal Weight=165\n\n[Recent File List]\nFile1=/home/u/monday.qvd\n");
    // Only the profile: no temporary file is left behind, and the lock file goes with the lock.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_profile.parent_path()), fs::directory_iterator()), 1);
}

TEST_F(ProfileTest, IntegersRoundTripAsSigned16Bit)
{
    const struct {
        int written;
        const char* stored;
        int16_t read;
    } cases[] = {
        {65535, "-1", -1},  // the low half of a colour whose red and green are 255
        {0, "0", 0},       {-1, "-1", -1}, {32767, "32767", 32767}, {32768, "-32768", -32768}, {0x00FF, "255", 255},
    };
    for (const auto& c : cases) {
        WriteProfileInt("Color", "View LW", c.written);
        EXPECT_EQ(GetProfileString("Color", "View LW", "?"), c.stored);
        EXPECT_EQ(GetProfileInt("Color", "View LW", 7), c.read);
    }
}

TEST_F(ProfileTest, NotApplicableBoundReadsBackAsZero)
{
    WriteProfileString("NIP", "F2", "NA ");
    EXPECT_EQ(GetProfileInt("NIP", "F2", 5), 0);
    EXPECT_EQ(ParseProfileInt(GetProfileString("NIP", "F2", "1")), 0);
}

TEST_F(ProfileTest, EditsKeepTheRestOfAHandWrittenFile)
{
    fs::create_directories(m_profile.parent_path());
    const std::string before = "; my settings\r\n[THR]\r\nAge = 41\r\nPulse=22\r\n\r\n[BMI]\r\nSex=2\r\n";
    Write(m_profile, before);
    WriteProfileInt("thr", "age", 42);
    WriteProfileInt("THR", "Extra", 1);
    WriteProfileInt("BMI", "Sex", 2);  // unchanged value: nothing to rewrite
    EXPECT_EQ(Read(m_profile), "; my settings\r\n[THR]\r\nAge = 42\r\nPulse=22\r\nExtra=1\r\n\r\n[BMI]\r\nSex=2\r\n");
    EXPECT_EQ(GetProfileInt("BMI", "Sex", 1), 2);
}

TEST_F(ProfileTest, ReadsSeeChangesMadeOutsideTheProgram)
{
    WriteProfileInt("THR", "Age", 40);
    EXPECT_EQ(GetProfileInt("THR", "Age", 0), 40);
    Write(m_profile, "[THR]\nAge=55\n");
    EXPECT_EQ(GetProfileInt("THR", "Age", 0), 55);
    fs::remove(m_profile);
    EXPECT_EQ(GetProfileInt("THR", "Age", 0), 0);
}

TEST_F(ProfileTest, ValuesThatAreNotNumbersOrEmpty)
{
    fs::create_directories(m_profile.parent_path());
    Write(m_profile, "[BMI]\nHeight=tall\nWeight=\nSex=2x\n");
    EXPECT_EQ(GetProfileInt("BMI", "Height", 66), 0);
    EXPECT_EQ(GetProfileInt("BMI", "Weight", 225), 225);  // empty counts as missing
    EXPECT_EQ(GetProfileInt("BMI", "Sex", 1), 2);
}

TEST_F(ProfileTest, TextsAreCutAt259BytesOnACharacterBoundary)
{
    const std::string ascii(300, 'a');
    WriteProfileString("Recent File List", "File1", ascii);
    EXPECT_EQ(GetProfileString("Recent File List", "File1", ""), ascii.substr(0, 259));
    // 258 ASCII bytes, then a two-byte character that would be cut in half.
    const std::string utf8 = std::string(258, 'b') + "\xC3\xA9" + "c";
    WriteProfileString("Recent File List", "File2", utf8);
    EXPECT_EQ(GetProfileString("Recent File List", "File2", ""), std::string(258, 'b'));
    EXPECT_EQ(GetProfileString("Recent File List", "File3", ascii).size(), 259u);
}

TEST_F(ProfileTest, FailedWriteLeavesTheOldProfileAndIsIgnored)
{
    WriteProfileInt("Options", "Right Button", 1);
    const std::string before = Read(m_profile);
    test_hooks::FailNextAtomicWriteAfter(5, ENOSPC);
    WriteProfileInt("Options", "Right Button", 2);
    EXPECT_EQ(Read(m_profile), before);
    EXPECT_EQ(GetProfileInt("Options", "Right Button", 0), 1);

    // A value that cannot be stored as one line is not written either.
    WriteProfileString("Recent File List", "File1", "/x.qvd\n[Options]\nRight Button=2");
    EXPECT_EQ(Read(m_profile), before);
}

TEST_F(ProfileTest, ALinkedProfileStaysALink)
{
    fs::create_directories(m_profile.parent_path());
    const fs::path real = m_dir / "dotfiles.INI";
    Write(real, "[THR]\nAge=30\n");
    fs::create_symlink(real, m_profile);
    WriteProfileInt("THR", "Age", 31);
    EXPECT_TRUE(fs::is_symlink(m_profile));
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
        if (pid == 0) {
            for (int k = 0; k < kKeys; ++k) {
                WriteProfileInt("Run" + std::to_string(run), "Key" + std::to_string(k), k);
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
            EXPECT_EQ(GetProfileInt("Run" + std::to_string(run), "Key" + std::to_string(k), -1), k);
        }
    }
}

TEST(DefaultProfilePathTest, FollowsTheEnvironment)
{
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
    EXPECT_EQ(DefaultProfilePath("corvane"), fs::path("/home/u/.config/corvane/corvane.INI"));
    ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
    EXPECT_EQ(DefaultProfilePath("corvane"), fs::path("/cfg/corvane/corvane.INI"));
    ::setenv("CORVANE_PROFILE", "/tmp/other.INI", 1);
    EXPECT_EQ(DefaultProfilePath("corvane"), fs::path("/tmp/other.INI"));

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
    fs::create_directories(m_profile.parent_path());
    Write(m_profile, "[Options]\nFat Warning Percent=25\n[NIP]\nF1=1800\n");
    Age(m_profile);
    const long before = test_hooks::ProfileParseCount();
    for (int paint = 0; paint < 50; ++paint) {
        EXPECT_EQ(GetProfileInt("Options", "Fat Warning Percent", 30), 25);
        EXPECT_EQ(GetProfileString("NIP", "F1", ""), "1800");
    }
    EXPECT_EQ(test_hooks::ProfileParseCount() - before, 1);

    // A write of this run: parsed again once.
    WriteProfileInt("Options", "Fat Warning Percent", 40);
    Age(m_profile);
    EXPECT_EQ(GetProfileInt("Options", "Fat Warning Percent", 30), 40);
    EXPECT_EQ(GetProfileInt("Options", "Fat Warning Percent", 30), 40);
    EXPECT_EQ(test_hooks::ProfileParseCount() - before, 2);
}

TEST_F(ProfileTest, AHandEditWhileRunningIsSeen)
{
    fs::create_directories(m_profile.parent_path());
    Write(m_profile, "[Options]\nFat Warning Percent=25\n");
    Age(m_profile);
    EXPECT_EQ(GetProfileInt("Options", "Fat Warning Percent", 30), 25);

    // Same size, same inode, written in place: the time tells.
    Write(m_profile, "[Options]\nFat Warning Percent=26\n");
    EXPECT_EQ(GetProfileInt("Options", "Fat Warning Percent", 30), 26);
    // Written again within the same moment, still the same size: a young file is not trusted.
    Write(m_profile, "[Options]\nFat Warning Percent=27\n");
    EXPECT_EQ(GetProfileInt("Options", "Fat Warning Percent", 30), 27);
    // Replaced by another file (another run's atomic save), and removed.
    Write(m_dir / "other.INI", "[Options]\nFat Warning Percent=28\n");
    fs::rename(m_dir / "other.INI", m_profile);
    EXPECT_EQ(GetProfileInt("Options", "Fat Warning Percent", 30), 28);
    fs::remove(m_profile);
    EXPECT_EQ(GetProfileInt("Options", "Fat Warning Percent", 30), 30);
}

}  // namespace
