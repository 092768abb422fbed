#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace corvane {

// The lock file of `file` (resolved): "<file>.lock" beside it; for a name too long for that, the
// name cut short and a hash of the whole name ("<start>~<16 hex digits>.lock"), so that every
// run and corvane-cli lock a long name through the same file, and two long names through two.
std::filesystem::path LockPathFor(const std::filesystem::path& file);

// An exclusive lock on a file for one read-modify-write: an flock on its lock file beside it, so
// that several runs of the program (and corvane-cli) editing one file take turns instead of
// undoing each other's writes. Blocks until the lock is free; the lock file goes when the lock is
// released. Without a lock file (read-only folder, odd file system) the work still goes ahead:
// the atomic save keeps the file whole.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& file);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool IsLocked() const { return m_fd >= 0; }

    // Removes the temporary files that saves of the file left beside it when they were killed
    // before their rename (recognised by name; nothing else is touched). Only with the lock held,
    // since a save in progress under the lock owns a live temporary file: without it, nothing is
    // removed. Returns how many went.
    int RemoveStaleTemporaries() const;

private:
    std::filesystem::path m_file;
    std::filesystem::path m_lockPath;
    int m_fd = -1;
};

// What identifies one version of a file on disk: a file replaced by a save (a new inode), or
// written in place, gets another stamp.
struct FileStamp {
    bool exists = false;
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t modifiedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

FileStamp GetFileStamp(const std::filesystem::path& file);

}  // namespace corvane
