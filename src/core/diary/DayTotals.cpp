#include "core/diary/DiaryFile.h"

#include "core/io/AtomicFile.h"

#include <new>

namespace corvane {

CNutrients LoadDayTotals(const std::filesystem::path& path, DocumentResult& result)
{
    result = {};
    std::string bytes;
    try {
        if (!ReadWholeFile(path, bytes)) {
            // A file that cannot be opened simply adds nothing.
            return {};
        }
    } catch (const std::bad_alloc&) {
        result = MakeDocumentError(DocumentErrorKind::Failed, FileOperation::Load, path);
        return {};
    }
    CDay day;
    result = ReadDiary(bytes, day);
    return result ? GetDayTotals(day) : CNutrients{};
}

}  // namespace corvane
