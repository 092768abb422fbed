/*
 * Every caller gets the same meal, built on first use.
 */
#include "core/view/MealClipboard.h"

namespace corvane {

CMeal& GetMealClipboard()
{
    static CMeal mealClipboard;
    return mealClipboard;
}

}  // namespace corvane
