#pragma once

#include "core/diary/DocumentResult.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The trackers hold weekly weights and daily shares of a few users; a file far larger than any
// real history is not a tracker file and is not read.
inline constexpr size_t kMaxTrackerFileBytes = 16u << 20;

// Names are bytes in the tracker files, in the 8-bit Windows-1252 set of older versions. We read
// them as UTF-8 when they are valid UTF-8 and as Windows-1252 otherwise, and write a new name in
// Windows-1252 whenever it fits (and reads back the same), else as UTF-8; a name that was read
// and not changed is written back with its original bytes.
std::string DecodeTrackerName(std::string_view bytes);
std::string EncodeTrackerName(std::string_view utf8);

// One user of a tracker: a name and a list of 16-bit values.
class CTrackerUser {
public:
    CTrackerUser() = default;
    explicit CTrackerUser(std::string name) { SetName(std::move(name)); }

    // UTF-8.
    const std::string& GetName() const { return m_name; }
    void SetName(std::string name);
    std::vector<uint16_t>& values() { return m_values; }
    const std::vector<uint16_t>& values() const { return m_values; }

    // The bytes the name is stored as.
    std::string_view GetStoredName() const { return m_storedName.empty() ? m_name : m_storedName; }
    // For the reader: the name as found in the file.
    void SetStoredName(std::string bytes);

private:
    std::string m_name;
    std::string m_storedName;  // original bytes when they differ from m_name
    std::vector<uint16_t> m_values;
};

// One user of the weight tracker: weekly weights, oldest first.
class CUserWeightHistory : public CTrackerUser {
public:
    using CTrackerUser::CTrackerUser;
    std::vector<uint16_t>& weights() { return values(); }
    const std::vector<uint16_t>& weights() const { return values(); }
};

// One user of the diet tracker: three values per recorded day (kilocalories from protein, from
// carbohydrate, from total fat).
class CUserDietHistory : public CTrackerUser {
public:
    using CTrackerUser::CTrackerUser;
    int GetDayCount() const { return static_cast<int>(values().size() / 3); }
    void AddDay(uint16_t protein, uint16_t carbohydrate, uint16_t fat);
};

// A tracker's users in the order they were added; the tracker owns them.
template <typename User> class CTrackerArray {
public:
    int GetCount() const { return static_cast<int>(m_users.size()); }
    User& GetAt(int index) { return *m_users.at(static_cast<size_t>(index)); }
    const User& GetAt(int index) const { return *m_users.at(static_cast<size_t>(index)); }

    // Appends a user with no values; returns its index.
    int AddUser(std::string name)
    {
        m_users.push_back(std::make_unique<User>(std::move(name)));
        return GetCount() - 1;
    }
    // Deletes the user; a bad index does nothing.
    void RemoveUser(int index)
    {
        if (index >= 0 && index < GetCount()) {
            m_users.erase(m_users.begin() + index);
        }
    }
    void RemoveAll() { m_users.clear(); }

protected:
    std::vector<std::unique_ptr<User>> m_users;
};

class CWeightTracker : public CTrackerArray<CUserWeightHistory> {
public:
    static constexpr const char* kFileName = "wt.dat";
    static constexpr const char* kClassName = "CUserWeightHistory";

    // Replaces the users by those in `bytes`; on failure ("Unexpected file format.") nothing
    // changes.
    DocumentResult Read(std::string_view bytes);
    // Fails only when the users cannot be indexed in one file or a name is too long.
    DocumentResult Write(std::string& bytes) const;

    // A missing file leaves the tracker empty and is no error; a file that is there but cannot be
    // read (or is damaged, a FIFO, a device) is reported and changes nothing.
    DocumentResult Load(const std::filesystem::path& path = kFileName);
    // Atomic; on failure the old file stays.
    DocumentResult Save(const std::filesystem::path& path = kFileName) const;
};

class CDietTracker : public CTrackerArray<CUserDietHistory> {
public:
    static constexpr const char* kFileName = "dt.dat";
    static constexpr const char* kClassName = "CUserDietHistory";

    // A user whose values end in the middle of a day keeps its complete days: the last Read
    // lists those users here.
    DocumentResult Read(std::string_view bytes);
    DocumentResult Write(std::string& bytes) const;
    DocumentResult Load(const std::filesystem::path& path = kFileName);
    DocumentResult Save(const std::filesystem::path& path = kFileName) const;

    const std::vector<int>& UsersWithIncompleteDay() const { return m_incompleteDay; }
    // What the last Read left out, for the user ("the incomplete last day of Mom was left
    // out."); empty when it left out nothing.
    std::string DescribeIncompleteDays() const;

private:
    std::vector<int> m_incompleteDay;
};

}  // namespace corvane
