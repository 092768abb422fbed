#pragma once

#include "core/settings/Profile.h"
#include "core/calc/IntakePreference.h"
#include "core/calc/RecommendedIntake.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace corvane::testing {

// Each test gets its own profile file, written from the INI text it starts with.
class CalcProfileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name) {
            if (c == '/') {
                c = '_';
            }
        }
        m_dir = std::filesystem::temp_directory_path() / ("corvane-calc-" + name);
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        m_path = m_dir / "corvane.INI";
        SetProfilePath(m_path);
    }

    void TearDown() override
    {
        std::filesystem::remove_all(m_dir);
    }

    void WriteProfile(const std::string& text)
    {
        std::ofstream(m_path, std::ios::binary) << text;
    }

    std::string ReadProfile() const
    {
        std::ifstream in(m_path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path m_dir;
    std::filesystem::path m_path;
};

}  // namespace corvane::testing
