#pragma once

#include "core/ioc/Injection.h"
#include "game/player/tasks/DailyTaskModels.h"
#include "platform/async/Task.h"

namespace Taleon {

class GameApiClient;

/// Reports what the player does towards the daily tasks, and asks for their state and awards. The server keeps it all.
class DailyTaskService : public Object {
public:
    static void Describe(Injections<DailyTaskService>& d);

    Task<DailyTaskResponse> GetDailyTaskInfo();
    /// Counts only on phones. A failure is logged, and the event is lost.
    void SendEvent(DailyTaskType type);
    /// `key` as `DailyTaskEndpoint` takes it.
    Task<DailyTaskAwardResponse> TakeAward(bool vip, const QString& eventName, QString key = {});
    Task<DailyTaskAwardResponse> TakeMainAward(bool vip, QString key = {});

private:
    Ref<GameApiClient> _apiClient;
};

} // namespace Taleon
