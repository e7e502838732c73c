#include "core/api/FormRequest.h"

namespace Taleon {

HttpRequest FormRequest::ToHttp(const QString& baseUrl) const {
    return {.Method = "POST",
            .Url = baseUrl + "/" + Path,
            .Headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
            .Body = Http::EncodeForm(PrepareParameters()),
            .TimeoutSeconds = static_cast<float>(TimeoutSec)};
}

} // namespace Taleon
