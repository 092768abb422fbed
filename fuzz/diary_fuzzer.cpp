// Feeds arbitrary bytes to the diary file reader; whatever it accepts must survive a write and a
// second read unchanged.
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
