/*
 * Turns an amount typed as text, or a line picked from a quick-input menu, into grams.
 * GetQuickInputItems numbers the lines upwards from the menu's first command, and
 * GetQuickInputGrams subtracts the same number to find the table entry again. The tables' order
 * and length must therefore agree with the command ranges in the header.
 */
#include "core/view/AmountEntry.h"
#include "core/io/Translatable.h"

#include "core/food/UnitConversions.h"
#include "core/io/LeadingInteger.h"

#include <array>

namespace corvane {

namespace {

// Single precision on purpose: 0.33 x 100 gives 33 and 0.1 x 30 gives 3, as users have seen.
constexpr std::array<float, 12> kServingMultipliers{0.1f, 0.2f, 0.25f, 0.33f, 0.5f, 0.75f,
                                                    1.0f, 1.5f, 2.0f,  3.0f,  4.0f, 5.0f};
// Paired by index with kServingMultipliers: a text and its factor must be moved together.
constexpr std::array<const char*, 12> kServingTexts{".1", ".2",  ".25", ".33", ".5", ".75",
                                                    "1",  "1.5", "2",   "3",   "4",  "5"};
constexpr std::array<uint16_t, 10> kGramAmounts{10, 25, 50, 75, 100, 150, 200, 250, 300, 500};
constexpr int kOunceCount = 8;

}  // namespace

uint16_t ParseAmountText(std::string_view text)
{
    const LeadingInteger number = ScanLeadingInteger(text.substr(0, kAmountFieldReadLength));
    // Read as an unsigned 16-bit word: "-5" wraps to 65531 and so falls back to the default.
    const auto grams = static_cast<uint16_t>(number.negative ? -number.low16 : number.low16);
    // Four characters hold at most 9999, so it is the wrapped negative numbers that exceed the
    // upper limit.
    if (grams == 0 || grams > kMaxEnteredAmount) {
        return kDefaultAmount;
    }
    return grams;
}

std::string FormatAmountText(uint16_t grams) { return std::to_string(grams) + "g"; }

std::vector<QuickInputItem> GetQuickInputItems(QuickInputMenu menu)
{
    std::vector<QuickInputItem> items;
    switch (menu) {
    case QuickInputMenu::Servings:
        for (size_t i = 0; i < kServingTexts.size(); ++i) {
            items.push_back({kServingTexts[i], kServingsFirstCommand + static_cast<int>(i)});
        }
        // Command 0 lies outside all three ranges, so IsQuickInputCommand refuses it.
        items.push_back({QT_TRANSLATE_NOOP("corvane::core", " units"), 0});
        break;
    case QuickInputMenu::Ounces:
        for (int n = 1; n <= kOunceCount; ++n) {
            items.push_back({std::to_string(n) + " oz.", kOuncesFirstCommand + n - 1});
        }
        break;
    case QuickInputMenu::Grams:
        for (size_t i = 0; i < kGramAmounts.size(); ++i) {
            items.push_back({std::to_string(kGramAmounts[i]) + " g", kGramsFirstCommand + static_cast<int>(i)});
        }
        break;
    }
    return items;
}

bool IsQuickInputCommand(int command)
{
    return (command >= kServingsFirstCommand && command <= kServingsLastCommand) ||
           (command >= kOuncesFirstCommand && command <= kOuncesLastCommand) ||
           (command >= kGramsFirstCommand && command <= kGramsLastCommand);
}

std::optional<uint16_t> GetQuickInputGrams(int command, int32_t servingWeight)
{
    // The range test also keeps the index inside the table. Command 32802 is offset 7, the line
    // "1.5" and the factor 1.5.
    if (command >= kServingsFirstCommand && command <= kServingsLastCommand) {
        return ServingsToGrams(kServingMultipliers[static_cast<size_t>(command - kServingsFirstCommand)],
                               servingWeight);
    }
    if (command >= kOuncesFirstCommand && command <= kOuncesLastCommand) {
        // The first command means one ounce, not zero, hence the 1 added.
        return OuncesToGrams(command - kOuncesFirstCommand + 1);
    }
    if (command >= kGramsFirstCommand && command <= kGramsLastCommand) {
        return kGramAmounts[static_cast<size_t>(command - kGramsFirstCommand)];
    }
    return std::nullopt;
}

}  // namespace corvane
