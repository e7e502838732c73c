/*
 * Shows the amount offered for an ad and reports the player's choice through one callback. Both
 * buttons can end in Take, which passes on whether the ad paid out and then hides the dialog. An
 * ad that does not pay out leaves the dialog open with only the plain take.
 */
#include "game/rewards/gift/DailyAdOfferDialog.h"

#include "game/ads/AdService.h"

namespace Taleon {

void DailyAdOfferDialog::Describe(Describer<DailyAdOfferDialog>& d) {
    d.Template("UI/Dialog/Home/DailyReward/pfDailyAdOfferDialog@embededsync").Fog(DARK_FOG);
    d.Inject(&DailyAdOfferDialog::_dialogs, &DailyAdOfferDialog::_adService);
    d.Bind("pfAdRewardButton", &DailyAdOfferDialog::_adButton);
    d.Bind("AdRewardValue", &DailyAdOfferDialog::_adReward);
    d.OnClick("pfTakeAwayRewardButton", &DailyAdOfferDialog::OnTake);
    d.OnClick("pfAdRewardButton", &DailyAdOfferDialog::OnWatch);
    d.Created(&DailyAdOfferDialog::Init);
}

void DailyAdOfferDialog::Init(int rewardWithAd, Callback callback) {
    _rewardWithAd = rewardWithAd;
    _callback = std::move(callback);
    _adReward->SetText("x" + QString::number(rewardWithAd));
}

void DailyAdOfferDialog::Take(bool takenMore, int adRequestId, bool isDummy) {
    // The callback is moved out before it is called, so a second Take finds it empty and the
    // choice is reported once at most.
    if (const Callback callback = std::exchange(_callback, nullptr)) {
        callback(takenMore, adRequestId, isDummy);
    }
    _dialogs->Hide(this);
}

Task<> DailyAdOfferDialog::OnWatch() {
    // The button has one try: afterwards either it or the dialog is gone.
    if (std::exchange(_tapLocked, true)) {
        co_return;
    }
    AdResult result;
    if (_adService->IsRewardedEnabledByLang()) {
        result = co_await _adService->TryShowRewardedGroup(_rewardWithAd, New<AdInfo>(AdInfo{.Type = "dailyGift"}),
                                                           true, DestroyToken());
    } else {
        co_await _adService->ShowRewardedNotEnabledDialog();
    }
    // An ad that was shown but earned nothing is treated like one that never appeared. Context is
    // read only after both flags hold.
    if (result.IsShowed && result.CanTakeReward && !IsDestroyed()) {
        Take(true, result.Context->RequestId, result.Context->AdDiamondType == AdDiamondType::REWARDED_DUMMY);
    } else {
        _adButton->SetActive(false);
    }
}

} // namespace Taleon
