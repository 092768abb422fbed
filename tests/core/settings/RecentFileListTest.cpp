/*
 * Tests the list of recently used files, in memory and as keys of a profile section. Entries run
 * from newest to oldest, matching File1 to File4 in the profile. ReadList takes over the stored
 * entries, and WriteList merges what this list added and removed since then into what the profile
 * holds now, so two runs can share it.
 */
#include "support/TemporaryProfile.h"
#include "core/settings/Profile.h"
#include "core/settings/RecentFileList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace corvane {
namespace {

class RecentFileListTest : public ::testing::Test {
protected:
    testing::TemporaryProfile m_profile;
    const std::filesystem::path& m_dir = m_profile.folder();
};

TEST_F(RecentFileListTest, KeepsFourMostRecentFirstWithoutRepeats)
{
    CRecentFileList list;
    for (const char* path : {"/a.qvd", "/b.qvd", "/c.qvd", "/d.qvd", "/e.qvd", "/c.qvd"})
        list.Add(path);
    // After five files /a.qvd has dropped off and the list is e, d, c, b; adding /c.qvd again
    // moves it to the front.
    EXPECT_EQ(list.GetEntries(), (std::vector<std::string>{"/c.qvd", "/e.qvd", "/d.qvd", "/b.qvd"}));
    list.Add("");
    EXPECT_EQ(list.GetSize(), 4);
}

TEST_F(RecentFileListTest, SurvivesTheProfileAndForgetsRemovedFiles)
{
    CRecentFileList list;
    for (const char* path : {"/a.qvd", "/b.qvd", "/c.qvd", "/d.qvd"})
        list.Add(path);
    list.WriteList(m_profile);
    EXPECT_EQ(m_profile.GetString("Recent File List", "File1", ""), "/d.qvd");
    EXPECT_EQ(m_profile.GetString("Recent File List", "File4", ""), "/a.qvd");

    CRecentFileList again;
    again.ReadList(m_profile);
    EXPECT_EQ(again.GetEntries(), list.GetEntries());

    // Indexes shift after a removal: d, c, b, a loses c and then b. Index 7 is past the end and
    // changes nothing.
    again.Remove(1);
    again.Remove(1);
    again.Remove(7);
    again.WriteList(m_profile);
    CRecentFileList third;
    third.ReadList(m_profile);
    EXPECT_EQ(third.GetEntries(), (std::vector<std::string>{"/d.qvd", "/a.qvd"}));
}

// Two runs share one profile: each one's list is written on top of what the other wrote since,
// so neither run's new files (nor its removals) are lost.
TEST_F(RecentFileListTest, TwoRunsKeepEachOthersFiles)
{
    CRecentFileList start;
    start.Add("/old.qvd");
    start.Add("/gone.qvd");
    start.WriteList(m_profile);

    CRecentFileList first, second;
    first.ReadList(m_profile);
    second.ReadList(m_profile);
    first.Add("/first.qvd");
    first.Remove(1);  // "/gone.qvd" could not be opened
    second.Add("/second.qvd");
    first.WriteList(m_profile);
    // The profile now holds first, old. second was read while /gone.qvd was still stored, so
    // writing its entries unmerged would bring that file back and lose /first.qvd.
    second.WriteList(m_profile);
    EXPECT_EQ(second.GetEntries(), (std::vector<std::string>{"/second.qvd", "/first.qvd", "/old.qvd"}));

    CRecentFileList next;
    next.ReadList(m_profile);
    EXPECT_EQ(next.GetEntries(), second.GetEntries());
}

}  // namespace
}  // namespace corvane
