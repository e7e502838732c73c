/*
 * Registers the reward services as singletons, so their users share one instance of each.
 * DailyRewardService depends on that: it holds the key of an unanswered take between calls.
 */
#include "game/rewards/RewardsModule.h"

#include "game/player/tasks/DailyTaskService.h"
#include "game/rewards/PrizeService.h"
#include "game/rewards/VipOpener.h"
#include "game/rewards/gift/DailyRewardService.h"
#include "game/rewards/wheel/FortuneWheelService.h"

namespace Taleon {

void RewardsModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<DailyRewardService>();
    container.RegisterSingleton<DailyTaskService>();
    container.RegisterSingleton<FortuneWheelService>();
    container.RegisterSingleton<PrizeService>();
    container.RegisterSingleton<VipOpener>();
}

} // namespace Taleon
