#pragma once

#include "core/io/Translatable.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// Which name each personal food number had when the program last saw the file, kept beside it
// as a hash per number: a line put in or taken out by hand renumbers every food after it, and
// old diaries then show other foods. The index lets the program say so once, at the next start.
inline constexpr const char* kPersonalFoodIndexFile = "userfood.idx";

std::filesystem::path PersonalFoodIndexPath(const std::filesystem::path& foodFile);

uint64_t HashPersonalFoodName(std::string_view name);

// One line of heading, then "961 0123456789abcdef" per food.
std::string FormatPersonalFoodIndex(const std::vector<std::string>& names);
std::optional<std::vector<uint64_t>> ParsePersonalFoodIndex(std::string_view text);

// The food numbers of the index whose names are now other ones, or that the file no longer has.
std::vector<int> MovedPersonalFoods(const std::vector<uint64_t>& indexed, const std::vector<std::string>& names);

// "Foods 961, 962 and 964 of ..." for the user; empty when nothing moved.
std::string RenumberingNotice(const std::vector<int>& moved);
TextTemplate RenumberingNoticeTemplate(const std::vector<int>& moved);  // the same, to be translated

// At start: compares the file with its index, then keeps the file's names as the new index, so
// the notice comes once. Returns the notice, empty when nothing moved or there was no index.
TextTemplate CheckPersonalFoodNumbers(const std::filesystem::path& foodFile);

// After the program itself changed the file: its names are the index.
bool StorePersonalFoodIndex(const std::filesystem::path& foodFile, const std::vector<std::string>& names);

}  // namespace corvane
