#pragma once

// What every diary window of one run shares: the meal clipboard, the view's options, the food
// list's browsing state (group order, last sort) and the fat warning level. The
// program keeps one (in its AppContext) and hands it to each diary view it makes; a test makes
// its own.

#include "core/diary/CMeal.h"
#include "core/view/FoodListModel.h"
#include "core/view/ViewOptions.h"

#include <cstdint>

namespace corvane {

struct DiarySession {
    // Copies of the entries of the meal last cut or copied. Nothing goes to the system clipboard
    // and nothing of it is saved.
    CMeal mealClipboard;
    ViewOptions viewOptions;
    FoodBrowsingState foodBrowsing;
    // An entry above this percentage of calories from fat is marked. Each view takes the stored
    // level when it opens; the fat warning dialog's OK sets it.
    uint16_t fatWarningLevel = 0;
};

}  // namespace corvane
