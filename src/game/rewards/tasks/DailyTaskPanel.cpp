/*
 * Loads the day's tasks and the VIP state together, then shows both packs, the VIP lock and the
 * countdown from that one load. The end of the countdown, a taken main award and the VIP opener's
 * callback lead back to the same Init, so there is no partial update to keep in step.
 */
#include "game/rewards/tasks/DailyTaskPanel.h"

#include "game/player/tasks/DailyTaskService.h"
#include "game/rewards/VipOpener.h"
#include "game/rewards/tasks/DailyTaskViews.h"
#include "game/store/vip/VipService.h"

namespace Taleon {

namespace {
// The first second is counted at once, so anything less would reload in a tight loop.
constexpr int SHORTEST_COUNTDOWN = 2;
} // namespace

void DailyTaskPanel::Describe(Describer<DailyTaskPanel>& d) {
    d.Inject(&DailyTaskPanel::_taskService, &DailyTaskPanel::_vipService, &DailyTaskPanel::_vipOpener);
    d.Bind("Timer", &DailyTaskPanel::_timer);
    d.BindController("SimpleTaskBlock", &DailyTaskPanel::_simplePack);
    d.BindController("VipTaskBlock", &DailyTaskPanel::_vipPack);
    d.Bind("BlockVipTaskContainer", &DailyTaskPanel::_vipLock);
    d.OnClick("BuyVip", &DailyTaskPanel::OnBuyVipClick);
}

Task<> DailyTaskPanel::Init() {
    const DailyTaskResponse day = co_await _taskService->GetDailyTaskInfo();
    const Ref<VipModel> vip = co_await _vipService->Get(true);
    if (IsDestroyed()) {
        co_return;
    }
    // The packs keep this callback, so it refers to the panel weakly.
    const auto reload = [panel = WeakRef<DailyTaskPanel>(this)] { return panel->Init(); };
    _simplePack->Show(day, DailyTaskSlotType::SIMPLE, reload);
    _vipPack->Show(day, DailyTaskSlotType::VIP, reload);
    // A missing VIP model counts as no VIP, so the lock stays on.
    _vipLock->SetActive(!vip || !vip->HasVip());
    CreateTimer(day.TimeBeforeNextReward);
}

void DailyTaskPanel::CreateTimer(int seconds) {
    // A reload during a running countdown leaves it alone. Otherwise 0 or 1 starts at 2, while
    // 3600 stays 3600.
    if (!_countdown.IsRunning()) {
        _countdown.Start(
            this, std::max(seconds, SHORTEST_COUNTDOWN), [this](const QString& left) { _timer->SetText(left); },
            [this] { Init().Forget(); });
    }
}

Task<> DailyTaskPanel::OnBuyVipClick() {
    return _vipOpener->Open("Daily Task", Bind(this, [this] { Init().Forget(); }));
}

} // namespace Taleon
