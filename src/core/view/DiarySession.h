#pragma once

// What every diary window of one run shares: the meal clipboard, the view's options and the food
// list's browsing state (group order, last sort). The
// program keeps one (in its AppContext) and hands it to each diary view it makes; a test makes
// its own.

#include "core/diary/CMeal.h"
#include "core/view/FoodListModel.h"
#include "core/view/ViewOptions.h"

namespace corvane {

struct DiarySession {
    // Copies of the entries of the meal last cut or copied. Nothing goes to the system clipboard
    // and nothing of it is saved.
    CMeal mealClipboard;
    ViewOptions viewOptions;
    FoodBrowsingState foodBrowsing;
};

}  // namespace corvane
