/*
 * Keeps recovery copies of diaries in a folder, so that a later run can offer those left by a run
 * that is gone. Each copy is a diary file and an information file sharing an id, and each run that
 * can holds a lock on a file named after its process number. The system drops that lock when the
 * process ends, however it ends, which is how other runs tell the living from the dead. Orphans
 * lists the pairs left behind, Load reads one, and Remove deletes it.
 */
#include "core/diary/RecoveryStore.h"

#include "core/diary/DiaryFile.h"
#include "core/io/AtomicFile.h"
#include "core/io/DataFolder.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace corvane {

namespace {

constexpr const char* kCopyExtension = ".qvd";
constexpr const char* kInfoExtension = ".info";
// An information file holds a path, a title and a few numbers.
constexpr size_t kMaxInfoBytes = 64 * 1024;

std::string RunLockName(const std::string& pid) { return "run-" + pid + ".lock"; }

int64_t ToInteger(const std::string& text)
{
    // Stays 0 when the text does not begin with a number; anything after the digits is ignored, so
    // "12x" gives 12.
    int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string FormatInfo(const RecoveryInfo& info)
{
    std::ostringstream out;
    out << "path=" << info.originalPath << '\n' << "title=" << info.title << '\n' << "saved=" << info.savedAt << '\n';
    // Left out when there was no file; ParseInfo takes the device line as the sign that there was
    // one.
    if (info.stamp.exists) {
        out << "device=" << info.stamp.device << '\n'
            << "inode=" << info.stamp.inode << '\n'
            << "size=" << info.stamp.size << '\n'
            << "modified=" << info.stamp.modifiedNs << '\n';
    }
    return out.str();
}

RecoveryInfo ParseInfo(const std::string& text)
{
    RecoveryInfo info;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // Split at the first sign only, so a value may contain more of them: "title=a=b" gives the
        // title "a=b". Lines without one and unknown keys are passed over.
        const auto equals = line.find('=');
        if (equals == std::string::npos) {
            continue;
        }
        const std::string key = line.substr(0, equals);
        const std::string value = line.substr(equals + 1);
        if (key == "path") {
            info.originalPath = value;
        } else if (key == "title") {
            info.title = value;
        } else if (key == "saved") {
            info.savedAt = ToInteger(value);
        } else if (key == "device") {
            info.stamp.exists = true;
            info.stamp.device = static_cast<uint64_t>(ToInteger(value));
        } else if (key == "inode") {
            info.stamp.inode = static_cast<uint64_t>(ToInteger(value));
        } else if (key == "size") {
            info.stamp.size = ToInteger(value);
        } else if (key == "modified") {
            info.stamp.modifiedNs = ToInteger(value);
        }
    }
    return info;
}

// Whether the run that wrote copies under `pid` still holds its lock.
bool IsRunAlive(const std::filesystem::path& folder, const std::string& pid)
{
    const std::string path = (folder / RunLockName(pid)).string();
    // Opened without O_CREAT, so asking about a run whose lock file is gone does not make a new
    // one.
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    // Tried without waiting: EWOULDBLOCK means that another open file holds the lock, so the run
    // is alive. If the try succeeds, the run is gone and the close below gives the lock back. Any
    // other failure counts as not alive.
    const bool alive = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return alive;
}

}  // namespace

RecoveryStore::RecoveryStore(std::filesystem::path folder) : m_folder(std::move(folder))
{
    // Private from the first moment, and so is any level of the data folder made on the way.
    (void)EnsureWritableFolder(m_folder);
    const std::string pid = std::to_string(::getpid());
    m_runPrefix = pid + "-";
    const std::string lockPath = (m_folder / RunLockName(pid)).string();
    // O_CLOEXEC matters for the lock: a program started from here would otherwise inherit the
    // descriptor and could keep the lock after this run has ended, making it look alive.
    m_runLock = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_runLock >= 0 && ::flock(m_runLock, LOCK_EX | LOCK_NB) != 0) {
        ::close(m_runLock);
        // The destructor takes -1 to mean that the lock is not ours and leaves the lock file
        // alone.
        m_runLock = -1;
    }
    // Needs m_runPrefix, set above, to spare this run's own lock file.
    RemoveStaleRunLocks();
}

void RecoveryStore::RemoveStaleRunLocks() const
{
    // The lock files of runs that are gone and left no copies (all restored or discarded).
    std::vector<std::string> pids;
    // All names are gathered before any lock is judged, because a directory has no fixed order and
    // a run's copies may be listed after its lock file.
    std::vector<std::string> copyNames;
    std::error_code error;
    std::filesystem::directory_iterator it(m_folder, error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with("run-") && name.ends_with(".lock")) {
            // Cuts off the 4 characters of "run-" and the 5 of ".lock": "run-4711.lock" has 13, so
            // 13 - 9 = 4 characters from position 4 give "4711".
            pids.push_back(name.substr(4, name.size() - 9));
        } else {
            copyNames.push_back(name);
        }
    }
    for (const std::string& pid : pids) {
        // The dash is part of the comparison, so that run 12 is not credited with the copy
        // "123-1.qvd" of run 123.
        const bool hasCopies = std::any_of(copyNames.begin(), copyNames.end(),
                                           [&pid](const std::string& name) { return name.starts_with(pid + "-"); });
        if (!hasCopies && pid + "-" != m_runPrefix && !IsRunAlive(m_folder, pid)) {
            std::filesystem::remove(m_folder / RunLockName(pid), error);
        }
    }
}

RecoveryStore::~RecoveryStore()
{
    if (m_runLock >= 0) {
        // A run that ends properly has removed its copies; its lock file goes with it.
        ::unlink((m_folder / RunLockName(std::to_string(::getpid()))).c_str());
        ::close(m_runLock);
    }
}

std::filesystem::path RecoveryStore::CopyPath(const std::string& id) const { return m_folder / (id + kCopyExtension); }

std::filesystem::path RecoveryStore::InfoPath(const std::string& id) const { return m_folder / (id + kInfoExtension); }

// Process 4711 gets ids of the form "4711-" and a counter that goes up with each call. Orphans
// relies on the dash to find the process number again.
std::string RecoveryStore::NewId() { return m_runPrefix + std::to_string(m_nextId++); }

DocumentResult RecoveryStore::Write(const std::string& id, const CDay& day, const RecoveryInfo& info)
{
    // The information first: a copy is only offered with it, so a copy never stands alone.
    const std::string text = FormatInfo(info);
    if (const FileResult written = WriteFileAtomically(InfoPath(id), text); !written) {
        return FromFileResult(written, FileOperation::Save, InfoPath(id));
    }
    // If this fails, the information just written stays. Without a copy beside it, Orphans passes
    // over it.
    return SaveDiaryFile(CopyPath(id), day);
}

void RecoveryStore::Remove(const std::string& id)
{
    std::error_code error;
    // The copy goes first: if the run ends between the two calls, only an information file is
    // left, and Orphans does not offer that. A file already gone is no error.
    std::filesystem::remove(CopyPath(id), error);
    std::filesystem::remove(InfoPath(id), error);
}

std::vector<RecoveryEntry> RecoveryStore::Orphans() const
{
    std::vector<RecoveryEntry> entries;
    std::error_code error;
    std::filesystem::directory_iterator it(m_folder, error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const std::filesystem::path path = it->path();
        if (path.extension() != kInfoExtension) {
            continue;
        }
        const std::string id = path.stem().string();
        const auto dash = id.find('-');
        // The part before the dash names the run that wrote the copy: "4711-3" belongs to process
        // 4711. Copies of this run and of others still alive are in use and not offered.
        if (dash == std::string::npos || id.starts_with(m_runPrefix) || IsRunAlive(m_folder, id.substr(0, dash))) {
            continue;
        }
        std::error_code missing;
        if (!std::filesystem::is_regular_file(CopyPath(id), missing)) {
            continue;
        }
        std::string text;
        // A pair whose information cannot be read, or is larger than kMaxInfoBytes, is left out of
        // the list but stays in the folder.
        if (!ReadWholeFile(path, text, kMaxInfoBytes)) {
            continue;
        }
        entries.push_back({id, ParseInfo(text)});
    }
    std::sort(entries.begin(), entries.end(), [](const RecoveryEntry& a, const RecoveryEntry& b) {
        // Oldest first. Equal times are ordered by id to keep the result fixed, and ids compare as
        // text, so "10-10" comes before "10-2".
        return a.info.savedAt != b.info.savedAt ? a.info.savedAt < b.info.savedAt : a.id < b.id;
    });
    return entries;
}

// Leaves the copy in the folder; taking it out needs a call of Remove with the same id.
DocumentResult RecoveryStore::Load(const std::string& id, CDay& day) const { return LoadDiaryFile(CopyPath(id), day); }

}  // namespace corvane
