// Feeds arbitrary bytes to the diary file reader, from memory and as a file through the load
// function; whatever it accepts must survive a write and a second read unchanged.
#include "MemoryFile.h"
#include "core/diary/DiaryFile.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace corvane;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CDay day;
    day.meal(0).Add(1, 1);
    const CDay before = day;
    DocumentResult result = ReadDiary(bytes, day);

    // The load function reads the same bytes from a file and comes to the same.
    static fuzzing::MemoryFile file;
    file.Fill(bytes);
    CDay loaded = before;
    const DocumentResult fromFile = LoadDiaryFile(file.Path(), loaded);
    if (fromFile.kind != result.kind || fromFile.message != result.message || !(loaded == day)) {
        std::abort();
    }

    if (!result) {
        if (result.message.empty() || !(day == before)) {
            std::abort();
        }
        return 0;
    }
    std::string written;
    CDay again;
    if (!WriteDiary(day, written) || !ReadDiary(written, again) || !(again == day)) {
        std::abort();
    }
    std::string rewritten;
    if (!WriteDiary(again, rewritten) || rewritten != written) {
        std::abort();
    }
    return 0;
}
