#pragma once

#include "core/io/Translatable.h"

// The program's version and licence, as the build and the package give them.

#include <string_view>

namespace corvane {

// "MAJOR.MINOR.PATCH" from the build's project version.
std::string_view ProgramVersion();

// The licence the program is distributed under, by its short name.
inline constexpr std::string_view kLicenceName = "MIT License";

// Where the built-in food values come from, and why they may be shipped.
inline constexpr std::string_view kFoodDataNote = QT_TRANSLATE_NOOP(
    "corvane::core", "Food values from \"Nutritive Value of Foods\" (USDA Home and Garden Bulletin No. 72), "
                     "a work of the United States government in the public domain.");

}  // namespace corvane
