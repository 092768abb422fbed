/*
 * Keeps a short list of file paths, most recent first, together with a log of the edits made since
 * it was last read or written. Add and Remove put each edit in the log and apply it to the list at
 * once. WriteList replays the log on the entries the profile holds at that moment and takes the
 * result as its own list. ReadList starts again from the stored keys and drops edits not yet
 * written.
 */
#include "core/settings/RecentFileList.h"

#include "core/settings/IniFile.h"
#include "core/settings/Profile.h"

#include <algorithm>

namespace corvane {

namespace {
constexpr const char* kSection = "Recent File List";

std::string KeyName(int index) { return "File" + std::to_string(index + 1); }

std::vector<std::string> ReadEntries(const IniFile& file)
{
    std::vector<std::string> entries;
    for (int i = 0; i < CRecentFileList::kSize; ++i) {
        std::string path = Profile::GetString(file, kSection, KeyName(i), "");
        if (path.empty() || std::find(entries.begin(), entries.end(), path) != entries.end())
            continue;
        entries.push_back(std::move(path));
    }
    return entries;
}

// True when `file` changed.
bool WriteEntries(IniFile& file, const std::vector<std::string>& entries)
{
    bool changed = false;
    const auto write = [&](int index, const std::string& value) {
        // Values already stored are not set again, so an unchanged list returns false. Set stands
        // before `|| changed` so that it runs even when an earlier key has changed.
        if (file.Find(kSection, KeyName(index)) != value)
            changed = file.Set(kSection, KeyName(index), value) || changed;
    };
    for (int i = 0; i < static_cast<int>(entries.size()); ++i)
        write(i, entries[static_cast<size_t>(i)]);
    // A file dropped from the list (it failed to open) must not come back at the next start.
    for (int i = static_cast<int>(entries.size()); i < CRecentFileList::kSize; ++i) {
        if (!Profile::GetString(file, kSection, KeyName(i), "").empty())
            write(i, "");
    }
    return changed;
}
}  // namespace

void CRecentFileList::ReadList(const Profile& profile)
{
    m_changes.clear();
    m_entries.clear();
    for (int i = 0; i < kSize; ++i) {
        std::string path = profile.GetString(kSection, KeyName(i), "");
        if (path.empty() || std::find(m_entries.begin(), m_entries.end(), path) != m_entries.end())
            continue;
        m_entries.push_back(std::move(path));
    }
}

void CRecentFileList::WriteList(Profile& profile)
{
    profile.Update([this](IniFile& file) {
        std::vector<std::string> entries = ReadEntries(file);
        for (const Change& change : m_changes)
            Apply(entries, change);
        m_entries = std::move(entries);
        return WriteEntries(file, m_entries);
    });
    m_changes.clear();
}

void CRecentFileList::Apply(std::vector<std::string>& entries, const Change& change)
{
    // Matching is by path, since the list read back may hold it at another index. Adding b to {a,
    // b, c} gives {b, a, c}.
    std::erase(entries, change.path);
    if (!change.added)
        return;
    entries.insert(entries.begin(), change.path);
    if (entries.size() > static_cast<size_t>(kSize))
        entries.resize(kSize);
}

void CRecentFileList::Add(const std::string& path)
{
    if (path.empty())
        return;
    m_changes.push_back({true, path});
    Apply(m_entries, m_changes.back());
}

void CRecentFileList::Remove(int index)
{
    if (index < 0 || index >= GetSize())
        return;
    // The log takes its own copy of the path, because Apply erases the entry from m_entries.
    m_changes.push_back({false, m_entries[static_cast<size_t>(index)]});
    Apply(m_entries, m_changes.back());
}

}  // namespace corvane
