#include "core/diary/DiaryFile.h"

#include "core/io/AtomicFile.h"

namespace corvane {

CNutrients LoadDayTotals(FoodCatalog& foods, const std::filesystem::path& path, DocumentResult& result)
{
    result = {};
    std::string bytes;
    if (FileResult read = ReadWholeFile(path, bytes, kMaxDiaryFileBytes); !read) {
        // A file that cannot be opened simply adds nothing; one that is no diary is said so.
        if (read.kind == FileErrorKind::Refused) {
            result = FromFileResult(read, FileOperation::Load, path);
        }
        return {};
    }
    CDay day;
    result = ReadDiary(bytes, day);
    return result ? GetDayTotals(foods, day) : CNutrients{};
}

}  // namespace corvane
