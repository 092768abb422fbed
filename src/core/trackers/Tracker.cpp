#include "core/trackers/Tracker.h"

#include "core/diary/Archive.h"
#include "core/io/AtomicFile.h"
#include "core/io/Utf8.h"

#include <array>
#include <new>

namespace corvane {

namespace {

void AppendUtf8(std::string& text, uint32_t code)
{
    if (code < 0x80) {
        text.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        text.push_back(static_cast<char>(0xC0 | code >> 6));
        text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        text.push_back(static_cast<char>(0xE0 | code >> 12));
        text.push_back(static_cast<char>(0x80 | (code >> 6 & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// Windows-1252 from 0x80 to 0x9F; the five unassigned bytes keep their C1 code points.
constexpr std::array<uint16_t, 32> kWindows1252High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

template <typename Tracker>
DocumentResult ReadTracker(std::string_view bytes, Tracker& tracker, bool valuesInTriples)
{
    using User = std::remove_reference_t<decltype(tracker.GetAt(0))>;
    const std::array<ArchiveClass, 1> classes{ArchiveClass{Tracker::kClassName, 0}};
    // Tag, name length, value count.
    constexpr size_t kSmallestUserRecord = 5;
    try {
        ArchiveReader archive(bytes, classes);
        uint16_t count = 0;
        if (!archive.ReadWord(count) || !archive.CanHold(count, kSmallestUserRecord)) {
            return BadFormat();
        }
        Tracker loaded;
        for (uint16_t i = 0; i < count; ++i) {
            size_t classPosition = 0;
            std::string name;
            std::vector<uint16_t> values;
            if (!archive.ReadNewObject(classPosition) || !archive.ReadString(name) ||
                !archive.ReadWordArray(values) || (valuesInTriples && values.size() % 3 != 0)) {
                return BadFormat();
            }
            User& user = loaded.GetAt(loaded.AddUser({}));
            user.SetStoredName(std::move(name));
            user.values() = std::move(values);
        }
        tracker = std::move(loaded);
        return {};
    } catch (const std::bad_alloc&) {
        return {DocumentErrorKind::Failed, "Failed to open document."};
    }
}

template <typename Tracker>
DocumentResult WriteTracker(const Tracker& tracker, std::string& bytes)
{
    bytes.clear();
    const ArchiveClass userClass{Tracker::kClassName, 0};
    ArchiveWriter archive;
    if (tracker.GetCount() > archive::kLastIndex) {
        return BadFormat();
    }
    archive.WriteWord(static_cast<uint16_t>(tracker.GetCount()));
    for (int i = 0; i < tracker.GetCount() && !archive.Failed(); ++i) {
        const auto& user = tracker.GetAt(i);
        if (archive.WriteNewObject(userClass)) {
            archive.WriteString(user.GetStoredName());
            archive.WriteWordArray(user.values());
        }
    }
    if (archive.Failed()) {
        return BadFormat();
    }
    bytes = archive.TakeBytes();
    return {};
}

template <typename Tracker>
DocumentResult LoadTracker(const std::filesystem::path& path, Tracker& tracker, bool valuesInTriples)
{
    std::string bytes;
    if (FileResult read = ReadWholeFile(path, bytes, kMaxTrackerFileBytes); !read) {
        if (read.kind != FileErrorKind::NotFound) {
            return FromFileResult(read, FileOperation::Load, path);
        }
        // No file yet: no users.
        tracker.RemoveAll();
        return {};
    }
    return ReadTracker(bytes, tracker, valuesInTriples);
}

template <typename Tracker>
DocumentResult SaveTracker(const std::filesystem::path& path, const Tracker& tracker)
{
    std::string bytes;
    if (DocumentResult encoded = WriteTracker(tracker, bytes); !encoded) {
        return encoded;
    }
    return FromFileResult(WriteFileAtomically(path, bytes), FileOperation::Save, path);
}

}  // namespace

std::string DecodeTrackerName(std::string_view bytes)
{
    if (IsValidUtf8(bytes)) {
        return std::string(bytes);
    }
    std::string text;
    text.reserve(bytes.size() * 2);
    for (char c : bytes) {
        const auto byte = static_cast<uint8_t>(c);
        AppendUtf8(text, byte >= 0x80 && byte < 0xA0 ? kWindows1252High[byte - 0x80] : byte);
    }
    return text;
}

void CTrackerUser::SetName(std::string name)
{
    m_name = std::move(name);
    m_storedName.clear();
}

void CTrackerUser::SetStoredName(std::string bytes)
{
    m_name = DecodeTrackerName(bytes);
    if (m_name == bytes) {
        m_storedName.clear();
    } else {
        m_storedName = std::move(bytes);
    }
}

void CUserDietHistory::AddDay(uint16_t protein, uint16_t carbohydrate, uint16_t fat)
{
    values().insert(values().end(), {protein, carbohydrate, fat});
}

DocumentResult CWeightTracker::Read(std::string_view bytes)
{
    return ReadTracker(bytes, *this, false);
}

DocumentResult CWeightTracker::Write(std::string& bytes) const
{
    return WriteTracker(*this, bytes);
}

DocumentResult CWeightTracker::Load(const std::filesystem::path& path)
{
    return LoadTracker(path, *this, false);
}

DocumentResult CWeightTracker::Save(const std::filesystem::path& path) const
{
    return SaveTracker(path, *this);
}

DocumentResult CDietTracker::Read(std::string_view bytes)
{
    return ReadTracker(bytes, *this, true);
}

DocumentResult CDietTracker::Write(std::string& bytes) const
{
    return WriteTracker(*this, bytes);
}

DocumentResult CDietTracker::Load(const std::filesystem::path& path)
{
    return LoadTracker(path, *this, true);
}

DocumentResult CDietTracker::Save(const std::filesystem::path& path) const
{
    return SaveTracker(path, *this);
}

}  // namespace corvane
