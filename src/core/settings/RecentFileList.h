#pragma once

#include <string>
#include <vector>

namespace corvane {

// The most recently used diary files, most recent first, kept in the profile under
// "Recent File List" as File1..File4.
class CRecentFileList {
public:
    static constexpr int kSize = 4;

    // Reads File1..File4; empty keys and repeated paths are skipped.
    void ReadList();
    // Writes the entries as File1, File2, ...; keys beyond the list that still name a file are
    // emptied rather than deleted (the profile never loses keys).
    void WriteList() const;

    // Puts `path` in front, removing an older copy of it and the oldest entry beyond kSize.
    void Add(const std::string& path);
    // Drops the entry at `index` (a file that could not be opened); a bad index does nothing.
    void Remove(int index);

    int GetSize() const { return static_cast<int>(m_entries.size()); }
    const std::vector<std::string>& GetEntries() const { return m_entries; }

private:
    std::vector<std::string> m_entries;
};

}  // namespace corvane
