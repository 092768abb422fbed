#include "core/io/FileLock.h"
#include "support/TestFiles.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace corvane;
using corvane::testing::TempDir;

namespace {

// Whether another open of the lock file would have to wait (flock is per open file, so this
// process competes with itself as a second run would).
bool IsHeldElsewhere(const fs::path& lockPath)
{
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

bool IsValidUtf8(const std::string& text)
{
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const size_t length = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += length;
    }
    return true;
}

}  // namespace

// Names up to the file system's longest take a lock; those too long for ".lock" get a shortened
// lock name of their own, the same for every run, different for names that differ only at the end.
TEST(FileLock, EveryNameTheFileSystemTakesIsLockedThroughItsOwnLockFile)
{
    TempDir dir;
    EXPECT_EQ(LockPathFor(dir.path / "day.qvd"), dir.path / "day.qvd.lock");
    EXPECT_EQ(LockPathFor("day.qvd"), fs::path("day.qvd.lock"));
    for (const size_t length : {7u, 250u, 251u, 254u, 255u}) {
        const fs::path file = dir.path / (std::string(length - 4, 'd') + ".qvd");
        const fs::path lockPath = LockPathFor(file);
        EXPECT_LE(lockPath.filename().string().size(), 255u) << length;
        EXPECT_EQ(lockPath.parent_path(), dir.path);
        EXPECT_EQ(LockPathFor(file), lockPath);
        {
            const FileLock lock(file);
            EXPECT_TRUE(lock.IsLocked()) << length;
            EXPECT_TRUE(IsHeldElsewhere(lockPath)) << length;
        }
        EXPECT_FALSE(fs::exists(lockPath)) << "the holder removes its lock file";
    }
    const std::string common(240, 'x');
    EXPECT_NE(LockPathFor(dir.path / (common + std::string(11, 'a') + ".qvd")),
              LockPathFor(dir.path / (common + std::string(11, 'b') + ".qvd")));

    // A name of two-byte characters is not cut inside one.
    std::string umlauts;
    while (umlauts.size() < 250)
        umlauts += "\xc3\xb6";
    const std::string lockName = LockPathFor(dir.path / (umlauts + ".qvd")).filename().string();
    EXPECT_TRUE(IsValidUtf8(lockName)) << lockName;
    EXPECT_TRUE(lockName.ends_with(".lock"));
}
