/*
 * Pins down the file format shared by the weight and diet trackers, both as exact bytes and as
 * data read back. A file starts with a 2-byte user count; the first record spells out its class
 * name and later ones refer back to it, and each record then holds a name with its length and a
 * counted list of 2-byte values, low byte first. Write and Read work on bytes in memory, Save and
 * Load on files. A rejected file must leave the tracker's users as they were, whereas a missing
 * one empties the list.
 */
#include "core/io/AtomicFile.h"
#include "core/trackers/Tracker.h"
#include "support/TestFiles.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace corvane;
using corvane::testing::Hex;
using corvane::testing::MakeHostileFiles;
using corvane::testing::ReadBytes;
using corvane::testing::TempDir;

namespace {

fs::path TrackerFixture(const std::string& name) { return fs::path(CORVANE_TEST_DATA) / "tracker" / name; }

// A failed Write marks the test as failed but does not stop it, so the comparison that follows
// still runs on whatever bytes came back.
template <typename Tracker> std::string Encode(const Tracker& tracker)
{
    std::string bytes;
    EXPECT_TRUE(tracker.Write(bytes));
    return bytes;
}

// Expects two digits and one separator per byte, hence the step of 3; the last pair needs no
// separator. Text that is not hexadecimal makes std::stoi throw.
std::string FromHex(std::string_view hex)
{
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 3) {
        bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

}  // namespace

TEST(Tracker, WritesTheDocumentedExamples)
{
    CWeightTracker weights;
    EXPECT_EQ(weights.AddUser("Dad"), 0);
    EXPECT_EQ(weights.AddUser("Mom"), 1);
    weights.GetAt(0).weights() = {150, 148};
    const std::string wt = Encode(weights);
    // 12 00 is the length 18 of the class name, and 96 00 and 94 00 are 150 and 148. Mom's record
    // starts with 01 80, the reference to the class already named, and ends with a count of 0.
    // Altogether 2 + 24 + 10 + 8 = 44 bytes.
    EXPECT_EQ(Hex(wt), "02 00 ff ff 00 00 12 00 " + Hex("CUserWeightHistory") + "03 " + Hex("Dad") +
                           "02 00 96 00 94 00 01 80 03 " + Hex("Mom") + "00 00 ");
    EXPECT_EQ(wt.size(), 44u);

    CDietTracker diet;
    diet.AddUser("Dad");
    diet.GetAt(0).AddDay(320, 1100, 630);
    const std::string dt = Encode(diet);
    // The day is stored as 40 01, 4c 04 and 76 02, which are 320, 1100 and 630; the count before
    // them is 3 values, not 1 day.
    EXPECT_EQ(Hex(dt),
              "01 00 ff ff 00 00 10 00 " + Hex("CUserDietHistory") + "03 " + Hex("Dad") + "03 00 40 01 4c 04 76 02 ");
    EXPECT_EQ(dt.size(), 36u);
}

TEST(Tracker, ReadsTheExamplesBack)
{
    CWeightTracker weights;
    ASSERT_TRUE(weights.Load(TrackerFixture("wt-example.dat")));
    ASSERT_EQ(weights.GetCount(), 2);
    EXPECT_EQ(weights.GetAt(0).GetName(), "Dad");
    EXPECT_EQ(weights.GetAt(0).weights(), (std::vector<uint16_t>{150, 148}));
    EXPECT_EQ(weights.GetAt(1).GetName(), "Mom");
    EXPECT_TRUE(weights.GetAt(1).weights().empty());

    CDietTracker diet;
    ASSERT_TRUE(diet.Load(TrackerFixture("dt-example.dat")));
    ASSERT_EQ(diet.GetCount(), 1);
    EXPECT_EQ(diet.GetAt(0).GetDayCount(), 1);
    EXPECT_EQ(diet.GetAt(0).values(), (std::vector<uint16_t>{320, 1100, 630}));
}

TEST(Tracker, FixturesRoundTripByteForByte)
{
    for (const char* name : {"wt-example.dat", "wt-empty.dat", "wt-name-254-bytes.dat", "wt-name-255-bytes.dat",
                             "wt-name-windows-1252.dat", "wt-name-utf8.dat"}) {
        SCOPED_TRACE(name);
        const std::string original = ReadBytes(TrackerFixture(name));
        CWeightTracker tracker;
        ASSERT_TRUE(tracker.Read(original));
        // Both sides are compared as hex so that a mismatch can be read in the test output.
        EXPECT_EQ(Hex(Encode(tracker)), Hex(original));
    }
    for (const char* name : {"dt-example.dat", "dt-two-users.dat"}) {
        SCOPED_TRACE(name);
        const std::string original = ReadBytes(TrackerFixture(name));
        CDietTracker tracker;
        ASSERT_TRUE(tracker.Read(original));
        EXPECT_EQ(Hex(Encode(tracker)), Hex(original));
    }
}

TEST(Tracker, NameLengthsOfOneByteAndOfAWord)
{
    CWeightTracker tracker;
    tracker.AddUser(std::string(254, 'a'));
    std::string bytes = Encode(tracker);
    // The name length follows the user count, the 6 header bytes and the 18 letters of the class
    // name. The cast is needed because char may be signed, and 254 would then compare as -2.
    EXPECT_EQ(static_cast<uint8_t>(bytes[2 + 2 + 2 + 2 + 18]), 254);
    EXPECT_EQ(bytes.size(), 2u + 24u + 1u + 254u + 2u);

    tracker.GetAt(0).SetName(std::string(255, 'b'));
    bytes = Encode(tracker);
    // From 255 on, one byte no longer does: ff announces a 2-byte length, here ff 00. That makes
    // the prefix 3 bytes long instead of 1.
    EXPECT_EQ(Hex(bytes.substr(26, 3)), "ff ff 00 ");
    EXPECT_EQ(bytes.size(), 2u + 24u + 3u + 255u + 2u);

    // 70000 exceeds the 65535 that a 2-byte length can hold. Write fails and empties the output,
    // so a caller cannot mistake the old text for a result.
    tracker.GetAt(0).SetName(std::string(70000, 'c'));
    std::string tooLong = "stale";
    EXPECT_EQ(tracker.Write(tooLong).kind, DocumentErrorKind::BadFormat);
    EXPECT_TRUE(tooLong.empty());

    CWeightTracker back;
    ASSERT_TRUE(back.Load(TrackerFixture("wt-name-255-bytes.dat")));
    EXPECT_EQ(back.GetAt(0).GetName(), std::string(255, 'b'));
}

TEST(Tracker, ADietRecordEndingInTheMiddleOfADayKeepsItsCompleteDays)
{
    CDietTracker diet;
    ASSERT_TRUE(diet.Load(TrackerFixture("bad-dt-partial-day.dat")));
    ASSERT_EQ(diet.GetCount(), 1);
    EXPECT_EQ(diet.GetAt(0).GetName(), "Dad");
    EXPECT_TRUE(diet.GetAt(0).values().empty());
    // The list holds user positions and describes the latest load only, so the intact file loaded
    // next empties it.
    EXPECT_EQ(diet.UsersWithIncompleteDay(), std::vector<int>{0});
    ASSERT_TRUE(diet.Load(TrackerFixture("dt-two-users.dat")));
    EXPECT_TRUE(diet.UsersWithIncompleteDay().empty());
}

TEST(Tracker, NamesAreUtf8OrWindows1252)
{
    CWeightTracker tracker;
    ASSERT_TRUE(tracker.Load(TrackerFixture("wt-name-windows-1252.dat")));
    // The literal is split because the "e" would otherwise be read as a third digit of the escape
    // before it.
    EXPECT_EQ(tracker.GetAt(0).GetName(), "Ren\xC3\xA9"
                                          "e");
    EXPECT_EQ(tracker.GetAt(1).GetName(), "Pr\xE2\x82\xAC"
                                          "ice");
    ASSERT_TRUE(tracker.Load(TrackerFixture("wt-name-utf8.dat")));
    EXPECT_EQ(tracker.GetAt(0).GetName(), "Zo\xC3\xAB \xC3\x86r\xC3\xB8");

    EXPECT_EQ(DecodeTrackerName("plain"), "plain");
    // 0x9F is "Ÿ" and 0xFF is "ÿ" in Windows-1252. 0x81 has no character there and becomes the
    // code point of the same number, so no byte of a name is lost.
    EXPECT_EQ(DecodeTrackerName("\x81\x9F\xFF"), "\xC2\x81\xC5\xB8\xC3\xBF");
    // Overlong and surrogate forms are not UTF-8, so they are read byte by byte.
    EXPECT_EQ(DecodeTrackerName("\xC0\xAF"), "\xC3\x80\xC2\xAF");
    EXPECT_EQ(DecodeTrackerName("\xED\xA0\x80"), "\xC3\xAD\xC2\xA0\xE2\x82\xAC");

    // A renamed user is written in Windows-1252 when the name fits it; others keep their bytes.
    ASSERT_TRUE(tracker.Load(TrackerFixture("wt-name-windows-1252.dat")));
    tracker.GetAt(1).SetName("Zo\xC3\xAB");
    const std::string bytes = Encode(tracker);
    EXPECT_NE(bytes.find("\x05Ren\xE9"
                         "e"),
              std::string::npos);
    EXPECT_NE(bytes.find("\x03Zo\xEB"), std::string::npos);
}

TEST(Tracker, NewNamesAreWindows1252WhenTheyFitAndReadBackTheSame)
{
    const struct {
        const char* name;  // UTF-8
        std::string stored;
    } cases[] = {
        {"Dad", "Dad"},
        {"J\xC3\xB6rg", "J\xF6rg"},
        {"\xE2\x82\xAC"
         "5 \xC5\x93uvre \xC3\xBF",
         "\x80"
         "5 \x9Cuvre \xFF"},
        // Outside the set: UTF-8.
        {"\xD0\x98\xD1\x80\xD0\xB0", "\xD0\x98\xD1\x80\xD0\xB0"},
        {"J\xC3\xB6rg \xE2\x9C\x93", "J\xC3\xB6rg \xE2\x9C\x93"},
        // In the set, but its bytes would read as UTF-8 "ö": stays UTF-8.
        {"\xC3\x83\xC2\xB6", "\xC3\x83\xC2\xB6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EncodeTrackerName(c.name), c.stored);
        EXPECT_EQ(DecodeTrackerName(EncodeTrackerName(c.name)), c.name);

        CWeightTracker weights;
        weights.GetAt(weights.AddUser(c.name)).weights().push_back(150);
        std::string bytes;
        ASSERT_TRUE(weights.Write(bytes));
        // The expected prefix is a single length byte, which holds as long as the names in the
        // table stay below 255 bytes.
        EXPECT_NE(bytes.find(static_cast<char>(c.stored.size()) + c.stored), std::string::npos);
        CWeightTracker back;
        ASSERT_TRUE(back.Read(bytes));
        EXPECT_EQ(back.GetAt(0).GetName(), c.name);
        std::string again;
        ASSERT_TRUE(back.Write(again));
        // A name that was read must be written back in the form it had, or saving would alter
        // users nobody edited.
        EXPECT_EQ(again, bytes);
    }
}

TEST(Tracker, DamagedFilesAreRejectedAndLeaveTheUsersAlone)
{
    const char* const weightFiles[] = {
        "bad-empty-file.dat",
        "bad-truncated-count.dat",
        "bad-truncated-values.dat",
        "bad-truncated-name.dat",
        "bad-truncated-long-name-length.dat",
        "bad-missing-user.dat",
        "bad-unknown-class.dat",
        "bad-schema-1.dat",
        "bad-diet-class-in-weight-file.dat",
        "bad-null-record.dat",
        "bad-back-reference.dat",
        "bad-class-index-not-given-out.dat",
        "bad-count-beyond-file.dat",
        "bad-value-count-beyond-file.dat",
        "bad-class-name-64-bytes.dat",
    };
    for (const char* name : weightFiles) {
        SCOPED_TRACE(name);
        CWeightTracker tracker;
        // The user added beforehand shows that a failed load replaces nothing, even where the
        // damage lies behind records that could be read.
        tracker.AddUser("Kept");
        DocumentResult result = tracker.Load(TrackerFixture(name));
        EXPECT_EQ(result.message, "Unexpected file format.");
        ASSERT_EQ(tracker.GetCount(), 1);
        EXPECT_EQ(tracker.GetAt(0).GetName(), "Kept");
    }
    CDietTracker diet;
    // The weight file is intact, but its class is not the one a diet tracker takes.
    EXPECT_EQ(diet.Load(TrackerFixture("wt-example.dat")).kind, DocumentErrorKind::BadFormat);
    EXPECT_EQ(diet.GetCount(), 0);

    const std::string whole = ReadBytes(TrackerFixture("dt-two-users.dat"));
    // Cuts an intact file at each length, from nothing to one byte short. None may pass as a
    // smaller record, not even the empty one.
    for (size_t length = 0; length < whole.size(); ++length) {
        EXPECT_FALSE(diet.Read(std::string_view(whole).substr(0, length))) << length;
    }
}

TEST(Tracker, AddAndRemoveUsers)
{
    CDietTracker tracker;
    EXPECT_EQ(tracker.AddUser("A"), 0);
    EXPECT_EQ(tracker.AddUser("B"), 1);
    EXPECT_EQ(tracker.AddUser("C"), 2);
    tracker.GetAt(2).AddDay(1, 2, 3);
    // C moves from position 2 to 1 and keeps its values. Positions 5 and -1 name no user and are
    // ignored.
    tracker.RemoveUser(1);
    tracker.RemoveUser(5);
    tracker.RemoveUser(-1);
    ASSERT_EQ(tracker.GetCount(), 2);
    EXPECT_EQ(tracker.GetAt(1).GetName(), "C");
    EXPECT_EQ(tracker.GetAt(1).values(), (std::vector<uint16_t>{1, 2, 3}));
    // Only the first record carries the class, whatever users were removed.
    EXPECT_EQ(Hex(Encode(tracker)), "02 00 ff ff 00 00 10 00 " + Hex("CUserDietHistory") + "01 41 00 00 01 80 01 " +
                                        "43 03 00 01 00 02 00 03 00 ");
}

TEST(Tracker, UserLimitOfOneFile)
{
    CWeightTracker tracker;
    // 32764 users is the most that Write accepts, and Read has to take as many; a single further
    // user makes Write report BadFormat.
    for (int i = 0; i < 32764; ++i) {
        tracker.AddUser("u");
    }
    std::string bytes;
    ASSERT_TRUE(tracker.Write(bytes));
    CWeightTracker back;
    ASSERT_TRUE(back.Read(bytes));
    EXPECT_EQ(back.GetCount(), 32764);
    tracker.AddUser("one too many");
    EXPECT_EQ(tracker.Write(bytes).kind, DocumentErrorKind::BadFormat);
}

TEST(Tracker, FifosDevicesAndHugeFilesAreReportedNotTakenAsNoUsers)
{
    TempDir dir;
    // Opening a FIFO for reading normally waits for a writer, so Load has to turn such a file away
    // without blocking.
    for (const fs::path& file : MakeHostileFiles(dir.path, "wt.dat")) {
        CWeightTracker weights;
        weights.AddUser("Stale");
        EXPECT_EQ(weights.Load(file).message, "Unexpected file format.") << file;
        EXPECT_EQ(weights.GetCount(), 1);
        CDietTracker diet;
        EXPECT_EQ(diet.Load(file).message, "Unexpected file format.") << file;
    }
}

TEST(Tracker, MissingFileMeansNoUsersAndSavingIsAtomic)
{
    TempDir dir;
    const fs::path file = dir.path / "wt.dat";
    CWeightTracker tracker;
    tracker.AddUser("Stale");
    // A file that does not exist yet is a success with no users, so "Stale" has to go; compare the
    // rejected files above, which keep the users.
    ASSERT_TRUE(tracker.Load(file));
    EXPECT_EQ(tracker.GetCount(), 0);

    tracker.AddUser("Dad");
    tracker.GetAt(0).weights().push_back(150);
    ASSERT_TRUE(tracker.Save(file));
    const std::string before = ReadBytes(file);
    EXPECT_EQ(Hex(before), Hex(FromHex("01 00 ff ff 00 00 12 00 ") + "CUserWeightHistory" + FromHex("03 ") + "Dad" +
                               FromHex("01 00 96 00 ")));

    tracker.AddUser("Mom");
    // The write breaks off with a full disk. The error number is turned into a message for the
    // user, and the file still holds Dad alone.
    test_hooks::FailNextAtomicWriteAfter(10, ENOSPC);
    DocumentResult result = tracker.Save(file);
    EXPECT_EQ(result.message, "Destination disk drive is full.");
    EXPECT_EQ(Hex(ReadBytes(file)), Hex(before));

    // Save does not create the folder it is asked to write to.
    EXPECT_EQ(tracker.Save(dir.path / "missing" / "wt.dat").kind, DocumentErrorKind::NotFound);
}
