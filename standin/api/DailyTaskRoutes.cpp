/*
 * Shows the day's tasks, counts what the client reports and pays the awards. PackProgress joins a
 * pack from the rules with the player's stored day; both packs work on the same counts and the
 * same set of taken awards, where their keys keep them apart. Requests that count or pay go
 * through Changing, while a plain read puts back the day that it found.
 */
#include "api/Routes.h"
#include "game/Economy.h"

namespace Taleon::Standin {
namespace {

enum class Progress { IN_PROGRESS, DONE, IS_TAKEN };
enum class AwardStatus { SUCCESS, NOT_DONE, TAKEN, NOT_FOUND };

/// One of the caller's two task packs, as it stands today.
class PackProgress {
public:
    // Holds references to the call, the stored day and the rules, so it must not outlive them. The
    // VIP pack shows its progress to everybody, but pays only while the player has VIP.
    PackProgress(Call& call, bool vip)
        : _call(call),
          _day(TodaysTasks(call)),
          _pack(vip ? call.Rules().Tasks.VipPack : call.Rules().Tasks.SimplePack),
          _key(vip ? "vip" : "simple"),
          _pays(!vip || call.Me().HasVip(call.Now)) {}

    Progress Status() const {
        // The main award waits for each task to be done, not for the tasks' own awards to be
        // taken.
        return StatusOf(_key, std::ranges::all_of(_pack.Tasks, [this](const TaskRule& task) { return IsDone(task); }));
    }

    Json Slots() const {
        Json slots = Json::object();
        for (const TaskRule& task : _pack.Tasks) {
            slots[NameOf(task.TaskType)] = {{"count", Count(task)}, {"status", StatusOf(KeyOf(task), IsDone(task))}};
        }
        return slots;
    }

    Json TakeMainAward() { return Take(_key, Status(), _pack.AwardType, _pack.AwardValue); }

    Json TakeAward(const std::string& taskName) {
        for (const TaskRule& task : _pack.Tasks) {
            if (NameOf(task.TaskType) == taskName) {
                return Take(KeyOf(task), StatusOf(KeyOf(task), IsDone(task)), task.AwardType, task.AwardValue);
            }
        }
        return {{"status", AwardStatus::NOT_FOUND}};
    }

private:
    // A task's key is "simple/" or "vip/" and its name, while the bare "simple" or "vip" marks the
    // pack's main award. The prefix keeps a task taken in one pack from closing the same task in
    // the other.
    std::string KeyOf(const TaskRule& task) const { return _key + "/" + NameOf(task.TaskType); }
    // Capped, so 7 of 5 shows as 5 and IsDone can test for equality. Looking up a kind with no
    // count yet adds a zero to the stored day, even from a const method.
    int Count(const TaskRule& task) const { return std::min(_day.Counts[NameOf(task.TaskType)], task.TaskCount); }
    bool IsDone(const TaskRule& task) const { return Count(task) == task.TaskCount; }

    Progress StatusOf(const std::string& key, bool done) const {
        // Taken is tested first, since the task behind a taken award is still done.
        return _day.Taken.contains(key) ? Progress::IS_TAKEN : done ? Progress::DONE : Progress::IN_PROGRESS;
    }

    Json Take(const std::string& key, Progress progress, Prize prize, int count) {
        if (!_pays) {
            return {{"status", AwardStatus::NOT_FOUND}};
        }
        if (progress != Progress::DONE) {
            return {{"status", progress == Progress::IS_TAKEN ? AwardStatus::TAKEN : AwardStatus::NOT_DONE}};
        }
        // The key stays in the day, so a repeated request is answered with TAKEN and pays nothing.
        _day.Taken.insert(key);
        GrantPrize(_call, prize, count);
        return {{"status", AwardStatus::SUCCESS}, {"awardType", prize}, {"awardValue", count}};
    }

    Call& _call;
    TaskDay& _day;
    const TaskPack& _pack;
    std::string _key;
    bool _pays;
};

Json DayInfo(Call& call) {
    const TaskRules& rules = call.Rules().Tasks;
    const PackProgress simple(call, false);
    const PackProgress vip(call, true);
    const Json day = {{"playerId", call.Me().Id},
                      {"lastUpdate", call.Today() * DAY},
                      {"simplePackId", 1},
                      {"vipPackId", 2},
                      {"progress", {{"simpleProgress", simple.Slots()}, {"vipProgress", vip.Slots()}}},
                      {"simpleStatus", simple.Status()},
                      {"vipStatus", vip.Status()}};
    return {{"dailyTask", day},
            {"timeBeforeNextReward", call.UntilTomorrow()},
            {"enabled", rules.Enabled},
            {"enabledVip", rules.Enabled},
            {"simplePack", rules.SimplePack},
            {"vipPack", rules.VipPack}};
}

/// A read changes nothing: a new day's tasks are shown as they start, and kept by the first request that counts or
/// pays.
Json GetInfo(Call& call) {
    // A copy and not a reference: DayInfo works on the live day, where Count can add entries.
    const TaskDay stored = call.Me().Tasks;
    Json info = DayInfo(call);
    call.Me().Tasks = stored;
    return info;
}

/// The other four kinds the server counts itself, and does not take the client's word for.
Json SendEvent(Call& call) {
    static const std::map<std::string, TaskKind> REPORTED = {{"watchAd", TaskKind::WATCH_AD},
                                                             {"normalChoice", TaskKind::NORMAL_CHOICE},
                                                             {"diamondChoice", TaskKind::DIAMOND_CHOICE},
                                                             {"readStory", TaskKind::READ_STORY}};
    // An unknown event name counts nothing and still gets the current state.
    if (const auto event = REPORTED.find(call.Params.Text("eventName")); event != REPORTED.end()) {
        CountTask(call, event->second);
    }
    return GetInfo(call);
}

Json TakeAward(Call& call) {
    return PackProgress(call, call.Params.Bool("vip")).TakeAward(call.Params.Text("eventName"));
}

Json TakeMainAward(Call& call) {
    return PackProgress(call, call.Params.Bool("vip")).TakeMainAward();
}

} // namespace

Routes DailyTaskRoutes() {
    return {
        {"dailyTask/getDailyTaskInfo", {GetInfo}},
        {"dailyTask/sendEvent", Changing(SendEvent)},
        {"dailyTask/takeAward", Changing(TakeAward)},
        {"dailyTask/takeMainAward", Changing(TakeMainAward)},
    };
}

} // namespace Taleon::Standin
