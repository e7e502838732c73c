/*
 * Opens the game's own ad dialog for either kind of view and stores the time of opening. The
 * stored time outlives the session, and the cooldown check reads it back.
 */
#include "game/ads/dummy/DummyAdProvider.h"

#include "core/stats/AdRecords.h"
#include "core/util/TimeUtils.h"
#include "game/ads/dummy/AdDummyDialog.h"
#include "game/base/config/GameConfig.h"
#include "game/common/DialogManagerHelper.h"
#include "platform/storage/StoredSettings.h"

namespace Taleon {

void DummyAdProvider::Describe(Injections<DummyAdProvider>& d) {
    d.Inject(&DummyAdProvider::_gameConfig, &DummyAdProvider::_dialogs, &DummyAdProvider::_screenStructure);
}

bool DummyAdProvider::CanShowAdDummy() const {
    // A player who has never seen this ad passes at once. Otherwise the cooldown must be exceeded,
    // not just reached: with a cooldown of 60 and a last time of 1000, 1060 is refused and 1061
    // accepted.
    return !StoredSettings::HasKey(LAST_DUMMY_TIME) ||
           _gameConfig->DummyCooldown() < qint64(TimeUtils::Now()) - StoredSettings::GetInt(LAST_DUMMY_TIME);
}

Task<> DummyAdProvider::ShowRewardedAd() {
    return Show(AdTypeConstants::REWARDED_DUMMY);
}

Task<> DummyAdProvider::ShowInterstitialAd() {
    return Show(AdTypeConstants::INTERSTITIAL_DUMMY);
}

Task<> DummyAdProvider::Show(const QString& adType) {
    // The task is kept, not awaited, because the steps below must happen while the dialog is still
    // open.
    Task<> ended = DialogManagerHelper::ShowAndWait<AdDummyDialog>(_dialogs.Require(), adType);
    if (const Ref<AdDummyDialog> dialog = _dialogs->GetDialog<AdDummyDialog>()) {
        _screenStructure->AttachToFullScreen(dialog->Owner());
    }
    StoredSettings::SetInt(LAST_DUMMY_TIME, TimeUtils::Now());
    return ended;
}

} // namespace Taleon
