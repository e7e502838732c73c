#pragma once

#include "platform/json/Json.h"

namespace Taleon {

enum class DailyTaskType {
    READ_EPISODE,
    WATCH_AD,
    NORMAL_CHOICE,
    DIAMOND_CHOICE,
    READ_STORY,
    BUY_DIAMONDS,
    BUY_KEYS,
    PLAY_FORTUNE
};
ENUM_TABLE(DailyTaskType, READ_EPISODE, WATCH_AD, NORMAL_CHOICE, DIAMOND_CHOICE, READ_STORY, BUY_DIAMONDS, BUY_KEYS,
           PLAY_FORTUNE)

/// Numbered like the same members of `StoryAwardType`.
enum class DailyTaskAwardType { COINS, DIAMONDS, KEYS, CHOICEPASS };
enum class DailyTaskProgressStatus { IN_PROGRESS, DONE, IS_TAKEN };
enum class DailyTaskResponseStatus { SUCCESS, NOT_DONE, TAKEN, NOT_FOUND };
enum class DailyTaskSlotType { SIMPLE, VIP };

struct DailyTaskProgressSlot {
    int Count = 0;
    DailyTaskProgressStatus Status = DailyTaskProgressStatus::IN_PROGRESS;

    static constexpr auto FIELDS = Fields(FIELD(Count), FIELD(Status));
};

/// By the task type's member name: "READ_EPISODE". A task that was not begun may be missing.
using DailyTaskProgressMap = OrderedMap<QString, DailyTaskProgressSlot>;

struct DailyTaskProgress {
    DailyTaskProgressMap SimpleProgress;
    DailyTaskProgressMap VipProgress;

    static constexpr auto FIELDS = Fields(FIELD(SimpleProgress), FIELD(VipProgress));
};

/// The player's state for the day.
struct DailyTask {
    int PlayerId = 0;
    int LastUpdate = 0;
    int SimplePackId = 0;
    int VipPackId = 0;
    DailyTaskProgress Progress;
    /// Of each pack's main award.
    DailyTaskProgressStatus SimpleStatus = DailyTaskProgressStatus::IN_PROGRESS;
    DailyTaskProgressStatus VipStatus = DailyTaskProgressStatus::IN_PROGRESS;

    static constexpr auto FIELDS = Fields(FIELD(PlayerId), FIELD(LastUpdate), FIELD(SimplePackId), FIELD(VipPackId),
                                          FIELD(Progress), FIELD(SimpleStatus), FIELD(VipStatus));
};

struct DailyTaskDescriptor {
    DailyTaskType TaskType = DailyTaskType::READ_EPISODE;
    /// The events that it takes.
    int TaskCount = 0;
    QString Icon;
    DailyTaskAwardType AwardType = DailyTaskAwardType::COINS;
    int AwardValue = 0;

    static constexpr auto FIELDS =
        Fields(FIELD(TaskType), FIELD(TaskCount), FIELD(Icon), FIELD(AwardType), FIELD(AwardValue));
};

/// A day's tasks, and the main award for doing them all.
struct DailyPackDescriptor {
    DailyTaskAwardType AwardType = DailyTaskAwardType::COINS;
    int AwardValue = 0;
    std::vector<DailyTaskDescriptor> Tasks;

    static constexpr auto FIELDS = Fields(FIELD(AwardType), FIELD(AwardValue), FIELD(Tasks));
};

struct DailyTaskResponse {
    Taleon::DailyTask DailyTask;
    /// Seconds until the daily reset.
    int TimeBeforeNextReward = 0;
    bool Enabled = false;
    bool EnabledVip = false;
    DailyPackDescriptor SimplePack;
    DailyPackDescriptor VipPack;

    static constexpr auto FIELDS = Fields(FIELD(DailyTask), FIELD(TimeBeforeNextReward), FIELD(Enabled),
                                          FIELD(EnabledVip), FIELD(SimplePack), FIELD(VipPack));
};

struct DailyTaskAwardResponse {
    DailyTaskResponseStatus Status = DailyTaskResponseStatus::SUCCESS;
    DailyTaskAwardType AwardType = DailyTaskAwardType::COINS;
    int AwardValue = 0;

    static constexpr auto FIELDS = Fields(FIELD(Status), FIELD(AwardType), FIELD(AwardValue));
};

/// "readEpisode" for `READ_EPISODE`.
QString EventNameOf(DailyTaskType type);

} // namespace Taleon
