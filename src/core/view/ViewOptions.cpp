/*
 * Keeps the view's switches and the screen colour in step with the profile. Loading fills three
 * switches of the struct; a later change goes to the struct and at once to its own profile key, so
 * the two agree. The armed state of the left click lives in memory alone, and the colour bypasses
 * the struct.
 */
#include "core/view/ViewOptions.h"

#include "core/settings/Profile.h"
#include "core/settings/ProfileKeys.h"

#include <string>

namespace corvane {

namespace {
constexpr const char* kLeftButtonKey = "Left Button QInput";
constexpr const char* kRightButtonKey = "Right Button";
constexpr const char* kSearchByWordsKey = "Search by Words";
constexpr const char* kColorSection = "Color";
constexpr const char* kViewLowKey = "View LW";
constexpr const char* kViewHighKey = "View HW";
}  // namespace

void LoadViewOptions(const Profile& profile, ViewOptions& options)
{
    options.leftQuickInput = profile.GetInt(profile::kOptions, kLeftButtonKey, 1) != 0;
    const int mode = profile.GetInt(profile::kOptions, kRightButtonKey, 0);
    options.searchByWords = profile.GetInt(profile::kOptions, kSearchByWordsKey, 0) != 0;
    // Checked before the cast, so the enum gets only 0, 1 or 2: a stored 2 is kept, while 3 or -1
    // becomes Grams.
    options.rightButtonMode = mode >= 0 && mode <= 2 ? static_cast<QuickInputMenu>(mode) : QuickInputMenu::Grams;
}

void SetRightButtonMode(Profile& profile, QuickInputMenu mode, ViewOptions& options)
{
    options.rightButtonMode = mode;
    profile.WriteInt(profile::kOptions, kRightButtonKey, static_cast<int>(mode));
}

void ToggleLeftQuickInput(Profile& profile, ViewOptions& options)
{
    options.leftQuickInput = !options.leftQuickInput;
    profile.WriteInt(profile::kOptions, kLeftButtonKey, options.leftQuickInput ? 1 : 0);
}

void ToggleSearchByWords(Profile& profile, ViewOptions& options)
{
    options.searchByWords = !options.searchByWords;
    profile.WriteInt(profile::kOptions, kSearchByWordsKey, options.searchByWords ? 1 : 0);
}

void DisarmLeftClick(ViewOptions& options) { options.leftClickArmed = false; }

bool TakeLeftClick(ViewOptions& options)
{
    // A disarmed click arms the next one and yields false even with quick input on, so just one
    // click is swallowed.
    if (!options.leftClickArmed) {
        options.leftClickArmed = true;
        return false;
    }
    return options.leftQuickInput;
}

uint32_t LoadScreenColor(const Profile& profile)
{
    // The cast wraps -1 to 65535 and keeps its sign bits out of the high word: the two defaults
    // combine to 0x0000FFFF.
    const auto low = static_cast<uint16_t>(profile.GetInt(kColorSection, kViewLowKey, -1));
    const auto high = static_cast<uint16_t>(profile.GetInt(kColorSection, kViewHighKey, 0));
    return (static_cast<uint32_t>(high) << 16) | low;
}

void StoreScreenColor(Profile& profile, uint32_t rgb)
{
    // Signed 16-bit words like every number of the profile ("-1" for a low word of 65535).
    profile.WriteInt(kColorSection, kViewHighKey, static_cast<int>(rgb >> 16));
    profile.WriteInt(kColorSection, kViewLowKey, static_cast<int>(rgb & 0xFFFFu));
}

}  // namespace corvane
