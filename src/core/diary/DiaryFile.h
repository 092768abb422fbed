#pragma once

#include "core/diary/CDay.h"
#include "core/diary/DocumentResult.h"
#include "core/food/Nutrients.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// Most entries one diary file can index (class index 1, entries 2..0x7FFD).
inline constexpr int kMaxDiaryEntries = 32764;
// A full diary is about 196 KB; anything far larger is not a diary and is not read.
inline constexpr size_t kMaxDiaryFileBytes = 4u << 20;

// Decodes the bytes of a ".qvd" file. On failure ("Unexpected file format.") `day` is untouched.
// Bytes after the six meals are ignored.
DocumentResult ReadDiary(std::string_view bytes, CDay& day);

// Encodes a day; fails ("Unexpected file format.", as an archive error) only when it holds more
// than kMaxDiaryEntries entries, and then `bytes` is left empty.
DocumentResult WriteDiary(const CDay& day, std::string& bytes);

// Reads and decodes a file, with the user's loading messages. `day` is untouched on failure.
DocumentResult LoadDiaryFile(const std::filesystem::path& path, CDay& day);

// Encodes and saves atomically, with the user's saving messages. On failure the old file stays.
DocumentResult SaveDiaryFile(const std::filesystem::path& path, const CDay& day);

// The day totals of a diary file. A file that cannot be opened totals to zero and is no error;
// a damaged file (or a FIFO, a device, a huge file) gives zeros and a failed `result` for the caller to report.
CNutrients LoadDayTotals(FoodCatalog& foods, const std::filesystem::path& path, DocumentResult& result);

// The diary files ("*.qvd", any case) a tool lists: the dated days of `home`'s "days" folder,
// newest first ("days/2026-12-24.qvd"), those of `home` by their names, then those of
// `moreFolders` (the folders of the open diary windows) by their full paths, each group sorted
// without regard to case. A folder given twice, or the home folder again, is listed once.
std::vector<std::filesystem::path> ListDiaryFiles(const std::filesystem::path& home,
                                                  const std::vector<std::filesystem::path>& moreFolders = {});

// Adds a diary from elsewhere to such a list ("Other files..."); returns its place in the list,
// the one it had when it was listed already.
template <typename Name> int ListDiaryOnce(std::vector<Name>& list, Name diary)
{
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] == diary) {
            return static_cast<int>(i);
        }
    }
    list.push_back(std::move(diary));
    return static_cast<int>(list.size()) - 1;
}

}  // namespace corvane
