#pragma once

#include <cstdint>

namespace corvane {

// Rounded to single precision; callers that need whole kilograms or metres truncate.
float PoundsToKilograms(uint16_t pounds);
float InchesToMeters(uint16_t inches);

// Daily energy in kcal that keeps a weight of `pounds` at an activity level from 1 (sedentary)
// to 10 (strenuous), truncated toward zero. Activity 5 at 180 lb gives 2520.
int32_t MaintenanceCalories(int activity, uint16_t pounds);

// Entered amounts: ounces × 28.35 and servings × serving weight, truncated toward zero; a serving
// amount is at least 1 g. Both are capped at the largest amount an entry can hold.
uint16_t OuncesToGrams(double ounces);
uint16_t ServingsToGrams(float multiplier, int32_t servingWeight);

}  // namespace corvane
