#include "core/io/DesktopFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane {
namespace {

TEST(DesktopFiles, QuotesExecArguments)
{
    struct Case {
        std::string in, out;
    };
    const std::vector<Case> cases = {
        {"/usr/bin/corvane", "/usr/bin/corvane"},
        {"/home/ann/my apps/corvane", "\"/home/ann/my apps/corvane\""},
        {"/opt/100%/corvane", "/opt/100%%/corvane"},
        // Inside quotes: \" for a quote; the string escape then doubles the backslash.
        {"/a\"b/corvane", "\"/a\\\\\"b/corvane\""},
        {"/a$b/corvane", "\"/a\\\\$b/corvane\""},
        {"/a\\b/corvane", "\"/a\\\\\\\\b/corvane\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuoteExecArgument(c.in), c.out) << c.in;
}

// A newline would end the Exec line and start one of the path's choosing; a tab or other control
// character and bytes that are not UTF-8 cannot be written safely either: no entry at all.
TEST(DesktopFiles, RefusesPathsThatNoEntryCanHold)
{
    for (const std::string path : {"/tmp/x\nExec=/bin/evil %f\n/corvane", "/tmp/a\rb/corvane", "/tmp/a\tb", "/tmp/\x7f",
                                   "/tmp/\xff\xfe/corvane"}) {
        EXPECT_FALSE(QuoteExecArgument(path)) << path;
        EXPECT_FALSE(MakeDesktopEntry(path)) << path;
    }
    EXPECT_TRUE(MakeDesktopEntry("/home/zo\xc3\xab/bin/corvane"));
}

TEST(DesktopFiles, EntryAndMimePackageNameTheDiaryType)
{
    const std::string entry = MakeDesktopEntry("/usr/bin/corvane").value();
    EXPECT_NE(entry.find("\nExec=/usr/bin/corvane %f\n"), std::string::npos);
    EXPECT_NE(entry.find("\nMimeType=application/x-quillet30;\n"), std::string::npos);
    const std::string mime = MakeMimePackage();
    EXPECT_NE(mime.find("<comment>Quillet 3.0 File</comment>"), std::string::npos);
    // Above the default weight of 50, so the system's mime.types entry for ".qvd" does not win.
    EXPECT_NE(mime.find("<glob pattern=\"*.qvd\" weight=\"80\"/>"), std::string::npos);
    EXPECT_NE(entry.find("\nKeywords=diet;calories;nutrition;food;weight;\n"), std::string::npos);
    EXPECT_NE(entry.find("\nStartupWMClass=corvane\n"), std::string::npos);
    EXPECT_NE(entry.find("\nIcon=io.github.corvane.Corvane\n"), std::string::npos);
}

TEST(DesktopFiles, AddsTheDefaultOnlyWhereThereIsNone)
{
    const std::string type = "application/x-quillet30";
    const std::string id = "corvane.desktop";
    struct Case {
        std::string in;
        std::optional<std::string> out;
    };
    const std::vector<Case> cases = {
        {"", "[Default Applications]\napplication/x-quillet30=corvane.desktop;\n"},
        {"[Added Associations]\ntext/plain=gedit.desktop;\n",
         "[Added Associations]\ntext/plain=gedit.desktop;\n\n[Default Applications]\n"
         "application/x-quillet30=corvane.desktop;\n"},
        {"[Default Applications]\ntext/plain=gedit.desktop;\n\n[Added Associations]\nx/y=z;\n",
         "[Default Applications]\ntext/plain=gedit.desktop;\napplication/x-quillet30=corvane.desktop;\n"
         "\n[Added Associations]\nx/y=z;\n"},
        {"[Default Applications]\ntext/plain=gedit.desktop;",
         "[Default Applications]\ntext/plain=gedit.desktop;\napplication/x-quillet30=corvane.desktop;\n"},
        {"[Default Applications]\napplication/x-quillet30=other.desktop;\n", std::nullopt},
        {"[Default Applications]\n application/x-quillet30 = other.desktop;\n", std::nullopt},
        // An empty value names no application, so ours goes in.
        {"[Default Applications]\napplication/x-quillet30=\n",
         "[Default Applications]\napplication/x-quillet30=\napplication/x-quillet30=corvane.desktop;\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AddDefaultApplication(c.in, type, id), c.out) << c.in;
}

}  // namespace
}  // namespace corvane
