#pragma once

// Hands open requests from a second launch (or the desktop) to the running instance over a local
// socket that only the same user can reach. The request text is [open("PATH")].
//
// A plain Unix domain socket watched by QSocketNotifier: this is all the program needs of a
// network, and it keeps the network library out of every start.

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;
class QTimer;

namespace corvane {

class CInstanceChannel : public QObject {
    Q_OBJECT
public:
    explicit CInstanceChannel(QObject* parent = nullptr);
    ~CInstanceChannel() override;

    // Per user: in $XDG_RUNTIME_DIR when it is private, else in a private folder of our own in the
    // temp folder; empty when there is no private place (then no launch hands files over).
    static QString DefaultServerName();

    // Sends the open request for `path` to a running instance; false when none answers, the one
    // that answers runs as another user, or the path cannot travel in a request.
    // `path` is the file's name as the system's bytes.
    static bool SendOpenRequest(const QString& serverName, const QByteArray& path, int timeoutMs = 2000);

    // Starts listening at the socket path `serverName` unless another live instance already holds
    // it (then false). Should the server stop (a failed accept closes it), it listens again.
    bool Listen(const QString& serverName);

    // Most clients served at once; more are hung up on at once, so that idle connections cannot
    // use up the descriptors the server needs.
    static constexpr int kMaxClients = 16;
    bool IsListening() const;

signals:
    // A well-formed request arrived; anything else is dropped without a word. `path` is the
    // file's name as the system's bytes (not always UTF-8).
    void openRequested(const QByteArray& path);

private:
    bool StartListening();
    void StopListening();
    void AcceptPending();
    void OnRequestComplete(const QByteArray& bytes);

    QByteArray m_socketPath;
    int m_listener = -1;
    QSocketNotifier* m_listenerNotifier = nullptr;
    QTimer* m_watch = nullptr;
    int m_clients = 0;
};

// True when the peer connected at socket `fd` runs as the same user as this process.
bool IsSameUserPeer(int fd);

}  // namespace corvane
