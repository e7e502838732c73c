/*
 * Keeps one VipModel on display, which can come from three sources: the stored record, the
 * service's answer and later change events. Each goes through ShowVip, which replaces the model,
 * redraws the button and restarts the timer. The two times of the last model are stored when the
 * button is destroyed, for the next one to start from.
 */
#include "game/catalog/ui/home/HomePageVipButton.h"

#include "core/logging/LoggerFactory.h"
#include "game/common/WaitScope.h"
#include "game/store/AmountText.h"
#include "game/store/vip/VipDialog.h"
#include "game/store/vip/VipService.h"
#include "platform/storage/StoredSettings.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("HomePageVipButton");

constexpr float REPEAT_TIME = 1;
constexpr int SEC_IN_DAY = 86400;
constexpr auto KEY_VIP_AWARD_TIME = "VipAwardTime";
constexpr auto KEY_VIP_FINISH_TIME = "VipFinishTime";

} // namespace

void HomePageVipButton::Describe(Describer<HomePageVipButton>& d) {
    using T = HomePageVipButton;
    d.Template("UI/Panel/Home/pfHomePageVipButton@embededsync");
    d.Inject(&T::_vipService, &T::_dialogs, &T::_l10n, &T::_uiEvents);
    d.Bind("TimerPanel", &T::_timerPanel);
    d.Bind("TimerText", &T::_timerText);
    d.Bind("RewardBadge", &T::_rewardBadge);
    d.OnClick("", &T::OnVipClick);
    d.Created(&T::Init);
}

void HomePageVipButton::Init() {
    // Goes first, so that the older record can't overwrite the service's answer.
    ShowLastSavedVip();
    LoadActualVip();
    _vipService->AddOnVipChanged(this, &HomePageVipButton::OnVipChanged);
}

void HomePageVipButton::ShowLastSavedVip() {
    const auto saved = New<VipModel>();
    // Both times are needed. If one is missing, a newly made model is shown in their place.
    if (StoredSettings::HasKey(KEY_VIP_AWARD_TIME) && StoredSettings::HasKey(KEY_VIP_FINISH_TIME)) {
        saved->AwardTime = StoredSettings::GetInt(KEY_VIP_AWARD_TIME);
        saved->FinishTime = StoredSettings::GetInt(KEY_VIP_FINISH_TIME);
    }
    ShowVip(saved);
}

void HomePageVipButton::SaveLastVip() const {
    // Zeros are written when there is no model, so an older record doesn't survive.
    StoredSettings::SetInt(KEY_VIP_AWARD_TIME, _vip ? _vip->AwardTime : 0);
    StoredSettings::SetInt(KEY_VIP_FINISH_TIME, _vip ? _vip->FinishTime : 0);
}

Task<> HomePageVipButton::LoadActualVip() {
    try {
        const Ref<VipModel> vip = co_await _vipService->Get(false);
        if (Owner()) {
            ShowVip(vip);
        }
    } catch (const Exception& e) {
        // The failure is only logged, and the button goes on showing what it had.
        LOG->Warn("HomeTopPanel updateVip exception: ", e);
    }
}

void HomePageVipButton::OnVipChanged(const VipChangedEvent& event) {
    // An event without a model changes nothing on the button.
    if (event.Vip) {
        ShowVip(event.Vip);
    }
}

void HomePageVipButton::ShowVip(const Ref<VipModel>& vip) {
    _vip = vip;
    // Draws at once, since the timer's first tick comes only after REPEAT_TIME. The old timer is
    // stopped in any case, as ShowVip runs again for each new model.
    UpdateVipTimer();
    _timer.Stop();
    if (HasVip()) {
        _timer = Timer::Repeat(this, REPEAT_TIME, REPEAT_TIME, [this] { UpdateVipTimer(); });
    }
}

bool HomePageVipButton::HasVip() const {
    return _vip && _vip->HasVip();
}

void HomePageVipButton::UpdateVipIcons() {
    _timerPanel->SetActive(HasVip());
    _rewardBadge->SetActive(_vip && _vip->Status() == VipStatusType::NOT_COLLECTED_REWARD);
}

void HomePageVipButton::UpdateVipTimer() {
    // The icons are redone on each tick as well, so the timer panel hides once HasVip() turns
    // false while the page is open.
    UpdateVipIcons();
    if (HasVip()) {
        // Whole days, rounded down but at least 1: 200000 seconds left show 2 days, and 5000
        // seconds show 1 rather than 0.
        _timerText->RenderText(
            AmountText(*_l10n, "#days", std::max(1, (_vip->FinishTime - TimeUtils::Now()) / SEC_IN_DAY)));
    }
}

Task<> HomePageVipButton::OnVipClick() {
    _uiEvents->Publish(UiEvent::CLICK, {"Home Menu", "VIP"});
    // Lives to the end of the coroutine, so it spans the request.
    const WaitScope wait(_dialogs);
    const Ref<VipModel> vip = co_await _vipService->Get(true);
    if (Owner()) {
        VipDialog::Open(*_dialogs, vip);
    }
}

void HomePageVipButton::OnApplicationPause(bool paused) {
    // On return to the app the days are worked out again at once, without waiting for the next
    // tick.
    if (!paused) {
        UpdateVipTimer();
    }
}

} // namespace Taleon
