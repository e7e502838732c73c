/*
 * Sends requests through one shared network manager and gives each answer as a Task. Send shares
 * an Exchange between the reply's finished handler and a check on the frame clock, and whichever
 * settles it first decides the result: an answer, a timeout or a cancellation. Each Exchange also
 * counts itself in and out of the waiting time. The manager and the counters are globals without a
 * lock, so all calls belong on one thread.
 */
#include "platform/net/Http.h"

#include "platform/async/Background.h"
#include "platform/async/FrameClock.h"
#include "platform/base/Failures.h"
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>
#include <chrono>

namespace Taleon {

namespace {

constexpr int FIRST_ERROR_STATUS = 400;

// Becomes null by itself when the application deletes the manager, its child, so Start never meets
// a dangling pointer.
QPointer<QNetworkAccessManager> manager;

/// The time during which at least one request was in flight.
struct Waiting {
    int InFlight = 0;
    std::chrono::steady_clock::time_point Began;
    std::chrono::steady_clock::duration Total{};
} waiting;

// One request's result and its share in the waiting time. A copy would count the same request out
// twice, so there is none.
struct Exchange {
    TaskSource<HttpResponse> Done;
    Background::Activity Outstanding;
    bool Waits = true;

    Exchange() {
        // Only the first of overlapping requests starts the clock and only the last stops it: one
        // from 0 to 3 s and another from 2 to 5 s add 5 s, not 6.
        if (waiting.InFlight++ == 0) {
            waiting.Began = std::chrono::steady_clock::now();
        }
    }
    ~Exchange() { StopWaiting(); }
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    /// Before the answer is handed on: what runs then is no longer waiting.
    void StopWaiting() {
        // The flag lets a second call, such as the destructor's, do nothing.
        if (std::exchange(Waits, false) && --waiting.InFlight == 0) {
            waiting.Total += std::chrono::steady_clock::now() - waiting.Began;
        }
    }
};

/// A request body that can be read only once. Left to itself, Qt sends a request again when the connection drops before
/// the answer, although the server may have acted on it; whether to repeat a POST is for the caller to say.
class OneShotBody final : public QIODevice {
public:
    explicit OneShotBody(QByteArray bytes) : _bytes(std::move(bytes)) { open(ReadOnly | Unbuffered); }

    qint64 size() const override { return _bytes.size(); }
    // Qt must rewind a body before it can send it again, so refusing here is what prevents the
    // repeat.
    bool reset() override { return false; }

private:
    qint64 readData(char* data, qint64 maxSize) override {
        // Past the end the piece is empty and the result 0.
        const QByteArray piece = _bytes.mid(pos(), maxSize);
        std::ranges::copy(piece, data);
        return piece.size();
    }
    qint64 writeData(const char*, qint64) override { return -1; }

    QByteArray _bytes;
};

QNetworkReply* Post(const QNetworkRequest& request, const QByteArray& bytes) {
    auto* body = new OneShotBody(bytes);
    QNetworkReply* reply = manager->post(request, body);
    // The manager does not take over the body, which must last as long as the reply reads it; as a
    // child it is deleted with the reply.
    body->setParent(reply);
    return reply;
}

QNetworkReply* Start(const HttpRequest& request) {
    if (!manager) {
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    }
    QNetworkRequest network{QUrl(request.Url)};
    for (const auto& [name, value] : request.Headers) {
        network.setRawHeader(name.toUtf8(), value.toUtf8());
    }
    if (request.Method == "GET") {
        return manager->get(network);
    }
    if (request.Method == "HEAD") {
        return manager->head(network);
    }
    // A body without a declared type is sent as a form.
    if (!network.hasRawHeader("Content-Type")) {
        network.setRawHeader("Content-Type", "application/x-www-form-urlencoded");
    }
    return request.Method == "POST" ? Post(network, request.Body)
                                    : manager->sendCustomRequest(network, request.Method.toUtf8(), request.Body);
}

HttpResponse ReadResponse(QNetworkReply& reply) {
    HttpResponse response;
    // Without an answer there is no such attribute, and the status is 0.
    response.Status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    response.Body = reply.isOpen() ? reply.readAll() : QByteArray();
    for (const auto& [name, value] : reply.rawHeaderPairs()) {
        // HTTP ignores the case of header names, so they are kept in lower case and must be looked
        // up that way.
        response.Headers.Set(QString::fromUtf8(name).toLower(), QString::fromUtf8(value));
    }
    // Tested before the reply's error, because Qt reports these statuses as errors too; a 404
    // would otherwise pass for a failed connection.
    if (response.Status >= FIRST_ERROR_STATUS) {
        response.Result = HttpResult::PROTOCOL_ERROR;
        response.Error = QString("HTTP/1.1 %1 %2")
                             .arg(response.Status)
                             .arg(reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    } else if (reply.error() != QNetworkReply::NoError) {
        response.Error = reply.errorString();
    } else {
        response.Result = HttpResult::SUCCESS;
    }
    return response;
}

/// Deleting a reply stops its request without a word. Aborting it would fail it at once, and then, in this version of
/// Qt, fail it again with a warning when the start or failure already queued for it comes through.
void Drop(QNetworkReply& reply) {
    reply.disconnect(&reply);
    reply.deleteLater();
}

void WatchForTimeoutAndCancel(QPointer<QNetworkReply> reply, std::weak_ptr<Exchange> weak, float timeout,
                              CancellationToken token) {
    // Holds the reply and the exchange weakly, so that watching keeps neither alive. A timeout of
    // 0 or less means no limit; with 30, a request sent at frame time 100 ends at the first frame
    // from 130 on.
    FrameClock::Add(FramePhase::UPDATE, [=, due = FrameClock::Time() + timeout] {
        // Dropping the reply destroys its handler and the reference in it, so this one must keep
        // the exchange until its result is set.
        const auto exchange = weak.lock();
        if (!reply || !exchange || exchange->Done.IsCompleted()) {
            return false;
        }
        // Cancellation comes first, and wins over a timeout in the same frame.
        if (token.IsCancellationRequested()) {
            Drop(*reply);
            exchange->StopWaiting();
            exchange->Done.TrySetCanceled();
        } else if (timeout > 0 && FrameClock::Time() >= due) {
            Drop(*reply);
            exchange->StopWaiting();
            exchange->Done.TrySetResult(HttpResponse{.Result = HttpResult::TIMEOUT, .Error = "Request timeout"});
        }
        return true;
    });
}

} // namespace

Task<HttpResponse> Http::Send(HttpRequest request, CancellationToken token) {
    const auto exchange = std::make_shared<Exchange>();
    QNetworkReply* reply = Start(request);
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, exchange] {
        // Deletion waits for the event loop, so the reply can still be read below.
        reply->deleteLater();
        exchange->StopWaiting();
        exchange->Done.TrySetResult(ReadResponse(*reply));
    });
    if (request.OnProgress) {
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                         [onProgress = request.OnProgress](qint64 received, qint64 total) {
                             // Qt gives a total of -1 while the size is unknown.
                             Failures::Guard([&] { onProgress(received, total); });
                         });
    }
    WatchForTimeoutAndCancel(reply, exchange, request.TimeoutSeconds, std::move(token));
    return exchange->Done.GetTask();
}

QByteArray Http::Encode(const QString& text) {
    // A space becomes %20, not a plus sign, and other characters go by their UTF-8 bytes.
    return text.toUtf8().toPercentEncoding();
}

QByteArray Http::EncodeForm(const OrderedMap<QString, QString>& fields) {
    QByteArrayList pairs;
    for (const auto& [name, value] : fields) {
        // Encode escapes = and & inside names and values, so the separators stay unambiguous: a
        // value "1&2" for a gives a=1%262.
        pairs.append(Encode(name) + '=' + Encode(value));
    }
    return pairs.join('&');
}

double Http::WaitingSeconds() {
    auto total = waiting.Total;
    // The stretch still running is not in the total yet.
    if (waiting.InFlight > 0) {
        total += std::chrono::steady_clock::now() - waiting.Began;
    }
    return std::chrono::duration<double>(total).count();
}

int Http::InFlight() {
    return waiting.InFlight;
}

void Http::Flush(float seconds) {
    const auto isBusy = [] {
        return manager && std::ranges::any_of(manager->findChildren<QNetworkReply*>(), &QNetworkReply::isRunning);
    };
    // Replies finish only through the event loop, so it is run here until none is left or the time
    // is up; the short sleep keeps the wait from taking a whole processor.
    for (const QDeadlineTimer deadline(qint64(seconds * 1000)); isBusy() && !deadline.hasExpired();
         QThread::msleep(1)) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void Http::AbandonAll() {
    if (!manager) {
        return;
    }
    for (QNetworkReply* reply : manager->findChildren<QNetworkReply*>()) {
        // No result is set for these requests; with the handler goes its exchange, which counts
        // itself out.
        Drop(*reply);
    }
    // Cleared at once, so that a later request makes a new manager instead of using one about to
    // be deleted.
    std::exchange(manager, nullptr)->deleteLater();
}

} // namespace Taleon
