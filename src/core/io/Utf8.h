#pragma once

#include <string_view>

namespace corvane {

// True when `bytes` is well-formed UTF-8 (no overlong forms, surrogates or values beyond
// U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

}  // namespace corvane
