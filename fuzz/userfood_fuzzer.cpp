// The personal food file is the user's own text: any bytes must give records without a crash,
// and the indexed lookups must agree with a plain reading of the same bytes.
#include "MemoryFile.h"
#include "core/food/PersonalFoodDatabase.h"

#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace corvane;

namespace {

void Check(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

void CheckValues(const PersonalFoodRecord& record)
{
    Check(record.values[kWeight] >= 1);
    for (int i = 0; i < 7; ++i) {
        Check(record.values[i] >= 0 && record.values[i] <= kMaxPersonalValue);
    }
}

// The file as a text-mode reader with a 118-character buffer sees it: `text` is the file with
// CR LF read as LF, the records are pieces of it.
std::vector<std::string_view> ReferenceRecords(std::string_view bytes, std::string& text)
{
    text.clear();
    text.reserve(bytes.size());
    for (size_t start = 0; start < bytes.size();) {
        const size_t crlf = bytes.find("\r\n", start);
        if (crlf == std::string_view::npos) {
            text.append(bytes.substr(start));
            break;
        }
        text.append(bytes.substr(start, crlf - start));
        start = crlf + 1;  // the LF stays
    }
    std::vector<std::string_view> records;
    const std::string_view all = text;
    size_t pos = 0;
    while (pos < all.size() && static_cast<int>(records.size()) < kMaxPersonalFoods) {
        const std::string_view most = all.substr(pos, kPersonalRecordLength);
        const size_t newline = most.find('\n');
        const size_t length = newline == std::string_view::npos ? most.size() : newline + 1;
        records.push_back(most.substr(0, length));
        pos += length;
    }
    return records;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckValues(ParsePersonalFoodRecord(bytes));

    // The records as cut and parsed in memory.
    std::string text;
    const std::vector<std::string_view> records = ReferenceRecords(bytes, text);
    std::vector<PersonalFoodRecord> expected;
    expected.reserve(records.size());
    for (const std::string_view record : records) {
        expected.push_back(ParsePersonalFoodRecord(record));
        CheckValues(expected.back());
    }
    const std::vector<size_t> bounds = PersonalFoodRecordBounds(bytes);
    Check(!bounds.empty());
    Check(std::min<size_t>(bounds.size() - 1, kMaxPersonalFoods) == expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const PersonalFoodRecord record =
            ParseStoredPersonalFoodRecord(bytes.substr(bounds[i], bounds[i + 1] - bounds[i]));
        Check(record.name == expected[i].name && record.values == expected[i].values);
    }

    // The database reads the same from a file, through its own open and lookups: a few system
    // calls per record, so one input in four takes that path and the parsing above still sees
    // millions of inputs in a run. The file is in memory, so no input costs a disk write.
    if ((size & 3) != 0) {
        return 0;
    }
    static fuzzing::MemoryFile file;
    file.Fill(bytes);
    const std::string& path = file.Path();
    PersonalFoodDatabase database;
    Check(static_cast<bool>(database.Open(path)));
    Check(database.Count() == static_cast<int16_t>(expected.size()));
    const auto checkRecord = [&](int i) {
        const PersonalFoodRecord record = database.Record(i);
        const PersonalFoodRecord& reference = expected[static_cast<size_t>(i)];
        Check(record.name == reference.name);
        Check(record.values == reference.values);
    };
    // Single lookups read their record from the file; within an operation the file is checked
    // once and, past a few dozen lookups, read whole: both must give the same records.
    constexpr int kSingleLookups = 8;
    for (int i = 0; i < database.Count() && i < kSingleLookups; ++i) {
        checkRecord(i);
    }
    {
        PersonalFoodOperation operation(database);
        for (int i = 0; i < database.Count(); ++i) {
            checkRecord(i);
        }
        Check(database.Record(database.Count()).values[kWeight] == 100);
    }
    // Beyond the count there is nothing but the empty record.
    Check(database.Record(database.Count()).values[kWeight] == 100);
    return 0;
}
