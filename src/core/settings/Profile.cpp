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

constexpr std::chrono::nanoseconds kClockTick = std::chrono::milliseconds(100);

// A file modified within the last moment may still change within the same clock tick without a new
// time, so such a young file is parsed again on every read until it has aged.
bool IsYoung(const FileStamp& stamp)
{
    const auto now =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch());
    return !stamp.exists || now.count() - stamp.modifiedNs < kClockTick.count();
}

}  // namespace

// A change made by another run or by hand gives the file another stamp: another inode (an atomic
// save), size or modification time.
const std::optional<IniFile>& Profile::Parsed() const
{
    const FileStamp stamp = GetFileStamp(m_path);
    if (m_stamp == stamp && !m_young) {
        return m_file;
    }
    ++m_parseCount;
    m_stamp = stamp;
    // Judged before reading: a write after this point changes the stamp.
    m_young = IsYoung(stamp);
    std::string bytes;
    if (stamp.exists && ReadWholeFile(m_path, bytes, kMaxProfileBytes)) {
        m_file = IniFile::Parse(bytes);
    } else {
        m_file.reset();
        // A file that is there but cannot be read now is tried again at the next read.
        m_young = m_young || stamp.exists;
    }
    return m_file;
}

std::optional<std::string> Profile::ReadValue(std::string_view section, std::string_view key) const
{
    const std::optional<IniFile>& file = Parsed();
    if (!file) {
        return std::nullopt;
    }
    return file->Find(section, key);
}

void Profile::WriteValue(std::string_view section, std::string_view key, std::string_view value)
{
    Update([&](IniFile& file) {
        // An unchanged value is not written again (nor is a file made for it).
        return file.Find(section, key) != value && file.Set(section, key, value);
    });
}

void Profile::Update(const std::function<bool(IniFile&)>& change)
{
    // A link to the profile (a managed dotfile) stays a link: the lock and the save are beside the
    // file it points to.
    std::filesystem::path path;
    if (!ResolveWriteTarget(m_path, path)) {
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
    m_young = true;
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

int16_t Profile::GetInt(std::string_view section, std::string_view key, int16_t defaultValue) const
{
    const std::optional<std::string> value = ReadValue(section, key);
    // An empty value holds no number at all; it counts as missing, like an absent key.
    if (!value || value->empty()) {
        return defaultValue;
    }
    return ParseProfileInt(LimitText(*value));
}

void Profile::WriteInt(std::string_view section, std::string_view key, int value)
{
    // Stored as the signed 16-bit value, so 65535 is written "-1" and reads back the same.
    WriteValue(section, key, std::to_string(static_cast<int16_t>(value)));
}

std::string Profile::GetString(const IniFile& file, std::string_view section, std::string_view key,
                               std::string_view defaultValue)
{
    std::optional<std::string> value = file.Find(section, key);
    return LimitText(value ? std::move(*value) : std::string(defaultValue));
}

std::string Profile::GetString(std::string_view section, std::string_view key, std::string_view defaultValue) const
{
    std::optional<std::string> value = ReadValue(section, key);
    return LimitText(value ? std::move(*value) : std::string(defaultValue));
}

void Profile::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    WriteValue(section, key, value);
}

}  // namespace corvane
