#pragma once

#include "core/api/ApiException.h"
#include "core/util/JsonUtils.h"

namespace Taleon {

/// The record that an answer of the web API holds, for both of its clients. An answer of the wrong shape gives `T()`;
/// one that is not JSON at all throws a network `ApiException`, so that it is retried and never passes for an empty
/// one.
template <class T>
T ReadJsonAnswer(const QString& answer) {
    RequireJsonAnswer(answer);
    return JsonUtils::FromJson<T>(answer);
}

} // namespace Taleon
