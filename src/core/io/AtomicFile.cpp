/*
 * Reads whole files under a size limit and replaces files so that a reader finds either the old
 * contents or the new. A save follows symbolic links to the real target, writes a randomly named
 * temporary file beside it, flushes that and renames it over the target. Failures travel as a
 * FileResult, which pairs the raw errno with a coarser kind, mostly picked by ClassifyErrno. A
 * test can arm one failure through two globals, which the next WriteAll uses up.
 */
#include "core/io/AtomicFile.h"
#include "core/io/Translatable.h"

#include <cerrno>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {

namespace {

// Negative means not armed; 0 fails the write before its first byte.
long g_failAfter = -1;
int g_failError = 0;

bool WriteAll(int fd, std::string_view bytes, int& error)
{
    // An armed test failure writes part of the data, then fails as a full disk would.
    const long limit = g_failAfter;
    // Disarmed before writing, so one arming fails one write. With a limit of 10 and 100 bytes, 10
    // reach the file; with a limit of 200 all 100 do, and the call still reports g_failError.
    g_failAfter = -1;
    if (limit >= 0) {
        bytes = bytes.substr(0, std::min<size_t>(bytes.size(), static_cast<size_t>(limit)));
    }
    size_t written = 0;
    while (written < bytes.size()) {
        // write() may take fewer bytes than asked, so each round resumes at the first byte not yet
        // written.
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = errno;
            return false;
        }
        written += static_cast<size_t>(n);
    }
    if (limit >= 0) {
        error = g_failError;
        return false;
    }
    return true;
}

// Longest file name the target's folder takes; 255 where the file system does not say.
constexpr std::string_view kTemporarySuffix = ".tmp";
// TemporaryNameFor appends this many characters and TemporaryNamePrefix leaves room for them, so
// both must use the same constant.
constexpr size_t kRandomLength = 8;

std::string TemporaryNameFor(const std::filesystem::path& path)
{
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<unsigned> digit(0, 35);
    std::string name = TemporaryNamePrefix(path);
    for (size_t i = 0; i < kRandomLength; ++i) {
        unsigned d = digit(generator);
        // 0 to 9 become '0' to '9', and 10 to 35 become 'a' to 'z'.
        name += static_cast<char>(d < 10 ? '0' + d : 'a' + d - 10);
    }
    name += kTemporarySuffix;
    return (path.parent_path() / name).string();
}

// Expects `bytes` to hold at most maxBytes on entry. The check before each append keeps that true,
// so the subtraction there cannot wrap: with a limit of 100 and 90 bytes held, a read of 20 fails
// with EFBIG.
bool ReadAll(int fd, std::string& bytes, size_t maxBytes, int& error)
{
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = errno;
            return false;
        }
        if (n == 0) {
            return true;
        }
        // The file grew past the limit after it was measured.
        if (static_cast<size_t>(n) > maxBytes - bytes.size()) {
            error = EFBIG;
            return false;
        }
        bytes.append(buffer, static_cast<size_t>(n));
    }
}

}  // namespace

FileErrorKind ClassifyErrno(int error)
{
    switch (error) {
    case 0:
        return FileErrorKind::None;
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EISDIR:
        return FileErrorKind::NotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
    case EBUSY:
        return FileErrorKind::AccessDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return FileErrorKind::DiskFull;
    default:
        return FileErrorKind::Other;
    }
}

FileResult OpenRegularFile(const std::filesystem::path& path, int& fd, struct stat& info)
{
    // Non-blocking, so that opening a FIFO does not wait for a writer that never comes.
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        int error = errno;
        return {ClassifyErrno(error), error};
    }
    FileResult result;
    // The type is taken from the open descriptor, not from the path, so the answer holds for the
    // very file that will be read.
    if (::fstat(fd, &info) != 0) {
        result = {FileErrorKind::Other, errno};
    } else if (S_ISDIR(info.st_mode)) {
        result = {FileErrorKind::NotFound, EISDIR};
    } else if (!S_ISREG(info.st_mode)) {
        result = {FileErrorKind::Refused, EINVAL};
    } else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        result = {FileErrorKind::Other, errno};
    }
    // A FileResult is true on success, so this closes a rejected file. Its errno was copied into
    // the result before close() could change it.
    if (!result) {
        ::close(fd);
        fd = -1;
    }
    return result;
}

std::string DescribeFileError(const FileResult& result)
{
    if (result.kind == FileErrorKind::Refused) {
        return result.systemError == EFBIG ? QT_TRANSLATE_NOOP("corvane::core", "it is far too large")
                                           : QT_TRANSLATE_NOOP("corvane::core", "it is not a regular file");
    }
    return std::strerror(result.systemError);
}

FileResult ReadWholeFile(const std::filesystem::path& path, std::string& bytes, size_t maxBytes)
{
    bytes.clear();
    int fd = -1;
    struct stat info {};
    FileResult result = OpenRegularFile(path, fd, info);
    if (!result) {
        return result;
    }
    if (static_cast<uintmax_t>(info.st_size) > maxBytes) {
        result = {FileErrorKind::Refused, EFBIG};
    } else {
        try {
            bytes.reserve(static_cast<size_t>(info.st_size));
            int error = 0;
            if (!ReadAll(fd, bytes, maxBytes, error)) {
                result = {error == EFBIG ? FileErrorKind::Refused : ClassifyErrno(error), error};
                // The file is already open here, so a failed read must not be reported as a
                // missing file or a full disk.
                if (result.kind == FileErrorKind::NotFound || result.kind == FileErrorKind::DiskFull) {
                    result.kind = FileErrorKind::Other;
                }
            }
        } catch (const std::bad_alloc&) {
            result = {FileErrorKind::Other, ENOMEM};
        }
    }
    ::close(fd);
    if (!result) {
        // A failed read may have appended some data already; the caller gets the whole file or
        // nothing.
        bytes.clear();
    }
    return result;
}

FileResult ResolveWriteTarget(const std::filesystem::path& path, std::filesystem::path& target)
{
    target = path;
    // The kernel's own limit on links followed in one lookup.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            // Not there yet (the save creates it) or not a link: this is the file to write.
            return {};
        }
        // Some file systems report size 0 for a link, hence the 255. readlink() writes no
        // terminator, so the text is cut to the returned length below.
        std::string link(static_cast<size_t>(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
        if (n < 0) {
            int error = errno;
            return {ClassifyErrno(error), error};
        }
        link.resize(static_cast<size_t>(n));
        const std::filesystem::path next(link);
        // A relative link counts from the folder that holds it: /a/day.qvd pointing to
        // real/day.qvd gives /a/real/day.qvd.
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return {FileErrorKind::NotFound, ELOOP};
}

size_t FileNameLimit(const std::filesystem::path& folder)
{
    const long limit = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    return limit > 0 ? static_cast<size_t>(limit) : 255;
}

std::string TemporaryNamePrefix(const std::filesystem::path& target)
{
    std::string name = target.filename().string();
    // The 2 stands for the dots around the name. With a limit of 255, 255 - 2 - 8 - 4 leaves 241
    // bytes of the target's name, and the finished temporary name has at most 255.
    const size_t room = FileNameLimit(target.parent_path()) - 2 - kRandomLength - kTemporarySuffix.size();
    if (name.size() > room) {
        name.resize(room);
    }
    return "." + name + ".";
}

FileResult WriteFileAtomically(const std::filesystem::path& link, std::string_view bytes)
{
    std::filesystem::path path;
    if (FileResult resolved = ResolveWriteTarget(link, path); !resolved) {
        return resolved;
    }
    const std::string temporary = TemporaryNameFor(path);
    // Keep the permissions of the file being replaced; new files get the usual 0666 & ~umask.
    mode_t mode = 0666;
    struct stat existing {};
    bool hadFile = ::stat(path.c_str(), &existing) == 0;
    if (hadFile) {
        if (S_ISDIR(existing.st_mode)) {
            return {FileErrorKind::AccessDenied, EISDIR};
        }
        // A FIFO or a device (a link to /dev/zero) is never replaced by a file.
        if (!S_ISREG(existing.st_mode)) {
            return {FileErrorKind::AccessDenied, EINVAL};
        }
        // A read-only target stays protected even though rename() would replace it.
        if (::access(path.c_str(), W_OK) != 0) {
            int error = errno;
            return {ClassifyErrno(error) == FileErrorKind::NotFound ? FileErrorKind::AccessDenied
                                                                    : ClassifyErrno(error),
                    error};
        }
        mode = existing.st_mode & 07777;
    }
    // O_EXCL makes a clash with an existing name an error instead of writing into that file.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
        int error = errno;
        return {ClassifyErrno(error), error};
    }
    // open() applies the umask to the mode: 0664 under umask 022 would come out as 0644, so the
    // old permissions are set again.
    if (hadFile) {
        ::fchmod(fd, mode);
    }
    int error = 0;
    bool ok = WriteAll(fd, bytes, error);
    if (ok && ::fsync(fd) != 0) {
        error = errno;
        ok = false;
    }
    // close() runs even after a failure, but its error counts only when no earlier one is held, so
    // the first cause is reported.
    if (::close(fd) != 0 && ok) {
        error = errno;
        ok = false;
    }
    // This must follow the fsync, or a crash could leave the target's name on data that never
    // reached the disk.
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        error = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return {ClassifyErrno(error), error};
    }
    // Make the rename itself durable.
    int dir = ::open(path.has_parent_path() ? path.parent_path().c_str() : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failures here are not reported, because the new contents are already in place under the
    // target's name.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

namespace test_hooks {
void FailNextAtomicWriteAfter(long bytesBeforeFailure, int error)
{
    g_failAfter = bytesBeforeFailure;
    g_failError = error;
}
}  // namespace test_hooks

}  // namespace corvane
