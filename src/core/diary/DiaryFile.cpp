#include "core/diary/DiaryFile.h"

#include "core/diary/Archive.h"
#include "core/io/AtomicFile.h"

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
        day.SwapMeals(loaded);
        return {};
    } catch (const std::bad_alloc&) {
        return {DocumentErrorKind::Failed, "Failed to open document."};
    }
}

DocumentResult WriteDiary(const CDay& day, std::string& bytes)
{
    bytes.clear();
    ArchiveWriter archive;
    for (int m = 0; m < kMealCount && !archive.Failed(); ++m) {
        const CMeal& meal = day.meal(m);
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
    try {
        if (DocumentResult encoded = WriteDiary(day, bytes); !encoded) {
            return encoded;
        }
    } catch (const std::bad_alloc&) {
        return {DocumentErrorKind::Failed, "Failed to save document."};
    }
    return FromFileResult(WriteFileAtomically(path, bytes), FileOperation::Save, path);
}

}  // namespace corvane
