#pragma once

// File helpers shared by the tests: a scratch folder, whole-file reads, hex dumps for byte
// comparisons.

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane::testing {

// A fresh folder under /tmp, removed with everything in it (even after a test made it read-only).
struct TempDir {
    std::filesystem::path path;
    TempDir()
    {
        char pattern[] = "/tmp/corvane-test-XXXXXX";
        path = ::mkdtemp(pattern);
    }
    ~TempDir()
    {
        ::chmod(path.c_str(), 0700);
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
};

inline std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string Hex(std::string_view bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (char c : bytes) {
        auto b = static_cast<unsigned char>(c);
        text += digits[b >> 4];
        text += digits[b & 15];
        text += ' ';
    }
    return text;
}

inline size_t EntryCount(const std::filesystem::path& dir)
{
    return static_cast<size_t>(
        std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()));
}

// Files that are no file of ours however they are named: a FIFO (opening it for reading waits
// for a writer), a link to an endless device, and a 2 GiB file of zeros (sparse, so it costs no
// disk). Each is made as `dir`/<kind>-`name`; returns their paths.
inline std::vector<std::filesystem::path> MakeHostileFiles(const std::filesystem::path& dir, const std::string& name)
{
    const std::filesystem::path fifo = dir / ("fifo-" + name);
    const std::filesystem::path zero = dir / ("zero-" + name);
    const std::filesystem::path huge = dir / ("huge-" + name);
    EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", zero);
    std::ofstream{huge};
    EXPECT_EQ(::truncate(huge.c_str(), off_t{2} << 30), 0);
    return {fifo, zero, huge};
}

}  // namespace corvane::testing
