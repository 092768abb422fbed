/*
 * Counts and empties a whole day by asking each of its meals in turn.
 */
#include "core/diary/CDay.h"

namespace corvane {

int CDay::GetEntryCount() const
{
    int count = 0;
    for (const CMeal& meal : m_meals) {
        count += meal.GetCount();
    }
    return count;
}

void CDay::RemoveAll()
{
    for (CMeal& meal : m_meals) {
        meal.RemoveAll();
    }
}

}  // namespace corvane
