#include "game/player/tasks/DailyTaskService.h"

#include "game/player/tasks/DailyTaskEndpoint.h"
#include "platform/device/Application.h"

namespace Taleon {

void DailyTaskService::Describe(Injections<DailyTaskService>& d) {
    d.Inject(&DailyTaskService::_apiClient);
}

Task<DailyTaskResponse> DailyTaskService::GetDailyTaskInfo() {
    return _apiClient->DailyTask()->GetDailyTaskInfo();
}

void DailyTaskService::SendEvent(DailyTaskType type) {
    if (Application::IsMobilePlatform()) {
        _apiClient->DailyTask()->SendEvent(type).Forget();
    }
}

Task<DailyTaskAwardResponse> DailyTaskService::TakeAward(bool vip, const QString& eventName) {
    return _apiClient->DailyTask()->TakeAward(vip, eventName);
}

Task<DailyTaskAwardResponse> DailyTaskService::TakeMainAward(bool vip) {
    return _apiClient->DailyTask()->TakeMainAward(vip);
}

} // namespace Taleon
