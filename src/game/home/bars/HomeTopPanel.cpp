/*
 * Shows the player's currencies and the countdown to the next free key, and leads to the shop and
 * the coin converter. Changes of the player and of the VIP status both end in `CreateKeyTimer`,
 * which starts or stops the countdown. When the time has run out, the countdown stops itself and
 * requests a key, and a later change can start it again.
 */
#include "game/home/bars/HomeTopPanel.h"

#include "core/events/MessageBus.h"
#include "core/l10n/IL10nService.h"
#include "core/l10n/LangUtils.h"
#include "core/logging/LoggerFactory.h"
#include "core/stats/StatsEvents.h"
#include "game/base/config/DescriptorAccess.h"
#include "game/base/config/descriptors/KeysDescriptor.h"
#include "game/books/service/MainMenuService.h"
#include "game/common/WaitScope.h"
#include "game/home/bars/HomeDownPanel.h"
#include "game/home/bars/HomePanelManager.h"
#include "game/player/service/PlayerService.h"
#include "game/store/converter/CoinConverterDialog.h"
#include "game/store/converter/CoinConverterService.h"
#include "game/store/vip/VipService.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger<HomeTopPanel>();

constexpr float REPEAT_TIME = 1;
constexpr auto STATS_PLACE = "Home Menu";

} // namespace

void HomeTopPanel::Describe(Describer<HomeTopPanel>& d) {
    d.Template("UI/Panel/Home/pfHomeTopPanel@embededsync");
    d.Inject(&HomeTopPanel::_playerService, &HomeTopPanel::_descriptors, &HomeTopPanel::_vipService,
             &HomeTopPanel::_coinConverterService, &HomeTopPanel::_dialogs, &HomeTopPanel::_mainMenu,
             &HomeTopPanel::_uiEvents, &HomeTopPanel::_l10n);
    d.Bind("DiamondsLabel", &HomeTopPanel::_diamondsLabel);
    d.Bind("KeysLabel", &HomeTopPanel::_keysLabel);
    d.Bind("CoinLabel", &HomeTopPanel::_coinLabel);
    d.Bind("FreeKeysTimerText", &HomeTopPanel::_keyTimerText);
    d.OnClick("KeysButton", &HomeTopPanel::OnKeysShopButtonClick);
    d.OnClick("DiamondsButton", &HomeTopPanel::OnDiamondsShopButtonClick);
    d.OnClick("CoinButton", &HomeTopPanel::OnCoinsButton);
    d.Created(&HomeTopPanel::Init);
}

void HomeTopPanel::Init(Ref<HomePanelManager> panelManager) {
    _panelManager = std::move(panelManager);
    _playerService->AddOnPlayerChanged(this, &HomeTopPanel::OnPlayerChanged);
    _vipService->AddOnVipChanged(this, [this](const VipChangedEvent& event) { OnVipChanged(event.Vip); });
    // This follows the subscription, since a status dispatched earlier would miss this panel.
    _vipService->DispatchVip(false);
    // Nothing has changed yet, but this call fills the labels for the first time.
    OnPlayerChanged();
}

void HomeTopPanel::OnApplicationPause(bool paused) {
    if (!paused) {
        LOG->Debug("OnApplicationPause False");
        // Time has passed during the pause, so the text is refreshed at once, and a key that has
        // come due is requested without waiting for the next tick.
        if (IsKeyTimerVisible()) {
            UpdateKeyTimer();
        }
    }
}

void HomeTopPanel::OnPlayerChanged() {
    const PlayerModel& player = *_playerService->Player();
    const auto written = [this](int count) { return LangUtils::LocalNumber(_l10n->Lang(), QString::number(count)); };
    _diamondsLabel->SetText(written(player.DiamondCount));
    _keysLabel->SetText(written(player.KeyCount));
    _coinLabel->SetText(written(player.CoinCount));
    CreateKeyTimer();
}

void HomeTopPanel::OnVipChanged(const Ref<VipModel>& vip) {
    _vip = vip;
    CreateKeyTimer();
}

bool HomeTopPanel::IsKeyTimerVisible() const {
    const KeysDescriptor& rules = *_descriptors->KeysDescriptor();
    // Until a VIP model has arrived the ordinary limit holds. With a limit of 2, a player with 1
    // key sees the countdown and one with 2 does not.
    const int limit = _vip && _vip->HasVip() ? rules.MaxFreeKeyCountForVip : rules.MaxFreeKeyCount;
    return _playerService->Player()->KeyCount < limit;
}

int HomeTopPanel::CalculateTimeForKey() const {
    // The sum is made in 64 bits, and only the remaining time is narrowed to `int`.
    const qint64 due = qint64(_playerService->Player()->LastFreeKeyTime) + _descriptors->KeysDescriptor()->DelayInSec;
    // `TimeDelta` corrects the local clock. With the last key at 1000, a delay of 600, a clock of
    // 1100 and a delta of 20, 480 seconds remain.
    return int(due - TimeUtils::Now() - _playerService->TimeDelta());
}

// This runs on every player change, so a countdown that is already running is left alone and keeps
// its rhythm.
void HomeTopPanel::CreateKeyTimer() {
    _keyTimerText->Owner()->SetActive(IsKeyTimerVisible());
    if (!IsKeyTimerVisible()) {
        _keyTimer.Stop();
    } else if (!_keyTimer.IsRunning()) {
        // The first update waits for the next frame: a granted key is announced before its time is stored. The next
        // ones count their second from it, so that each number stays a whole second.
        _keyTimer = Timer::Repeat(this, 0, REPEAT_TIME, [this] { UpdateKeyTimer(); });
    }
}

void HomeTopPanel::UpdateKeyTimer() {
    const int timeLeft = CalculateTimeForKey();
    _keyTimerText->SetText(TimeUtils::ConvertToTimerFormat(std::max(timeLeft, 0)));
    // At exactly 0 the text shows zero and the timer goes on; the key is requested only once the
    // time is below 0. Stopping first keeps the following ticks from requesting it again.
    if (timeLeft < 0) {
        _keyTimer.Stop();
        _playerService->RequestFreeKey().Forget();
    }
}

void HomeTopPanel::ShowShop(const QString& button) {
    const Ref<HomeDownPanel> tabBar = _panelManager->DownPanel();
    // During a slide the tap is dropped before it is counted in the statistics.
    if (!tabBar->CanTap()) {
        return;
    }
    _uiEvents->Publish(UiEvent::CLICK, {STATS_PLACE, button});
    // The answer is kept because `HideCurrent` changes the stack. With two panels the upper one is
    // removed and the shop appears without a slide; with one panel the shop slides in.
    const bool overlay = _panelManager->IsCurrentOverlay();
    if (overlay) {
        _panelManager->HideCurrent();
    }
    // The bar is hidden before the switch, so that the manager sees it inactive and gives the shop
    // its room.
    tabBar->Hide();
    _mainMenu->SwitchMenuPanel(HomePanelType::SHOP, !overlay);
}

Task<> HomeTopPanel::OnCoinsButton() {
    _uiEvents->Publish(UiEvent::CLICK, {STATS_PLACE, "Coins"});
    // The scope lasts until the coroutine ends, so it spans both requests and is also left when
    // one of them throws.
    const WaitScope wait(_dialogs);
    const Ref<VipModel> vip = co_await _vipService->Get(true);
    const auto rate = co_await _coinConverterService->GetCoinRate();
    _dialogs->ShowModal<CoinConverterDialog>(vip, rate);
}

} // namespace Taleon
