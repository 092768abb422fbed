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

std::string Read(const fs::path& p)
{
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(p, bytes));
    return bytes;
}

}  // namespace

TEST(AtomicFile, WritesNewFileAndReplacesExistingOne)
{
    TempDir dir;
    fs::path file = dir.path / "day.qvd";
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
    test_hooks::FailNextAtomicWriteAfter(3, ENOSPC);
    FileResult result = WriteFileAtomically(file, "replacement that never lands");
    EXPECT_EQ(result.kind, FileErrorKind::DiskFull);
    EXPECT_EQ(Read(file), "original contents");
    EXPECT_EQ(EntryCount(dir.path), 1u);
}

TEST(AtomicFile, UnwritableFolderFailsCleanly)
{
    TempDir dir;
    fs::path file = dir.path / "day.qvd";
    ASSERT_TRUE(WriteFileAtomically(file, "keep me"));
    ::chmod(dir.path.c_str(), 0555);
    ::chmod(file.c_str(), 0666);
    // Root ignores folder permissions, so the save is tried by an unprivileged child.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            ::_exit(3);
        }
        FileResult result = WriteFileAtomically(file, "lost");
        ::_exit(result.kind == FileErrorKind::AccessDenied ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ::chmod(dir.path.c_str(), 0700);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save must fail as access denied";
    EXPECT_EQ(Read(file), "keep me");
    EXPECT_EQ(EntryCount(dir.path), 1u);
}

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
    std::string bytes = "stale";
    EXPECT_EQ(ReadWholeFile(dir.path / "absent.qvd", bytes).kind, FileErrorKind::NotFound);
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(ReadWholeFile(dir.path, bytes).kind, FileErrorKind::NotFound);
}
