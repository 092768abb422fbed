#include "core/io/RuntimeFolder.h"
#include "support/TestFiles.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace corvane;
using corvane::testing::TempDir;

// Without a runtime folder of the session the socket goes into a folder of our own under /tmp,
// never straight into /tmp where another user could listen first.
TEST(RuntimeFolder, MakesAPrivateFolderWhenTheRuntimeFolderIsMissing)
{
    TempDir tmp;
    const fs::path own = tmp.path / ("corvane-" + std::to_string(::getuid()));
    for (const char* runtime : {static_cast<const char*>(nullptr), "", "relative/run", "/no/such/run"}) {
        EXPECT_EQ(PrivateRuntimeFolder(runtime, tmp.path), own);
    }
    struct stat info {};
    ASSERT_EQ(::lstat(own.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0700u);

    // A private runtime folder is taken as it is.
    TempDir runtime;
    ::chmod(runtime.path.c_str(), 0700);
    EXPECT_EQ(PrivateRuntimeFolder(runtime.path.c_str(), tmp.path), runtime.path);
    // One that others can enter is not.
    ::chmod(runtime.path.c_str(), 0755);
    EXPECT_EQ(PrivateRuntimeFolder(runtime.path.c_str(), tmp.path), own);
}

// What another user (or a mistake) left under the name is refused, never used or repaired.
TEST(RuntimeFolder, RefusesAFolderThatIsNotOursAlone)
{
    TempDir tmp;
    const fs::path own = tmp.path / ("corvane-" + std::to_string(::getuid()));
    fs::create_directory(own);
    ::chmod(own.c_str(), 0777);
    EXPECT_FALSE(PrivateRuntimeFolder(nullptr, tmp.path));
    fs::remove(own);

    TempDir elsewhere;
    ::chmod(elsewhere.path.c_str(), 0700);
    fs::create_directory_symlink(elsewhere.path, own);
    EXPECT_FALSE(PrivateRuntimeFolder(nullptr, tmp.path)) << "a link could lead anywhere";
    fs::remove(own);

    std::ofstream{own};
    EXPECT_FALSE(PrivateRuntimeFolder(nullptr, tmp.path));
    fs::remove(own);

    if (::getuid() == 0) {
        fs::create_directory(own);
        ::chmod(own.c_str(), 0700);
        ASSERT_EQ(::chown(own.c_str(), 65534, 65534), 0);
        EXPECT_FALSE(PrivateRuntimeFolder(nullptr, tmp.path)) << "made first by another user";
    }
}
