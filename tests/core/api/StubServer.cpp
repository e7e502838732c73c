/*
 * Listens on a free loopback port and handles a request once its bytes are complete: it records
 * the request, takes the next answer and closes the connection, unless the answer is to hang.
 * Recording comes first, so dropped and unanswered requests are counted too.
 */
#include "core/api/StubServer.h"

#include <QTcpSocket>

namespace Taleon {

// Ignores the case of the name and returns the first match, or an empty array. Trimming also
// removes the CR that splitting at LF leaves behind.
QByteArray StubServer::Request::Header(const QByteArray& name) const {
    for (const QByteArray& line : Head.split('\n')) {
        if (line.toLower().startsWith(name.toLower() + ':')) {
            return line.mid(name.size() + 1).trimmed();
        }
    }
    return {};
}

StubServer::StubServer() {
    _server.listen(QHostAddress::LocalHost);
    _url = QString("http://127.0.0.1:%1").arg(_server.serverPort());
    QObject::connect(&_server, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = _server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { Serve(*socket); });
        }
    });
}

QByteArrayList StubServer::Paths() const {
    QByteArrayList paths;
    for (const Request& request : Requests) {
        paths << request.Path;
    }
    return paths;
}

void StubServer::Serve(QTcpSocket& socket) {
    // Peeking leaves a partial request in the socket, so the next readyRead sees it again from its
    // start.
    const QByteArray received = socket.peek(socket.bytesAvailable());
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    const Request request{received.split(' ').value(1), received.left(headEnd), received.mid(headEnd + 4),
                          FrameClock::Time()};
    if (headEnd < 0 || request.Body.size() < request.Header("Content-Length").toInt()) {
        return;
    }
    socket.readAll();
    Requests.push_back(request);

    const Answer answer = Answers.front();
    // The last answer is never removed, so front() stays valid for further requests.
    if (Answers.size() > 1) {
        Answers.pop_front();
    }
    if (answer.Status == Answer::HANG) {
        return;
    }
    if (answer.Status != Answer::DROP) {
        socket.write("HTTP/1.1 " + QByteArray::number(answer.Status) + " X\r\nConnection: close\r\nContent-Type: " +
                     answer.ContentType + "\r\nContent-Length: " + QByteArray::number(answer.Body.size()) + "\r\n" +
                     answer.Headers + "\r\n" + answer.Body);
    }
    socket.disconnectFromHost();
}

} // namespace Taleon
