#pragma once

#include "core/settings/Profile.h"

#include <string>
#include <vector>

namespace corvane {

// The most recently used diary files, most recent first, kept in the profile under
// "Recent File List" as File1..File4.
class CRecentFileList {
public:
    static constexpr int kSize = 4;

    // Reads File1..File4; empty keys and repeated paths are skipped.
    void ReadList(const Profile& profile);
    // Writes the entries as File1, File2, ...; keys beyond the list that still name a file are
    // emptied rather than deleted (the profile never loses keys). Another run of the program may
    // have written its own list since ours was read: the list is read again under the profile's
    // lock and this run's additions and removals are made on it, so neither run's files are lost.
    void WriteList(Profile& profile);

    // Puts `path` in front, removing an older copy of it and the oldest entry beyond kSize.
    void Add(const std::string& path);
    // Drops the entry at `index` (a file that could not be opened); a bad index does nothing.
    void Remove(int index);

    int GetSize() const { return static_cast<int>(m_entries.size()); }
    const std::vector<std::string>& GetEntries() const { return m_entries; }

private:
    struct Change {
        bool added;
        std::string path;
    };
    static void Apply(std::vector<std::string>& entries, const Change& change);

    std::vector<std::string> m_entries;
    std::vector<Change> m_changes;  // since the list was last read or written, oldest first
};

}  // namespace corvane
