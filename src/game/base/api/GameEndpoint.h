#pragma once

#include "core/logging/IPellarLogger.h"
#include "game/base/api/GameApiClient.h"

namespace Taleon {

/// The base of the endpoints that `GameApiClient` makes and owns: each knows one feature's paths and parameters.
class GameEndpoint : public Object {
public:
    explicit GameEndpoint(GameApiClient& hub) : _hub(&hub) {}

protected:
    Task<> Request(Ref<ApiRequest> request) const { return _hub->Request(std::move(request)); }
    template <class T>
    Task<T> Request(Ref<ApiRequest> request) const {
        return _hub->Request<T>(std::move(request));
    }

    /// The call's outcome, with a warning in the log when that is a failure.
    template <class T>
    static Task<T> WarnOnFailure(Task<T> call, Ref<IPellarLogger> log, QString warning) {
        try {
            co_return co_await call;
        } catch (...) {
            log->Warn(warning, std::current_exception());
            throw;
        }
    }

    /// The call's outcome, or a warning in the log and `T()` when that is a failure.
    template <class T>
    static Task<T> WarnAndGoOn(Task<T> call, Ref<IPellarLogger> log, QString warning) {
        try {
            co_return co_await call;
        } catch (...) {
            log->Warn(warning, std::current_exception());
        }
        co_return T();
    }

private:
    WeakRef<GameApiClient> _hub;
};

} // namespace Taleon
