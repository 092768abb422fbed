#pragma once

#include "core/diary/CMeal.h"

#include <array>

namespace corvane {

// One day of eating: six meals in meal order, the whole content of a diary file. Used on its own
// to read a file only to total it (LoadDayTotals); the open document adds its state (CVelDoc).
class CDay {
public:
    CMeal& meal(int index) { return m_meals.at(static_cast<size_t>(index)); }
    const CMeal& meal(int index) const { return m_meals.at(static_cast<size_t>(index)); }

    int GetEntryCount() const;
    void RemoveAll();  // empties every meal
    void SwapMeals(CDay& other) noexcept { m_meals.swap(other.m_meals); }

    bool operator==(const CDay& other) const { return m_meals == other.m_meals; }

private:
    std::array<CMeal, kMealCount> m_meals;
};

}  // namespace corvane
