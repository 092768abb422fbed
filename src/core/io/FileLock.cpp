#include "core/io/FileLock.h"

#include "core/io/AtomicFile.h"
#include "core/io/NameHash.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace corvane {

namespace {

// The atomic save's temporary names: the prefix, eight of [0-9a-z], ".tmp".
bool IsTemporaryName(const std::string& name, const std::string& prefix)
{
    constexpr std::string_view suffix = ".tmp";
    constexpr size_t randomLength = 8;
    if (name.size() != prefix.size() + randomLength + suffix.size() || !name.starts_with(prefix) ||
        !name.ends_with(suffix)) {
        return false;
    }
    for (size_t i = prefix.size(); i < prefix.size() + randomLength; ++i) {
        const char c = name[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'))) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::filesystem::path LockPathFor(const std::filesystem::path& file)
{
    constexpr std::string_view suffix = ".lock";
    const std::string name = file.filename().string();
    const size_t limit = FileNameLimit(file.parent_path());
    if (name.size() + suffix.size() <= limit)
        return file.parent_path() / (name + std::string(suffix));
    char hash[20];
    std::snprintf(hash, sizeof hash, "~%016llx", static_cast<unsigned long long>(HashName(name)));
    size_t keep = std::min(name.size(), limit - std::strlen(hash) - suffix.size());
    // Not inside a character of a UTF-8 name.
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
        --keep;
    return file.parent_path() / (name.substr(0, keep) + hash + std::string(suffix));
}

FileLock::FileLock(const std::filesystem::path& file)
{
    // A linked file is saved through the link: its lock and its temporary files are beside the
    // file the link points to, whichever name a run uses.
    if (!ResolveWriteTarget(file, m_file)) {
        m_file = file;
    }
    m_lockPath = LockPathFor(m_file);
    // The holder removes the lock file when done, so none is left beside the user's file. A run
    // that waited on a lock file removed meanwhile holds a lock nobody else sees: it starts over
    // until the file it locked is the one under the name.
    for (;;) {
        m_fd = ::open(m_lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd < 0) {
            return;
        }
        int result = 0;
        while ((result = ::flock(m_fd, LOCK_EX)) != 0 && errno == EINTR) {}
        struct stat locked {};
        struct stat named {};
        if (result != 0 || ::fstat(m_fd, &locked) != 0) {
            ::close(m_fd);
            m_fd = -1;
            return;
        }
        if (::stat(m_lockPath.c_str(), &named) == 0 && named.st_dev == locked.st_dev && named.st_ino == locked.st_ino) {
            return;
        }
        ::close(m_fd);
    }
}

FileLock::~FileLock()
{
    if (m_fd >= 0) {
        // Removed while still held: whoever opens the name next makes a new one.
        ::unlink(m_lockPath.c_str());
        ::close(m_fd);
    }
}

int FileLock::RemoveStaleTemporaries() const
{
    if (!IsLocked()) {
        return 0;
    }
    const std::filesystem::path& file = m_file;
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const std::string prefix = TemporaryNamePrefix(file);
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error);
    int removed = 0;
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const std::filesystem::path candidate = it->path();
        // Only plain files: a link or a folder of that name is not ours.
        if (!IsTemporaryName(candidate.filename().string(), prefix) || !it->is_regular_file(error) ||
            it->is_symlink(error)) {
            continue;
        }
        if (::unlink(candidate.c_str()) == 0) {
            ++removed;
        }
    }
    return removed;
}

FileStamp GetFileStamp(const std::filesystem::path& file)
{
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) {
        return {};
    }
    FileStamp stamp;
    stamp.exists = true;
    stamp.device = static_cast<uint64_t>(info.st_dev);
    stamp.inode = static_cast<uint64_t>(info.st_ino);
    stamp.size = static_cast<int64_t>(info.st_size);
    stamp.modifiedNs = static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return stamp;
}

}  // namespace corvane
