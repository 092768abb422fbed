#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace corvane {

// The one settings profile: a sections-and-keys INI file. Section and key names compare without
// regard to case. Reads never fail (a missing file or key gives the default); writes replace the
// value in place, keep the rest of the file and are atomic.
void SetProfilePath(const std::filesystem::path& path);
const std::filesystem::path& GetProfilePath();

// $CORVANE_PROFILE, else <config>/corvane/<exeBaseName>.INI with <config> being $XDG_CONFIG_HOME
// or ~/.config.
std::filesystem::path DefaultProfilePath(std::string_view exeBaseName);

int16_t GetProfileInt(std::string_view section, std::string_view key, int16_t defaultValue);
void WriteProfileInt(std::string_view section, std::string_view key, int value);
std::string GetProfileString(std::string_view section, std::string_view key, std::string_view defaultValue);
void WriteProfileString(std::string_view section, std::string_view key, std::string_view value);

}  // namespace corvane
