#pragma once

#include "game/common/Countdown.h"
#include "ui/Controller.h"

namespace Taleon {

class DailyTaskPack;
class DailyTaskService;
class VipOpener;
class VipService;

/// The gift centre's tab of daily tasks: both packs, the lock over the one for VIP, and the time until the reset.
class DailyTaskPanel final : public Component {
public:
    static void Describe(Describer<DailyTaskPanel>& d);

    /// Loads and shows everything anew. When a request fails, nothing has changed.
    Task<> Init();

private:
    void CreateTimer(int seconds);
    Task<> OnBuyVipClick();

    Ref<DailyTaskService> _taskService;
    Ref<VipService> _vipService;
    Ref<VipOpener> _vipOpener;
    Ref<UILabel> _timer;
    Ref<DailyTaskPack> _simplePack;
    Ref<DailyTaskPack> _vipPack;
    Ref<SceneObject> _vipLock;
    Countdown _countdown;
};

} // namespace Taleon
