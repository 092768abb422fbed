#include "core/diary/DiaryFile.h"
#include "core/diary/RecoveryStore.h"
#include "core/io/AtomicFile.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <fstream>

namespace corvane {
namespace {

namespace fs = std::filesystem;

TEST(RecoveryStoreTest, CopiesRoundTripAndOnlyThoseOfEndedRunsAreOrphans)
{
    testing::TempDir dir;
    const fs::path folder = dir.path / "data" / "recovery";
    CDay day;
    day.meal(3).Add(98, 50);
    RecoveryInfo info{"/home/me/monday.qvd", "monday.qvd", {true, 1, 2, 27, 1700000000123456789}, 1700000042};

    // A run that was killed: its copies and its lock file, which nobody holds any more.
    {
        fs::create_directories(folder);
        std::ofstream(folder / "run-4000003.lock");
        ASSERT_TRUE(SaveDiaryFile(folder / "4000003-1.qvd", day));
        std::ofstream(folder / "4000003-1.info") << "path=/home/me/monday.qvd\ntitle=monday.qvd\nsaved=1700000042\n"
                                                    "device=1\ninode=2\nsize=27\nmodified=1700000000123456789\n";
        std::ofstream(folder / "4000004-1.info") << "title=no copy beside it\n";
        std::ofstream(folder / "run-4000005.lock");  // a run that left nothing
    }
    RecoveryStore store(folder);
    EXPECT_FALSE(fs::exists(folder / "run-4000005.lock"));
    EXPECT_TRUE(fs::exists(folder / "run-4000003.lock"));

    // This run's own copies are never offered to itself.
    const std::string id = store.NewId();
    EXPECT_NE(store.NewId(), id);
    ASSERT_TRUE(store.Write(id, day, info));

    const std::vector<RecoveryEntry> orphans = store.Orphans();
    ASSERT_EQ(orphans.size(), 1u);
    EXPECT_EQ(orphans[0].id, "4000003-1");
    EXPECT_EQ(orphans[0].info.originalPath, info.originalPath);
    EXPECT_EQ(orphans[0].info.title, info.title);
    EXPECT_EQ(orphans[0].info.savedAt, info.savedAt);
    EXPECT_EQ(orphans[0].info.stamp, info.stamp);
    CDay loaded;
    ASSERT_TRUE(store.Load(orphans[0].id, loaded));
    EXPECT_TRUE(loaded == day);

    store.Remove("4000003-1");
    store.Remove(id);
    EXPECT_TRUE(store.Orphans().empty());
    EXPECT_FALSE(fs::exists(folder / (id + ".qvd")));
    // The next start tidies the lock of the run whose copies are all gone.
    RecoveryStore next(folder);
    EXPECT_FALSE(fs::exists(folder / "run-4000003.lock"));
}

}  // namespace
}  // namespace corvane
