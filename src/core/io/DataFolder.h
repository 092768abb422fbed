#pragma once

#include "core/io/DayDate.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// Where the data folder may come from, strongest first. Empty texts are not set.
struct DataFolderSources {
    std::string option;       // --data-dir
    std::string environment;  // CORVANE_DATA_DIR
    std::string profile;      // the folder the user picked in the program
    std::string xdgDataHome;  // XDG_DATA_HOME, used only when absolute
    std::string home;         // HOME

    // The environment's values beside the given option and profile choice.
    static DataFolderSources FromEnvironment(std::string option, std::string profile);
};

// The absolute folder the sources name, "$XDG_DATA_HOME/corvane" or "~/.local/share/corvane" by
// default; empty when not even a home folder is known. A relative choice is taken from the
// current folder, so "--data-dir ." means the folder the program was started in.
std::filesystem::path ResolveDataFolder(const DataFolderSources& sources);

// Creates `folder` and its missing parents with mode 0700 (the user's data is nobody else's) and
// checks that it can be written. Empty on success, else the reason in the user's words.
std::string EnsureWritableFolder(const std::filesystem::path& folder);

// The folder of the user's own files: personal foods, trackers, dated days and whatever else the
// program keeps. It never changes the process's working folder; names are resolved against it.
class DataFolder {
public:
    static constexpr const char* kPersonalFoodFile = "userfood.txt";
    static constexpr const char* kWeightTrackerFile = "wt.dat";
    static constexpr const char* kDietTrackerFile = "dt.dat";
    static constexpr const char* kDaysFolder = "days";
    static constexpr const char* kRecoveryFolder = "recovery";

    DataFolder() = default;
    explicit DataFolder(std::filesystem::path root) : m_root(std::move(root)) {}

    const std::filesystem::path& Root() const { return m_root; }
    bool IsSet() const { return !m_root.empty(); }

    std::filesystem::path File(std::string_view name) const { return m_root / name; }
    std::filesystem::path PersonalFoodFile() const { return File(kPersonalFoodFile); }
    std::filesystem::path WeightTrackerFile() const { return File(kWeightTrackerFile); }
    std::filesystem::path DietTrackerFile() const { return File(kDietTrackerFile); }
    std::filesystem::path DaysFolder() const { return File(kDaysFolder); }
    std::filesystem::path RecoveryFolder() const { return File(kRecoveryFolder); }
    std::filesystem::path DayFile(DayDate date) const { return DaysFolder() / DayFileName(date); }

    // The date of `file` when it is a dated day of this folder (also through links or "..").
    std::optional<DayDate> DayOfFile(const std::filesystem::path& file) const;

    // See EnsureWritableFolder.
    std::string Create() const { return EnsureWritableFolder(m_root); }
    std::string CreateDaysFolder() const { return EnsureWritableFolder(DaysFolder()); }

    // The dated days that have a file, oldest first.
    std::vector<DayDate> ListDays() const;
    // The dated days that have a file, newest first, as "days/YYYY-MM-DD.qvd" below the folder:
    // what the plan and the diet tracker list before the folder's other diaries.
    std::vector<std::filesystem::path> DayFilesNewestFirst() const;
    // The other diaries (".qvd", any case) directly in the folder, by name.
    std::vector<std::filesystem::path> ListOtherDiaries() const;

private:
    std::filesystem::path m_root;
};

// Moving in: the personal food file and the tracker files that `startFolder` holds, when the data
// folder has none of them yet (and is another folder); empty otherwise.
std::vector<std::string> FilesToMoveIn(const DataFolder& data, const std::filesystem::path& startFolder);
// Copies those files from `startFolder` into the data folder. Nothing is moved, and an existing
// file is never replaced. Empty on success, else what failed and why.
std::string CopyIntoDataFolder(const DataFolder& data, const std::filesystem::path& startFolder,
                               const std::vector<std::string>& names);

// Whether `name` ends in the diary extension ".qvd"; files of older systems may carry it in
// capitals.
bool HasDiaryExtension(std::string_view name);

}  // namespace corvane
