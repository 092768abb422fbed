#pragma once

// Texts of the desktop integration: the program's desktop entry, the MIME type of diary files
// and the default-application list, built and edited as plain text.

#include <optional>
#include <string>
#include <string_view>

namespace corvane {

inline constexpr std::string_view kDiaryMimeType = "application/x-quillet30";
inline constexpr std::string_view kDiaryMimeComment = "Quillet 3.0 File";
// The application id: the desktop entry's and the metadata's name, and the icon's.
inline constexpr std::string_view kAppId = "io.github.corvane.Corvane";
inline constexpr std::string_view kDesktopFileId = "io.github.corvane.Corvane.desktop";
inline constexpr std::string_view kAppIconName = "io.github.corvane.Corvane";
// The window class that Qt gives the program's windows (its application name).
inline constexpr std::string_view kWindowClass = "corvane";
// The entry earlier versions registered per user, replaced by kDesktopFileId.
inline constexpr std::string_view kLegacyDesktopFileId = "corvane.desktop";
inline constexpr std::string_view kDiaryIconName = "application-x-quillet30";
// Desktop entries and default-application lists are a few kilobytes; a larger file is not read.
inline constexpr size_t kMaxDesktopFileBytes = 1u << 20;

// One argument of an Exec line, quoted and escaped by the desktop entry rules when it needs it
// (blanks, quotes, backslashes, dollar, backquote, field codes). Nothing for an argument that no
// entry can hold safely: a control character (a newline would start a line of its own) or bytes
// that are not UTF-8.
std::optional<std::string> QuoteExecArgument(std::string_view argument);

// The desktop entry that starts `executable` with the file to open (%f); nothing when the path
// cannot be written in one (see QuoteExecArgument).
std::optional<std::string> MakeDesktopEntry(std::string_view executable);

// The shared-mime-info package describing "*.qvd".
std::string MakeMimePackage();

// `mimeapps` with `desktopId` added as the default application of `mimeType`, or nothing when
// the list already names a default for that type (the user's or another program's choice wins).
std::optional<std::string> AddDefaultApplication(std::string_view mimeapps, std::string_view mimeType,
                                                 std::string_view desktopId);

}  // namespace corvane
