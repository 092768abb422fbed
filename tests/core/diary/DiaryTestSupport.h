/*
 * Gives the diary tests their common includes and the path of a fixture in the diary folder under
 * CORVANE_TEST_DATA.
 */
#pragma once

#include "core/io/AtomicFile.h"
#include "support/TestFiles.h"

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

}  // namespace corvane::testing
