#pragma once

#include "core/calc/IntakePreference.h"
#include "core/calc/RecommendedIntake.h"
#include "core/settings/Profile.h"
#include "support/TemporaryProfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace corvane::testing {

// Each test gets its own profile file, written from the INI text it starts with.
class CalcProfileTest : public ::testing::Test {
protected:
    void WriteProfile(const std::string& text) { m_profile.Write(text); }
    std::string ReadProfile() const { return m_profile.Read(); }

    TemporaryProfile m_profile;
    const std::filesystem::path& m_dir = m_profile.folder();
    const std::filesystem::path& m_path = m_profile.path();
};

}  // namespace corvane::testing
