#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace corvane {

// What went wrong with a file, in the terms the user's messages are chosen by.
enum class FileErrorKind {
    None,
    NotFound,      // missing file or bad path
    AccessDenied,  // permissions, read-only, locked
    DiskFull,
    Other,
};

struct FileResult {
    FileErrorKind kind = FileErrorKind::None;
    int systemError = 0;  // errno of the failing call, 0 when none
    explicit operator bool() const { return kind == FileErrorKind::None; }
};

FileErrorKind ClassifyErrno(int error);

// Reads the whole file into `bytes`.
FileResult ReadWholeFile(const std::filesystem::path& path, std::string& bytes);

// The one save path for every file the program writes: a temporary file in the target's folder,
// written, flushed to disk, then renamed over the target. On any failure the temporary file is
// removed and the old target is left exactly as it was.
FileResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

namespace test_hooks {
// Makes the next WriteFileAtomically fail after writing `bytesBeforeFailure` bytes of the
// temporary file, as a killed process or a full disk would; -1 disarms it.
void FailNextAtomicWriteAfter(long bytesBeforeFailure, int error);
}  // namespace test_hooks

}  // namespace corvane
