#pragma once

#include "core/diary/CMeal.h"

namespace corvane {

// The program's own meal clipboard, shared by every diary window for the program's run: copies
// of the entries of the meal last cut or copied. Nothing goes to the system clipboard and nothing
// of it is saved.
CMeal& GetMealClipboard();

}  // namespace corvane
