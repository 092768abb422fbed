// A profile may have been edited by hand or written by another system: any bytes must read
// without a crash, give back exactly the same bytes, and take a write that changes only its key;
// the profile functions read and write the same through a file.
#include "MemoryFile.h"
#include "core/settings/IniFile.h"
#include "core/settings/Profile.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// A write through the profile functions leaves exactly `expected` in the file. The file is a
// real one (the save renames a temporary file over it), in memory-backed /dev/shm where there is one.
void CheckWrite(const std::string& bytes, const std::string& section, const std::string& key, const std::string& value,
                const std::string& expected)
{
    // Removed with everything in it when the run ends.
    struct Folder {
        std::filesystem::path path;
        Folder()
        {
            char pattern[] = "/dev/shm/corvane-profile-fuzz-XXXXXX";
            char fallback[] = "/tmp/corvane-profile-fuzz-XXXXXX";
            const char* made = ::mkdtemp(pattern);
            made = made ? made : ::mkdtemp(fallback);
            Check(made != nullptr);
            path = made;
        }
        ~Folder() { std::filesystem::remove_all(path); }
    };
    static const Folder folder;
    static const std::string path = (folder.path / "corvane.INI").string();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    Profile(path).WriteString(section, key, value);
    std::ifstream in(path, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Check(written == expected);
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
        {section, key},
        {"Options", "Fat Warning Percent"},
        {"Color", "View LW"},
        {"NIP", "F1"},
        {"Recent File List", "File1"},
        {"CalExp", "Current Weight"},
        {"a", "b"},
        {section, "Age"},
        {"Options", key},
    };
    std::vector<std::optional<std::string>> before;
    for (const auto& [s, k] : names) {
        before.push_back(file.Find(s, k));
        if (before.back()) {
            ParseProfileInt(*before.back());
        }
    }

    // Reading through the file gives what the parsed text holds; a save through the profile
    // functions changes the file as Set changed the text. Those are a dozen system calls each:
    // one input in four reads, one in eight saves, so that the parser still sees millions of
    // inputs in a run.
    if ((size & 3) == 0) {
        static fuzzing::MemoryFile memory;
        memory.Fill(bytes);
        const Profile profile(memory.Path());
        Check(profile.GetString(section, key, "\x01") == Profile::GetString(file, section, key, "\x01"));
    }
    const bool write = (size & 7) == 0;
    const bool unchanged = before[0] == value;
    if (!file.Set(section, key, value)) {
        Check(file.Serialize() == bytes);
        if (write) {
            CheckWrite(bytes, section, key, value, bytes);
        }
        return 0;
    }
    if (write) {
        CheckWrite(bytes, section, key, value, unchanged ? bytes : file.Serialize());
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
