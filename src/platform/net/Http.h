#pragma once

#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/base/OrderedMap.h"

namespace Taleon {

struct HttpRequest {
    QString Method = "GET";
    QString Url;
    OrderedMap<QString, QString> Headers;
    QByteArray Body;
    /// For the whole exchange, on the frame clock; 0 for none.
    float TimeoutSeconds = 0;
    /// Bytes received so far, and the total or -1.
    Action<qint64, qint64> OnProgress;
};

/// PROTOCOL_ERROR is an answer with a status of 400 or more; its body is kept.
enum class HttpResult { SUCCESS, CONNECTION_ERROR, TIMEOUT, PROTOCOL_ERROR };

struct HttpResponse {
    HttpResult Result = HttpResult::CONNECTION_ERROR;
    int Status = 0;
    QString Error;
    /// By lower-case name.
    OrderedMap<QString, QString> Headers;
    QByteArray Body;

    bool IsSuccess() const { return Result == HttpResult::SUCCESS; }
    QString Text() const { return QString::fromUtf8(Body); }
};

namespace Http {

/// Fails only when cancelled: every other outcome is in the response. Server certificates are always validated.
Task<HttpResponse> Send(HttpRequest request, CancellationToken token = {});

/// Percent-encodes everything but letters, digits and "-._~".
QByteArray Encode(const QString& text);
QByteArray EncodeForm(const OrderedMap<QString, QString>& fields);

/// How long, in all, at least one request has been in flight: the time that a measurement of the program's own work
/// leaves to the servers.
double WaitingSeconds();
/// The requests that have not been answered yet.
int InFlight();

/// Gives the requests in flight that long to finish: for the last ones before the program ends.
void Flush(float seconds);

/// Closes every connection; the requests in flight never complete.
void AbandonAll();

} // namespace Http

} // namespace Taleon
