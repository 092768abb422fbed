/*
 * Checks the diary format from raw bytes up to the document. WriteDiary and ReadDiary turn a day
 * into a byte string and back, LoadDiaryFile and SaveDiaryFile add the file system and its errors,
 * and CVelDoc adds a path, a title and a modified flag. The rule behind many cases is that a
 * failed load leaves the day as it was and a failed save leaves the old file as it was. Some cases
 * change permissions, fork a child or arm a write failure, so the order of their steps matters.
 */
#include "core/diary/CVelDoc.h"
#include "core/food/FoodCatalog.h"
#include "core/diary/DiaryFile.h"
#include "DiaryTestSupport.h"

#include <cerrno>
#include <sys/wait.h>
#include <vector>

namespace fs = std::filesystem;
using namespace corvane;
using namespace corvane::testing;

namespace {

// Appends byte by byte, so zero bytes are kept and do not end the string.
std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (int v : values) {
        bytes.push_back(static_cast<char>(v));
    }
    return bytes;
}

// A failed write is noted as a test failure, but the helper still returns, so the caller's
// comparison runs too.
std::string Encode(const CDay& day)
{
    std::string bytes;
    EXPECT_TRUE(WriteDiary(day, bytes));
    return bytes;
}

// Stands before the first entry of a file: the tag 0xFFFF, a 16-bit schema of 0, a 16-bit name
// length of 5 and the name without a terminator. The 16-bit numbers have their low byte first.
const std::string kFirstEntryRecord = Bytes({0xFF, 0xFF, 0x00, 0x00, 0x05, 0x00, 'C', 'F', 'o', 'o', 'd'});

}  // namespace

TEST(DiaryFile, WritesTheDocumentedLayouts)
{
    CDay empty;
    // Six meals with a two-byte count of 0 make 12 bytes. There is no class record, since no entry
    // needs one.
    EXPECT_EQ(Hex(Encode(empty)), Hex(std::string(12, '\0')));

    CDay breakfast;
    breakfast.meal(0).Add(5, 28);
    breakfast.meal(0).Add(98, 50);
    // Count 2, class record, then food 5 with amount 28 (0x1C). The second entry has only the tag
    // 0x8001 before food 98 (0x62) and amount 50 (0x32). The last ten bytes are the zero counts of
    // the other five meals.
    EXPECT_EQ(Hex(Encode(breakfast)),
              Hex(Bytes({0x02, 0x00}) + kFirstEntryRecord +
                  Bytes({0x05, 0x00, 0x1C, 0x00, 0x01, 0x80, 0x62, 0x00, 0x32, 0x00}) + std::string(10, '\0')));

    CDay evening;
    evening.meal(5).Add(98, 50);
    EXPECT_EQ(Hex(Encode(evening)),
              Hex(std::string(10, '\0') + Bytes({0x01, 0x00}) + kFirstEntryRecord + Bytes({0x62, 0x00, 0x32, 0x00})));

    // The class record appears once per file; later meals refer to it even for their first entry.
    CDay spread;
    // Food -1 is stored as 0xFFFF, the same bytes as the tag of a class record, so only the
    // position tells them apart. Food 960 is 0x03C0 and amount 10000 is 0x2710.
    spread.meal(1).Add(-1, 0);
    spread.meal(3).Add(960, 10000);
    spread.meal(3).Add(961, 1);
    EXPECT_EQ(Hex(Encode(spread)),
              Hex(Bytes({0, 0, 1, 0}) + kFirstEntryRecord + Bytes({0xFF, 0xFF, 0, 0}) + Bytes({0, 0, 2, 0}) +
                  Bytes({0x01, 0x80, 0xC0, 0x03, 0x10, 0x27, 0x01, 0x80, 0xC1, 0x03, 0x01, 0x00}) +
                  Bytes({0, 0, 0, 0})));
}

TEST(DiaryFile, FixturesRoundTripByteForByte)
{
    for (const char* name : {"empty.qvd", "breakfast-two-entries.qvd", "evening-snack-only.qvd", "every-meal.qvd"}) {
        SCOPED_TRACE(name);
        // Comparing with stored bytes catches a change made to reader and writer alike, which a
        // round trip through memory would miss.
        const std::string original = ReadBytes(DiaryFixture(name));
        CDay day;
        ASSERT_TRUE(ReadDiary(original, day));
        EXPECT_EQ(Hex(Encode(day)), Hex(original));
    }
}

TEST(DiaryFile, ReadsEntriesInOrder)
{
    CDay day;
    ASSERT_TRUE(LoadDiaryFile(DiaryFixture("every-meal.qvd"), day));
    // One row per meal. Food numbers are signed and amounts unsigned 16-bit values, hence the
    // limits -32768, 32767 and 65535.
    const std::vector<std::vector<CFood>> expected{{{0, 100}, {960, 1}},        {{98, 0}},
                                                   {{961, 120}, {-1, 65535}},   {{400, 10000}},
                                                   {{5, 28}, {5, 28}, {5, 28}}, {{32767, 2}, {-32768, 3}}};
    for (int m = 0; m < kMealCount; ++m) {
        EXPECT_EQ(std::vector<CFood>(day.meal(m).begin(), day.meal(m).end()), expected[static_cast<size_t>(m)])
            << GetMealName(m);
    }
}

TEST(DiaryFile, BytesAfterTheSixMealsAreIgnored)
{
    CDay withTrailer;
    CDay plain;
    ASSERT_TRUE(LoadDiaryFile(DiaryFixture("trailing-bytes.qvd"), withTrailer));
    ASSERT_TRUE(LoadDiaryFile(DiaryFixture("breakfast-two-entries.qvd"), plain));
    EXPECT_EQ(withTrailer, plain);
    // The extra bytes are dropped on reading, so writing the day again gives the plain file.
    EXPECT_EQ(Encode(withTrailer), ReadBytes(DiaryFixture("breakfast-two-entries.qvd")));
}

TEST(DiaryFile, DamagedFilesAreRejectedAndLeaveTheDayAlone)
{
    const char* const damaged[] = {
        "empty-file.qvd",
        "truncated-count.qvd",
        "missing-meals.qvd",
        "truncated-class-record.qvd",
        "truncated-entry.qvd",
        "truncated-after-entries.qvd",
        "schema-1.qvd",
        "unknown-class.qvd",
        "other-class.qvd",
        "class-name-lowercase.qvd",
        "class-name-64-bytes.qvd",
        "null-record.qvd",
        "back-reference.qvd",
        "back-reference-to-class.qvd",
        "class-index-before-class-record.qvd",
        "class-index-not-given-out.qvd",
        "class-index-of-an-entry.qvd",
        "class-index-zero.qvd",
        "count-beyond-file.qvd",
    };
    for (const char* name : damaged) {
        SCOPED_TRACE(name);
        CDay day;
        // The day gets an entry first, so a reader that clears or partly fills it before finding
        // the damage is caught.
        day.meal(2).Add(7, 70);
        const CDay before = day;
        DocumentResult result = LoadDiaryFile(DiaryFixture(name), day);
        EXPECT_EQ(result.kind, DocumentErrorKind::BadFormat);
        EXPECT_EQ(result.message, "Unexpected file format.");
        EXPECT_EQ(day, before);
    }
}

TEST(DiaryFile, EveryPrefixOfAFileIsRejected)
{
    // Tries each length from 0 to one byte short of the whole. No cut can pass for a complete
    // file, because the sixth meal has entries and the file ends with the last of them.
    const std::string whole = ReadBytes(DiaryFixture("every-meal.qvd"));
    for (size_t length = 0; length < whole.size(); ++length) {
        CDay day;
        EXPECT_EQ(ReadDiary(std::string_view(whole).substr(0, length), day).kind, DocumentErrorKind::BadFormat)
            << length;
        EXPECT_EQ(day.GetEntryCount(), 0);
    }
}

TEST(DiaryFile, EntryLimitOfOneFile)
{
    CDay full;
    for (int i = 0; i < kMaxDiaryEntries; ++i) {
        // Spreads the entries over the six meals; i % 961 keeps the food numbers within 0 to 960.
        full.meal(i % kMealCount).Add(static_cast<int16_t>(i % 961), 1);
    }
    std::string bytes;
    ASSERT_TRUE(WriteDiary(full, bytes));
    // The counts take 12 bytes, the first entry 15 (11 of class record, 4 of food and amount) and
    // each later entry 6 (2 of tag, 4 of food and amount).
    EXPECT_EQ(bytes.size(), 12u + 15u + 6u * (kMaxDiaryEntries - 1));
    CDay back;
    ASSERT_TRUE(ReadDiary(bytes, back));
    EXPECT_EQ(back, full);

    // One more entry would need the index 0x7FFF: an archive error, and nothing is produced.
    full.meal(0).Add(1, 1);
    // The string still holds the previous output here, so finding it empty shows that a failed
    // write clears it.
    DocumentResult result = WriteDiary(full, bytes);
    EXPECT_EQ(result.message, "Unexpected file format.");
    EXPECT_TRUE(bytes.empty());

    // Nor is such a file read.
    CDay lastMealOnly;
    // Built by hand because WriteDiary refuses to produce such a file. Ten zero bytes stand for
    // five empty meals, and the sixth holds all the entries.
    std::string crafted = std::string(10, '\0');
    const uint16_t count = kMaxDiaryEntries + 1;
    crafted += Bytes({count & 0xFF, count >> 8}) + kFirstEntryRecord + Bytes({1, 0, 1, 0});
    // Starts at 1 because the first entry was already added together with the class record.
    for (int i = 1; i < count; ++i) {
        crafted += Bytes({0x01, 0x80, 1, 0, 1, 0});
    }
    EXPECT_EQ(ReadDiary(crafted, lastMealOnly).kind, DocumentErrorKind::BadFormat);
    EXPECT_EQ(lastMealOnly.GetEntryCount(), 0);
}

TEST(DiaryFile, MissingFileOrFolderIsNotFound)
{
    TempDir dir;
    const fs::path missing = dir.path / "absent.qvd";
    CDay day;
    DocumentResult result = LoadDiaryFile(missing, day);
    EXPECT_EQ(result.kind, DocumentErrorKind::NotFound);
    EXPECT_EQ(result.message,
              missing.string() +
                  "\nCannot find this file.\nPlease verify that the correct path and file name are given.");
    // A folder given in place of a file counts as not found, and so does a save into a folder that
    // does not exist.
    EXPECT_EQ(LoadDiaryFile(dir.path, day).kind, DocumentErrorKind::NotFound);
    EXPECT_EQ(SaveDiaryFile(dir.path / "no" / "such.qvd", day).kind, DocumentErrorKind::NotFound);
}

TEST(DiaryFile, FifosDevicesAndHugeFilesAreNoDiaries)
{
    FoodCatalog catalog;
    TempDir dir;
    for (const fs::path& file : MakeHostileFiles(dir.path, "day.qvd")) {
        CDay day;
        // The count of 1 after the refused load shows that this entry was left alone.
        day.meal(0).Add(98, 50);
        const DocumentResult result = LoadDiaryFile(file, day);
        EXPECT_EQ(result.message, "Unexpected file format.") << file;
        EXPECT_EQ(day.GetEntryCount(), 1) << file;
        DocumentResult totals;
        LoadDayTotals(catalog, file, totals);
        EXPECT_EQ(totals.message, "Unexpected file format.") << file;
    }
}

TEST(DiaryFile, FileErrorsGiveTheFrameworkMessages)
{
    const fs::path p = "/data/day.qvd";
    struct Case {
        FileErrorKind file;
        FileOperation operation;
        const char* message;
    };
    // Error and operation together pick the text: AccessDenied reads differently for Load and for
    // Save. The messages are compared letter for letter.
    const Case cases[] = {
        {FileErrorKind::AccessDenied, FileOperation::Load,
         "Unable to read from /data/day.qvd, it is opened by someone else."},
        {FileErrorKind::AccessDenied, FileOperation::Save,
         "Unable to write to /data/day.qvd, it is read-only or opened by someone else."},
        {FileErrorKind::DiskFull, FileOperation::Save, "Destination disk drive is full."},
        {FileErrorKind::Other, FileOperation::Load, "An unexpected error occured while reading /data/day.qvd."},
        {FileErrorKind::Other, FileOperation::Save, "An unexpected error occured while writing /data/day.qvd."},
        {FileErrorKind::NotFound, FileOperation::Save,
         "/data/day.qvd\nCannot find this file.\nPlease verify that the correct path and file name are given."},
    };
    for (const Case& c : cases) {
        DocumentResult result = FromFileResult({c.file, 1}, c.operation, p);
        EXPECT_FALSE(result);
        EXPECT_EQ(result.message, c.message);
    }
    // A default file result stands for no error and must turn into success.
    EXPECT_TRUE(FromFileResult({}, FileOperation::Save, p));
    EXPECT_EQ(MakeDocumentError(DocumentErrorKind::Failed, FileOperation::Load, p).message, "Failed to open document.");
    EXPECT_EQ(MakeDocumentError(DocumentErrorKind::Failed, FileOperation::Save, p).message, "Failed to save document.");
}

TEST(DiaryFile, InterruptedSaveLeavesTheOldFile)
{
    TempDir dir;
    const fs::path file = dir.path / "day.qvd";
    CDay day;
    day.meal(0).Add(98, 50);
    ASSERT_TRUE(SaveDiaryFile(file, day));
    const std::string before = ReadBytes(file);

    day.meal(4).Add(5, 28);
    // ENOSPC has to come out as DiskFull, while the EIO further down gives the general writing
    // message. Both times the file must keep its old bytes, although the day now has one more
    // entry.
    test_hooks::FailNextAtomicWriteAfter(7, ENOSPC);
    DocumentResult full = SaveDiaryFile(file, day);
    EXPECT_EQ(full.kind, DocumentErrorKind::DiskFull);
    EXPECT_EQ(full.message, "Destination disk drive is full.");
    EXPECT_EQ(Hex(ReadBytes(file)), Hex(before));

    test_hooks::FailNextAtomicWriteAfter(0, EIO);
    EXPECT_EQ(SaveDiaryFile(file, day).message, "An unexpected error occured while writing " + file.string() + ".");
    EXPECT_EQ(Hex(ReadBytes(file)), Hex(before));
    EXPECT_EQ(EntryCount(dir.path), 1u) << "no temporary file may be left behind";
}

// Root ignores permissions, so these run in a child that drops them first. The child exits 0
// when the expectation holds.
template <typename Check> void InUnprivilegedChild(Check check)
{
    // Dropped privileges cannot be taken back, so the drop happens in a child and the test process
    // keeps its own.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group goes first, because after setuid the process may no longer change it. Exit
        // code 3 tells a failed drop from a failed check, which gives 1. Leaving through _exit
        // skips the destructors and exit handlers inherited from the test process.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            ::_exit(3);
        }
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal has no exit code, so this has to hold before the code is read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(DiaryFile, RefusedSaveIntoUnwritableFolderLeavesTheOldFile)
{
    TempDir dir;
    const fs::path file = dir.path / "day.qvd";
    CDay day;
    day.meal(0).Add(98, 50);
    ASSERT_TRUE(SaveDiaryFile(file, day));
    const std::string before = ReadBytes(file);
    ::chmod(dir.path.c_str(), 0555);
    ::chmod(file.c_str(), 0666);
    // The folder is read-only by now while the file is writable by everyone, so the refusal must
    // come from the folder. A save that wrote into the file in place would succeed and fail the
    // test.
    day.meal(1).Add(5, 28);
    InUnprivilegedChild([&] {
        DocumentResult result = SaveDiaryFile(file, day);
        return result.kind == DocumentErrorKind::AccessDenied &&
               result.message == "Unable to write to " + file.string() + ", it is read-only or opened by someone else.";
    });
    ::chmod(dir.path.c_str(), 0700);
    // Access to the folder is restored before this point even if the child's check failed, since
    // an ASSERT in the helper returns only from the helper.
    EXPECT_EQ(Hex(ReadBytes(file)), Hex(before));
    EXPECT_EQ(EntryCount(dir.path), 1u);
}

TEST(DiaryFile, UnreadableFileIsAccessDenied)
{
    TempDir dir;
    const fs::path file = dir.path / "day.qvd";
    ASSERT_TRUE(SaveDiaryFile(file, CDay{}));
    ::chmod(file.c_str(), 0000);
    ::chmod(dir.path.c_str(), 0755);
    // The file has no permission bits but the folder can be entered by others, so the child
    // reaches the file and is refused only on reading it.
    InUnprivilegedChild([&] {
        CDay day;
        DocumentResult result = LoadDiaryFile(file, day);
        return result.message == "Unable to read from " + file.string() + ", it is opened by someone else.";
    });
}

TEST(VelDoc, OpenAndSaveUpdateTheDocumentOnlyOnSuccess)
{
    TempDir dir;
    CVelDoc doc;
    EXPECT_EQ(doc.GetPromptName(), "Untitled");
    doc.meal(3).Add(400, 12);
    doc.SetModifiedFlag();

    const CDay before = doc;
    // A failed open must keep the meals, the modified flag and the empty path, or unsaved changes
    // could be lost unnoticed.
    DocumentResult bad = doc.OnOpenDocument(DiaryFixture("truncated-entry.qvd"));
    EXPECT_EQ(bad.message, "Unexpected file format.");
    EXPECT_EQ(static_cast<const CDay&>(doc), before);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(doc.GetPathName().empty());

    // A failed save must not take over the path or clear the flag, since the changes are still
    // unsaved.
    DocumentResult refused = doc.OnSaveDocument(dir.path / "missing" / "day.qvd");
    EXPECT_EQ(refused.kind, DocumentErrorKind::NotFound);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(doc.GetPathName().empty());

    const fs::path file = dir.path / "monday.qvd";
    // Success clears the flag and takes over the path. From then on GetPromptName gives the full
    // path in place of "Untitled", and GetTitle just the file name.
    ASSERT_TRUE(doc.OnSaveDocument(file));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetPathName(), file);
    EXPECT_EQ(doc.GetTitle(), "monday.qvd");
    EXPECT_EQ(doc.GetPromptName(), file.string());

    CVelDoc opened;
    // Set beforehand to show that a successful open clears it.
    opened.SetModifiedFlag();
    ASSERT_TRUE(opened.OnOpenDocument(file));
    EXPECT_FALSE(opened.IsModified());
    EXPECT_EQ(static_cast<const CDay&>(opened), before);
    EXPECT_EQ(opened.GetTitle(), "monday.qvd");

    // The path has to go along with the meals, or the new empty day would still be tied to
    // monday.qvd.
    opened.OnNewDocument();
    EXPECT_EQ(opened.GetEntryCount(), 0);
    EXPECT_TRUE(opened.GetPathName().empty());
}

TEST(VelDoc, SavingANewDocumentGivesTwelveZeroBytes)
{
    TempDir dir;
    CVelDoc doc;
    const fs::path file = dir.path / "new.qvd";
    ASSERT_TRUE(doc.OnSaveDocument(file));
    // These are the six zero counts. They read back as a valid empty day, whereas a file of zero
    // length is rejected.
    EXPECT_EQ(ReadBytes(file), std::string(12, '\0'));
    CVelDoc back;
    ASSERT_TRUE(back.OnOpenDocument(file));
    EXPECT_EQ(back.GetEntryCount(), 0);
}
