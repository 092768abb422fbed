#pragma once

#include "core/food/Nutrients.h"

#include <array>
#include <cstdint>

namespace corvane::test {

// Seven values in nutrient order, written as one list in a test's table.
inline CNutrients NutrientValues(std::array<int32_t, 7> values)
{
    CNutrients nutrients;
    for (int i = 0; i < 7; ++i)
        nutrients[i] = values[static_cast<size_t>(i)];
    return nutrients;
}

}  // namespace corvane::test
