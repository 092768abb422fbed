#pragma once

#include "core/io/AtomicFile.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane::testing {

inline std::filesystem::path DiaryFixture(const std::string& name)
{
    return std::filesystem::path(CORVANE_TEST_DATA) / "diary" / name;
}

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

struct TempDir {
    std::filesystem::path path;
    TempDir()
    {
        char pattern[] = "/tmp/corvane-diary-XXXXXX";
        path = ::mkdtemp(pattern);
    }
    ~TempDir()
    {
        ::chmod(path.c_str(), 0700);
        std::filesystem::remove_all(path);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
};

inline size_t EntryCount(const std::filesystem::path& dir)
{
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(dir),
                                             std::filesystem::directory_iterator()));
}

}  // namespace corvane::testing
