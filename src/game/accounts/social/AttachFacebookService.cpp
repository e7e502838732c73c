/*
 * Runs the binding and unbinding of Facebook behind a wait display and turns each outcome into a
 * message. `Attach` and `Detach` hand the account work to `AttachAccountService`; on success they
 * start `OnAttached` or `OnDetached`, which update the attached flag, show the result and call
 * back. Only the attaching path goes on to ask for the award. Failures are sorted by kind in the
 * catch blocks, and the award has its own handling because an answer may be lost after the server
 * has paid.
 */
#include "game/accounts/social/AttachFacebookService.h"

#include "core/api/RequestFate.h"
#include "core/logging/LoggerFactory.h"
#include "game/accounts/auth/AuthService.h"
#include "game/accounts/binding/AccountFailures.h"
#include "game/accounts/binding/AttachAccountService.h"
#include "game/accounts/social/FacebookEndpoint.h"
#include "game/common/RequestFailure.h"
#include "game/common/WaitScope.h"
#include "game/common/effects/RewardEffectDialog.h"
#include "game/player/service/PlayerProfileService.h"
#include "game/player/service/PlayerService.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("AttachFacebookService");

} // namespace

void AttachFacebookService::Describe(Injections<AttachFacebookService>& d) {
    d.Inject(&AttachFacebookService::_attachAccountService, &AttachFacebookService::_dialogManager,
             &AttachFacebookService::_l10n, &AttachFacebookService::_apiClient, &AttachFacebookService::_playerService,
             &AttachFacebookService::_profileService, &AttachFacebookService::_authService);
}

Task<> AttachFacebookService::Attach(Action<> callback) {
    // Taken before the wait, so that the check after it asks about the dialog manager of the
    // screen where the binding began.
    const Ref<DialogManager> dialogs = _dialogManager.Require();
    const WaitScope wait(dialogs);
    try {
        co_await _attachAccountService->Attach(AccountType::FACEBOOK);
        // Choosing the other player has restarted the game, and taken the screen with it.
        if (!dialogs) {
            co_return;
        }
        // Started but not awaited, so `wait` ends with this method instead of lasting through the
        // message and the award request.
        OnAttached(callback).Forget();
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        // The order goes from quiet to loud: closing the account choice is only logged, a
        // cancellation gets its own message, and what remains is an error with a general one.
        if (AccountFailures::IsChoiceClosed(failure)) {
            LOG->Debug("Attach failed facebook, account choice closed");
        } else if (AccountFailures::HasCode(failure, AuthResultCode::CANCELLED)) {
            LOG->Debug("Attach failed facebook, account attach canceled");
            ShowAccountMessage("#attachingFacebookCanceledDescription");
        } else {
            LOG->Error("failed to attach facebook account", failure);
            ShowAccountMessage("#cantBind");
        }
    }
}

Task<> AttachFacebookService::Detach(Action<> callback) {
    const Ref<DialogManager> dialogs = _dialogManager.Require();
    const WaitScope wait(dialogs);
    try {
        co_await _attachAccountService->Detach(AccountType::FACEBOOK);
        OnDetached(callback).Forget();
    } catch (...) {
        if (AccountFailures::HasCode(std::current_exception(), AuthResultCode::CANCELLED)) {
            LOG->Debug("Detach failed facebook, account Detach canceled");
            ShowAccountMessage("#detachingFacebookCanceledDescription");
        } else {
            LOG->Error("failed to Detach facebook account", std::current_exception());
            ShowAccountMessage("#cantDetach");
        }
    }
}

Task<> AttachFacebookService::OnAttached(Action<> callback) {
    // The flag and the profile update do not wait for the message, so the rest of the game need
    // not wait for it either.
    _authService->UpdateAttachedFacebook(true);
    _profileService->UpdateProfile().Forget();
    co_await ShowAccountMessage("#bindOk");
    // A failed award request is caught inside, so it does not keep the callback of a successful
    // binding from running.
    co_await GetFacebookAward();
    if (callback) {
        callback();
    }
}

Task<> AttachFacebookService::OnDetached(Action<> callback) {
    _authService->UpdateAttachedFacebook(false);
    co_await ShowAccountMessage("#detachOk");
    if (callback) {
        callback();
    }
}

Task<> AttachFacebookService::GetFacebookAward() {
    // Kept outside the try because C++ forbids `co_await` inside a catch handler, and the recovery
    // below has to wait for the server and the player.
    std::exception_ptr failure;
    try {
        const FacebookAwardResponse response = co_await _apiClient->Facebook()->GetFacebookAward();
        // An answer without success is no failure: there is no reward dialog, no reload and no
        // message.
        if (response.Success) {
            _dialogManager->ShowModal<RewardEffectDialog>(RewardCurrency::DIAMONDS, response.Award, "#facebookAward",
                                                          Action<>());
            co_await _playerService->ReloadPlayer();
        }
    } catch (...) {
        failure = std::current_exception();
        LOG->Warn("get facebook award fail", failure);
    }
    // One refused was not paid, and is not due. Any other may have been paid with its answer lost: the balance read
    // again shows it.
    if (failure && FateOf(failure) != RequestFate::REFUSED) {
        co_await _playerService->CatchUpWithServer();
        co_await RequestFailure::ShowMaybeDone(_dialogManager.Require(), failure, "#facebookAwardMaybeTaken");
    }
}

Task<> AttachFacebookService::ShowAccountMessage(const QString& key) {
    // Not a coroutine, so `key` is used during the call itself and not after a suspension. The
    // catch blocks above can therefore pass a temporary and go on without awaiting.
    return DialogManagerHelper::ShowAlert(_dialogManager.Require(), "#attention",
                                          _l10n->Message(key, {{"type", "Facebook"}}));
}

} // namespace Taleon
