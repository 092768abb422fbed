#pragma once

#include "core/io/FileLock.h"
#include "core/settings/IniFile.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// A settings profile: a sections-and-keys INI file. Section and key names compare without regard
// to case. Reads never fail (a missing file or key gives the default); the file is parsed once per
// change of it (another inode, size or modification time), so a value written by another run or by
// hand is seen at the next read. Writes replace the value in place, keep the rest of the file,
// create the file and its folder when missing and are atomic and locked. Write failures are
// ignored. The file format itself lives in IniFile.h.
//
// The program makes one and hands it to whatever reads or writes settings: the GUI's AppContext
// owns it, in the CLI the command being run.
class Profile {
public:
    explicit Profile(std::filesystem::path path) : m_path(std::move(path)) {}
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;

    const std::filesystem::path& path() const { return m_path; }

    // Integers: see ParseProfileInt; an empty value counts as missing. Texts: at most 259 bytes.
    int16_t GetInt(std::string_view section, std::string_view key, int16_t defaultValue) const;
    void WriteInt(std::string_view section, std::string_view key, int value);
    std::string GetString(std::string_view section, std::string_view key, std::string_view defaultValue) const;
    void WriteString(std::string_view section, std::string_view key, std::string_view value);

    // Reads the file, lets `change` edit it and writes it back when `change` returns true, all
    // under the lock the writes above take, so that what another run wrote in between is not
    // undone. A profile that is there but cannot be read is left alone.
    void Update(const std::function<bool(IniFile&)>& change);

    // A text value of `file` as GetString gives it.
    static std::string GetString(const IniFile& file, std::string_view section, std::string_view key,
                                 std::string_view defaultValue);

    // How many times this object has parsed its file (for tests of the cache).
    long parseCount() const { return m_parseCount; }

private:
    const std::optional<IniFile>& Parsed() const;
    std::optional<std::string> ReadValue(std::string_view section, std::string_view key) const;
    void WriteValue(std::string_view section, std::string_view key, std::string_view value);

    std::filesystem::path m_path;
    // The file as last parsed, with the stamp it had. Reads are frequent (the diary view asks on
    // every paint); the file changes rarely.
    mutable FileStamp m_stamp;
    mutable bool m_young = true;            // parse again at the next read (see Parsed)
    mutable std::optional<IniFile> m_file;  // nothing: the file could not be read
    mutable long m_parseCount = 0;
};

// $CORVANE_PROFILE, else <config>/corvane/<exeBaseName>.INI with <config> being $XDG_CONFIG_HOME
// or ~/.config.
std::filesystem::path DefaultProfilePath(std::string_view exeBaseName);

}  // namespace corvane
