#pragma once

#include "game/player/tasks/DailyTaskModels.h"
#include "ui/Controller.h"

namespace Taleon {

class AssetManager;
class DailyTaskService;
class PlayerService;
class PrizeService;

/// What a task and a pack have in common: an award to show, and to take once the work is done.
class DailyTaskAwardView : public Component {
public:
    static void Describe(Describer<DailyTaskAwardView>& d);

protected:
    void ShowAward(DailyTaskAwardType type, int value);
    void ShowProgress(int done, int total);
    /// An unknown status changes nothing.
    void ShowStatus(DailyTaskProgressStatus status);

    /// `key` is the same for every try until one is answered.
    virtual Task<DailyTaskAwardResponse> RequestAward(QString key) = 0;
    virtual Task<> OnAwardTaken() = 0;

    Ref<DailyTaskService> _taskService;
    DailyTaskSlotType _slotType = DailyTaskSlotType::SIMPLE;

private:
    Task<> OnRewardButtonClick();

    Ref<PrizeService> _prizeService;
    Ref<DialogManager> _dialogs;
    Ref<PlayerService> _players;
    /// The key of the take that has not been answered yet.
    QString _tryKey;
    /// A try of that take may have been paid with its answer lost, and the balance since read from the server.
    bool _mayBePaid = false;
    Ref<Image> _rewardIcon;
    Ref<UILabel> _rewardValue;
    Ref<SceneObject> _progress;
    Ref<Slider> _progressBar;
    Ref<UILabel> _progressValue;
    Ref<SceneObject> _rewardButton;
    Ref<SceneObject> _doneMark;
};

/// One task.
class DailyTaskSlot final : public DailyTaskAwardView {
public:
    static void Describe(Describer<DailyTaskSlot>& d);
    void Init(const DailyTaskDescriptor& task, const QString& eventName, const DailyTaskProgressSlot& progress,
              DailyTaskSlotType slotType);

private:
    Task<DailyTaskAwardResponse> RequestAward(QString key) override;
    Task<> OnAwardTaken() override;

    Ref<AssetManager> _assets;
    Ref<Image> _taskIcon;
    Ref<UILabel> _taskDescription;
    QString _eventName;
};

/// One of the day's two packs: its main award over the list of its tasks.
class DailyTaskPack final : public DailyTaskAwardView {
public:
    static void Describe(Describer<DailyTaskPack>& d);
    /// `reload` runs after the main award has been taken.
    void Show(const DailyTaskResponse& day, DailyTaskSlotType slotType, std::function<Task<>()> reload);

private:
    Task<DailyTaskAwardResponse> RequestAward(QString key) override;
    Task<> OnAwardTaken() override { return _reload(); }

    Ref<UIService> _ui;
    Ref<UILabel> _description;
    Ref<SceneObject> _taskContainer;
    std::function<Task<>()> _reload;
};

} // namespace Taleon
