/*
 * Sends one request per try, scales its progress to the item's size and hands a successful body to
 * the subclass's GetResponse.
 */
#include "resources/download/LoaderItem.h"

#include "platform/net/Http.h"

namespace Taleon {

Task<std::any> LoaderItem::Load(QString url, CancellationToken token) {
    const auto onProgress = Bind(this, [this](qint64 received, qint64 total) {
        // With Size 200, 50 of 100 bytes give 100; without a known total it stays 0 until the
        // transfer ends.
        Progress = total > 0 ? Size * float(received) / float(total) : 0;
    });
    const HttpResponse response = co_await Http::Send({.Url = url, .OnProgress = onProgress}, token);
    if (!response.IsSuccess()) {
        const QString result = response.Result == HttpResult::PROTOCOL_ERROR ? "ProtocolError" : "ConnectionError";
        throw Exception(
            QString("result: %1 code: %2, message: %3").arg(result).arg(response.Status).arg(response.Error));
    }
    Progress = Size;
    co_return co_await GetResponse(response.Body);
}

} // namespace Taleon
