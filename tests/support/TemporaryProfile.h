#pragma once

#include "core/settings/Profile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace corvane::testing {

// A settings profile of one test's own: while the object lives, the profile is corvane.INI in a
// folder of its own (made here and removed at the end, or one the test already has); the path
// before comes back when it goes, also when a failed assertion ends the test early.
class TemporaryProfile {
public:
    TemporaryProfile() : m_ownsFolder(true)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "corvane-profile-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "no temporary folder for the profile";
        }
        Use(pattern);
    }
    explicit TemporaryProfile(const std::filesystem::path& folder) { Use(folder); }
    ~TemporaryProfile()
    {
        SetProfilePath(m_previous);
        if (m_ownsFolder) {
            std::error_code ignored;
            std::filesystem::remove_all(m_folder, ignored);
        }
    }
    TemporaryProfile(const TemporaryProfile&) = delete;
    TemporaryProfile& operator=(const TemporaryProfile&) = delete;

    const std::filesystem::path& folder() const { return m_folder; }
    const std::filesystem::path& path() const { return m_path; }

    // Replaces the profile's bytes, as a hand edit would.
    void Write(std::string_view text) const { std::ofstream(m_path, std::ios::binary) << text; }
    std::string Read() const
    {
        std::ifstream in(m_path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    void Use(const std::filesystem::path& folder)
    {
        m_folder = folder;
        m_path = folder / "corvane.INI";
        m_previous = GetProfilePath();
        SetProfilePath(m_path);
    }

    bool m_ownsFolder = false;
    std::filesystem::path m_folder;
    std::filesystem::path m_path;
    std::filesystem::path m_previous;
};

}  // namespace corvane::testing
