#pragma once

#include "core/util/TimeUtils.h"
#include "platform/async/Promise.h"

namespace Taleon::WebApi {

/// A bearer token, which counts as expired a minute before its end.
struct Token {
    static constexpr int REFRESH_SEC_DIFF = 60;

    QString Payload;
    /// In Unix seconds.
    int ExpiresIn = 0;

    bool Expired() const { return qint64{ExpiresIn} - TimeUtils::Now() < REFRESH_SEC_DIFF; }
};

/// Supplies a token in place of an expired one.
class IApiTokenResolver {
public:
    virtual ~IApiTokenResolver() = default;
    virtual Promise<Token> Resolve() = 0;
};

} // namespace Taleon::WebApi
