#pragma once

#include "core/diary/CFood.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

// One change of one meal, holding what it takes both to make the change and to take it back
// exactly: the entries themselves (food and grams) and their positions, and the entry selected
// before and after it. Every edit of a diary made in a window is one of these, so undo, the
// running totals and the modified flag all follow from one place.
struct DiaryEdit {
    enum class Kind {
        Insert,     // `entries` go in front of `position`, in order
        Remove,     // `entries` (as they are in the meal) are taken out from `position` on
        SetAmount,  // the entry at `position` goes from `oldAmount` to `newAmount` grams
    };
    Kind kind = Kind::Insert;
    int meal = 0;
    int position = 0;
    std::vector<CFood> entries;
    uint16_t oldAmount = 0;
    uint16_t newAmount = 0;
    int selectedBefore = -1;  // entry of `meal` selected before the change, -1 for none
    int selectedAfter = -1;
    bool eaten = false;  // added by I Eat: the view shows the servings as "1 unit "
    std::string name;    // what the user did, for "Undo <name>": "I Eat", "Cut Meal"...

    bool operator==(const DiaryEdit&) const = default;
};

// The change that takes `edit` back: inserts become removals and the other way round, the
// amounts and selections swap.
DiaryEdit Inverse(const DiaryEdit& edit);

}  // namespace corvane
