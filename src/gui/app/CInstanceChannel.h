#pragma once

// Hands open requests from a second launch (or the desktop) to the running instance over a local
// socket that only the same user can reach. The request text is [open("PATH")].

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace corvane {

class CInstanceChannel : public QObject {
    Q_OBJECT
public:
    explicit CInstanceChannel(QObject* parent = nullptr);
    ~CInstanceChannel() override;

    // Per user: in $XDG_RUNTIME_DIR when there is one, else a name Qt puts in the temp folder.
    static QString DefaultServerName();

    // Sends the open request for `path` to a running instance; false when none answers or the
    // path cannot travel in a request.
    static bool SendOpenRequest(const QString& serverName, const QString& path, int timeoutMs = 2000);

    // Starts listening unless another live instance already holds the name (then false).
    bool Listen(const QString& serverName);
    bool IsListening() const;
    QString ServerName() const;

signals:
    // A well-formed request arrived; anything else is dropped without a word.
    void openRequested(const QString& path);

private:
    void OnNewConnection();
    void OnRequestComplete(QLocalSocket* socket);

    QLocalServer* m_server = nullptr;
};

// True when the connected peer runs as the same user as this process.
bool IsSameUserPeer(const QLocalSocket& socket);

}  // namespace corvane
