/*
 * Exercises the functions that keep the view options and the screen colour in a profile. Each test
 * runs on a fixture of its own, so it starts from its own temporary profile. The toggles and the
 * setter take both the profile and the options, and the tests look at both sides after a call. The
 * left click functions work on the options alone, as a latch that swallows one click.
 */
#include "support/TemporaryProfile.h"
#include "core/view/ViewOptions.h"

#include "core/settings/Profile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace corvane {
namespace {

class ViewOptionsTest : public ::testing::Test {
protected:
    void WriteProfile(const std::string& text) { m_profile.Write(text); }

    testing::TemporaryProfile m_profile;
    // Refers into m_profile, so it has to stay declared after it: members are initialised in
    // declaration order.
    const std::filesystem::path& m_dir = m_profile.folder();
};

TEST_F(ViewOptionsTest, OptionsAreReadAndWritten)
{
    struct Case {
        const char* profile;
        bool left;
        QuickInputMenu mode;
        bool words = false;
    };
    // An absent key gives the default: left input on, grams, no search by words. A mode number
    // outside the known ones, such as 7, ends up as grams too.
    const Case cases[] = {
        {"", true, QuickInputMenu::Grams},
        {"[Options]\nLeft Button QInput=0\nRight Button=1\n", false, QuickInputMenu::Ounces},
        {"[Options]\nRight Button=2\n", true, QuickInputMenu::Servings},
        {"[Options]\nRight Button=7\n", true, QuickInputMenu::Grams},
        {"[Options]\nSearch by Words=1\n", true, QuickInputMenu::Grams, true},
    };
    for (const Case& c : cases) {
        WriteProfile(c.profile);
        ViewOptions options;
        LoadViewOptions(m_profile, options);
        EXPECT_EQ(options.leftQuickInput, c.left) << c.profile;
        EXPECT_EQ(options.rightButtonMode, c.mode) << c.profile;
        EXPECT_EQ(options.searchByWords, c.words) << c.profile;
    }

    WriteProfile("");
    ViewOptions options;
    SetRightButtonMode(m_profile, QuickInputMenu::Servings, options);
    ToggleLeftQuickInput(m_profile, options);
    EXPECT_FALSE(options.leftQuickInput);
    // The fallback of -1 is a value these calls do not store, so a key that was never written
    // cannot pass for a stored 0.
    EXPECT_EQ(m_profile.GetInt("Options", "Right Button", -1), 2);
    EXPECT_EQ(m_profile.GetInt("Options", "Left Button QInput", -1), 0);
    ToggleLeftQuickInput(m_profile, options);
    EXPECT_EQ(m_profile.GetInt("Options", "Left Button QInput", -1), 1);
    ToggleSearchByWords(m_profile, options);
    EXPECT_TRUE(options.searchByWords);
    EXPECT_EQ(m_profile.GetInt("Options", "Search by Words", -1), 1);
    ToggleSearchByWords(m_profile, options);
    EXPECT_EQ(m_profile.GetInt("Options", "Search by Words", -1), 0);
}

TEST_F(ViewOptionsTest, OneLeftClickPassesAfterTheSortedValuePopup)
{
    ViewOptions options;
    EXPECT_TRUE(TakeLeftClick(options));
    DisarmLeftClick(options);
    EXPECT_FALSE(TakeLeftClick(options));
    EXPECT_TRUE(TakeLeftClick(options));
    // With left input off the click is refused, yet a pending disarm is still used up, so the
    // latch ends armed.
    options.leftQuickInput = false;
    EXPECT_FALSE(TakeLeftClick(options));
    DisarmLeftClick(options);
    EXPECT_FALSE(TakeLeftClick(options));
    EXPECT_TRUE(options.leftClickArmed);
}

TEST_F(ViewOptionsTest, ScreenColourIsTwoSignedWords)
{
    EXPECT_EQ(LoadScreenColor(m_profile), 0x0000FFFFu);  // nothing stored: red 255, green 255, blue 0
    struct Case {
        uint32_t rgb;
        const char* high;
        const char* low;
    };
    // The colour is split into 16-bit halves stored as signed decimals: 0x00FF8000 gives 0x00FF,
    // which is 255, and 0x8000, which is 32768 - 65536 = -32768.
    const Case cases[] = {
        {0x0000FFFFu, "0", "-1"},        // #ffff00
        {0x00FF8000u, "255", "-32768"},  // #0080ff
        {0x00123456u, "18", "13398"},   {0x00000000u, "0", "0"}, {0x00FFFFFFu, "255", "-1"},
    };
    for (const Case& c : cases) {
        StoreScreenColor(m_profile, c.rgb);
        EXPECT_EQ(LoadScreenColor(m_profile), c.rgb);
        EXPECT_EQ(m_profile.GetString("Color", "View HW", ""), c.high);
        EXPECT_EQ(m_profile.GetString("Color", "View LW", ""), c.low);
    }
    // Words written unsigned by earlier versions read the same.
    m_profile.WriteString("Color", "View LW", "32768");
    m_profile.WriteString("Color", "View HW", "255");
    EXPECT_EQ(LoadScreenColor(m_profile), 0x00FF8000u);
}

}  // namespace
}  // namespace corvane
