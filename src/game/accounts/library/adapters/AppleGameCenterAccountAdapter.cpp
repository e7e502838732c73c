/*
 * Signs in through Game Center, with at most one open attempt and a time limit on it. `SignIn`
 * opens a promise, adds a watcher to the scene object and starts the authentication; the answer or
 * the watcher then closes the attempt through `EndAttempt`. A successful result is kept and
 * answers later calls without asking again. `Configure` must run first, because it supplies the
 * scene object and the Game Center client.
 */
#include "game/accounts/library/adapters/AppleGameCenterAccountAdapter.h"

#include "core/logging/LoggerFactory.h"
#include "core/util/TimeUtils.h"
#include "game/accounts/model/AuthExceptions.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/vendors/signin/AppleSignIn.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("AppleGameCenterAccountAdapter");

/// Calls back after a stretch of time in the foreground; coming back from the background starts it anew.
class Watcher final : public Component {
public:
    explicit Watcher(Action<> onTimeout) : _onTimeout(std::move(onTimeout)) {}

private:
    static constexpr int WAIT_SEC = 30;

    void OnApplicationPause(bool paused) override {
        _pause = paused;
        // Set on leaving and on returning: after 20 seconds in the foreground and a visit to the
        // background, a full 30 seconds are waited again.
        _startTime = TimeUtils::Now();
    }

    void Update() override {
        // With a start at 100, the first frame at 130 or later calls back. Nothing here stops
        // further calls; `EndAttempt` does so by destroying the component.
        if (!_pause && TimeUtils::Now() - _startTime >= WAIT_SEC) {
            _onTimeout();
        }
    }

    Action<> _onTimeout;
    int _startTime = TimeUtils::Now();
    bool _pause = false;
};

} // namespace

void AppleGameCenterAccountAdapter::Configure(const Ref<SceneObject>& container, const Ref<Configuration>& /*config*/) {
    _container = container;
    _gameCenter = New<GameCenter>();
}

Promise<AccountCredentials> AppleGameCenterAccountAdapter::SignIn() {
    // A call during an open attempt shares its promise, so no second login or watcher is started.
    if (_promise) {
        LOG->Debug("Sign in was Invoke again");
        return *_promise;
    }
    if (_result) {
        return Promise<AccountCredentials>::Resolved(*_result);
    }
    // Opened before the authentication starts, so that an immediate answer finds it. The local
    // copy is what the caller gets, since `_promise` may already be empty by the return.
    const Promise<AccountCredentials> attempt = _promise.emplace();
    _watcher = _container->AddComponent<Watcher>(
        Bind(this, [this] { InvokeError(AdapterException("game center callback timeout")); }));
    Authenticate().Forget();
    return attempt;
}

Task<> AppleGameCenterAccountAdapter::Authenticate() {
    if (const std::optional<QString> error = co_await _gameCenter->Authenticate()) {
        LOG->Debug("Authenticate finish with error " + *error);
        InvokeError(AdapterException("ios gamecenter auth failed: " + *error));
    } else {
        OnResponse(co_await _gameCenter->FetchIdentityVerification());
    }
}

void AppleGameCenterAccountAdapter::OnResponse(const std::optional<OrderedMap<QString, QString>>& parameters) {
    LOG->Debug(parameters ? "OnResponse True" : "OnResponse False");
    if (!parameters) {
        LOG->Debug("OnResponse finish with error");
        InvokeError(AdapterException("ios gamecenter identity generate failed."));
        return;
    }
    LOG->Debug("Call InvokeSuccess");
    // Kept even when the time limit has already closed the attempt, so a late success still serves
    // the next `SignIn`.
    _result = {_gameCenter->LocalPlayerId(), AccountType::APPLE_GAME_CENTER, {}};
    for (const auto& [name, value] : *parameters) {
        _result->AddParam(name, value);
    }
    EndAttempt().Resolve(*_result);
}

void AppleGameCenterAccountAdapter::InvokeError(const AdapterException& exception) {
    LOG->Debug("InvokeError invoked", exception);
    // `EndAttempt` empties `_promise` before the rejection, so a handler that calls `SignIn` again
    // opens a new attempt.
    EndAttempt().Reject(exception);
}

Promise<AccountCredentials> AppleGameCenterAccountAdapter::EndAttempt() {
    if (_watcher) {
        _watcher->DestroyComponent();
    }
    // With no attempt open, as when an answer comes after the timeout, this yields a new promise
    // that nobody waits on, and settling it has no effect.
    return std::exchange(_promise, std::nullopt).value_or(Promise<AccountCredentials>());
}

} // namespace Taleon
