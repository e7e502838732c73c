/*
 * Builds the POST of a form, either wholly on the calling thread or as a task that leaves the
 * encoding of a long form to the pool.
 */
#include "core/api/FormRequest.h"

#include "platform/async/Background.h"

namespace Taleon {

HttpRequest FormRequest::ToHttp(const QString& baseUrl) const {
    return {.Method = "POST",
            .Url = baseUrl + "/" + Path,
            .Headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
            .Body = Http::EncodeForm(PrepareParameters()),
            .TimeoutSeconds = static_cast<float>(TimeoutSec)};
}

Task<HttpRequest> FormRequest::ToHttpAside(QString baseUrl) const {
    OrderedMap<QString, QString> fields = PrepareParameters();
    // Counts UTF-16 units before encoding, names and values without separators: 262,143 are
    // encoded in place, 262,144 go to the pool.
    qsizetype characters = 0;
    for (const auto& [name, value] : fields) {
        characters += name.size() + value.size();
    }
    // Path and time-out are read before the await, so nothing after it depends on this object.
    HttpRequest request{.Method = "POST",
                        .Url = baseUrl + "/" + Path,
                        .Headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                        .TimeoutSeconds = static_cast<float>(TimeoutSec)};
    if (characters < LONG_FORM_CHARACTERS) {
        request.Body = Http::EncodeForm(fields);
        co_return request;
    }
    // The fields are this frame's copies: the request may change while the pool encodes them.
    request.Body = co_await Background::Compute([fields = std::move(fields)] { return Http::EncodeForm(fields); });
    co_return request;
}

} // namespace Taleon
