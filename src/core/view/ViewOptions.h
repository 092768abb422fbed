#pragma once

// The diary view's options, shared by every diary window for the program's run (they live in its
// DiarySession), and the screen colour, which lives only in the profile.

#include "core/settings/Profile.h"
#include "core/view/AmountEntry.h"

#include <cstdint>

namespace corvane {

struct ViewOptions {
    bool leftQuickInput = true;                              // "Options" / "Left Button QInput"
    QuickInputMenu rightButtonMode = QuickInputMenu::Grams;  // "Options" / "Right Button"
    bool searchByWords = false;                              // "Options" / "Search by Words"
    // One left click passes without a menu after the sorted-value pop-up disarmed it.
    bool leftClickArmed = true;
};

// Reads the persistent options (each diary window does so when it opens). A stored mode outside
// 0..2 counts as grams, so a hand-edited profile still gets a menu.
void LoadViewOptions(const Profile& profile, ViewOptions& options);
// Sets the right-button menu and writes it to the profile.
void SetRightButtonMode(Profile& profile, QuickInputMenu mode, ViewOptions& options);
// Inverts the left-button quick input and writes it to the profile.
void ToggleLeftQuickInput(Profile& profile, ViewOptions& options);
// Inverts whether the global search always goes by words, and writes it to the profile.
void ToggleSearchByWords(Profile& profile, ViewOptions& options);
// The sorted-value pop-up just opened: the next left click is not taken as quick input.
void DisarmLeftClick(ViewOptions& options);
// A left button press on the view's surface: whether the servings menu opens.
bool TakeLeftClick(ViewOptions& options);

// Screen colour as 0x00BBGGRR (red in the lowest byte). The profile keeps it in two words:
// "Color" / "View LW" (default -1, read as 65535) the low, "View HW" (default 0) the high one;
// with nothing stored it is yellow.
uint32_t LoadScreenColor(const Profile& profile);
void StoreScreenColor(Profile& profile, uint32_t rgb);

}  // namespace corvane
