#include "core/settings/Profile.h"

#include "core/io/AtomicFile.h"
#include "core/io/FileLock.h"
#include "core/settings/IniFile.h"

#include <chrono>
#include <cstdlib>
#include <optional>
#include <system_error>

namespace corvane {

namespace {

std::filesystem::path g_profilePath;

constexpr size_t kMaxTextLength = 259;
// A profile holds a few dozen short keys; a far larger file is not read (nor written over).
constexpr size_t kMaxProfileBytes = 1u << 20;

// Cuts at a character boundary so a long UTF-8 text never ends in half a character.
std::string LimitText(std::string text)
{
    if (text.size() <= kMaxTextLength) {
        return text;
    }
    size_t length = kMaxTextLength;
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
        --length;
    }
    text.resize(length);
    return text;
}

// The profile as last parsed, with the stamp of the file it came from. Reads are frequent (the
// diary view asks on every paint); the file changes rarely. A change made by another run or by
// hand gives the file another stamp: another inode (an atomic save), size or modification time.
// A file modified within the last moment may still change within the same clock tick without a
// new time, so such a young file is parsed again on every read until it has aged.
struct ParsedProfile {
    std::filesystem::path path;
    FileStamp stamp;
    bool young = true;
    std::optional<IniFile> file;  // nothing: the file could not be read
};

ParsedProfile g_parsed;
long g_parseCount = 0;

constexpr std::chrono::nanoseconds kClockTick = std::chrono::milliseconds(100);

bool IsYoung(const FileStamp& stamp)
{
    const auto now =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch());
    return !stamp.exists || now.count() - stamp.modifiedNs < kClockTick.count();
}

const std::optional<IniFile>& ParsedProfileFile()
{
    const std::filesystem::path& path = GetProfilePath();
    const FileStamp stamp = GetFileStamp(path);
    if (g_parsed.path == path && g_parsed.stamp == stamp && !g_parsed.young) {
        return g_parsed.file;
    }
    ++g_parseCount;
    g_parsed.path = path;
    g_parsed.stamp = stamp;
    // Judged before reading: a write after this point changes the stamp.
    g_parsed.young = IsYoung(stamp);
    std::string bytes;
    if (stamp.exists && ReadWholeFile(path, bytes, kMaxProfileBytes)) {
        g_parsed.file = IniFile::Parse(bytes);
    } else {
        g_parsed.file.reset();
        // A file that is there but cannot be read now is tried again at the next read.
        g_parsed.young = g_parsed.young || stamp.exists;
    }
    return g_parsed.file;
}

std::optional<std::string> ReadValue(std::string_view section, std::string_view key)
{
    const std::optional<IniFile>& file = ParsedProfileFile();
    if (!file) {
        return std::nullopt;
    }
    return file->Find(section, key);
}

void WriteValue(std::string_view section, std::string_view key, std::string_view value)
{
    UpdateProfile([&](IniFile& file) {
        // An unchanged value is not written again (nor is a file made for it).
        return file.Find(section, key) != value && file.Set(section, key, value);
    });
}

}  // namespace

void UpdateProfile(const std::function<bool(IniFile&)>& change)
{
    // A link to the profile (a managed dotfile) stays a link: the lock and the save are beside the
    // file it points to.
    std::filesystem::path path;
    if (!ResolveWriteTarget(GetProfilePath(), path)) {
        return;
    }
    std::error_code error;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), error);
    }
    // Several runs of the program may share one profile: one run's write must not undo another's.
    FileLock lock(path);
    std::string bytes;
    const FileResult read = ReadWholeFile(path, bytes, kMaxProfileBytes);
    if (!read && read.kind != FileErrorKind::NotFound) {
        // What cannot be read now is not replaced by a file of one key.
        return;
    }
    IniFile file = IniFile::Parse(bytes);
    if (!change(file)) {
        return;
    }
    // Failures are not reported: the setting is simply not remembered.
    (void)WriteFileAtomically(path, file.Serialize());
    g_parsed = {};
}

void SetProfilePath(const std::filesystem::path& path)
{
    g_profilePath = path;
    g_parsed = {};
}

const std::filesystem::path& GetProfilePath()
{
    if (g_profilePath.empty()) {
        g_profilePath = DefaultProfilePath("corvane");
    }
    return g_profilePath;
}

std::filesystem::path DefaultProfilePath(std::string_view exeBaseName)
{
    if (const char* env = std::getenv("CORVANE_PROFILE"); env && *env) {
        return env;
    }
    std::filesystem::path config;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
        config = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        config = std::filesystem::path(home) / ".config";
    } else {
        config = ".";
    }
    return config / "corvane" / (std::string(exeBaseName) + ".INI");
}

int16_t GetProfileInt(std::string_view section, std::string_view key, int16_t defaultValue)
{
    const std::optional<std::string> value = ReadValue(section, key);
    // An empty value holds no number at all; it counts as missing, like an absent key.
    if (!value || value->empty()) {
        return defaultValue;
    }
    return ParseProfileInt(LimitText(*value));
}

void WriteProfileInt(std::string_view section, std::string_view key, int value)
{
    // Stored as the signed 16-bit value, so 65535 is written "-1" and reads back the same.
    WriteValue(section, key, std::to_string(static_cast<int16_t>(value)));
}

std::string GetProfileString(const IniFile& file, std::string_view section, std::string_view key,
                             std::string_view defaultValue)
{
    std::optional<std::string> value = file.Find(section, key);
    return LimitText(value ? std::move(*value) : std::string(defaultValue));
}

std::string GetProfileString(std::string_view section, std::string_view key, std::string_view defaultValue)
{
    std::optional<std::string> value = ReadValue(section, key);
    return LimitText(value ? std::move(*value) : std::string(defaultValue));
}

void WriteProfileString(std::string_view section, std::string_view key, std::string_view value)
{
    WriteValue(section, key, value);
}

namespace test_hooks {
long ProfileParseCount() { return g_parseCount; }
}  // namespace test_hooks

}  // namespace corvane
