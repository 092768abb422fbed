#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// The open request a second launch (or the desktop) hands to the running instance:
// [open("PATH")] with nothing before or after it.
std::string FormatOpenRequest(std::string_view path);

// The path of a well-formed open request, or nothing. The path must be non-empty and hold no
// double quote and no control character (it arrives from another process, so a request that a
// path could be cut out of in more than one way is refused rather than guessed at).
std::optional<std::string> ParseOpenRequest(std::string_view request);

// Longest request text accepted over the wire; longer ones are not even read to the end.
inline constexpr std::size_t kMaxOpenRequestBytes = 16 * 1024;

}  // namespace corvane
