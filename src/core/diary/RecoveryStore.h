#pragma once

#include "core/diary/CDay.h"
#include "core/diary/DocumentResult.h"
#include "core/io/FileLock.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace corvane {

// What a recovery copy stands for: the document's file (empty for a day never saved), its title,
// the file as the document last read or wrote it, and when the copy was written.
struct RecoveryInfo {
    std::string originalPath;
    std::string title;
    FileStamp stamp;
    int64_t savedAt = 0;  // seconds since 1970
};

struct RecoveryEntry {
    std::string id;
    RecoveryInfo info;
};

// The recovery copies of unsaved documents: "<id>.qvd" (the diary format) and "<id>.info" (what
// it stands for) in one folder, both written atomically, so that a killed program loses at most
// the changes since the last copy. Copies are named after the run that writes them, which holds
// a lock on "run-<pid>.lock" while it lives: the copies of a run that is gone are the ones to
// offer at the next start, never those of a run still going.
class RecoveryStore {
public:
    // Creates the folder (0700) when missing and takes this run's lock.
    explicit RecoveryStore(std::filesystem::path folder);
    ~RecoveryStore();
    RecoveryStore(const RecoveryStore&) = delete;
    RecoveryStore& operator=(const RecoveryStore&) = delete;

    const std::filesystem::path& folder() const { return m_folder; }

    // A name for the copies of one document of this run.
    std::string NewId();
    DocumentResult Write(const std::string& id, const CDay& day, const RecoveryInfo& info);
    void Remove(const std::string& id);

    // The copies left by runs that ended without removing them, oldest first.
    std::vector<RecoveryEntry> Orphans() const;
    DocumentResult Load(const std::string& id, CDay& day) const;

private:
    void RemoveStaleRunLocks() const;
    std::filesystem::path CopyPath(const std::string& id) const;
    std::filesystem::path InfoPath(const std::string& id) const;

    std::filesystem::path m_folder;
    std::string m_runPrefix;
    int m_runLock = -1;
    int m_nextId = 1;
};

}  // namespace corvane
