#pragma once

// Amounts of diary entries as the user enters them: the grams typed into the amount field and
// the quick-input pop-up menus of servings, ounces and grams.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// An amount that is not a number, is 0 or exceeds kMaxEnteredAmount becomes kDefaultAmount.
inline constexpr uint16_t kDefaultAmount = 100;
inline constexpr uint16_t kMaxEnteredAmount = 10000;
// Only this many characters of the amount field are read, so "12345" gives 1234.
inline constexpr size_t kAmountFieldReadLength = 4;

// The amount the amount field's text stands for.
uint16_t ParseAmountText(std::string_view text);
// "250g".
std::string FormatAmountText(uint16_t grams);

// The three quick-input menus; the number is the "Right Button" option's value.
enum class QuickInputMenu { Grams = 0, Ounces = 1, Servings = 2 };

inline constexpr int kServingsFirstCommand = 32795;  // ".1" .. "5": 32795 .. 32806
inline constexpr int kServingsLastCommand = 32806;
inline constexpr int kOuncesFirstCommand = 32815;  // "1 oz." .. "8 oz.": 32815 .. 32822
inline constexpr int kOuncesLastCommand = 32822;
inline constexpr int kGramsFirstCommand = 32825;  // "10 g" .. "500 g": 32825 .. 32834
inline constexpr int kGramsLastCommand = 32834;

struct QuickInputItem {
    std::string text;
    int command;  // 0: the line does nothing
};

// The items of a menu, in order. The servings menu ends with the inert " units" line.
std::vector<QuickInputItem> GetQuickInputItems(QuickInputMenu menu);

bool IsQuickInputCommand(int command);

// The grams a quick-input command gives for a food whose one serving weighs `servingWeight`
// grams; nothing for a command that is not one.
std::optional<uint16_t> GetQuickInputGrams(int command, int32_t servingWeight);

}  // namespace corvane
