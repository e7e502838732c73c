/*
 * Plays an animated VIP offer with music and calls back when its closing state completes. The
 * texts are filled from the descriptors before the music is loaded, so the offer never waits for
 * sound. A tap freezes animation and music together, opens the VIP dialog, and resumes both once
 * the ad's dialog is on top again. `_paused` links these paths: it blocks further taps and keeps
 * music that arrives late from sounding behind the other dialog.
 */
#include "game/ads/dummy/AdVipDummyAnim.h"

#include "core/events/MessageBus.h"
#include "core/logging/LoggerFactory.h"
#include "core/settings/SettingsData.h"
#include "core/stats/StatsEvents.h"
#include "game/ads/dummy/AdDummyDialog.h"
#include "game/base/config/DescriptorAccess.h"
#include "game/base/config/descriptors/KeysDescriptor.h"
#include "game/base/config/descriptors/VipDescriptor.h"
#include "game/common/DialogManagerHelper.h"
#include "game/store/AmountText.h"
#include "game/store/currency/CurrencyService.h"
#include "game/store/vip/VipDialog.h"
#include "game/store/vip/VipService.h"
#include "platform/media/AudioSource.h"
#include "resources/ResourceService.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("AdVipDummyAnim");
constexpr auto AUDIO_PATH = "mVipOffer@vipoffermusic";
constexpr auto CLOSED = "anClosed";
constexpr auto VIP_PACK = "com.corvana.taleon.vip";
constexpr int SEC_IN_DAY = 86400;

} // namespace

void AdVipDummyAnim::Describe(Describer<AdVipDummyAnim>& d) {
    using Self = AdVipDummyAnim;
    d.Template("UI/Dialog/Home/Offer/pfVipOfferAnimatedDialog@embededsync");
    d.Inject(&Self::_translator, &Self::_currencyService, &Self::_descriptorAccess, &Self::_vipService, &Self::_dialogs,
             &Self::_resourceService, &Self::_uiPublisher);
    d.Bind("DiamondsText", &Self::_diamondsText);
    d.Bind("DiamondsEveryDayText", &Self::_diamondsEveryDayText);
    d.Bind("Diamonds360Text", &Self::_diamonds360Text);
    d.Bind("DaysText", &Self::_daysText);
    d.Bind("KeysText", &Self::_keysText);
    d.Bind("CurrencyPerDayText", &Self::_currencyPerDayText);
    d.Bind(&Self::_animator);
    d.OnClick("VipOfferButton", &Self::OnClick);
    d.OnClick("DetailsButton", &Self::OnClick);
    // This is how an ad that nobody closes comes to its end: the animator finishes this state, and
    // `End` passes it on to the owner.
    d.OnStateComplete(CLOSED, &Self::End);
    d.Created(&Self::Init);
}

Task<> AdVipDummyAnim::Init(Action<> onEnd) {
    _onEnd = std::move(onEnd);
    _audioSource = Owner()->AddComponent<AudioSource>();
    // The source is muted rather than left out when music is off, so the pause and resume code
    // needs no special case.
    _audioSource->SetMuted(!SettingsData::ToggleMusic());
    UpdateText();
    try {
        const Ref<AudioClip> clip = co_await _resourceService->LoadAudioClip(AUDIO_PATH);
        // The component may have been destroyed while the clip was loading, so its members are
        // touched only after this check.
        if (clip && !IsDestroyed()) {
            _audioSource->SetClip(clip);
            _audioSource->Play();
            // A tap during the load paused a source that had no clip yet. The pause has to be
            // repeated now that playback has started.
            if (_paused) {
                _audioSource->Pause();
            }
        }
    } catch (...) {
        // Missing music does not stop the ad: the failure is logged and the animation runs on in
        // silence.
        LOG->Error("AdVipDummyAnim Init: Not loaded audio clip. Message:" + ExceptionMessage(std::current_exception()));
    }
}

void AdVipDummyAnim::UpdateText() {
    const Ref<VipDescriptor> vip = _descriptorAccess->VipDescriptor();
    // Whole days, rounded down but never below 1, so the price per day always has a usable
    // divisor. 2592000 seconds give 30 days, while 43200 give 0 and are raised to 1.
    const int days = std::max(1, vip->DurationInSec / SEC_IN_DAY);
    const int keys = _descriptorAccess->KeysDescriptor()->MaxFreeKeyCountForVip;
    const QString pricePerDay = _currencyService->GetPackMoney(VIP_PACK, vip->Tier).PerDayText(days);

    _diamondsText->RenderText(AmountText(*_translator, "#diamonds", vip->Award));
    _diamondsEveryDayText->RenderText(_translator->Message(
        "#adDummyAndNumberDiamonds", {{"count", QString::number(vip->DailyAward)},
                                      {"diamonds", _translator->Plural("#diamonds", vip->DailyAward)}}));
    _diamonds360Text->RenderText(AmountText(*_translator, "#diamonds", vip->TotalAward));
    _daysText->RenderText(_translator->Message(
        "#adDummyForNumberDays", {{"count", QString::number(days)}, {"days", _translator->Plural("#days", days)}}));
    _keysText->RenderText(_translator->Plural("#adDummyUntilNumberKeys", keys, {{"count", QString::number(keys)}}));
    _currencyPerDayText->RenderText(_translator->Message("#adDummyForNumberPerDay", {{"currency", pricePerDay}}));
}

Task<> AdVipDummyAnim::OnClick() {
    // Both buttons lead here. While the first tap is still being handled, any other is dropped, so
    // that the dialog is not opened twice.
    if (_paused) {
        co_return;
    }
    _uiPublisher->Publish(UiEvent::CLICK, {"AdDummy", "VIP"});
    PauseAnimation();
    // C++ does not allow `co_await` inside a catch block, so the failure is only noted there and
    // the alert is shown after it.
    bool failed = false;
    try {
        const Ref<VipModel> vip = co_await _vipService->Get(false);
        VipDialog::Open(*_dialogs, vip);
    } catch (...) {
        failed = true;
    }
    if (failed) {
        co_await DialogManagerHelper::ShowAlert(_dialogs, "#connectionErrorTitle", "#connectionErrorMessage");
    }
    // Whatever came of the tap, the ad goes on once it is in front again: a rewarded one has no other way out.
    co_await WaitUntil([this] { return _dialogs->IsDialogTop(ControllerType::Of<AdDummyDialog>()); }, DestroyToken());
    ContinueAnimation();
}

void AdVipDummyAnim::PauseAnimation() {
    _paused = true;
    _animator->SetSpeed(0);
    _audioSource->Pause();
}

void AdVipDummyAnim::ContinueAnimation() {
    // Without a clip, because its load failed or is still running, the ad ends here instead of
    // resuming. `_paused` stays set in that case, so later taps are ignored.
    if (!_audioSource->Clip()) {
        return End();
    }
    _paused = false;
    _animator->SetSpeed(1);
    _audioSource->UnPause();
}

} // namespace Taleon
