#pragma once

#include "core/ioc/Injection.h"
#include "game/base/navigation/HomeScreenArguments.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"

namespace Taleon {

class CurrencyAccrualService;
class DailyRewardService;
class GameConfig;
class GameNewsService;
class KeptAwardService;
class MainMenuService;
class PlayerService;
class ProgressService;
class PurchaseService;
class ReadingService;
class ResourcePackManager;

/// What meets the player on the home screen: either a book's page, or the dialogs that are due, one after another.
class HomeArrival final : public Component {
public:
    static void Describe(Injections<HomeArrival>& d);

    Task<> ShowHomeDialogs(HomeScreenArguments args);

private:
    void Awake() override;
    bool TryToShowTargetChapter();
    Task<> ShowOffer();

    Ref<PlayerService> _playerService;
    Ref<ReadingService> _readingService;
    Ref<ProgressService> _progressService;
    Ref<ResourcePackManager> _packs;
    Ref<MainMenuService> _mainMenu;
    Ref<PurchaseService> _purchaseService;
    Ref<GameConfig> _config;
    Ref<DailyRewardService> _dailyRewardService;
    Ref<CurrencyAccrualService> _accrualService;
    Ref<GameNewsService> _newsService;
    Ref<KeptAwardService> _keptAwards;
};

} // namespace Taleon
