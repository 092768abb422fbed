#include "core/io/CommandLine.h"
#include "core/io/OpenRequest.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace corvane {
namespace {

TEST(OpenRequest, RoundTripsPaths)
{
    for (const std::string path : {"/home/ann/diary/monday.qvd", "/tmp/with blank/ä ö.qvd", "x"}) {
        const std::optional<std::string> parsed = ParseOpenRequest(FormatOpenRequest(path));
        ASSERT_TRUE(parsed.has_value()) << path;
        EXPECT_EQ(*parsed, path);
    }
    EXPECT_EQ(FormatOpenRequest("/a/b.qvd"), "[open(\"/a/b.qvd\")]");
}

TEST(OpenRequest, RefusesEverythingElse)
{
    const std::vector<std::string> malformed = {
        "",
        "[open(\"\")]",                          // no path
        "open(\"/a.qvd\")",                      // no brackets
        "[open(/a.qvd)]",                        // no quotes
        "[OPEN(\"/a.qvd\")]",                    // the verb is exact
        " [open(\"/a.qvd\")]",                   // text before
        "[open(\"/a.qvd\")]\n",                  // text after
        "[open(\"/a.qvd\")][open(\"/b.qvd\")]",  // two requests
        "[open(\"/a\"b.qvd\")]",                 // quote inside the path
        "[open(\"/a\nb.qvd\")]",                 // control character
        std::string("[open(\"/a\0b.qvd\")]", 18),
        "[open(\"/a.qvd\")",  // cut short
        "[print(\"/a.qvd\")]",
    };
    for (const std::string& request : malformed)
        EXPECT_FALSE(ParseOpenRequest(request).has_value()) << request;

    const std::string tooLong = FormatOpenRequest(std::string(kMaxOpenRequestBytes, 'a'));
    EXPECT_FALSE(ParseOpenRequest(tooLong).has_value());
}

TEST(CommandLine, ChoosesTheStartAction)
{
    using Kind = CommandLineAction::Kind;
    struct Case {
        std::vector<std::string> arguments;
        Kind kind;
        std::string fileName;
    };
    const std::vector<Case> cases = {
        {{}, Kind::NewDocument, ""},
        {{""}, Kind::NewDocument, ""},
        {{"-e"}, Kind::WaitForRequest, ""},
        {{"-E"}, Kind::WaitForRequest, ""},
        {{"/e"}, Kind::WaitForRequest, ""},
        {{"/E"}, Kind::WaitForRequest, ""},
        {{"-embedding"}, Kind::WaitForRequest, ""},
        {{"-e", "day.qvd"}, Kind::WaitForRequest, ""},
        {{"-x"}, Kind::OpenFile, "-x"},
        {{"e"}, Kind::OpenFile, "e"},
        {{"/home/ann/day.qvd"}, Kind::OpenFile, "/home/ann/day.qvd"},
        // Absolute paths under a folder starting with "e" are files, not the switch.
        {{"/etc/day.qvd"}, Kind::OpenFile, "/etc/day.qvd"},
        {{"/Export/my", "day.qvd"}, Kind::OpenFile, "/Export/my day.qvd"},
        {{"/e", "/x"}, Kind::WaitForRequest, ""},
        {{"-e/x"}, Kind::WaitForRequest, ""},
        // The whole argument text is one name: blanks come back between the pieces.
        {{"/home/ann/my", "day.qvd"}, Kind::OpenFile, "/home/ann/my day.qvd"},
        {{"a", "", "b"}, Kind::OpenFile, "a  b"},
    };
    for (const Case& c : cases) {
        const CommandLineAction action = ParseCommandLine(c.arguments);
        EXPECT_EQ(action.kind, c.kind) << testing::PrintToString(c.arguments);
        EXPECT_EQ(action.fileName, c.fileName) << testing::PrintToString(c.arguments);
    }
}

TEST(CommandLine, ProgramOptionsAreTakenOutByTheirExactNames)
{
    const CommandLineAction version = ParseCommandLine({"--version"});
    EXPECT_TRUE(version.showVersion);
    EXPECT_EQ(version.kind, CommandLineAction::Kind::NewDocument);

    const CommandLineAction help = ParseCommandLine({"--help", "day.qvd"});
    EXPECT_TRUE(help.showHelp);
    EXPECT_EQ(help.fileName, "day.qvd");

    // Any other text is still part of the file name.
    const CommandLineAction file = ParseCommandLine({"--versions", "x.qvd"});
    EXPECT_FALSE(file.showVersion);
    EXPECT_EQ(file.fileName, "--versions x.qvd");

    // The data folder option takes its value with it, in either spelling.
    const CommandLineAction data = ParseCommandLine({"--data-dir", "/my data", "my", "day.qvd"});
    EXPECT_EQ(data.dataDir, "/my data");
    EXPECT_EQ(data.fileName, "my day.qvd");
    EXPECT_EQ(ParseCommandLine({"--data-dir=.", "-e"}).dataDir, ".");
    EXPECT_EQ(ParseCommandLine({"--data-dir=.", "-e"}).kind, CommandLineAction::Kind::WaitForRequest);
    // Without a value it is no option but part of the file name, as before.
    const CommandLineAction alone = ParseCommandLine({"--data-dir"});
    EXPECT_EQ(alone.dataDir, "");
    EXPECT_EQ(alone.fileName, "--data-dir");
}

TEST(CommandLine, MeasuringAidsOpenEachFileWhole)
{
    const CommandLineAction ten =
        ParseCommandLine({"--quit-after-first-paint", "--open", "a day.qvd", "--open", "b.qvd"});
    EXPECT_TRUE(ten.quitAfterFirstPaint);
    EXPECT_EQ(ten.kind, CommandLineAction::Kind::OpenFile);
    EXPECT_EQ(ten.fileName, "a day.qvd");
    EXPECT_EQ(ten.moreFiles, std::vector<std::string>{"b.qvd"});

    // A file named on its own comes first; --open without a file is text like any other.
    const CommandLineAction both = ParseCommandLine({"--open", "b.qvd", "a.qvd"});
    EXPECT_EQ(both.fileName, "a.qvd");
    EXPECT_EQ(both.moreFiles, std::vector<std::string>{"b.qvd"});
    EXPECT_EQ(ParseCommandLine({"x", "--open"}).fileName, "x --open");
    EXPECT_FALSE(ParseCommandLine({"-e"}).quitAfterFirstPaint);
}

}  // namespace
}  // namespace corvane
