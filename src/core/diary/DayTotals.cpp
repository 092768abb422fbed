#include "core/diary/DiaryFile.h"

#include "core/io/AtomicFile.h"

namespace corvane {

CNutrients LoadDayTotals(const std::filesystem::path& path, DocumentResult& result)
{
    result = {};
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) {
        // A file that cannot be opened simply adds nothing.
        return {};
    }
    CDay day;
    result = ReadDiary(bytes, day);
    return result ? GetDayTotals(day) : CNutrients{};
}

}  // namespace corvane
