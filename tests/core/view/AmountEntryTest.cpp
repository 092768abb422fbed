/*
 * Checks how typed text and quick-input menu commands become gram amounts, and which items the
 * serving, ounce and gram menus offer. Table rows pair an input with the grams it must give, and a
 * failure prints the input. The command numbers carried by menu items are the ones the gram lookup
 * receives, so the menu test and the lookup test have to agree on them.
 */
#include "core/view/AmountEntry.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane {
namespace {

TEST(AmountEntryTest, TypedAmounts)
{
    struct Case {
        const char* text;
        uint16_t grams;
    };
    // Four characters are read, leading blanks included: "12345" gives 1234 and "   12" gives 1.
    // Text without a positive number gives 100.
    const Case cases[] = {
        {"250g", 250},  {"250", 250}, {"  25g", 25}, {"+40", 40},     {"abc", 100},
        {"0", 100},     {"", 100},    {"-5", 100},   {"12345", 1234}, {"10000", 1000},
        {"9999", 9999}, {"1g00", 1},  {"\t7", 7},    {"-0", 100},     {"   12", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseAmountText(c.text), c.grams) << '"' << c.text << '"';
    }
    EXPECT_EQ(FormatAmountText(250), "250g");
}

TEST(AmountEntryTest, MenusListTheirItemsWithCommands)
{
    const auto servings = GetQuickInputItems(QuickInputMenu::Servings);
    ASSERT_EQ(servings.size(), 13u);
    EXPECT_EQ(servings.front().text, ".1");
    EXPECT_EQ(servings.front().command, 32795);
    EXPECT_EQ(servings[3].text, ".33");
    EXPECT_EQ(servings[11].text, "5");
    EXPECT_EQ(servings[11].command, 32806);
    // The trailing entry is a caption: its command 0 yields no grams in the lookup test below.
    EXPECT_EQ(servings.back().text, " units");
    EXPECT_EQ(servings.back().command, 0);

    const auto ounces = GetQuickInputItems(QuickInputMenu::Ounces);
    ASSERT_EQ(ounces.size(), 8u);
    EXPECT_EQ(ounces[2].text, "3 oz.");
    EXPECT_EQ(ounces[7].command, 32822);

    const auto grams = GetQuickInputItems(QuickInputMenu::Grams);
    ASSERT_EQ(grams.size(), 10u);
    EXPECT_EQ(grams[0].text, "10 g");
    EXPECT_EQ(grams[9].text, "500 g");
    EXPECT_EQ(grams[9].command, 32834);
}

TEST(AmountEntryTest, QuickInputGrams)
{
    struct Case {
        int command;
        int32_t servingWeight;
        int grams;  // -1: no quick input
    };
    // Serving commands multiply by the serving weight and truncate. From 32815 on the rows pass a
    // weight of 0, which shows that it plays no part. Numbers beside the ranges, such as 32807 and
    // 32814, give nothing.
    const Case cases[] = {
        {32795, 30, 3},     // .1 x 30
        {32795, 5, 1},      // .1 x 5 = 0.5 truncates to 0, which becomes 1
        {32798, 100, 33},   // .33 x 100
        {32801, 240, 240},  // 1 serving
        {32806, 2500, 12500}, {32815, 0, 28},   {32816, 0, 56},   {32817, 0, 85}, {32818, 0, 113}, {32819, 0, 141},
        {32820, 0, 170},      {32821, 0, 198},  {32822, 0, 226},  {32825, 0, 10}, {32829, 0, 100}, {32834, 0, 500},
        {0, 100, -1},         {32807, 100, -1}, {32814, 100, -1}, {32823, 0, -1}, {32835, 0, -1},
    };
    for (const Case& c : cases) {
        const auto grams = GetQuickInputGrams(c.command, c.servingWeight);
        EXPECT_EQ(IsQuickInputCommand(c.command), c.grams >= 0) << c.command;
        if (c.grams < 0) {
            EXPECT_FALSE(grams.has_value()) << c.command;
        } else {
            EXPECT_EQ(grams, std::optional<uint16_t>(static_cast<uint16_t>(c.grams))) << c.command;
        }
    }
}

}  // namespace
}  // namespace corvane
