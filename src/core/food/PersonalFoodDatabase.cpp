#include "core/food/PersonalFoodDatabase.h"

#include "core/io/LeadingInteger.h"
#include "core/io/AtomicFile.h"

#include "core/food/FoodTable.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {

namespace {

int32_t ParseValue(std::string_view piece)
{
    // A value too large for 16 bits is as large as a value can be, not a wrapped one.
    const LeadingInteger number = ScanLeadingInteger(piece);
    return number.negative ? 0 : static_cast<int32_t>(std::min<uint64_t>(number.magnitude, kMaxPersonalValue));
}

int64_t Nanoseconds(const timespec& t) { return static_cast<int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

ssize_t ReadAt(int fd, char* buffer, size_t size, off_t offset)
{
    for (;;) {
        ssize_t n = ::pread(fd, buffer, size, offset);
        if (n >= 0 || errno != EINTR) {
            return n;
        }
    }
}

// Cuts a file into records as a text-mode reader with a 118-character buffer does: a record ends
// after a line end or after 118 characters, whichever comes first; CR LF is one character.
class RecordSplitter {
public:
    // Feeds the byte at `offset`; returns true when a record ends at `end` (exclusive).
    bool Feed(char c, off_t offset, off_t& end)
    {
        if (m_pendingReturn) {
            m_pendingReturn = false;
            if (c == '\n') {
                return Finish(offset + 1, end);
            }
            // A lone CR is an ordinary character.
            if (Count(offset, end)) {
                m_carry = true;  // this byte still has to be fed
                return true;
            }
        }
        if (c == '\n') {
            return Finish(offset + 1, end);
        }
        if (c == '\r') {
            m_pendingReturn = true;
            return false;
        }
        return Count(offset + 1, end);
    }

    // Passes the leading bytes of `bytes` that only add to the record under way (no CR or LF,
    // not its last character): the same as feeding them one by one, a run at a time. Returns
    // how many it passed.
    size_t SkipPlain(std::string_view bytes)
    {
        if (m_pendingReturn) {
            return 0;
        }
        const std::string_view window = bytes.substr(0, static_cast<size_t>(kPersonalRecordLength - 1 - m_units));
        size_t plain = window.size();
        if (const void* lf = std::memchr(window.data(), '\n', plain)) {
            plain = static_cast<size_t>(static_cast<const char*>(lf) - window.data());
        }
        if (const void* cr = std::memchr(window.data(), '\r', plain)) {
            plain = static_cast<size_t>(static_cast<const char*>(cr) - window.data());
        }
        m_units += static_cast<int>(plain);
        return plain;
    }

    // After Feed returned true, whether the same byte must be fed again.
    bool TakeCarry()
    {
        const bool carry = m_carry;
        m_carry = false;
        return carry;
    }

    // At the end of the file: the last record, when it lacks a line end.
    bool FinishFile(off_t size, off_t& end)
    {
        if (m_pendingReturn) {
            m_pendingReturn = false;
            ++m_units;
        }
        if (m_units > 0) {
            return Finish(size, end);
        }
        return false;
    }

private:
    bool Count(off_t after, off_t& end)
    {
        if (++m_units == kPersonalRecordLength) {
            return Finish(after, end);
        }
        return false;
    }
    bool Finish(off_t after, off_t& end)
    {
        m_units = 0;
        end = after;
        return true;
    }

    int m_units = 0;
    bool m_pendingReturn = false;
    bool m_carry = false;
};

}  // namespace

PersonalFoodRecord EmptyPersonalFoodRecord()
{
    PersonalFoodRecord record;
    record.values[kWeight] = 100;
    return record;
}

PersonalFoodRecord ParsePersonalFoodRecord(std::string_view record)
{
    PersonalFoodRecord parsed;
    // Text ends at a NUL byte, as it always has for this file.
    record = record.substr(0, record.find('\0'));
    // The first character is the opening double quote, whatever it really is.
    const std::string_view text = record.empty() ? record : record.substr(1);
    const size_t quote = text.find('"');
    parsed.name = std::string(text.substr(0, quote));
    std::string_view rest = quote == std::string_view::npos ? std::string_view() : text.substr(quote + 1);
    int index = 0;
    while (index < kNutrientCount && !rest.empty()) {
        // Runs of commas are one separator: an empty field gives no value.
        const size_t start = rest.find_first_not_of(',');
        if (start == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(start);
        const size_t comma = rest.find(',');
        parsed.values[index++] = ParseValue(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma);
    }
    if (parsed.values[kWeight] == 0) {
        parsed.values[kWeight] = 100;
    }
    return parsed;
}

PersonalFoodRecord ParseStoredPersonalFoodRecord(std::string_view bytes)
{
    if (!bytes.ends_with("\r\n"))
        return ParsePersonalFoodRecord(bytes);
    // CR LF reads as LF. A stored record is short, so it is folded on the stack: every lookup
    // parses one.
    char buffer[2 * kPersonalRecordLength];
    if (bytes.size() <= sizeof buffer) {
        const size_t length = bytes.size() - 1;
        std::copy_n(bytes.data(), length - 1, buffer);
        buffer[length - 1] = '\n';
        return ParsePersonalFoodRecord(std::string_view(buffer, length));
    }
    std::string text(bytes.substr(0, bytes.size() - 2));
    text += '\n';
    return ParsePersonalFoodRecord(text);
}

std::vector<size_t> PersonalFoodRecordBounds(std::string_view bytes)
{
    std::vector<size_t> bounds{0};
    RecordSplitter splitter;
    for (size_t i = 0; i < bytes.size(); ++i) {
        i += splitter.SkipPlain(bytes.substr(i));
        if (i == bytes.size()) {
            break;
        }
        off_t end = 0;
        if (splitter.Feed(bytes[i], static_cast<off_t>(i), end)) {
            bounds.push_back(static_cast<size_t>(end));
            if (splitter.TakeCarry())
                --i;  // only after a pending CR, so i > 0
        }
    }
    off_t end = 0;
    if (splitter.FinishFile(static_cast<off_t>(bytes.size()), end))
        bounds.push_back(static_cast<size_t>(end));
    return bounds;
}

PersonalFoodDatabase::~PersonalFoodDatabase() { Close(); }

FileResult PersonalFoodDatabase::Open(const std::filesystem::path& path)
{
    std::lock_guard lock(m_mutex);
    if (m_fd >= 0) {
        ::close(m_fd);
    }
    m_fd = -1;
    m_path = path;
    m_available = false;
    m_snapshotValid = false;
    m_count = 0;
    m_bounds.clear();
    m_identity = {};
    m_problem = {};
    if (!Refresh() || !Scan(kMaxPersonalFoods)) {
        if (m_problem) {
            m_problem = {FileErrorKind::Other, errno};  // the scan's read failed
        }
        if (m_fd >= 0) {
            ::close(m_fd);
            m_fd = -1;
        }
        return m_problem;
    }
    m_available = true;
    m_count = static_cast<int16_t>(m_bounds.size() - 1);
    return {};
}

void PersonalFoodDatabase::Close()
{
    std::lock_guard lock(m_mutex);
    if (m_fd >= 0) {
        ::close(m_fd);
    }
    m_fd = -1;
    m_available = false;
    m_snapshotValid = false;
    m_count = 0;
    m_bounds.clear();
}

std::filesystem::path PersonalFoodDatabase::Path() const
{
    std::lock_guard lock(m_mutex);
    return m_path;
}

bool PersonalFoodDatabase::IsAvailable() const
{
    std::lock_guard lock(m_mutex);
    return m_available;
}

uint64_t PersonalFoodDatabase::ScanCount() const
{
    std::lock_guard lock(m_mutex);
    return m_scans;
}

int16_t PersonalFoodDatabase::Count() const
{
    std::lock_guard lock(m_mutex);
    return m_count;
}

uint64_t PersonalFoodDatabase::CheckCount() const
{
    std::lock_guard lock(m_mutex);
    return m_checks;
}

void PersonalFoodDatabase::BeginOperation()
{
    std::lock_guard lock(m_mutex);
    if (m_operations++ > 0) {
        return;
    }
    m_snapshotValid = false;
    m_operationLookups = 0;
    m_operationFileOk = m_available && Refresh();
}

void PersonalFoodDatabase::LoadSnapshot()
{
    const auto size = static_cast<size_t>(m_bounds.back());
    m_snapshot.resize(size);
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ReadAt(m_fd, m_snapshot.data() + done, size - done, static_cast<off_t>(done));
        if (n <= 0) {
            break;
        }
        done += static_cast<size_t>(n);
    }
    // A file cut short meanwhile: its records are read one by one, as outside an operation.
    m_snapshotValid = done == size;
}

void PersonalFoodDatabase::EndOperation()
{
    std::lock_guard lock(m_mutex);
    if (m_operations > 0 && --m_operations == 0) {
        m_snapshotValid = false;
        std::string().swap(m_snapshot);
    }
}

PersonalFoodOperation::PersonalFoodOperation(PersonalFoodDatabase& database) : m_database(database)
{
    m_database.BeginOperation();
}

bool PersonalFoodDatabase::Refresh()
{
    ++m_checks;
    struct stat info {};
    const bool found = ::stat(m_path.c_str(), &info) == 0;
    if (!found || !S_ISREG(info.st_mode)) {
        // Gone (or no longer a plain file): every record reads as empty until it is back.
        m_problem = !found                  ? FileResult{ClassifyErrno(errno), errno}
                    : S_ISDIR(info.st_mode) ? FileResult{FileErrorKind::NotFound, EISDIR}
                                            : FileResult{FileErrorKind::Refused, EINVAL};
        m_bounds.assign(1, 0);
        m_identity = {};
        return false;
    }
    Identity now{info.st_dev, info.st_ino, info.st_size, Nanoseconds(info.st_mtim), Nanoseconds(info.st_ctim)};
    if (m_fd >= 0 && now == m_identity) {
        return true;
    }
    if (m_fd < 0 || now.device != m_identity.device || now.inode != m_identity.inode) {
        // A FIFO put in the file's place cannot hang the program.
        int fd = -1;
        m_problem = OpenRegularFile(m_path, fd, info);
        if (!m_problem) {
            m_bounds.assign(1, 0);
            m_identity = {};
            return false;
        }
        if (m_fd >= 0) {
            ::close(m_fd);
        }
        m_fd = fd;
        now = {info.st_dev, info.st_ino, info.st_size, Nanoseconds(info.st_mtim), Nanoseconds(info.st_ctim)};
    }
    // The identity is taken before the scan: a change made during it shows at the next lookup.
    m_identity = now;
    if (m_available && !Scan(m_count)) {
        m_identity = {};
        return false;
    }
    return true;
}

bool PersonalFoodDatabase::Scan(int limit)
{
    ++m_scans;
    m_bounds.assign(1, 0);
    RecordSplitter splitter;
    char buffer[65536];
    off_t offset = 0;
    while (static_cast<int>(m_bounds.size()) - 1 < limit) {
        const ssize_t n = ReadAt(m_fd, buffer, sizeof buffer, offset);
        if (n < 0) {
            m_bounds.assign(1, 0);
            return false;
        }
        if (n == 0) {
            off_t end = 0;
            if (splitter.FinishFile(offset, end)) {
                m_bounds.push_back(end);
            }
            break;
        }
        for (ssize_t i = 0; i < n && static_cast<int>(m_bounds.size()) - 1 < limit; ++i) {
            i += static_cast<ssize_t>(splitter.SkipPlain(std::string_view(buffer + i, static_cast<size_t>(n - i))));
            if (i == n) {
                break;
            }
            off_t end = 0;
            if (splitter.Feed(buffer[i], offset + i, end)) {
                m_bounds.push_back(end);
                if (splitter.TakeCarry()) {
                    --i;
                }
            }
        }
        offset += n;
    }
    return true;
}

PersonalFoodRecord PersonalFoodDatabase::Record(int index)
{
    std::lock_guard lock(m_mutex);
    if (!m_available || index < 0 || index >= m_count) {
        return EmptyPersonalFoodRecord();
    }
    if (m_operations > 0) {
        if (!m_operationFileOk) {
            return EmptyPersonalFoodRecord();
        }
        // A few lookups (the lines of a window) read their records; many read the file whole.
        if (!m_snapshotValid && ++m_operationLookups > kLookupsBeforeSnapshot) {
            LoadSnapshot();
        }
    } else if (!Refresh()) {
        return EmptyPersonalFoodRecord();
    }
    const auto at = static_cast<size_t>(index);
    if (at + 1 >= m_bounds.size()) {
        return EmptyPersonalFoodRecord();
    }
    const off_t start = m_bounds[at];
    const off_t end = m_bounds[at + 1];
    const size_t length = std::min(static_cast<size_t>(end - start), 2 * size_t{kPersonalRecordLength});
    if (m_operations > 0 && m_snapshotValid) {
        return ParseStoredPersonalFoodRecord(std::string_view(m_snapshot).substr(static_cast<size_t>(start), length));
    }
    char buffer[2 * kPersonalRecordLength];
    const ssize_t n = ReadAt(m_fd, buffer, length, start);
    if (n <= 0) {
        return EmptyPersonalFoodRecord();
    }
    return ParseStoredPersonalFoodRecord(std::string_view(buffer, static_cast<size_t>(n)));
}

std::optional<std::string> UnreadablePersonalFoodsMessage(const std::filesystem::path& path, const FileResult& opened)
{
    const std::optional<TextTemplate> shown = UnreadablePersonalFoodsTemplate(path, opened);
    return shown ? std::optional<std::string>(Compose(*shown)) : std::nullopt;
}

std::optional<TextTemplate> UnreadablePersonalFoodsTemplate(const std::filesystem::path& path, const FileResult& opened)
{
    if (opened || opened.kind == FileErrorKind::NotFound) {
        return std::nullopt;
    }
    TextTemplate shown = MakeTextTemplate(
        QT_TRANSLATE_NOOP("corvane::core",
                          "The personal food file %1 cannot be read (%2). Personal foods are not available."),
        {path.string(), DescribeFileError(opened)});
    shown.markedArgs = 1u << 1;  // our own reasons are marked; the system's stay as they are
    return shown;
}

}  // namespace corvane
