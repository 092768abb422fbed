#pragma once

// Hands open requests from a second launch (or the desktop) to the running instance over a local
// socket that only the same user can reach. The request text is [open("PATH")].

#include <QByteArray>
#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;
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

    // Starts listening unless another live instance already holds the name (then false). Should
    // the server stop (a failed accept closes it), it listens again.
    bool Listen(const QString& serverName);

    // Most clients served at once; more are hung up on at once, so that idle connections cannot
    // use up the descriptors the server needs.
    static constexpr int kMaxClients = 16;
    bool IsListening() const;
    QString ServerName() const;

signals:
    // A well-formed request arrived; anything else is dropped without a word. `path` is the
    // file's name as the system's bytes (not always UTF-8).
    void openRequested(const QByteArray& path);

private:
    bool StartListening();
    void OnNewConnection();
    void OnRequestComplete(QLocalSocket* socket);

    QString m_serverName;
    QLocalServer* m_server = nullptr;
    QTimer* m_watch = nullptr;
};

// True when the connected peer runs as the same user as this process.
bool IsSameUserPeer(const QLocalSocket& socket);

}  // namespace corvane
