#pragma once

// The machine facts the About box shows, and their line texts.

#include "core/io/Translatable.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// "MemAvailable" of a /proc/meminfo text, in bytes; "MemFree" on kernels too old to have it.
std::optional<uint64_t> ParseAvailableMemory(std::string_view meminfo);
// Reads the memory the system could give to programs now; nothing when it cannot be read.
std::optional<uint64_t> AvailableMemoryBytes(const std::filesystem::path& meminfo = "/proc/meminfo");
// Bytes free to unprivileged users on the file system holding `folder`.
std::optional<uint64_t> FreeDiskBytes(const std::filesystem::path& folder);
// Whether the processor does floating-point arithmetic in hardware.
bool HasFloatingPointHardware();

// "<KB> KB Free" (bytes / 1024, truncated), or "Unavailable" when unknown.
std::string FormatMemoryLine(std::optional<uint64_t> bytes);
// "Present" or "Not present".
std::string FormatCoprocessorLine(bool present);
// "<KB> KB Free" of the free disk space, or "Unavailable" when unknown.
std::string FormatDiskSpaceLine(std::optional<uint64_t> bytes);

struct AboutLines {
    std::string memory;
    std::string coprocessor;
    std::string disk;
    TextTemplate memoryShown = {};  // memory and disk as templates, for the GUI to translate
    TextTemplate diskShown = {};
};

// The three lines for this machine and the current folder's file system.
AboutLines ReadAboutLines();

}  // namespace corvane
