#include "gui/app/CInstanceChannel.h"

#include "core/io/OpenRequest.h"
#include "core/io/RuntimeFolder.h"

#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace corvane {

namespace {
// A request that trickles in is dropped after this long, so a stuck client cannot pin a socket.
constexpr int kRequestTimeoutMs = 5000;
// How often a server that stopped is started again.
constexpr int kWatchIntervalMs = 1000;
// How long the check for a live instance waits for a busy one to take the call.
constexpr int kProbeTimeoutMs = 500;

// False when `path` does not fit in a socket address.
bool SocketAddress(const QByteArray& path, sockaddr_un& address)
{
    address = {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<size_t>(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    return true;
}

// A socket connected to the server at `path`, waiting at most `timeoutMs` for one whose queue is
// full; -1 with errno set when there is none (ENOENT, ECONNREFUSED for a stale name) or it is
// busy (EAGAIN). Sends on it give up after the same time.
int ConnectTo(const QByteArray& path, int timeoutMs)
{
    sockaddr_un address;
    if (!SocketAddress(path, address)) {
        errno = ENAMETOOLONG;
        return -1;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    const int ms = timeoutMs > 0 ? timeoutMs : 1;  // 0 would wait for ever
    const timeval timeout{ms / 1000, (ms % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    int result;
    do {
        result = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

// One connection from a launch, read until the sender hangs up. It is dropped when it grows past
// the longest request or takes longer than kRequestTimeoutMs. `done` is called once, with the
// bytes of a whole request or with nothing for a dropped one; the reader then deletes itself.
class RequestReader : public QObject {
public:
    using Done = std::function<void(std::optional<QByteArray>)>;

    RequestReader(int fd, Done done, QObject* parent)
        : QObject(parent),
          m_fd(fd),
          m_notifier(new QSocketNotifier(fd, QSocketNotifier::Read, this)),
          m_done(std::move(done))
    {
        connect(m_notifier, &QSocketNotifier::activated, this, &RequestReader::ReadAvailable);
        QTimer::singleShot(kRequestTimeoutMs, this, [this] { Finish(std::nullopt); });
    }

    ~RequestReader() override
    {
        m_notifier->setEnabled(false);
        ::close(m_fd);
    }

private:
    void ReadAvailable()
    {
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n > 0) {
                m_bytes.append(buffer, n);
                if (m_bytes.size() > static_cast<qsizetype>(kMaxOpenRequestBytes))
                    return Finish(std::nullopt);
            } else if (n == 0) {
                return Finish(m_bytes);
            } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
                return;
            } else if (errno != EINTR) {
                return Finish(std::nullopt);
            }
        }
    }

    void Finish(std::optional<QByteArray> bytes)
    {
        if (m_finished)
            return;
        m_finished = true;
        m_notifier->setEnabled(false);
        deleteLater();
        // Last: opening the file may show a message box with an event loop of its own.
        m_done(std::move(bytes));
    }

    const int m_fd;
    QSocketNotifier* const m_notifier;
    const Done m_done;
    QByteArray m_bytes;
    bool m_finished = false;
};
}  // namespace

CInstanceChannel::CInstanceChannel(QObject* parent) : QObject(parent) {}

CInstanceChannel::~CInstanceChannel() { StopListening(); }

QString CInstanceChannel::DefaultServerName()
{
    const std::optional<std::filesystem::path> folder =
        PrivateRuntimeFolder(std::getenv("XDG_RUNTIME_DIR"), QFile::encodeName(QDir::tempPath()).toStdString());
    if (!folder)
        return {};
    return QFile::decodeName((*folder / "corvane-instance").c_str());
}

bool CInstanceChannel::SendOpenRequest(const QString& serverName, const QByteArray& path, int timeoutMs)
{
    // A path the receiver would refuse (a quote or control character in it) is not sent: this
    // launch then opens it itself instead of handing it to nowhere.
    const std::string request = FormatOpenRequest(path.toStdString());
    if (!ParseOpenRequest(request))
        return false;
    const int fd = ConnectTo(QFile::encodeName(serverName), timeoutMs);
    if (fd < 0)
        return false;
    // Whoever listens there gets the path: it must be ourselves.
    bool sent = IsSameUserPeer(fd);
    for (size_t done = 0; sent && done < request.size();) {
        const ssize_t n = ::send(fd, request.data() + done, request.size() - done, MSG_NOSIGNAL);
        if (n > 0)
            done += static_cast<size_t>(n);
        else if (n < 0 && errno != EINTR)
            sent = false;
    }
    // Hanging up ends the request.
    ::close(fd);
    return sent;
}

bool CInstanceChannel::Listen(const QString& serverName)
{
    if (serverName.isEmpty() || m_watch)
        return false;
    m_socketPath = QFile::encodeName(serverName);
    if (!StartListening())
        return false;
    m_watch = new QTimer(this);
    connect(m_watch, &QTimer::timeout, this, [this] {
        if (!IsListening())
            StartListening();
    });
    m_watch->start(kWatchIntervalMs);
    return true;
}

bool CInstanceChannel::StartListening()
{
    sockaddr_un address;
    if (!SocketAddress(m_socketPath, address))
        return false;
    // Binding needs a stale name removed first, and removing a live instance's name would take it
    // over: ask first. A busy instance (EAGAIN) is alive too; without a descriptor to ask with,
    // try again later.
    if (const int probe = ConnectTo(m_socketPath, kProbeTimeoutMs); probe >= 0) {
        ::close(probe);
        return false;
    }
    if (errno != ECONNREFUSED && errno != ENOENT)
        return false;
    ::unlink(m_socketPath.constData());

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return false;
    }
    // The folder is private already; the socket is this user's alone as well.
    if (::chmod(m_socketPath.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd, SOMAXCONN) != 0) {
        ::close(fd);
        ::unlink(m_socketPath.constData());
        return false;
    }
    m_listener = fd;
    m_listenerNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_listenerNotifier, &QSocketNotifier::activated, this, &CInstanceChannel::AcceptPending);
    return true;
}

void CInstanceChannel::StopListening()
{
    if (m_listener < 0)
        return;
    // Also called from the notifier's own signal: it goes once that has returned.
    m_listenerNotifier->setEnabled(false);
    m_listenerNotifier->deleteLater();
    m_listenerNotifier = nullptr;
    ::close(m_listener);
    m_listener = -1;
    ::unlink(m_socketPath.constData());
}

bool CInstanceChannel::IsListening() const { return m_listener >= 0; }

void CInstanceChannel::AcceptPending()
{
    while (m_listener >= 0) {
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            // Out of descriptors, say: the notifier would fire without end, so stop; the watch
            // listens again once it can.
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                StopListening();
            return;
        }
        if (m_clients >= kMaxClients || !IsSameUserPeer(fd)) {
            ::close(fd);
            continue;
        }
        ++m_clients;
        new RequestReader(
            fd,
            [this](std::optional<QByteArray> bytes) {
                --m_clients;
                if (bytes)
                    OnRequestComplete(*bytes);
            },
            this);
    }
}

void CInstanceChannel::OnRequestComplete(const QByteArray& bytes)
{
    // File names are bytes: one that is not UTF-8 is still a name of a file.
    const std::optional<std::string> path = ParseOpenRequest(bytes.toStdString());
    if (path)
        emit openRequested(QByteArray::fromStdString(*path));
}

bool IsSameUserPeer(int fd)
{
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (fd < 0 || ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == ::getuid();
}

}  // namespace corvane
