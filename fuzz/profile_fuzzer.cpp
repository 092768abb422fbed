// A profile may have been edited by hand or written by another system: any bytes must read
// without a crash, give back exactly the same bytes, and take a write that changes only its key.
#include "core/settings/IniFile.h"

#include <cstdint>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace corvane;

namespace {

void Check(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

bool SameNoCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

std::string TrimBlanks(std::string s)
{
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
        s.pop_back();
    }
    size_t start = s.find_first_not_of(" \t");
    return start == std::string::npos ? std::string() : s.substr(start);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider provider(data, size);
    const std::string section = provider.ConsumeRandomLengthString(40);
    const std::string key = provider.ConsumeRandomLengthString(40);
    const std::string value = provider.ConsumeRandomLengthString(300);
    const std::string bytes = provider.ConsumeRemainingBytesAsString();

    IniFile file = IniFile::Parse(bytes);
    Check(file.Serialize() == bytes);

    std::vector<std::pair<std::string, std::string>> names = {
        {section, key},          {"Options", "Fat Warning Percent"}, {"Color", "View LW"},
        {"NIP", "F1"},           {"Recent File List", "File1"},      {"CalExp", "Current Weight"},
        {"a", "b"},              {section, "Age"},                   {"Options", key},
    };
    std::vector<std::optional<std::string>> before;
    for (const auto& [s, k] : names) {
        before.push_back(file.Find(s, k));
        if (before.back()) {
            ParseProfileInt(*before.back());
        }
    }

    if (!file.Set(section, key, value)) {
        Check(file.Serialize() == bytes);
        return 0;
    }
    const IniFile reread = IniFile::Parse(file.Serialize());
    Check(reread.Find(section, key) == TrimBlanks(value));
    for (size_t i = 1; i < names.size(); ++i) {
        const auto& [s, k] = names[i];
        if (SameNoCase(TrimBlanks(s), section) && SameNoCase(TrimBlanks(k), key)) {
            continue;
        }
        Check(reread.Find(s, k) == before[i]);
    }
    return 0;
}
