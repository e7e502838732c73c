/*
 * Forwards daily-task calls to the API client's daily-task endpoint and hands its tasks back as
 * they are, so a failed request reaches whoever awaits it. SendEvent is the exception, as it
 * returns no task.
 */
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
        // Nobody awaits the request: callers go on at once and cannot learn whether it arrived.
        _apiClient->DailyTask()->SendEvent(type).Forget();
    }
}

Task<DailyTaskAwardResponse> DailyTaskService::TakeAward(bool vip, const QString& eventName, QString key) {
    return _apiClient->DailyTask()->TakeAward(vip, eventName, std::move(key));
}

Task<DailyTaskAwardResponse> DailyTaskService::TakeMainAward(bool vip, QString key) {
    return _apiClient->DailyTask()->TakeMainAward(vip, std::move(key));
}

} // namespace Taleon
