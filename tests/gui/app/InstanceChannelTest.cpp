#include "gui/app/CInstanceChannel.h"
#include "support/WaitUntil.h"

#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace corvane {
namespace {

sockaddr_un AddressOf(const QByteArray& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.constData());
    return address;
}

class InstanceChannelTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString Name() const { return m_dir.filePath(QStringLiteral("instance")); }

    // Sends a request and waits for it to arrive.
    void ExpectDelivered(CInstanceChannel& channel, const QString& path)
    {
        QSignalSpy received(&channel, &CInstanceChannel::openRequested);
        ASSERT_TRUE(CInstanceChannel::SendOpenRequest(Name(), QFile::encodeName(path)));
        ASSERT_TRUE(received.count() > 0 || received.wait(3000));
        EXPECT_EQ(received.at(0).at(0).toByteArray(), QFile::encodeName(path));
    }

    QTemporaryDir m_dir;
};

// A name left behind by an instance that was killed is taken over; the socket is this user's
// alone, and a launch meanwhile finds nobody there (and opens its file itself).
TEST_F(InstanceChannelTest, TakesOverAStaleNameAndKeepsTheSocketToItself)
{
    const QByteArray name = QFile::encodeName(Name());
    {
        const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address = AddressOf(name);
        ASSERT_EQ(::bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(::listen(stale, 1), 0);
        ::close(stale);
    }
    EXPECT_FALSE(CInstanceChannel::SendOpenRequest(Name(), QFile::encodeName(m_dir.filePath(QStringLiteral("a.qvd")))));

    CInstanceChannel channel;
    ASSERT_TRUE(channel.Listen(Name()));
    struct stat info {};
    ASSERT_EQ(::stat(name.constData(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    ExpectDelivered(channel, m_dir.filePath(QStringLiteral("b.qvd")));
}

// A client that sends more than the longest request is hung up on before it is read to the end;
// the next launch is served.
TEST_F(InstanceChannelTest, AnOverlongRequestIsCutOff)
{
    CInstanceChannel channel;
    ASSERT_TRUE(channel.Listen(Name()));
    QSignalSpy received(&channel, &CInstanceChannel::openRequested);
    const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_un address = AddressOf(QFile::encodeName(Name()));
    ASSERT_EQ(::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const std::vector<char> chunk(4096, 'a');
    size_t sent = 0;
    int error = 0;
    ASSERT_TRUE(testing::WaitUntil(
        [&] {
            const ssize_t n = ::send(client, chunk.data(), chunk.size(), MSG_NOSIGNAL);
            if (n > 0)
                sent += static_cast<size_t>(n);
            else if (errno != EAGAIN)
                error = errno;
            return error != 0;
        },
        3000));  // well before a slow request is dropped
    ::close(client);
    EXPECT_TRUE(error == EPIPE || error == ECONNRESET) << "sent " << sent << " bytes, error " << error;
    EXPECT_EQ(received.count(), 0);
    ExpectDelivered(channel, m_dir.filePath(QStringLiteral("next.qvd")));
}

// Idle connections beyond the cap are hung up on at once, so they cannot use up the descriptors;
// the server keeps listening and serves the next launch.
TEST_F(InstanceChannelTest, IdleClientsBeyondTheCapAreHungUpOn)
{
    CInstanceChannel channel;
    ASSERT_TRUE(channel.Listen(Name()));
    std::vector<std::unique_ptr<QLocalSocket>> idle;
    for (int i = 0; i < 3 * CInstanceChannel::kMaxClients; ++i) {
        idle.push_back(std::make_unique<QLocalSocket>());
        idle.back()->connectToServer(Name());
        ASSERT_TRUE(idle.back()->waitForConnected(2000));
    }
    QTest::qWait(300);
    int connected = 0;
    for (const auto& socket : idle) {
        QCoreApplication::processEvents();
        if (socket->state() == QLocalSocket::ConnectedState && !socket->waitForDisconnected(10))
            ++connected;
    }
    EXPECT_LE(connected, CInstanceChannel::kMaxClients);
    EXPECT_TRUE(channel.IsListening());
    idle.clear();
    QTest::qWait(100);
    ExpectDelivered(channel, m_dir.filePath(QStringLiteral("day.qvd")));
}

// A failed accept (no descriptor left) makes Qt close the server; it listens again once it can.
TEST_F(InstanceChannelTest, ListensAgainAfterAFailedAccept)
{
#ifdef CORVANE_SANITIZED
    // The undefined-behaviour checker opens a pipe to look at an object before it trusts its
    // type; with every descriptor taken it reports a mismatch that is not there. The normal
    // build runs this test.
    GTEST_SKIP() << "needs free descriptors under the sanitizers";
#endif
    CInstanceChannel channel;
    ASSERT_TRUE(channel.Listen(Name()));
    rlimit original{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &original), 0);
    // A low limit, so that few descriptors fill it.
    rlimit low = original;
    low.rlim_cur = static_cast<rlim_t>(::dup(0)) + 16;
    ::close(static_cast<int>(low.rlim_cur - 16));
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    QLocalSocket client;
    client.connectToServer(Name());
    ASSERT_TRUE(client.waitForConnected(2000));
    std::vector<int> fillers;
    for (int fd; (fd = ::dup(0)) >= 0;)
        fillers.push_back(fd);
    QTest::qWait(200);  // the server's accept fails now
    const bool listenedOn = channel.IsListening();
    for (int fd : fillers)
        ::close(fd);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &original), 0);
    client.abort();
    EXPECT_FALSE(listenedOn) << "the accept did not fail: nothing was tried";
    ASSERT_TRUE(testing::WaitUntil([&] { return channel.IsListening(); }));
    ExpectDelivered(channel, m_dir.filePath(QStringLiteral("after.qvd")));
}

// Another user listening at the name (first, or in a shared folder) gets no path from us.
TEST_F(InstanceChannelTest, NoRequestGoesToAServerOfAnotherUser)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "needs root to run a server as another user";
    ::chmod(QFile::encodeName(m_dir.path()).constData(), 0777);
    const QByteArray name = QFile::encodeName(Name());
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(3);
        const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address = AddressOf(name);
        if (::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(server, 4) != 0)
            ::_exit(4);
        ::chmod(name.constData(), 0777);
        (void)::write(ready[1], "r", 1);
        const int client = ::accept(server, nullptr, nullptr);
        char buffer[256];
        const ssize_t n = client >= 0 ? ::read(client, buffer, sizeof buffer) : -1;
        ::_exit(n > 0 ? 1 : 0);  // 1: a path reached the other user
    }
    // Without our copy of the write end, a child that fails before it is ready ends the read.
    ::close(ready[1]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the other user's server did not start (its folder reachable?)";
    EXPECT_FALSE(
        CInstanceChannel::SendOpenRequest(Name(), QFile::encodeName(m_dir.filePath(QStringLiteral("secret.qvd")))));
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the request reached a server of another user";
}

}  // namespace
}  // namespace corvane
