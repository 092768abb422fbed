#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace corvane {

class IniFile;

// The one settings profile: a sections-and-keys INI file. Section and key names compare without
// regard to case. Reads never fail (a missing file or key gives the default); the file is parsed
// once per change of it (another inode, size or modification time), so a value written by another
// run or by hand is seen at the next read. Writes replace the value in place, keep the rest of the
// file, create the file and its folder when missing and are atomic and locked. Write failures are
// ignored. The file format itself lives in IniFile.h.
void SetProfilePath(const std::filesystem::path& path);
const std::filesystem::path& GetProfilePath();  // DefaultProfilePath("corvane") until set

// $CORVANE_PROFILE, else <config>/corvane/<exeBaseName>.INI with <config> being $XDG_CONFIG_HOME
// or ~/.config.
std::filesystem::path DefaultProfilePath(std::string_view exeBaseName);

// Integers: see ParseProfileInt; an empty value counts as missing. Texts: at most 259 bytes.
int16_t GetProfileInt(std::string_view section, std::string_view key, int16_t defaultValue);
void WriteProfileInt(std::string_view section, std::string_view key, int value);
std::string GetProfileString(std::string_view section, std::string_view key, std::string_view defaultValue);
void WriteProfileString(std::string_view section, std::string_view key, std::string_view value);

// Reads the profile, lets `change` edit it and writes it back when `change` returns true, all
// under the lock the writes above take, so that what another run wrote in between is not undone.
// A profile that is there but cannot be read is left alone.
void UpdateProfile(const std::function<bool(IniFile&)>& change);

// A text value of `file` as GetProfileString gives it.
std::string GetProfileString(const IniFile& file, std::string_view section, std::string_view key,
                             std::string_view defaultValue);

namespace test_hooks {
// How many times the profile file has been parsed in this run.
long ProfileParseCount();
}  // namespace test_hooks

}  // namespace corvane
