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

// A settings profile of one test's own, to hand to whatever the test reads or writes settings
// through: corvane.INI in a folder of its own (made here and removed when the object goes, also
// when a failed assertion ends the test early), or in a folder the test already has.
class TemporaryProfile : public Profile {
public:
    TemporaryProfile() : TemporaryProfile(MakeFolder(), true) {}
    explicit TemporaryProfile(const std::filesystem::path& folder) : TemporaryProfile(folder, false) {}
    ~TemporaryProfile()
    {
        if (m_ownsFolder) {
            std::error_code ignored;
            std::filesystem::remove_all(m_folder, ignored);
        }
    }

    const std::filesystem::path& folder() const { return m_folder; }

    // Replaces the profile's bytes, as a hand edit would.
    void Write(std::string_view text) const { std::ofstream(path(), std::ios::binary) << text; }
    std::string Read() const
    {
        std::ifstream in(path(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    TemporaryProfile(const std::filesystem::path& folder, bool ownsFolder)
        : Profile(folder / "corvane.INI"), m_ownsFolder(ownsFolder), m_folder(folder)
    {}

    static std::filesystem::path MakeFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "corvane-profile-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "no temporary folder for the profile";
        }
        return pattern;
    }

    bool m_ownsFolder = false;
    std::filesystem::path m_folder;
};

}  // namespace corvane::testing
