/*
 * Decides where the user's own files live, creates that folder and lists the diaries in it.
 * ResolveDataFolder picks the folder from the sources, and a DataFolder built on a root resolves
 * names against it. FilesToMoveIn and CopyIntoDataFolder work as a pair: the first names the files
 * worth copying from the start folder, the second copies them. Functions that create or copy
 * return an empty text on success, while the listings treat a folder they cannot read as empty.
 */
#include "core/io/DataFolder.h"
#include "core/io/Translatable.h"

#include "core/io/AsciiCase.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace corvane {

namespace {

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Falls back to the given path when the current folder cannot be found. Normalising is done on the
// text alone: "/a/b/../c" becomes "/a/c" without looking at the disk.
fs::path Absolute(const fs::path& path)
{
    std::error_code ignored;
    fs::path absolute = fs::absolute(path, ignored);
    return (absolute.empty() ? path : absolute).lexically_normal();
}

}  // namespace

DataFolderSources DataFolderSources::FromEnvironment(std::string option, std::string profile)
{
    // The values fill the struct by position, so their order must match the order of its fields.
    return {std::move(option), Environment("CORVANE_DATA_DIR"), std::move(profile), Environment("XDG_DATA_HOME"),
            Environment("HOME")};
}

fs::path ResolveDataFolder(const DataFolderSources& sources)
{
    // The order of this list is the order of precedence; the first text that is not empty wins.
    for (const std::string* choice : {&sources.option, &sources.environment, &sources.profile}) {
        if (!choice->empty()) {
            return Absolute(*choice);
        }
    }
    // A relative XDG_DATA_HOME is invalid and to be ignored.
    if (!sources.xdgDataHome.empty() && fs::path(sources.xdgDataHome).is_absolute()) {
        return (fs::path(sources.xdgDataHome) / "corvane").lexically_normal();
    }
    if (!sources.home.empty()) {
        return Absolute(fs::path(sources.home) / ".local" / "share" / "corvane");
    }
    return {};
}

std::string EnsureWritableFolder(const fs::path& folder)
{
    if (folder.empty()) {
        return QT_TRANSLATE_NOOP("corvane::core",
                                 "No folder is known: neither a data folder nor a home folder is set.");
    }
    // Each missing level is made by mkdir with 0700, so it is never open to others, not even
    // for a moment under a lax umask.
    fs::path partial;
    for (const fs::path& part : folder) {
        partial /= part;
        // For /home/a/x this tries "/", "/home", "/home/a" and then the folder itself. Levels that
        // exist give EEXIST and keep their mode. A plain file in the way gives EEXIST too, which
        // the checks below catch.
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
            return std::strerror(errno);
        }
    }
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
        return std::strerror(errno);
    }
    if (!S_ISDIR(info.st_mode)) {
        return std::strerror(ENOTDIR);
    }
    // Making files in a folder takes both write and search permission.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        return std::strerror(errno);
    }
    return {};
}

std::optional<DayDate> DataFolder::DayOfFile(const fs::path& file) const
{
    const std::optional<DayDate> date = DayFromFileName(file.filename().string());
    // Without a root, DaysFolder() would be the relative path "days" and could match a folder
    // below the current one.
    if (!date || !IsSet()) {
        return std::nullopt;
    }
    std::error_code ignored;
    // Links are resolved in the parent folders on both sides, so two spellings of one folder
    // compare equal. The file need not exist.
    const fs::path parent = fs::weakly_canonical(Absolute(file).parent_path(), ignored);
    const fs::path days = fs::weakly_canonical(Absolute(DaysFolder()), ignored);
    if (parent.empty() || parent != days) {
        return std::nullopt;
    }
    return date;
}

std::vector<DayDate> DataFolder::ListDays() const
{
    std::vector<DayDate> days;
    std::error_code error;
    // A missing days folder sets `error` and yields an empty list. Trouble with a single entry
    // goes to typeError instead, so that entry is skipped and the listing goes on.
    for (fs::directory_iterator it(DaysFolder(), error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) {
            continue;
        }
        if (const std::optional<DayDate> date = DayFromFileName(it->path().filename().string())) {
            days.push_back(*date);
        }
    }
    std::sort(days.begin(), days.end());
    return days;
}

std::vector<fs::path> DataFolder::DayFilesNewestFirst() const
{
    const std::vector<DayDate> days = ListDays();
    std::vector<fs::path> files;
    files.reserve(days.size());
    for (auto it = days.rbegin(); it != days.rend(); ++it) {
        // These paths are relative to the root, unlike those of ListOtherDiaries, which start with
        // it.
        files.push_back(fs::path(kDaysFolder) / DayFileName(*it));
    }
    return files;
}

std::vector<fs::path> DataFolder::ListOtherDiaries() const
{
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator it(m_root, error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError) && HasDiaryExtension(it->path().filename().string())) {
            files.push_back(it->path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> FilesToMoveIn(const DataFolder& data, const fs::path& startFolder)
{
    static constexpr const char* kNames[] = {DataFolder::kPersonalFoodFile, DataFolder::kWeightTrackerFile,
                                             DataFolder::kDietTrackerFile};
    std::error_code error;
    if (!data.IsSet() || startFolder.empty() || fs::equivalent(data.Root(), startFolder, error)) {
        return {};
    }
    std::vector<std::string> found;
    for (const char* name : kNames) {
        // One file already in the data folder cancels the whole offer, even for names found
        // earlier in the loop, so old and new files are not mixed: a wt.dat there keeps
        // userfood.txt from being offered.
        if (fs::exists(data.File(name), error)) {
            return {};
        }
        if (fs::is_regular_file(startFolder / name, error)) {
            found.emplace_back(name);
        }
    }
    return found;
}

std::string CopyIntoDataFolder(const DataFolder& data, const fs::path& startFolder,
                               const std::vector<std::string>& names)
{
    if (std::string error = data.Create(); !error.empty()) {
        return data.Root().string() + ": " + error;
    }
    for (const std::string& name : names) {
        std::error_code error;
        // The first failure ends the copying and leaves earlier copies in place. A second run
        // skips those, since skip_existing does not count as an error.
        fs::copy_file(startFolder / name, data.File(name), fs::copy_options::skip_existing, error);
        if (error) {
            return (startFolder / name).string() + ": " + error.message();
        }
    }
    return {};
}

bool HasDiaryExtension(std::string_view name)
{
    static constexpr std::string_view kExtension = ".qvd";
    // The name must be longer than the extension, so ".qvd" alone does not count while "a.QVD"
    // does. The test also keeps the subtraction from wrapping on short names.
    return name.size() > kExtension.size() &&
           EqualsIgnoringAsciiCase(name.substr(name.size() - kExtension.size()), kExtension);
}

}  // namespace corvane
