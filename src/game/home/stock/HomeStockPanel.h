/*
 * Declares a panel with two windows, of which Select shows one at a time. The stock window needs
 * no preparation, so its tab handler is a plain call, while the event tab's handler is a task that
 * initialises the daily tasks before it selects them.
 */
#pragma once

#include "ui/Controller.h"

namespace Taleon {

class AdService;
class AuthService;
class DailyRewardService;
class DailyTaskPanel;
class FortuneWheelService;
class GameConfig;
class GeoIpService;
class PlayerOfferService;
class PlayerService;

enum class HomeStockWindowType { STOCK, EVENT };

/// The gift centre: one tab with a banner for everything that the player can get, and one with the daily tasks.
class HomeStockPanel final : public Component {
public:
    static void Describe(Describer<HomeStockPanel>& d);
    void Init();

private:
    void CreateStockPanels();
    Task<> CreateOfferPanels();
    Task<> CreateDailyGiftPanel();
    Task<> CreateFacebookPanel();
    bool IsInRussianRegion() const;
    void Select(HomeStockWindowType window);
    void OnStockTabClick() { Select(HomeStockWindowType::STOCK); }
    Task<> OnEventTabClick();

    Ref<UIService> _ui;
    Ref<DialogManager> _dialogs;
    Ref<PlayerOfferService> _offerService;
    Ref<AdService> _adService;
    Ref<GeoIpService> _geoIpService;
    Ref<PlayerService> _playerService;
    Ref<AuthService> _authService;
    Ref<GameConfig> _config;
    Ref<DailyRewardService> _dailyRewardService;
    Ref<FortuneWheelService> _wheelService;

    Ref<SceneObject> _offersContainer;
    Ref<SceneObject> _stockPanel;
    Ref<DailyTaskPanel> _dailyTaskWindow;
    // Only the offer banners, which CreateOfferPanels destroys and creates again; the other
    // banners in _offersContainer are not tracked.
    std::vector<Ref<SceneObject>> _offerPanels;
    // Changed only by Select, so that it agrees with the window that is active.
    HomeStockWindowType _currentWindow = HomeStockWindowType::STOCK;
};

} // namespace Taleon
