// The personal food manager changes a file the user may have written by hand. Whatever the file
// holds, a change must keep every other food's number and contents, give the changed food as
// checked, and leave the file untouched when it is refused.
#include "MemoryFile.h"
#include "core/food/PersonalFoodFile.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace corvane;

namespace {

// Says which check failed, so a finding can be read without a debugger.
void Check(bool condition, int line = __builtin_LINE())
{
    if (!condition) {
        std::fprintf(stderr, "check failed at line %d\n", line);
        std::abort();
    }
}

bool Same(const PersonalFoodRecord& a, const PersonalFoodRecord& b) { return a.name == b.name && a.values == b.values; }

std::vector<PersonalFoodRecord> Records(const PersonalFoodFile& file)
{
    std::vector<PersonalFoodRecord> records;
    for (int i = 0; i < file.Count(); ++i) {
        records.push_back(file.Record(i));
    }
    return records;
}

std::string_view WithoutLineEnd(std::string_view name)
{
    while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) {
        name.remove_suffix(1);
    }
    return name;
}

// A food as the manager's dialog would hand it on: typed, then checked.
std::optional<PersonalFoodRecord> TypedFood(FuzzedDataProvider& input)
{
    PersonalFoodInput typed;
    typed.name = input.ConsumeRandomLengthString(130);
    for (std::string& value : typed.values) {
        value = input.ConsumeRandomLengthString(7);
    }
    return CheckPersonalFood(typed).record;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const int edit = input.ConsumeIntegralInRange(0, 2);  // append, replace, delete
    const int index = input.ConsumeIntegralInRange(-1, 40);
    const std::optional<PersonalFoodRecord> food = edit == 2 ? std::nullopt : TypedFood(input);
    if (edit != 2 && !food) {
        return 0;  // the dialog refuses it before the file is asked
    }
    const std::string bytes = input.ConsumeRemainingBytesAsString();

    static fuzzing::MemoryFile disk;
    disk.Fill(bytes);
    PersonalFoodFile file;
    Check(file.Load(disk.Path()));
    Check(file.Bytes() == bytes);
    const std::vector<PersonalFoodRecord> before = Records(file);

    std::string problem;
    switch (edit) {
    case 0:
        problem = file.Append(*food);
        break;
    case 1:
        problem = file.Replace(index, *food);
        break;
    default:
        problem = file.Delete(index);
        break;
    }
    if (!problem.empty()) {
        Check(file.Bytes() == bytes);
        return 0;
    }

    const std::vector<PersonalFoodRecord> after = Records(file);
    const int changed = edit == 0 ? static_cast<int>(before.size()) : index;
    Check(after.size() == before.size() + (edit == 0 ? 1u : 0u));
    for (int i = 0; i < static_cast<int>(before.size()); ++i) {
        if (i == changed) {
            continue;
        }
        const PersonalFoodRecord& was = before[static_cast<size_t>(i)];
        const PersonalFoodRecord& is = after[static_cast<size_t>(i)];
        // A last line without its line end gets one before a new food; a name that runs to the
        // end of its line for want of a closing quote then ends in that line end (a lone CR
        // before it becomes part of it).
        const bool lastLineEnded = edit == 0 && i + 1 == static_cast<int>(before.size()) && !bytes.ends_with('\n');
        Check(Same(is, was) ||
              (lastLineEnded && is.values == was.values && WithoutLineEnd(is.name) == WithoutLineEnd(was.name)));
    }
    const PersonalFoodRecord& result = after[static_cast<size_t>(changed)];
    if (edit == 2) {
        Check(result.name == kDeletedPersonalFoodName);
        Check(result.values[kWeight] == 100 && result.values[kEnergy] == 0);
    } else {
        Check(Same(result, *food));
    }
    // What the manager would save reads the same through the reader the program looks foods up
    // with.
    const std::vector<size_t> bounds = PersonalFoodRecordBounds(file.Bytes());
    Check(std::min<size_t>(bounds.size() - 1, kMaxPersonalFoods) == after.size());
    return 0;
}
