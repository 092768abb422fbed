/*
 * Reads and writes the tracker files, a user count followed by one archive object per user with a
 * name and a list of words. Both trackers share the templates here: loading goes from the whole
 * file through ReadTracker into a fresh tracker, which replaces the caller's only once everything
 * has been read, and saving encodes all users in memory before the file is touched. Names are
 * UTF-8 in memory, and the name functions convert them from and to the stored bytes. The diet
 * tracker also records which users lost an incomplete last day.
 */
#include "core/trackers/Tracker.h"

#include "core/diary/Archive.h"
#include "core/io/AtomicFile.h"
#include "core/io/Utf8.h"

#include <array>
#include <new>

namespace corvane {

namespace {

// Writes at most three bytes, which covers codes up to 0xFFFF; its caller passes only single bytes
// and 16-bit table entries. 0x20AC becomes E2 82 AC.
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
constexpr std::array<uint16_t, 32> kWindows1252High{0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The next code point of well-formed UTF-8 at `i`, which it passes.
uint32_t NextCodePoint(std::string_view text, size_t& i)
{
    const auto lead = static_cast<uint8_t>(text[i++]);
    if (lead < 0x80) {
        return lead;
    }
    // The lead byte tells how many bytes follow, and the shifted mask keeps its payload bits:
    // 0x1F, 0x0F or 0x07 for one, two or three more bytes. E2 82 AC starts with 2 and ends as
    // 0x20AC.
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    uint32_t code = lead & (0x3F >> extra);
    for (int k = 0; k < extra && i < text.size(); ++k) {
        code = code << 6 | (static_cast<uint8_t>(text[i++]) & 0x3F);
    }
    return code;
}

// The Windows-1252 byte of a code point, or -1 when the set has none.
int Windows1252Byte(uint32_t code)
{
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
        return static_cast<int>(code);
    }
    // The position in the table gives the byte, so entry 0 is 0x80. A code from 0x80 to 0x9F that
    // is not in the table, such as 0x85, has no byte.
    for (size_t k = 0; k < kWindows1252High.size(); ++k) {
        if (kWindows1252High[k] == code) {
            return static_cast<int>(0x80 + k);
        }
    }
    return -1;
}

// `incompleteDay`, for a tracker of days of three values: the users whose last day is cut short
// there; it is dropped and the complete days are kept.
template <typename Tracker>
DocumentResult ReadTracker(std::string_view bytes, Tracker& tracker, std::vector<int>* incompleteDay)
{
    using User = std::remove_reference_t<decltype(tracker.GetAt(0))>;
    const std::array<ArchiveClass, 1> classes{ArchiveClass{Tracker::kClassName, 0}};
    // Tag, name length, value count.
    constexpr size_t kSmallestUserRecord = 5;
    try {
        // Every record takes at least five bytes, so 100 users need 500. Checking this against the
        // archive refuses an absurd count before the loop starts.
        ArchiveReader archive(bytes, classes);
        uint16_t count = 0;
        if (!archive.ReadWord(count) || !archive.CanHold(count, kSmallestUserRecord)) {
            return BadFormat();
        }
        Tracker loaded;
        std::vector<int> cutShort;
        for (uint16_t i = 0; i < count; ++i) {
            size_t classPosition = 0;
            std::string name;
            std::vector<uint16_t> values;
            if (!archive.ReadNewObject(classPosition) || !archive.ReadString(name) || !archive.ReadWordArray(values)) {
                return BadFormat();
            }
            // Seven values are cut to six, which is two whole days. Users are added in file order,
            // so i is also the user's index in the loaded tracker.
            if (incompleteDay && values.size() % 3 != 0) {
                values.resize(values.size() - values.size() % 3);
                cutShort.push_back(i);
            }
            User& user = loaded.GetAt(loaded.AddUser({}));
            // SetStoredName keeps the bytes found in the file; SetName would encode the name anew
            // and could store it differently.
            user.SetStoredName(std::move(name));
            user.values() = std::move(values);
        }
        // Nothing of the caller's tracker has changed up to here, so the failures above leave it
        // as it was. For the diet tracker, incompleteDay points into that same tracker, and this
        // assignment overwrites it with the empty list of `loaded`; the list must therefore be set
        // afterwards.
        tracker = std::move(loaded);
        if (incompleteDay) {
            *incompleteDay = std::move(cutShort);
        }
        return {};
    } catch (const std::bad_alloc&) {
        return {DocumentErrorKind::Failed, "Failed to open document.",
                MakeTextTemplate(QT_TRANSLATE_NOOP("corvane::core", "Failed to open document."))};
    }
}

// `bytes` is emptied first and filled only at the end, so a failure leaves it empty and not half
// written.
template <typename Tracker> DocumentResult WriteTracker(const Tracker& tracker, std::string& bytes)
{
    bytes.clear();
    const ArchiveClass userClass{Tracker::kClassName, 0};
    ArchiveWriter archive;
    // Checked before the count is narrowed to a word below.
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

// Only a missing file counts as success without data, and it clears the tracker. Other read errors
// return before the tracker is touched, and bad contents are refused by ReadTracker, which also
// leaves it alone.
template <typename Tracker>
DocumentResult LoadTracker(const std::filesystem::path& path, Tracker& tracker, std::vector<int>* incompleteDay)
{
    std::string bytes;
    if (FileResult read = ReadWholeFile(path, bytes, kMaxTrackerFileBytes); !read) {
        if (read.kind != FileErrorKind::NotFound) {
            return FromFileResult(read, FileOperation::Load, path);
        }
        // No file yet: no users.
        tracker.RemoveAll();
        if (incompleteDay) {
            incompleteDay->clear();
        }
        return {};
    }
    return ReadTracker(bytes, tracker, incompleteDay);
}

template <typename Tracker> DocumentResult SaveTracker(const std::filesystem::path& path, const Tracker& tracker)
{
    std::string bytes;
    // Encoding comes first, so users that cannot be encoded never reach the file on disk.
    if (DocumentResult encoded = WriteTracker(tracker, bytes); !encoded) {
        return encoded;
    }
    return FromFileResult(WriteFileAtomically(path, bytes), FileOperation::Save, path);
}

}  // namespace

// A lone byte E9 is not valid UTF-8, so it is taken as Windows-1252 and becomes C3 A9. Bytes that
// are valid UTF-8, plain ASCII among them, are returned unchanged.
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

// Falls back to the UTF-8 text as soon as one character has no Windows-1252 byte, so a name is
// never stored in a mixture of both.
std::string EncodeTrackerName(std::string_view utf8)
{
    if (!IsValidUtf8(utf8)) {
        return std::string(utf8);
    }
    std::string bytes;
    bytes.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const int byte = Windows1252Byte(NextCodePoint(utf8, i));
        if (byte < 0) {
            return std::string(utf8);
        }
        bytes.push_back(static_cast<char>(byte));
    }
    // Bytes that happen to be valid UTF-8 would read back as another name.
    return bytes == utf8 || !IsValidUtf8(bytes) ? bytes : std::string(utf8);
}

// An empty m_storedName means that the stored bytes equal m_name, which is what GetStoredName
// relies on.
void CTrackerUser::SetName(std::string name)
{
    m_name = std::move(name);
    m_storedName = EncodeTrackerName(m_name);
    if (m_storedName == m_name) {
        m_storedName.clear();
    }
}

// Bytes E9 give the name C3 A9 and are kept in m_storedName, so the next save writes E9 again.
void CTrackerUser::SetStoredName(std::string bytes)
{
    m_name = DecodeTrackerName(bytes);
    if (m_name == bytes) {
        m_storedName.clear();
    } else {
        m_storedName = std::move(bytes);
    }
}

// Appends the three values together, in this order, so the list stays a multiple of three, as
// GetDayCount and ReadTracker expect.
void CUserDietHistory::AddDay(uint16_t protein, uint16_t carbohydrate, uint16_t fat)
{
    values().insert(values().end(), {protein, carbohydrate, fat});
}

DocumentResult CWeightTracker::Read(std::string_view bytes) { return ReadTracker(bytes, *this, nullptr); }

DocumentResult CWeightTracker::Write(std::string& bytes) const { return WriteTracker(*this, bytes); }

DocumentResult CWeightTracker::Load(const std::filesystem::path& path) { return LoadTracker(path, *this, nullptr); }

DocumentResult CWeightTracker::Save(const std::filesystem::path& path) const { return SaveTracker(path, *this); }

// The list holds user indexes from the last read, so this has to be called before users are
// removed or their order changes.
std::string CDietTracker::DescribeIncompleteDays() const
{
    std::string names;
    for (const int user : m_incompleteDay) {
        names += (names.empty() ? "" : ", ") + GetAt(user).GetName();
    }
    return names.empty() ? names : "the incomplete last day of " + names + " was left out.";
}

DocumentResult CDietTracker::Read(std::string_view bytes) { return ReadTracker(bytes, *this, &m_incompleteDay); }

// Values dropped as an incomplete day are no longer in the tracker, so a file written from it
// lacks them.
DocumentResult CDietTracker::Write(std::string& bytes) const { return WriteTracker(*this, bytes); }

DocumentResult CDietTracker::Load(const std::filesystem::path& path)
{
    return LoadTracker(path, *this, &m_incompleteDay);
}

DocumentResult CDietTracker::Save(const std::filesystem::path& path) const { return SaveTracker(path, *this); }

}  // namespace corvane
