#include "gui/app/CInstanceChannel.h"

#include "core/io/OpenRequest.h"
#include "core/io/RuntimeFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>

namespace corvane {

namespace {
// A request that trickles in is dropped after this long, so a stuck client cannot pin a socket.
constexpr int kRequestTimeoutMs = 5000;
// How often a server that stopped is started again.
constexpr int kWatchIntervalMs = 1000;

// Hangs up on clients beyond the cap as soon as they are accepted.
class CappedServer : public QLocalServer {
public:
    using QLocalServer::QLocalServer;

protected:
    void incomingConnection(quintptr descriptor) override
    {
        if (findChildren<QLocalSocket*>(Qt::FindDirectChildrenOnly).size() >= CInstanceChannel::kMaxClients) {
            ::close(static_cast<int>(descriptor));
            return;
        }
        QLocalServer::incomingConnection(descriptor);
    }
};
}  // namespace

CInstanceChannel::CInstanceChannel(QObject* parent) : QObject(parent) {}

CInstanceChannel::~CInstanceChannel()
{
    if (m_server)
        m_server->close();
}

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
    if (serverName.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(serverName, QIODevice::WriteOnly);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    // Whoever listens there gets the path: it must be ourselves.
    if (!IsSameUserPeer(socket)) {
        socket.abort();
        return false;
    }
    socket.write(request.data(), static_cast<qint64>(request.size()));
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return true;
}

bool CInstanceChannel::Listen(const QString& serverName)
{
    if (serverName.isEmpty() || m_server)
        return false;
    m_serverName = serverName;
    m_server = new CappedServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &CInstanceChannel::OnNewConnection);
    if (!StartListening()) {
        delete m_server;
        m_server = nullptr;
        return false;
    }
    m_watch = new QTimer(this);
    connect(m_watch, &QTimer::timeout, this, [this] {
        if (!m_server->isListening())
            StartListening();
    });
    m_watch->start(kWatchIntervalMs);
    return true;
}

bool CInstanceChannel::StartListening()
{
    // listen() would silently take the name over from a live instance: ask first, and only when
    // nobody answers clear the stale name.
    {
        QLocalSocket probe;
        probe.connectToServer(m_serverName);
        if (probe.waitForConnected(500)) {
            probe.abort();
            return false;
        }
    }
    QLocalServer::removeServer(m_serverName);
    return m_server->listen(m_serverName);
}

bool CInstanceChannel::IsListening() const { return m_server && m_server->isListening(); }

QString CInstanceChannel::ServerName() const { return m_server ? m_server->fullServerName() : QString(); }

void CInstanceChannel::OnNewConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        if (!IsSameUserPeer(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        socket->setReadBufferSize(static_cast<qint64>(kMaxOpenRequestBytes) + 1);
        QPointer<QLocalSocket> guard(socket);
        connect(socket, &QLocalSocket::readyRead, this, [socket] {
            if (socket->bytesAvailable() > static_cast<qint64>(kMaxOpenRequestBytes))
                socket->abort();
        });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { OnRequestComplete(socket); });
        QTimer::singleShot(kRequestTimeoutMs, this, [guard] {
            if (guard)
                guard->abort();
        });
        if (socket->state() != QLocalSocket::ConnectedState)
            OnRequestComplete(socket);
    }
}

void CInstanceChannel::OnRequestComplete(QLocalSocket* socket)
{
    if (socket->property("corvaneDone").toBool())
        return;
    socket->setProperty("corvaneDone", true);
    const QByteArray bytes = socket->readAll();
    socket->deleteLater();
    if (bytes.size() > static_cast<qsizetype>(kMaxOpenRequestBytes))
        return;
    // File names are bytes: one that is not UTF-8 is still a name of a file.
    const std::optional<std::string> path = ParseOpenRequest(bytes.toStdString());
    if (path)
        emit openRequested(QByteArray::fromStdString(*path));
}

bool IsSameUserPeer(const QLocalSocket& socket)
{
    ucred credentials{};
    socklen_t length = sizeof credentials;
    const auto fd = static_cast<int>(socket.socketDescriptor());
    if (fd < 0 || ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == ::getuid();
}

}  // namespace corvane
