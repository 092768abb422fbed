/*
 * Measures free memory and free disk space, tells whether floating-point hardware is present, and
 * turns the answers into short display lines. The measuring functions give bytes, or nothing on
 * failure, and KbFree makes a translatable template of either case. ReadAboutLines takes each
 * measurement once and builds both the plain line and the template from it, so the two agree.
 */
#include "core/system/SystemInfo.h"
#include "core/io/Translatable.h"

#include <sys/statvfs.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <sstream>

namespace corvane {

namespace {

constexpr const char* kUnavailable = QT_TRANSLATE_NOOP("corvane::core", "Unavailable");

// The value in kB of the line "<key>: <number> kB".
std::optional<uint64_t> MeminfoKb(std::string_view text, std::string_view key)
{
    size_t at = 0;
    while (at < text.size()) {
        // A last line without a newline makes find return npos; the minimum cuts that to the end
        // of the text, and the loop then stops.
        const size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        // The length is tested first so that the colon's index lies inside the line. Requiring the
        // colon keeps a longer name that merely starts with `key` from matching.
        if (line.size() <= key.size() || line.substr(0, key.size()) != key || line[key.size()] != ':')
            continue;
        line.remove_prefix(key.size() + 1);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        uint64_t kb = 0;
        const auto [ptr, ec] = std::from_chars(line.data(), line.data() + line.size(), kb);
        // Parsing stops at the first non-digit, so the unit is ignored. A missing number or one
        // beyond 64 bits gives nothing.
        if (ec != std::errc() || ptr == line.data())
            return std::nullopt;
        return kb;
    }
    return std::nullopt;
}

TextTemplate KbFree(std::optional<uint64_t> bytes)
{
    if (!bytes)
        return MakeTextTemplate(kUnavailable);
    return MakeTextTemplate(QT_TRANSLATE_NOOP("corvane::core", "%1 KB Free"), {std::to_string(*bytes / 1024)});
}

}  // namespace

std::optional<uint64_t> ParseAvailableMemory(std::string_view meminfo)
{
    std::optional<uint64_t> kb = MeminfoKb(meminfo, "MemAvailable");
    if (!kb)
        kb = MeminfoKb(meminfo, "MemFree");
    // Tested before multiplying, so the product cannot wrap.
    if (!kb || *kb > UINT64_MAX / 1024)
        return std::nullopt;
    return *kb * 1024;
}

std::optional<uint64_t> AvailableMemoryBytes(const std::filesystem::path& meminfo)
{
    // /proc files report a size of 0, so read them as a stream.
    std::ifstream in(meminfo);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return ParseAvailableMemory(text.str());
}

std::optional<uint64_t> FreeDiskBytes(const std::filesystem::path& folder)
{
    struct statvfs fs {};
    if (statvfs(folder.c_str(), &fs) != 0)
        return std::nullopt;
    // f_bavail counts blocks of f_frsize bytes; f_bsize stands in where the file system reports no
    // fragment size.
    const uint64_t blockSize = fs.f_frsize ? fs.f_frsize : fs.f_bsize;
    uint64_t bytes = 0;
    // In 64 bits: free space on today's disks far exceeds 32 bits of bytes.
    if (__builtin_mul_overflow(static_cast<uint64_t>(fs.f_bavail), blockSize, &bytes))
        return UINT64_MAX;
    return bytes;
}

// Decided at compile time from the target's macros, without asking the running processor.
bool HasFloatingPointHardware()
{
#if defined(__SOFTFP__) || defined(__riscv_float_abi_soft) || defined(__NO_FPRS__) ||                                  \
    (defined(__mips__) && defined(__mips_soft_float))
    return false;
#else
    // Every other target this program builds for has a floating-point unit; x86-64 and AArch64
    // require one.
    return true;
#endif
}

std::string FormatMemoryLine(std::optional<uint64_t> bytes) { return Compose(KbFree(bytes)); }

std::string FormatCoprocessorLine(bool present)
{
    return present ? QT_TRANSLATE_NOOP("corvane::core", "Present") : QT_TRANSLATE_NOOP("corvane::core", "Not present");
}

std::string FormatDiskSpaceLine(std::optional<uint64_t> bytes) { return Compose(KbFree(bytes)); }

AboutLines ReadAboutLines()
{
    const std::optional<uint64_t> memory = AvailableMemoryBytes();
    const std::optional<uint64_t> disk = FreeDiskBytes(".");
    return {FormatMemoryLine(memory), FormatCoprocessorLine(HasFloatingPointHardware()), FormatDiskSpaceLine(disk),
            KbFree(memory), KbFree(disk)};
}

}  // namespace corvane
