/*
 * Shows the daily awards and takes them, for single tasks and for a pack's main award alike. The
 * base view owns the shared widgets and the whole take: it makes the request key, sends it through
 * the derived RequestAward, grants what the answer says and then calls OnAwardTaken. A slot
 * answers that by marking itself taken, a pack by running the reload callback given to Show. The
 * key and the paid flag outlive a press, so that a take whose answer was lost can be repeated as
 * the same request.
 */
#include "game/rewards/tasks/DailyTaskViews.h"

#include "core/api/ApiRequest.h"
#include "core/api/RequestFate.h"
#include "core/logging/LoggerFactory.h"
#include "core/scene/SceneObjectExtensions.h"
#include "game/common/RequestFailure.h"
#include "game/common/WaitScope.h"
#include "game/player/service/PlayerService.h"
#include "game/player/tasks/DailyTaskService.h"
#include "game/rewards/PrizeService.h"
#include "resources/AssetManager.h"

namespace Taleon {

namespace {

// Slots and packs both log under this name.
const auto LOG = LoggerFactory::GetLogger("DailyTaskPanel");

constexpr auto BACK_ATLAS = "Embeded/UI/Icon/TexturesAtlas1New";
constexpr auto TASK_POSTFIX = "Task";

// Converts by number alone, so the two enums must give the same number to the same prize. Adding
// or reordering a value in one needs the same change in the other.
StoryAwardType PrizeOf(DailyTaskAwardType type) {
    return StoryAwardType(int(type));
}

// The default also takes in SUCCESS, so the caller must have ruled that out first.
QString RefusalText(DailyTaskResponseStatus status) {
    switch (status) {
    case DailyTaskResponseStatus::NOT_DONE: return "#notDoneTask";
    case DailyTaskResponseStatus::TAKEN: return "#takenTask";
    default: return "#notFoundTask";
    }
}

} // namespace

void DailyTaskAwardView::Describe(Describer<DailyTaskAwardView>& d) {
    d.Inject(&DailyTaskAwardView::_taskService, &DailyTaskAwardView::_prizeService, &DailyTaskAwardView::_dialogs,
             &DailyTaskAwardView::_players);
    d.Bind("RewardIcon", &DailyTaskAwardView::_rewardIcon);
    d.Bind("RewardValue", &DailyTaskAwardView::_rewardValue);
    d.Bind("ProgressContainer", &DailyTaskAwardView::_progress);
    d.Bind("ProgressBarImg", &DailyTaskAwardView::_progressBar);
    d.Bind("ProgressBarValue", &DailyTaskAwardView::_progressValue);
    d.Bind("RewardButton", &DailyTaskAwardView::_rewardButton);
    d.Bind("TaskDoneContainer", &DailyTaskAwardView::_doneMark);
    d.OnClick("RewardButton", &DailyTaskAwardView::OnRewardButtonClick);
}

void DailyTaskAwardView::ShowAward(DailyTaskAwardType type, int value) {
    _rewardIcon->SetSprite(_prizeService->Icon(PrizeOf(type)));
    _rewardValue->SetText(QString::number(value));
}

void DailyTaskAwardView::ShowProgress(int done, int total) {
    // 3 of 4 gives a bar at 0.75 and the text "3/4". A total of 0 would divide by zero, so the bar
    // stays at 0 and the text reads "0/0".
    _progressBar->SetValue(total > 0 ? float(done) / float(total) : 0);
    _progressValue->SetText(QString("%1/%2").arg(done).arg(total));
}

void DailyTaskAwardView::ShowStatus(DailyTaskProgressStatus status) {
    using enum DailyTaskProgressStatus;
    // One of the three parts is on for a known status, and the other two are off.
    if (status == IN_PROGRESS || status == DONE || status == IS_TAKEN) {
        _progress->SetActive(status == IN_PROGRESS);
        _rewardButton->SetActive(status == DONE);
        _doneMark->SetActive(status == IS_TAKEN);
    }
}

// A take tried again is the same request until one is answered: a take that the server paid and whose answer was lost
// is answered as it was, and told as taken.
Task<> DailyTaskAwardView::OnRewardButtonClick() {
    const WaitScope wait(_dialogs);
    if (_tryKey.isEmpty()) {
        _tryKey = ApiRequest::NewRequestKey();
    }
    // A coroutine cannot await inside a catch handler, so the exception is kept here and dealt
    // with after the block.
    std::exception_ptr failure;
    try {
        const DailyTaskAwardResponse answer = co_await RequestAward(_tryKey);
        // Any answer ends this take, a refusal in its status included: after NOT_DONE the next
        // press sends a new key.
        _tryKey.clear();
        if (answer.Status == DailyTaskResponseStatus::SUCCESS) {
            // The prize comes from the answer, not from what the view was showing.
            _prizeService->Grant(PrizeOf(answer.AwardType), answer.AwardValue);
            // A take that was paid before its answer was lost has been counted in the balance read since: the reader
            // is shown what it paid, and the balance that the server holds.
            if (std::exchange(_mayBePaid, false)) {
                // Comes after Grant, so that the server's balance has the last word. The exchange
                // above clears the flag, so later takes skip this read.
                co_await _players->CatchUpWithServer();
            }
            co_await OnAwardTaken();
        } else {
            DialogManagerHelper::ShowAlert(_dialogs, "", RefusalText(answer.Status)).Forget();
        }
    } catch (...) {
        failure = std::current_exception();
        LOG->Warn("OnRewardButtonClick error " + DescribeException(failure));
    }
    if (!failure) {
        co_return;
    }
    if (FateOf(failure) == RequestFate::REFUSED) {
        // A refused request paid nothing, so neither the key nor the suspicion of a payment is
        // carried into the next press.
        _tryKey.clear();
        _mayBePaid = false;
        co_return RequestFailure::Show(_dialogs, failure);
    }
    // The key is kept on purpose. If press one sends key K and its answer is lost, press two sends
    // K again, and a success then goes through the catch-up above.
    _mayBePaid = true;
    co_await _players->CatchUpWithServer();
    RequestFailure::ShowMaybeDone(_dialogs, failure, "#taskMaybeTaken").Forget();
}

void DailyTaskSlot::Describe(Describer<DailyTaskSlot>& d) {
    d.Template("UI/Panel/Home/Stock/Element/pfVipTaskEventPanel@embededsync");
    d.Base<DailyTaskAwardView>();
    d.Inject(&DailyTaskSlot::_assets);
    d.Bind("TaskIcon", &DailyTaskSlot::_taskIcon);
    d.Bind("TaskDescription", &DailyTaskSlot::_taskDescription);
    d.Created(&DailyTaskSlot::Init);
}

void DailyTaskSlot::Init(const DailyTaskDescriptor& task, const QString& eventName,
                         const DailyTaskProgressSlot& progress, DailyTaskSlotType slotType) {
    _slotType = slotType;
    _eventName = eventName;
    Owner()->View().Write("vip", slotType == DailyTaskSlotType::VIP);
    // Without a sprite in the atlas, the icon keeps the picture it already has.
    if (const Ref<Sprite> icon = _assets->GetSpriteFromAtlas(BACK_ATLAS, task.Icon)) {
        _taskIcon->SetSprite(icon);
    }
    // The text key is built from EventNameOf, while the name sent with a take is the eventName
    // passed in. A task name "X" gives "#XTask".
    _taskDescription->SetText("#" + EventNameOf(task.TaskType) + TASK_POSTFIX);
    ShowAward(task.AwardType, task.AwardValue);
    ShowProgress(progress.Count, task.TaskCount);
    ShowStatus(progress.Status);
}

Task<DailyTaskAwardResponse> DailyTaskSlot::RequestAward(QString key) {
    return _taskService->TakeAward(_slotType == DailyTaskSlotType::VIP, _eventName, std::move(key));
}

Task<> DailyTaskSlot::OnAwardTaken() {
    // No reload is needed: the pack counts DONE and IS_TAKEN alike, so its progress is the same
    // before and after.
    ShowStatus(DailyTaskProgressStatus::IS_TAKEN);
    co_return;
}

void DailyTaskPack::Describe(Describer<DailyTaskPack>& d) {
    d.Base<DailyTaskAwardView>();
    d.Inject(&DailyTaskPack::_ui);
    d.Bind("RewardDescription", &DailyTaskPack::_description);
    d.Bind("TaskContainer", &DailyTaskPack::_taskContainer);
}

// Runs again on every reload, so it sets each part anew rather than relying on what was shown
// before.
void DailyTaskPack::Show(const DailyTaskResponse& day, DailyTaskSlotType slotType, std::function<Task<>()> reload) {
    _slotType = slotType;
    _reload = std::move(reload);
    const bool vip = slotType == DailyTaskSlotType::VIP;
    const DailyPackDescriptor& pack = vip ? day.VipPack : day.SimplePack;
    // A copy, because the lookup by key further down inserts a default entry for a task without
    // progress, and `day` is const.
    DailyTaskProgressMap progress = vip ? day.DailyTask.Progress.VipProgress : day.DailyTask.Progress.SimpleProgress;

    // Counted before that lookup can add entries. With five tasks, two taken, one done and two in
    // progress, the pack shows "3/5".
    const auto done = std::ranges::count_if(
        progress, [](const auto& entry) { return entry.second.Status != DailyTaskProgressStatus::IN_PROGRESS; });
    ShowProgress(int(done), int(pack.Tasks.size()));
    ShowAward(pack.AwardType, pack.AwardValue);
    const DailyTaskProgressStatus status = vip ? day.DailyTask.VipStatus : day.DailyTask.SimpleStatus;
    ShowStatus(status);
    _description->SetText(status == DailyTaskProgressStatus::IS_TAKEN ? "#dailyTaskDoneDescription"
                                                                      : "#dailyTaskMainRewardDescription");

    // The old slots go before the check for a disabled day, so such a day keeps none from an
    // earlier load.
    TransformExtensions::RemoveAllChildren(_taskContainer);
    _taskContainer->SetActive(day.Enabled);
    if (!day.Enabled) {
        return;
    }
    for (const DailyTaskDescriptor& task : pack.Tasks) {
        const QString key = EnumName(task.TaskType);
        _ui->CreateAsync(
               UiModel::Create<DailyTaskSlot>(task, key, progress[key], slotType).Container(_taskContainer).Name(key))
            .Forget();
    }
}

Task<DailyTaskAwardResponse> DailyTaskPack::RequestAward(QString key) {
    return _taskService->TakeMainAward(_slotType == DailyTaskSlotType::VIP, std::move(key));
}

} // namespace Taleon
