#pragma once

// A file that lives in memory only, reachable by a path like any other file: the load functions
// read it through their own open and checks, without a disk write per input. In /dev/shm where
// there is one (a plain path is cheaper to look up, once per record for the personal foods),
// else a memfd through /proc.

#include <cstdlib>
#include <stdlib.h>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>

namespace corvane::fuzzing {

class MemoryFile {
public:
    MemoryFile()
    {
        char pattern[] = "/dev/shm/corvane-fuzz-XXXXXX";
        m_fd = ::mkstemp(pattern);
        if (m_fd >= 0) {
            m_path = pattern;
            m_unlink = true;
            return;
        }
        m_fd = ::memfd_create("corvane-fuzz", MFD_CLOEXEC);
        if (m_fd < 0) {
            std::abort();
        }
        m_path = "/proc/self/fd/" + std::to_string(m_fd);
    }
    ~MemoryFile()
    {
        ::close(m_fd);
        if (m_unlink) {
            ::unlink(m_path.c_str());
        }
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    // Makes the file hold exactly `bytes`.
    void Fill(std::string_view bytes)
    {
        if (::ftruncate(m_fd, 0) != 0 ||
            ::pwrite(m_fd, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) {
            std::abort();
        }
    }

    const std::string& Path() const { return m_path; }

private:
    int m_fd = -1;
    std::string m_path;
    bool m_unlink = false;
};

}  // namespace corvane::fuzzing
