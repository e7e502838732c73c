/*
 * Runs the shared path from a tap to the paid diamonds: check the language switch, show a rewarded
 * ad, claim the award, then redraw. Derived classes draw in UpdatePanel and work from _awards,
 * loaded by InitAsync, and _adDiamond, replaced by a good fetch or claim. Failures of the fetch
 * and of the claim are caught and logged here; the first ends as false, the second as a dialog for
 * the player.
 */
#include "game/ads/diamonds/AdDiamondPanelBase.h"

#include "core/api/RequestFate.h"
#include "core/logging/LoggerFactory.h"
#include "game/ads/AdService.h"
#include "game/ads/WaitDialogPreloader.h"
#include "game/base/config/DescriptorAccess.h"
#include "game/base/config/GameConfig.h"
#include "game/base/config/descriptors/AdDiamondsDescriptor.h"
#include "game/common/DialogManagerHelper.h"
#include "game/common/RequestFailure.h"
#include "game/common/effects/RewardEffectDialog.h"
#include "game/player/service/PlayerService.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("AdDiamondPanelBase");

} // namespace

void AdDiamondPanelBase::Describe(Describer<AdDiamondPanelBase>& d) {
    using Self = AdDiamondPanelBase;
    d.Inject(&Self::_dialogManager, &Self::_adService, &Self::_adDiamondService, &Self::_playerService,
             &Self::_descriptorAccess, &Self::_gameConfig, &Self::_preloader);
}

Task<> AdDiamondPanelBase::InitAsync(Action<> updateAdDiamonds) {
    _updateAdPanel = std::move(updateAdDiamonds);
    const AdDiamondAwards awards = co_await _adDiamondService->GetActualAward();
    // The service's own list takes precedence; when it gives none, the awards of the game's
    // descriptor stand in.
    _awards = awards ? *awards : _descriptorAccess->AdDiamondsDescriptor()->Awards;
}

Task<bool> AdDiamondPanelBase::FetchState() {
    try {
        _adDiamond = co_await _adDiamondService->Get();
        co_return true;
    } catch (...) {
        LOG->Warn("AdDiamondPanel UpdateAdDiamonds: ", std::current_exception());
    }
    co_return false;
}

Task<> AdDiamondPanelBase::ShowRewardedVideo() {
    if (!_adService->IsRewardedEnabledByLang()) {
        co_await _adService->ShowRewardedNotEnabledDialog();
        co_return UpdatePanel();
    }
    const int position = NextPosition();
    if (position < 0 || position >= int(_awards.size())) {
        co_return UpdatePanel();
    }
    // A flow that fails comes back with IsShowed true and CanTakeReward false, so it lands in the
    // last branch below and not in the timer branch, which claims an award without an ad.
    const AdResult result = co_await _adService->TryShowRewardedGroup(
        _awards[position], New<AdInfo>(AdReasonType::FREE_DIAMONDS), false, DestroyToken());
    if (IsDestroyed()) {
        co_return;
    }
    if (result.IsShowed && result.CanTakeReward) {
        co_await OnSuccessReward(result.Context->RequestId,
                                 result.Context->AdDiamondType == AdDiamondType::REWARDED_DUMMY);
    } else if (!result.IsShowed && _gameConfig->AdGeneral().IsAdDiamondTimerEnabled()) {
        // Nothing could be shown, so the player reads the alert first and the award is then
        // claimed with request id 0, as no ad request stands behind it.
        co_await DialogManagerHelper::ShowAlert(_dialogManager, "#freeDiamondTimerTitle",
                                                "#freeDiamondTimerDescription");
        co_await OnSuccessReward(0, false);
    } else {
        if (!result.IsShowed) {
            LOG->Warn("Rewarded Ad Failed");
        }
        UpdatePanel();
    }
}

Task<> AdDiamondPanelBase::TellFailedTake(std::exception_ptr failure) {
    // Held in a local because closing may take this component down, while the dialogs below still
    // need the manager.
    const Ref<DialogManager> dialogs = _dialogManager;
    OnCloseClick();
    if (FateOf(failure) == RequestFate::REFUSED) {
        RequestFailure::Show(dialogs, failure);
        co_return;
    }
    // Paid with its answer lost, the diamonds show in the balance read again.
    co_await _playerService->CatchUpWithServer();
    co_await RequestFailure::ShowMaybeDone(dialogs, failure, "#adDiamondsMaybeTaken");
}

Task<> AdDiamondPanelBase::OnSuccessReward(int requestId, bool isDummy) {
    _preloader->Show();
    AdDiamondResponse answer;
    std::exception_ptr failure;
    try {
        answer = co_await _adDiamondService->TakeAward(requestId, isDummy);
    } catch (...) {
        // co_await is not allowed in a catch handler, so the exception is kept and handled after
        // the block.
        failure = std::current_exception();
        LOG->Warn("AdDiamondService take award fail", failure);
    }
    if (failure) {
        _preloader->Hide();
        co_return co_await TellFailedTake(failure);
    }
    _preloader->Hide();
    if (!answer.Success) {
        co_return;
    }
    // Stored before the redraw, since a derived UpdatePanel may draw straight from this state
    // without fetching.
    _adDiamond = answer.AdDiamondInfo;
    if (_updateAdPanel) {
        _updateAdPanel();
    }
    _playerService->SetDiamonds(answer.PlayerDiamondCount);
    UpdatePanel();
    _dialogManager->ShowModal<RewardEffectDialog>(RewardCurrency::DIAMONDS, answer.Award, "#adDiamondsDescription",
                                                  Action<>());
}

} // namespace Taleon
