#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace corvane {

// What went wrong with a file, in the terms the user's messages are chosen by.
enum class FileErrorKind {
    None,
    NotFound,      // missing file or bad path
    AccessDenied,  // permissions, read-only, locked
    DiskFull,
    Refused,  // not a regular file (a FIFO, a device), or larger than the caller's limit
    Other,
};

struct FileResult {
    FileErrorKind kind = FileErrorKind::None;
    int systemError = 0;  // errno of the failing call, 0 when none
    explicit operator bool() const { return kind == FileErrorKind::None; }
};

FileErrorKind ClassifyErrno(int error);

// Opens a regular file for reading, without waiting on a FIFO: a FIFO or a device is Refused, a
// folder NotFound. On success `fd` is the open descriptor (blocking, close-on-exec) and `info`
// its status; on failure `fd` is -1.
FileResult OpenRegularFile(const std::filesystem::path& path, int& fd, struct stat& info);

// A short reason for the user ("Permission denied", "not a regular file").
std::string DescribeFileError(const FileResult& result);

// Reads the whole file into `bytes`, when it is a regular file of at most `maxBytes` bytes. A
// FIFO, a device or a larger file is Refused without waiting or reading it all; a folder is
// NotFound. Never throws.
FileResult ReadWholeFile(const std::filesystem::path& path, std::string& bytes, size_t maxBytes);

// The file a save of `path` replaces: `path` itself, or the end of the chain of symbolic links
// it starts, so that a linked file stays linked and its target gets the new contents.
FileResult ResolveWriteTarget(const std::filesystem::path& path, std::filesystem::path& target);

// The longest file name the file system of `folder` takes (255 where it does not say).
size_t FileNameLimit(const std::filesystem::path& folder);

// The start of the name of every temporary file a save of `target` (resolved) makes beside it,
// followed there by eight random characters and ".tmp". It is cut short where the target's name
// is too long for the suffix to fit the file system's limit on names.
std::string TemporaryNamePrefix(const std::filesystem::path& target);

// The one save path for every file the program writes: a temporary file in the target's folder,
// written, flushed to disk, then renamed over the target. On any failure the temporary file is
// removed and the old target is left exactly as it was. Symbolic links are saved through (see
// ResolveWriteTarget); a hard link cannot survive the rename and ends up a separate file.
FileResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

namespace test_hooks {
// Makes the next WriteFileAtomically fail after writing `bytesBeforeFailure` bytes of the
// temporary file, as a killed process or a full disk would; -1 disarms it.
void FailNextAtomicWriteAfter(long bytesBeforeFailure, int error);
}  // namespace test_hooks

}  // namespace corvane
