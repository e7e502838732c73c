/*
 * Keeps one key per unanswered request until Settle erases it.
 */
#include "game/common/TryKeys.h"

#include "core/api/ApiRequest.h"
#include "core/api/RequestFate.h"

namespace Taleon {

QString TryKeys::For(const QString& request) {
    // operator[] inserts an empty key for a new request, which the next lines fill.
    QString& key = _keys[request];
    if (key.isEmpty()) {
        key = ApiRequest::NewRequestKey();
    }
    return key;
}

void TryKeys::Settle(const QString& request, const std::exception_ptr& failure) {
    if (!failure || FateOf(failure) != RequestFate::NOT_YET) {
        _keys.erase(request);
    }
}

} // namespace Taleon
