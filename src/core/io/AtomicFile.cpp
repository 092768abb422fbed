#include "core/io/AtomicFile.h"

#include <cerrno>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {

namespace {

long g_failAfter = -1;
int g_failError = 0;

bool WriteAll(int fd, std::string_view bytes, int& error)
{
    // An armed test failure writes part of the data, then fails as a full disk would.
    const long limit = g_failAfter;
    g_failAfter = -1;
    if (limit >= 0) {
        bytes = bytes.substr(0, std::min<size_t>(bytes.size(), static_cast<size_t>(limit)));
    }
    size_t written = 0;
    while (written < bytes.size()) {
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

std::string TemporaryNameFor(const std::filesystem::path& path)
{
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<unsigned> digit(0, 35);
    std::string suffix;
    for (int i = 0; i < 8; ++i) {
        unsigned d = digit(generator);
        suffix += static_cast<char>(d < 10 ? '0' + d : 'a' + d - 10);
    }
    return (path.parent_path() / ("." + path.filename().string() + "." + suffix + ".tmp")).string();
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

FileResult ReadWholeFile(const std::filesystem::path& path, std::string& bytes)
{
    bytes.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        int error = errno;
        return {ClassifyErrno(error), error};
    }
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        return {FileErrorKind::NotFound, EISDIR};
    }
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            int error = errno;
            ::close(fd);
            bytes.clear();
            return {error == EACCES ? FileErrorKind::AccessDenied : FileErrorKind::Other, error};
        }
        if (n == 0) {
            break;
        }
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return {};
}

FileResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes)
{
    const std::string temporary = TemporaryNameFor(path);
    // Keep the permissions of the file being replaced; new files get the usual 0666 & ~umask.
    mode_t mode = 0666;
    struct stat existing {};
    bool hadFile = ::stat(path.c_str(), &existing) == 0;
    if (hadFile) {
        if (S_ISDIR(existing.st_mode)) {
            return {FileErrorKind::AccessDenied, EISDIR};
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
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
        int error = errno;
        return {ClassifyErrno(error), error};
    }
    if (hadFile) {
        ::fchmod(fd, mode);
    }
    int error = 0;
    bool ok = WriteAll(fd, bytes, error);
    if (ok && ::fsync(fd) != 0) {
        error = errno;
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        error = errno;
        ok = false;
    }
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
