#include "core/settings/RecentFileList.h"

#include "core/settings/Profile.h"

#include <algorithm>

namespace corvane {

namespace {
constexpr const char* kSection = "Recent File List";

std::string KeyName(int index)
{
    return "File" + std::to_string(index + 1);
}
}  // namespace

void CRecentFileList::ReadList()
{
    m_entries.clear();
    for (int i = 0; i < kSize; ++i) {
        std::string path = GetProfileString(kSection, KeyName(i), "");
        if (path.empty() || std::find(m_entries.begin(), m_entries.end(), path) != m_entries.end())
            continue;
        m_entries.push_back(std::move(path));
    }
}

void CRecentFileList::WriteList() const
{
    for (int i = 0; i < GetSize(); ++i)
        WriteProfileString(kSection, KeyName(i), m_entries[static_cast<size_t>(i)]);
    // A file dropped from the list (it failed to open) must not come back at the next start.
    for (int i = GetSize(); i < kSize; ++i) {
        if (!GetProfileString(kSection, KeyName(i), "").empty())
            WriteProfileString(kSection, KeyName(i), "");
    }
}

void CRecentFileList::Add(const std::string& path)
{
    if (path.empty())
        return;
    std::erase(m_entries, path);
    m_entries.insert(m_entries.begin(), path);
    if (m_entries.size() > static_cast<size_t>(kSize))
        m_entries.resize(kSize);
}

void CRecentFileList::Remove(int index)
{
    if (index < 0 || index >= GetSize())
        return;
    m_entries.erase(m_entries.begin() + index);
}

}  // namespace corvane
