#pragma once

#include "platform/async/Task.h"

#include <QTcpServer>

namespace Taleon {

/// A web server on a loopback port that answers as the test tells it and keeps the bytes it was sent.
class StubServer {
public:
    struct Request {
        QByteArray Path;
        QByteArray Head;
        QByteArray Body;

        QByteArray Header(const QByteArray& name) const;
    };

    struct Answer {
        static constexpr int DROP = -1;
        static constexpr int HANG = -2;

        QByteArray Body;
        int Status = 200;
        QByteArray ContentType = "application/json; charset=utf-8";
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

/// Runs the event loop until the task ends. The clock moves only while no request is in flight, unless told to.
void RunToEnd(const AnyTask& task, bool clockRunsInFlight = false);

template <class T>
T ResultOf(const Task<T>& task) {
    RunToEnd(task);
    return task.GetResult();
}

/// The task's failure, which must be an `E`.
template <class E>
E FailureOf(const AnyTask& task) {
    RunToEnd(task);
    try {
        task.State()->RethrowFailure();
    } catch (const E& failure) {
        return failure;
    }
    throw std::logic_error("The task did not fail");
}

} // namespace Taleon
