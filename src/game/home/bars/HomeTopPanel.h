/*
 * Declares the state and handlers of a bar with labels for diamonds, keys and coins, plus a text
 * and a timer for the key countdown. Player changes, VIP changes and application pauses each have
 * a handler of their own. Taps on the keys and diamonds buttons meet in one method, ShowShop,
 * while the coins button has a task that can wait.
 */
#pragma once

#include "ui/Controller.h"

namespace Taleon {

class CoinConverterService;
class DescriptorAccess;
class HomePanelManager;
class MainMenuService;
class PlayerService;
class VipService;
class IL10nService;
struct UiEvent;
struct VipModel;
template <class Message>
class Publisher;

/// The balances, which lead to the shop and the coin converter, and the countdown to the next free key.
class HomeTopPanel final : public Component {
public:
    static void Describe(Describer<HomeTopPanel>& d);
    void Init(Ref<HomePanelManager> panelManager);

private:
    void OnApplicationPause(bool paused) override;
    void OnPlayerChanged();
    void OnVipChanged(const Ref<VipModel>& vip);

    bool IsKeyTimerVisible() const;
    int CalculateTimeForKey() const;
    void CreateKeyTimer();
    void UpdateKeyTimer();

    // The two shop handlers differ only in the string they pass, so behaviour common to both
    // belongs in ShowShop.
    void OnKeysShopButtonClick() { ShowShop("Add keys"); }
    void OnDiamondsShopButtonClick() { ShowShop("Add diamonds"); }
    void ShowShop(const QString& button);
    Task<> OnCoinsButton();

    Ref<PlayerService> _playerService;
    Ref<DescriptorAccess> _descriptors;
    Ref<VipService> _vipService;
    Ref<IL10nService> _l10n;
    Ref<CoinConverterService> _coinConverterService;
    Ref<DialogManager> _dialogs;
    Ref<MainMenuService> _mainMenu;
    Ref<Publisher<UiEvent>> _uiEvents;

    Ref<UILabel> _diamondsLabel;
    Ref<UILabel> _keysLabel;
    Ref<UILabel> _coinLabel;
    Ref<UILabel> _keyTimerText;

    Ref<HomePanelManager> _panelManager;
    Ref<VipModel> _vip;
    Timer _keyTimer;
};

} // namespace Taleon
