#pragma once

#include <filesystem>
#include <optional>

namespace corvane {

// True when `folder` is a real folder (not a link) owned by this user that nobody else may enter
// or change: where a socket or lock can live without another local user taking it over.
bool IsPrivateFolder(const std::filesystem::path& folder);

// The folder of this user's sockets: $XDG_RUNTIME_DIR when it is private; otherwise a folder
// "corvane-<uid>" of our own under `temporaryFolder`, made with mode 0700 when missing. Nothing
// when neither is private (another user made ours first, or it was opened up): then nothing may
// be put there.
std::optional<std::filesystem::path> PrivateRuntimeFolder(const char* xdgRuntimeDir,
                                                          const std::filesystem::path& temporaryFolder);

}  // namespace corvane
