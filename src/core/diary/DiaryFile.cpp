/*
 * Translates between the meals of a day and the bytes of a diary file, and finds the diary files
 * in a set of folders. Reader and writer share one layout and must change together: for each meal
 * in order a count word, then for each entry an object tag, the food number and the amount. The
 * load and save functions put file access around this and turn failures into messages for the
 * user. Listing is separate and goes by file names and types, without opening a diary.
 */
#include "core/diary/DiaryFile.h"

#include "core/diary/Archive.h"
#include "core/io/AsciiCase.h"
#include "core/io/AtomicFile.h"
#include "core/io/DataFolder.h"

#include <algorithm>

#include <array>
#include <new>

namespace corvane {

namespace {

constexpr ArchiveClass kFoodClass{"CFood", 0};
constexpr std::array<ArchiveClass, 1> kDiaryClasses{kFoodClass};
// Tag word, food number, amount.
constexpr size_t kSmallestEntryRecord = 6;

bool ReadMeal(ArchiveReader& archive, CMeal& meal)
{
    uint16_t count = 0;
    // The count is accepted only if the archive can hold that many of the smallest records: 1000
    // entries need at least 6000 bytes. A damaged count thus fails before any entry is added.
    if (!archive.ReadWord(count) || !archive.CanHold(count, kSmallestEntryRecord)) {
        return archive.Fail();
    }
    for (uint16_t i = 0; i < count; ++i) {
        size_t classPosition = 0;
        uint16_t food = 0;
        uint16_t amount = 0;
        if (!archive.ReadNewObject(classPosition) || !archive.ReadWord(food) || !archive.ReadWord(amount)) {
            return false;
        }
        // Food numbers are signed in memory and plain words in the file. The word 0xFFFF becomes
        // -1 here, and WriteDiary turns -1 back into 0xFFFF.
        meal.Add(static_cast<int16_t>(food), amount);
    }
    return true;
}

}  // namespace

DocumentResult ReadDiary(std::string_view bytes, CDay& day)
{
    try {
        ArchiveReader archive(bytes, kDiaryClasses);
        CDay loaded;
        for (int m = 0; m < kMealCount; ++m) {
            if (!ReadMeal(archive, loaded.meal(m))) {
                return BadFormat();
            }
        }
        // The caller's day changes only now that every meal is decoded; filling it directly would
        // leave a mix of old and new meals when a later one is damaged.
        day.SwapMeals(loaded);
        return {};
    } catch (const std::bad_alloc&) {
        return {DocumentErrorKind::Failed, "Failed to open document.",
                MakeTextTemplate(QT_TRANSLATE_NOOP("corvane::core", "Failed to open document."))};
    }
}

DocumentResult WriteDiary(const CDay& day, std::string& bytes)
{
    bytes.clear();
    ArchiveWriter archive;
    for (int m = 0; m < kMealCount && !archive.Failed(); ++m) {
        const CMeal& meal = day.meal(m);
        // A count cut short by the cast does not reach a file: the writer fails beyond
        // kMaxDiaryEntries, 32764, well before a word overflows at 65536.
        archive.WriteWord(static_cast<uint16_t>(meal.GetCount()));
        for (const CFood& entry : meal) {
            if (!archive.WriteNewObject(kFoodClass)) {
                break;
            }
            archive.WriteWord(static_cast<uint16_t>(entry.food()));
            archive.WriteWord(entry.amount());
        }
    }
    if (archive.Failed()) {
        return BadFormat();
    }
    bytes = archive.TakeBytes();
    return {};
}

DocumentResult LoadDiaryFile(const std::filesystem::path& path, CDay& day)
{
    std::string bytes;
    if (FileResult read = ReadWholeFile(path, bytes, kMaxDiaryFileBytes); !read) {
        return FromFileResult(read, FileOperation::Load, path);
    }
    return ReadDiary(bytes, day);
}

DocumentResult SaveDiaryFile(const std::filesystem::path& path, const CDay& day)
{
    std::string bytes;
    // The day is encoded in memory before the file is touched, so running out of memory here
    // leaves the old file as it was.
    try {
        if (DocumentResult encoded = WriteDiary(day, bytes); !encoded) {
            return encoded;
        }
    } catch (const std::bad_alloc&) {
        return {DocumentErrorKind::Failed, "Failed to save document.",
                MakeTextTemplate(QT_TRANSLATE_NOOP("corvane::core", "Failed to save document."))};
    }
    return FromFileResult(WriteFileAtomically(path, bytes), FileOperation::Save, path);
}

namespace {

// Compares without regard to case first and by the exact text only on a tie, so names differing
// just in case still have a fixed order. "a.qvd" comes before "B.qvd", and "A.qvd" before "a.qvd".
bool ListOrder(const std::filesystem::path& a, const std::filesystem::path& b)
{
    const std::string x = a.string(), y = b.string();
    const auto lower = [](char p, char q) {
        // Compared as unsigned, so that bytes from 0x80 up sort after ASCII even where char is
        // signed.
        return static_cast<unsigned char>(ToLowerAscii(p)) < static_cast<unsigned char>(ToLowerAscii(q));
    };
    const bool less = std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), lower);
    const bool greater = std::lexicographical_compare(y.begin(), y.end(), x.begin(), x.end(), lower);
    return less || (!greater && x < y);
}

// The diary files of one folder, each as `folder / name` when `withFolder`, else by name.
std::vector<std::filesystem::path> DiaryFilesIn(const std::filesystem::path& folder, bool withFolder)
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // A folder that cannot be opened gives an empty list, and an error on the way ends the walk
    // but keeps the files found so far.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // Kept apart from the loop's error, so that an entry whose type cannot be read is skipped
        // without ending the walk.
        std::error_code typeError;
        if (it->is_regular_file(typeError) && HasDiaryExtension(it->path().filename().string())) {
            files.push_back(withFolder ? it->path() : it->path().filename());
        }
    }
    std::sort(files.begin(), files.end(), ListOrder);
    return files;
}

// Equal paths match without asking the file system, so this works for a folder that does not
// exist. Otherwise equivalent recognises links and other spellings of one folder; an error there
// counts as different.
bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::error_code error;
    return a == b || std::filesystem::equivalent(a, b, error);
}

}  // namespace

std::vector<std::filesystem::path> ListDiaryFiles(const std::filesystem::path& home,
                                                  const std::vector<std::filesystem::path>& moreFolders)
{
    // The dated days first, newest first, as "days/YYYY-MM-DD.qvd"; their folder is not listed
    // again when a day of it is open.
    const DataFolder data(home);
    std::vector<std::filesystem::path> files = data.DayFilesNewestFirst();
    const std::vector<std::filesystem::path> others = DiaryFilesIn(home, false);
    files.insert(files.end(), others.begin(), others.end());
    std::vector<std::filesystem::path> listed{home, data.DaysFolder()};
    for (const std::filesystem::path& folder : moreFolders) {
        if (std::any_of(listed.begin(), listed.end(), [&](const auto& seen) { return SameFolder(seen, folder); })) {
            continue;
        }
        // Remembered, so that a later folder of moreFolders that is the same one is skipped as
        // well.
        listed.push_back(folder);
        const std::vector<std::filesystem::path> more = DiaryFilesIn(folder, true);
        files.insert(files.end(), more.begin(), more.end());
    }
    return files;
}

}  // namespace corvane
