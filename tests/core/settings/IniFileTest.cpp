/*
 * Tests reading and editing profile text without touching the disk. Parse takes the bytes, Find
 * looks up a value by section and key, Set edits the parsed text and Serialize returns it as bytes
 * again. Edits are compared byte for byte, because they have to leave comments, blank lines,
 * spacing and line ends as they were. ParseProfileInt stands apart and turns a value's text into a
 * signed 16-bit number.
 */
#include "core/settings/IniFile.h"

#include <gtest/gtest.h>

using namespace corvane;

namespace {

// Options appears twice in different letter case, with Fat Warning Percent in both, so the lookups
// show that the two act as one section and that 25 wins over 99.
constexpr std::string_view kSample = "; written by hand\n"
                                     "orphan=ignored\n"
                                     "[Options]\n"
                                     "Fat Warning Percent = 25\n"
                                     "Left Button QInput=0\n"
                                     "\n"
                                     "; colours follow\n"
                                     "[ Color ]\n"
                                     "View LW=-1\n"
                                     "[no bracket\n"
                                     "[options]\n"
                                     "Right Button=2\n"
                                     "Fat Warning Percent=99\n";

struct FindCase {
    const char* section;
    const char* key;
    std::optional<std::string> expected;
};

TEST(IniFileTest, FindsKeysAsProfileFilesAlwaysHave)
{
    const IniFile file = IniFile::Parse(kSample);
    const FindCase cases[] = {
        {"Options", "Fat Warning Percent", "25"},  // blanks around "=" are not part of either
        {"OPTIONS", "fat warning percent", "25"},  // names ignore case; first occurrence wins
        {"options", "Left Button QInput", "0"},
        {"Options", "Right Button", "2"},  // found in the repeated section
        {"Color", "View LW", "-1"},        // section name trimmed inside the brackets
        {"Color", "View HW", std::nullopt},
        {"Options", "orphan", std::nullopt},      // keys before any section belong to none
        {"no bracket", "View LW", std::nullopt},  // "[" without "]" opens nothing
        {"Options", "; colours follow", std::nullopt},
        {"Missing", "Age", std::nullopt},
    };
    for (const FindCase& c : cases) {
        EXPECT_EQ(file.Find(c.section, c.key), c.expected) << c.section << " / " << c.key;
    }
}

TEST(IniFileTest, ReadsWindowsLineEndsByteOrderMarkAndEmptyValues)
{
    // The mark before [NIP] must not hide the section, the CR must not end up in a value, and T2
    // counts though no line end follows it.
    const IniFile file = IniFile::Parse("\xEF\xBB\xBF[NIP]\r\nF1=\r\nT1=9999\r\nT2=12");
    // An empty value is still a found key: a missing one would give nullopt, which does not equal
    // "".
    EXPECT_EQ(file.Find("NIP", "F1"), "");
    EXPECT_EQ(file.Find("NIP", "T1"), "9999");
    EXPECT_EQ(file.Find("NIP", "T2"), "12");
}

TEST(IniFileTest, SerializeGivesBackTheBytesItWasParsedFrom)
{
    // One view is given a length of 10 so that its NUL bytes reach Parse; a plain literal would
    // stop at the first.
    const std::string_view inputs[] = {
        "",
        "\n",
        "\r\n",
        "a",
        "[x]\r\n\r\nk=v\n\n",
        "\xEF\xBB\xBF",
        "\xEF\xBB\xBFk=v\r",
        std::string_view("[a]\0\nb=\0c", 10),
        kSample,
    };
    for (std::string_view bytes : inputs) {
        EXPECT_EQ(IniFile::Parse(bytes).Serialize(), bytes);
    }
}

struct SetCase {
    const char* name;
    std::string before;
    const char* section;
    const char* key;
    const char* value;
    std::string after;
};

TEST(IniFileTest, SetChangesOnlyWhatItMust)
{
    // A new key goes before the blank line and comment that lead to the next section, and added
    // lines take the CR LF or LF the file already uses. A last line without an end is closed
    // first, or y=2 would run on from x=1.
    const SetCase cases[] = {
        {"replace keeps key spelling and spacing", "; c\n[options]\nfat warning percent = 25\nx=1\n", "Options",
         "Fat Warning Percent", "40", "; c\n[options]\nfat warning percent = 40\nx=1\n"},
        {"replace in the repeated section", "[A]\nx=1\n[B]\n[a]\ny=2\n", "A", "y", "3", "[A]\nx=1\n[B]\n[a]\ny=3\n"},
        {"new key after the section's last key", "[A]\nx=1\n\n; about B\n[B]\ny=2\n", "A", "z", "5",
         "[A]\nx=1\nz=5\n\n; about B\n[B]\ny=2\n"},
        {"new key in an empty section", "[A]\n[B]\n", "A", "z", "5", "[A]\nz=5\n[B]\n"},
        {"new section after a blank line", "[A]\nx=1\n", "B", "y", "2", "[A]\nx=1\n\n[B]\ny=2\n"},
        {"new section in an empty file", "", "B", "y", "2", "[B]\ny=2\n"},
        {"file from another system keeps CR LF", "[A]\r\nx=1\r\n", "B", "y", "2", "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n"},
        {"last line without line end", "[A]\r\nx=1", "A", "y", "2", "[A]\r\nx=1\r\ny=2\r\n"},
        {"value with inner and trailing blanks", "", "NIP", "F1", "NA ", "[NIP]\nF1=NA \n"},
        {"byte order mark stays", "\xEF\xBB\xBF[A]\nx=1\n", "A", "x", "2", "\xEF\xBB\xBF[A]\nx=2\n"},
    };
    for (const SetCase& c : cases) {
        IniFile file = IniFile::Parse(c.before);
        EXPECT_TRUE(file.Set(c.section, c.key, c.value)) << c.name;
        EXPECT_EQ(file.Serialize(), c.after) << c.name;
        EXPECT_TRUE(file.Find(c.section, c.key).has_value()) << c.name;
    }
}

TEST(IniFileTest, RefusesWhatWouldChangeTheFileStructure)
{
    // A path with a line end in it must not be able to add sections or keys of its own.
    const std::string before = "[Recent File List]\nFile1=/a.qvd\n";
    // Parsing trims names, so a key stored as "x " would be read back as "x". A key that starts
    // with ";" would turn its line into a comment.
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"Recent File List", "File1", "/b.qvd\n[Options]\nRight Button=2"},
        {"Recent File List", "File1", "/b.qvd\r"},
        {"Options\n", "x", "1"},
        {"", "x", "1"},
        {" Options", "x", "1"},
        {"Options", "", "1"},
        {"Options", "a=b", "1"},
        {"Options", ";x", "1"},
        {"Options", "[x]", "1"},
        {"Options", "x ", "1"},
    };
    for (const auto& c : cases) {
        IniFile file = IniFile::Parse(before);
        EXPECT_FALSE(file.Set(c.section, c.key, c.value)) << c.section << " / " << c.key;
        EXPECT_EQ(file.Serialize(), before);
    }
}

TEST(IniFileTest, IntegersReadLikeTheProfileFunctionsOfOld)
{
    // Reading stops at the first character that is not a digit, and no digits give 0. Larger
    // numbers keep their low 16 bits as a signed value: 70000 - 65536 = 4464. Twenty nines is one
    // less than a multiple of 65536, so it gives -1.
    const struct {
        const char* text;
        int16_t expected;
    } cases[] = {
        {"30", 30},        {"-1", -1},         {"+5", 5},
        {" \t7", 7},       {"12abc", 12},      {"abc", 0},
        {"", 0},           {"-", 0},           {"- 5", 0},
        {"NA ", 0},        {"0x10", 0},        {"32767", 32767},
        {"32768", -32768}, {"65535", -1},      {"70000", 4464},
        {"-65537", -1},    {"-32768", -32768}, {"99999999999999999999", -1},
        {"007", 7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseProfileInt(c.text), c.expected) << '"' << c.text << '"';
    }
}

}  // namespace
