#pragma once

#include "support/SceneTest.h"

#include <QTcpServer>

namespace Taleon {

/// A web server on a loopback port that answers as the test tells it and keeps the bytes it was sent.
class StubServer {
public:
    struct Request {
        QByteArray Path;
        QByteArray Head;
        QByteArray Body;
        /// The game clock when it came.
        double At = 0;

        QByteArray Header(const QByteArray& name) const;
    };

    struct Answer {
        static constexpr int DROP = -1;
        static constexpr int HANG = -2;

        QByteArray Body;
        int Status = 200;
        QByteArray ContentType = "application/json; charset=utf-8";
        /// More header lines, each ending in CRLF.
        QByteArray Headers;
    };

    StubServer();

    QString Url() const { return _url; }
    void Stop() { _server.close(); }
    QByteArrayList Paths() const;

    /// Given out in order; the last one is repeated.
    std::deque<Answer> Answers{{"true"}};
    std::vector<Request> Requests;

private:
    void Serve(QTcpSocket& socket);

    QTcpServer _server;
    QString _url;
};

/// A scene test with a stub server.
class StubServerTest : public SceneTest {
protected:
    /// Waits for the task's failure, which must be an `E`.
    template <class E, class T>
    E FailureOf(const Task<T>& task, double seconds = 60) {
        try {
            Await(task, seconds);
        } catch (const E& failure) {
            return failure;
        }
        throw std::logic_error("The task did not fail");
    }

    StubServer _server;
};

} // namespace Taleon
