#include "core/io/RuntimeFolder.h"

#include <cerrno>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {

bool IsPrivateFolder(const std::filesystem::path& folder)
{
    struct stat info {};
    return ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
           (info.st_mode & 077) == 0;
}

std::optional<std::filesystem::path> PrivateRuntimeFolder(const char* xdgRuntimeDir,
                                                          const std::filesystem::path& temporaryFolder)
{
    if (xdgRuntimeDir && *xdgRuntimeDir == '/' && IsPrivateFolder(xdgRuntimeDir)) {
        return std::filesystem::path(xdgRuntimeDir);
    }
    // A shared folder such as /tmp: anyone could have made the name first, so it is only used
    // when it turns out to be ours and closed to others.
    const std::filesystem::path folder = temporaryFolder / ("corvane-" + std::to_string(::getuid()));
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        return std::nullopt;
    }
    if (!IsPrivateFolder(folder)) {
        return std::nullopt;
    }
    return folder;
}

}  // namespace corvane
