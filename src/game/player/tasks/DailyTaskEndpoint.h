#pragma once

#include "game/base/api/GameEndpoint.h"
#include "game/player/tasks/DailyTaskModels.h"

namespace Taleon {

/// The day's tasks, their progress and their awards.
class DailyTaskEndpoint : public GameEndpoint {
public:
    using GameEndpoint::GameEndpoint;

    Task<DailyTaskResponse> GetDailyTaskInfo() {
        return Request<DailyTaskResponse>(To("dailyTask/getDailyTaskInfo").Build());
    }
    Task<DailyTaskResponse> SendEvent(DailyTaskType type) {
        // Counted once, though its answer is lost and it is sent again.
        return Request<DailyTaskResponse>(
            To("dailyTask/sendEvent").AddParam("eventName", EventNameOf(type)).ActOnce().Build());
    }
    /// Here `eventName` is the task type's member name. A take sent again with the key of one whose answer was lost
    /// gets that one's answer, and is not paid twice.
    Task<DailyTaskAwardResponse> TakeAward(bool vip, const QString& eventName, QString key = {}) {
        return Request<DailyTaskAwardResponse>(To("dailyTask/takeAward")
                                                   .AddParam("vip", vip)
                                                   .AddParam("eventName", eventName)
                                                   .ActOnce(std::move(key))
                                                   .Build());
    }
    Task<DailyTaskAwardResponse> TakeMainAward(bool vip, QString key = {}) {
        return Request<DailyTaskAwardResponse>(
            To("dailyTask/takeMainAward").AddParam("vip", vip).ActOnce(std::move(key)).Build());
    }

private:
    static ApiRequest::Builder To(const QString& path) {
        return ApiRequest::Create(path).MaxRetryCount(5).FireOnError(false);
    }
};

} // namespace Taleon
