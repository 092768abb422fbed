/*
 * Remembers which name stood at which personal food number, and tells the user when the file no
 * longer agrees. At start the food file is loaded, the old index is parsed and compared with the
 * present names, and only then is the new index stored; the numbers that differ become a
 * translatable notice. Formatting and parsing mirror each other, so a change to the line layout
 * belongs in both.
 */
#include "core/food/PersonalFoodIndex.h"

#include "core/food/PersonalFoodDatabase.h"
#include "core/food/PersonalFoodFile.h"
#include "core/io/AtomicFile.h"
#include "core/io/NameHash.h"

#include <charconv>

namespace corvane {

namespace {

// A text that does not begin with this gives no hashes, so changing it drops what older indexes
// remembered, without a notice.
constexpr std::string_view kHeading = "corvane personal food index 1";
constexpr size_t kMaxIndexBytes = 2u << 20;  // 31,807 lines of 22 characters, and room to spare
constexpr size_t kNamesInNotice = 10;

}  // namespace

std::filesystem::path PersonalFoodIndexPath(const std::filesystem::path& foodFile)
{
    return foodFile.parent_path() / kPersonalFoodIndexFile;
}

uint64_t HashPersonalFoodName(std::string_view name) { return HashName(name); }

std::string FormatPersonalFoodIndex(const std::vector<std::string>& names)
{
    std::string text(kHeading);
    text += '\n';
    // to_chars writes neither leading zeros nor a terminator, and 64 bits need at most 16 hex
    // digits. The padding goes in front: 0xabc becomes thirteen zeros and "abc".
    char hex[17];
    for (size_t i = 0; i < names.size(); ++i) {
        const auto [end, error] = std::to_chars(hex, hex + 16, HashPersonalFoodName(names[i]), 16);
        (void)error;
        text += std::to_string(kFirstPersonalFood + static_cast<int>(i)) + ' ' +
                std::string(16 - static_cast<size_t>(end - hex), '0') + std::string(hex, end) + '\n';
    }
    return text;
}

// Accepts a text whole or not at all. A heading alone gives an empty list, an index of no foods,
// while nullopt means no usable index.
std::optional<std::vector<uint64_t>> ParsePersonalFoodIndex(std::string_view text)
{
    if (!text.starts_with(kHeading))
        return std::nullopt;
    text.remove_prefix(kHeading.size());
    std::vector<uint64_t> hashes;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // The rest of the heading's own line comes through here first, as an empty line.
        if (line.empty())
            continue;
        int number = 0;
        uint64_t hash = 0;
        const auto space = line.find(' ');
        if (space == std::string_view::npos)
            return std::nullopt;
        // from_chars stops without an error at the first character that does not fit, so the end
        // positions are checked too: "96x" would otherwise pass as 96.
        const auto [numberEnd, numberError] = std::from_chars(line.data(), line.data() + space, number);
        const auto [hashEnd, hashError] = std::from_chars(line.data() + space + 1, line.data() + line.size(), hash, 16);
        // The lines are written in number order, one per food: anything else is not our file.
        if (numberError != std::errc() || hashError != std::errc() || numberEnd != line.data() + space ||
            hashEnd != line.data() + line.size() || number != kFirstPersonalFood + static_cast<int>(hashes.size())) {
            return std::nullopt;
        }
        hashes.push_back(hash);
    }
    return hashes;
}

// Goes by the index, so foods added after its last number are not reported. With A, B, C indexed
// and A, C in the file, the second number has another name and the third is past the end: both are
// returned.
std::vector<int> MovedPersonalFoods(const std::vector<uint64_t>& indexed, const std::vector<std::string>& names)
{
    std::vector<int> moved;
    for (size_t i = 0; i < indexed.size(); ++i) {
        if (i >= names.size() || HashPersonalFoodName(names[i]) != indexed[i]) {
            moved.push_back(kFirstPersonalFood + static_cast<int>(i));
        }
    }
    return moved;
}

std::string RenumberingNotice(const std::vector<int>& moved) { return Compose(RenumberingNoticeTemplate(moved)); }

TextTemplate RenumberingNoticeTemplate(const std::vector<int>& moved)
{
    if (moved.empty())
        return {};
    if (moved.size() == 1)
        return MakeTextTemplate(QT_TRANSLATE_NOOP("corvane::core",
                                                  "Personal food %1 has another name or no longer exists since the "
                                                  "last start: the personal food file was changed outside the "
                                                  "program. Diaries saved before may show other foods at this "
                                                  "number."),
                                {std::to_string(moved[0])});
    // Whole sentences for the translations: the numbers before the last one listed, then the last
    // one or the count of those left out.
    const size_t listed = std::min(moved.size(), kNamesInNotice);
    // Moved foods 961, 962 and 964 give the list "961, 962" and the last "964"; twelve give ten
    // numbers and "2", the count left out. At least two foods get this far, so the list is never
    // empty.
    const bool all = listed == moved.size();
    std::string list;
    for (size_t i = 0; i + (all ? 1 : 0) < listed; ++i)
        list += (list.empty() ? "" : ", ") + std::to_string(moved[i]);
    const std::string last = all ? std::to_string(moved.back()) : std::to_string(moved.size() - listed);
    return MakeTextTemplate(
        all ? QT_TRANSLATE_NOOP("corvane::core", "Personal foods %1 and %2 have another name or no longer exist "
                                                 "since the last start: the personal food file was changed outside "
                                                 "the program. Diaries saved before may show other foods at these "
                                                 "numbers.")
            : QT_TRANSLATE_NOOP("corvane::core", "Personal foods %1 and %2 more have another name or no longer "
                                                 "exist since the last start: the personal food file was changed "
                                                 "outside the program. Diaries saved before may show other foods at "
                                                 "these numbers."),
        {list, last});
}

TextTemplate CheckPersonalFoodNumbers(const std::filesystem::path& foodFile)
{
    PersonalFoodFile file;
    // Returning before the store keeps the old index, so a file that cannot be read now can still
    // be compared at a later start.
    if (!file.Load(foodFile))
        return {};
    const std::vector<std::string> names = file.Names();
    std::string stored;
    std::vector<int> moved;
    if (ReadWholeFile(PersonalFoodIndexPath(foodFile), stored, kMaxIndexBytes)) {
        if (const auto indexed = ParsePersonalFoodIndex(stored))
            moved = MovedPersonalFoods(*indexed, names);
    } else if (names.empty()) {
        return {};  // neither a file nor an index: nothing to remember yet
    }
    StorePersonalFoodIndex(foodFile, names);
    return RenumberingNoticeTemplate(moved);
}

// Leaves an index that already says the same alone. True means it holds these names, whether or
// not a write was needed.
bool StorePersonalFoodIndex(const std::filesystem::path& foodFile, const std::vector<std::string>& names)
{
    const std::string text = FormatPersonalFoodIndex(names);
    std::string stored;
    if (ReadWholeFile(PersonalFoodIndexPath(foodFile), stored, kMaxIndexBytes) && stored == text)
        return true;
    return static_cast<bool>(WriteFileAtomically(PersonalFoodIndexPath(foodFile), text));
}

}  // namespace corvane
