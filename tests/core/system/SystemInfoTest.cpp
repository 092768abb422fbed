/*
 * Checks the text lines for free memory, free disk space and the coprocessor, the parser behind
 * the memory figure, and the readings of the running machine. The first two tests use fixed
 * tables; the last goes through the file system and mostly checks the form of a line, since the
 * amounts differ between machines. An amount that cannot be had stays std::nullopt until its line
 * is formatted as "Unavailable".
 */
#include "core/system/SystemInfo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace corvane {
namespace {

TEST(SystemInfoLines, KilobytesFreeOrUnavailable)
{
    struct Case {
        std::optional<uint64_t> bytes;
        const char* line;
    } cases[] = {
        {3ull * 1024 * 1024, "3072 KB Free"},
        {0, "0 KB Free"},
        {1023, "0 KB Free"},  // truncated
        {2049, "2 KB Free"},
        // Today's disks: 8 TB free needs more than 32 bits of bytes and of kilobytes.
        {8ull << 40, "8589934592 KB Free"},
        {std::nullopt, "Unavailable"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatMemoryLine(c.bytes), c.line);
        EXPECT_EQ(FormatDiskSpaceLine(c.bytes), c.line);
    }
    EXPECT_EQ(FormatCoprocessorLine(true), "Present");
    EXPECT_EQ(FormatCoprocessorLine(false), "Not present");
}

TEST(ParseAvailableMemory, TakesMemAvailableElseMemFree)
{
    // The label has to match whole, so "MemAvailableX" is passed over and the 7 kB after it gives
    // 7168 bytes. A number too large to hold gives no value.
    struct Case {
        const char* text;
        std::optional<uint64_t> bytes;
    } cases[] = {
        {"MemTotal:       16314480 kB\nMemFree:         1180320 kB\nMemAvailable:    3072 kB\n", 3072ull * 1024},
        {"MemTotal:       16314480 kB\nMemFree:         2048 kB\nBuffers: 1 kB\n", 2048ull * 1024},
        {"MemAvailableX:  5 kB\nMemAvailable:\t7 kB", 7ull * 1024},
        {"MemAvailable: lots\n", std::nullopt},
        {"", std::nullopt},
        {"MemAvailable: 99999999999999999999999 kB\n", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseAvailableMemory(c.text), c.bytes) << c.text;
}

TEST(SystemInfo, ReadsThisMachine)
{
    const auto dir = std::filesystem::temp_directory_path();
    const auto meminfo = dir / "corvane-meminfo-test";
    {
        // The inner scope closes the stream, which flushes the text before the file is read.
        std::ofstream out(meminfo);
        out << "MemTotal: 100 kB\nMemAvailable: 3072 kB\n";
    }
    EXPECT_EQ(AvailableMemoryBytes(meminfo), 3072ull * 1024);
    std::filesystem::remove(meminfo);
    EXPECT_EQ(AvailableMemoryBytes(dir / "corvane-no-such-file"), std::nullopt);

    EXPECT_TRUE(FreeDiskBytes(dir).has_value());
    EXPECT_EQ(FreeDiskBytes(dir / "corvane-no-such-folder" / "x"), std::nullopt);

    const AboutLines lines = ReadAboutLines();
    EXPECT_EQ(lines.coprocessor, "Present");  // every machine this is built on
    EXPECT_NE(lines.disk.find(" KB Free"), std::string::npos);
    // Without /proc/meminfo the memory line is left unchecked.
    if (std::filesystem::exists("/proc/meminfo")) {
        EXPECT_NE(lines.memory.find(" KB Free"), std::string::npos);
    }
}

}  // namespace
}  // namespace corvane
