/*
 * Tests saving a file so that a reader finds either the old contents or the new, and reading one
 * back under a size limit. Each test works in its own temporary folder, writes a file, provokes a
 * failure or an unusual target, and then checks the kind of error, the bytes on disk and often the
 * number of folder entries. That count matters because a save goes through a temporary file beside
 * the target, which must be gone afterwards whether the save worked or not.
 */
#include "core/io/AtomicFile.h"
#include "support/TestFiles.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace corvane;
using corvane::testing::EntryCount;
using corvane::testing::TempDir;

namespace {

// 1 MiB, far above what the tests read back through Read, so the limit plays no part there.
constexpr size_t kAnySize = 1u << 20;

// Uses EXPECT because a fatal assertion cannot be used in a function that returns a value; after a
// failed read the caller still gets whatever is in bytes.
std::string Read(const fs::path& p)
{
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(p, bytes, kAnySize));
    return bytes;
}

}  // namespace

TEST(AtomicFile, WritesNewFileAndReplacesExistingOne)
{
    TempDir dir;
    fs::path file = dir.path / "day.qvd";
    // The length is given because a plain literal would end at its first zero byte and write an
    // empty file.
    ASSERT_TRUE(WriteFileAtomically(file, std::string("\0\0abc", 5)));
    EXPECT_EQ(Read(file), std::string("\0\0abc", 5));
    ASSERT_TRUE(WriteFileAtomically(file, "second"));
    EXPECT_EQ(Read(file), "second");
    EXPECT_EQ(EntryCount(dir.path), 1u) << "no temporary file may be left behind";
}

TEST(AtomicFile, InterruptedWriteLeavesOldFileIntact)
{
    TempDir dir;
    fs::path file = dir.path / "day.qvd";
    ASSERT_TRUE(WriteFileAtomically(file, "original contents"));
    // Armed only after the first save, since the hook hits the next write, whichever that is.
    test_hooks::FailNextAtomicWriteAfter(3, ENOSPC);
    FileResult result = WriteFileAtomically(file, "replacement that never lands");
    EXPECT_EQ(result.kind, FileErrorKind::DiskFull);
    EXPECT_EQ(Read(file), "original contents");
    // The failed save must also remove its temporary file, leaving only the old one.
    EXPECT_EQ(EntryCount(dir.path), 1u);
}

TEST(AtomicFile, UnwritableFolderFailsCleanly)
{
    TempDir dir;
    // The file is made writable and its folder is not, so the only obstacle is that no new entry
    // can be created beside the target.
    fs::path file = dir.path / "day.qvd";
    ASSERT_TRUE(WriteFileAtomically(file, "keep me"));
    ::chmod(dir.path.c_str(), 0555);
    ::chmod(file.c_str(), 0666);
    // Root ignores folder permissions, so the save is tried by an unprivileged child.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child reports by exit code: 0 for the expected error, 1 for another result, 3 if it
    // could not give up root. It leaves through _exit so that it runs neither the remaining tests
    // nor the destructor of dir, which belongs to the parent.
    if (child == 0) {
        // The group goes first, because after setuid the process may no longer change it.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            ::_exit(3);
        }
        FileResult result = WriteFileAtomically(file, "lost");
        ::_exit(result.kind == FileErrorKind::AccessDenied ? 0 : 1);
    }
    // The folder gets its permissions back before the assertions, as a fatal one would leave the
    // test with the folder still locked.
    int status = 0;
    ::waitpid(child, &status, 0);
    ::chmod(dir.path.c_str(), 0700);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save must fail as access denied";
    EXPECT_EQ(Read(file), "keep me");
    EXPECT_EQ(EntryCount(dir.path), 1u);
}

// Replacing a file by renaming needs write permission on the folder only, so a read-only target is
// spared only if the save checks for it.
TEST(AtomicFile, ReadOnlyTargetIsNotReplaced)
{
    TempDir dir;
    fs::path file = dir.path / "day.qvd";
    ASSERT_TRUE(WriteFileAtomically(file, "keep me"));
    ::chmod(file.c_str(), 0400);
    if (::access(file.c_str(), W_OK) == 0) {
        GTEST_SKIP() << "root can write read-only files";
    }
    EXPECT_EQ(WriteFileAtomically(file, "lost").kind, FileErrorKind::AccessDenied);
    EXPECT_EQ(Read(file), "keep me");
}

TEST(AtomicFile, MissingFolderAndMissingFileAreNotFound)
{
    TempDir dir;
    EXPECT_EQ(WriteFileAtomically(dir.path / "no" / "such.qvd", "x").kind, FileErrorKind::NotFound);
    // Starts non-empty to show that a failed read clears the buffer instead of leaving old bytes
    // in it.
    std::string bytes = "stale";
    EXPECT_EQ(ReadWholeFile(dir.path / "absent.qvd", bytes, kAnySize).kind, FileErrorKind::NotFound);
    EXPECT_TRUE(bytes.empty());
    // A folder counts as not found, although the path exists.
    EXPECT_EQ(ReadWholeFile(dir.path, bytes, kAnySize).kind, FileErrorKind::NotFound);
}

// A FIFO would wait forever for a writer, a device never ends, a huge file would be read whole:
// none of them is read, and none takes long.
TEST(AtomicFile, ReadsOnlyRegularFilesWithinTheLimit)
{
    TempDir dir;
    ASSERT_EQ(::mkfifo((dir.path / "fifo.qvd").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir.path / "zero.qvd");
    // These two files sit on either side of the limit of 100 used below: 100 bytes are still read,
    // 101 are refused.
    ASSERT_TRUE(WriteFileAtomically(dir.path / "limit.qvd", std::string(100, 'x')));
    ASSERT_TRUE(WriteFileAtomically(dir.path / "over.qvd", std::string(101, 'x')));
    // Sparse: 2 GiB that take no disk.
    ASSERT_TRUE(WriteFileAtomically(dir.path / "huge.qvd", ""));
    // The shift is done in off_t because 2 << 30 is 2147483648, one more than a 32-bit int can
    // hold.
    ASSERT_EQ(::truncate((dir.path / "huge.qvd").c_str(), off_t{2} << 30), 0);

    const struct {
        const char* name;
        FileErrorKind kind;
    } cases[] = {
        {"fifo.qvd", FileErrorKind::Refused}, {"zero.qvd", FileErrorKind::Refused},
        {"over.qvd", FileErrorKind::Refused}, {"huge.qvd", FileErrorKind::Refused},
        {"limit.qvd", FileErrorKind::None},
    };
    for (const auto& c : cases) {
        std::string bytes = "stale";
        EXPECT_EQ(ReadWholeFile(dir.path / c.name, bytes, 100).kind, c.kind) << c.name;
        EXPECT_EQ(bytes.size(), c.kind == FileErrorKind::None ? 100u : 0u) << c.name;
    }
}

// Saving through a link writes the file it points to and leaves the link a link, whether the
// link is relative, absolute, one of a chain or points to a file not made yet.
TEST(AtomicFile, SavesThroughSymbolicLinksToTheirTarget)
{
    TempDir dir;
    fs::create_directory(dir.path / "real");
    ASSERT_TRUE(WriteFileAtomically(dir.path / "real" / "wt.dat", "old"));
    // A relative target counts from the folder of the link, not from the working directory.
    fs::create_symlink("real/wt.dat", dir.path / "relative.dat");
    fs::create_symlink(dir.path / "real" / "wt.dat", dir.path / "absolute.dat");
    fs::create_symlink("relative.dat", dir.path / "chain.dat");
    fs::create_symlink("real/later.dat", dir.path / "dangling.dat");

    // Each round writes the link's own name, so the contents show which save came last. The first
    // three all end in the same wt.dat.
    for (const char* link : {"relative.dat", "absolute.dat", "chain.dat", "dangling.dat"}) {
        ASSERT_TRUE(WriteFileAtomically(dir.path / link, link)) << link;
        EXPECT_TRUE(fs::is_symlink(dir.path / link)) << link;
        EXPECT_EQ(Read(dir.path / link), link);
    }
    EXPECT_EQ(Read(dir.path / "real" / "later.dat"), "dangling.dat");

    // Nor does a link to a device or a FIFO make us replace them.
    fs::create_symlink("/dev/null", dir.path / "null.dat");
    ASSERT_EQ(::mkfifo((dir.path / "fifo.dat").c_str(), 0600), 0);
    EXPECT_EQ(WriteFileAtomically(dir.path / "null.dat", "x").kind, FileErrorKind::AccessDenied);
    EXPECT_EQ(WriteFileAtomically(dir.path / "fifo.dat", "x").kind, FileErrorKind::AccessDenied);
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_TRUE(fs::is_fifo(dir.path / "fifo.dat"));
    // Just wt.dat and later.dat: nothing temporary stayed behind.
    EXPECT_EQ(EntryCount(dir.path / "real"), 2u) << "the temporary files go beside the target";

    fs::create_symlink("loop-b", dir.path / "loop-a");
    fs::create_symlink("loop-a", dir.path / "loop-b");
    // A loop has no target, so the save must give up with an error instead of following it
    // forever.
    EXPECT_EQ(WriteFileAtomically(dir.path / "loop-a", "x").kind, FileErrorKind::NotFound);
}

// The temporary file is named after the target; for the longest names the file system takes,
// that name is cut short so that it still fits.
TEST(AtomicFile, SavesFilesWithTheLongestNames)
{
    TempDir dir;
    for (size_t length : {240u, 242u, 250u, 255u}) {
        const fs::path file = dir.path / (std::string(length - 4, 'd') + ".qvd");
        ASSERT_TRUE(WriteFileAtomically(file, "first")) << length;
        ASSERT_TRUE(WriteFileAtomically(file, "second")) << length;
        EXPECT_EQ(Read(file), "second");
        // Leaves 12 bytes for what follows the prefix, so the prefix may have at most 243. A name
        // of 240 fits whole with its two dots, at 242; a name of 242 would need 244 and has to be
        // cut.
        EXPECT_LE(TemporaryNamePrefix(file).size() + 8 + 4, 255u);
        // However much is cut, the first 200 bytes of the name must survive.
        EXPECT_TRUE(TemporaryNamePrefix(file).starts_with("." + file.filename().string().substr(0, 200)));
    }
    EXPECT_EQ(TemporaryNamePrefix(dir.path / "day.qvd"), ".day.qvd.");
    EXPECT_EQ(EntryCount(dir.path), 4u);
}
