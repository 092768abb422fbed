#pragma once

#include <cstdint>

namespace corvane {

// One food entry of a meal: a food number and the grams eaten (0 means one serving).
class CFood {
public:
    CFood() = default;
    CFood(int16_t food, uint16_t amount) : m_food(food), m_amount(amount) {}

    int16_t food() const { return m_food; }
    uint16_t amount() const { return m_amount; }
    void SetFood(int16_t food) { m_food = food; }
    void SetAmount(uint16_t amount) { m_amount = amount; }

    bool operator==(const CFood&) const = default;

private:
    int16_t m_food = 0;
    uint16_t m_amount = 100;
};

}  // namespace corvane
