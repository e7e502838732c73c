#pragma once

#include "game/rewards/gift/DailyRewardResponses.h"
#include "ui/Controller.h"

namespace Taleon {

class DailyRewardService;
class VipService;
struct VipModel;

/// The gift calendar: the week's gifts, the month's milestones and what VIP adds. It is left only by taking the gift.
class DailyRewardDialog final : public Component {
public:
    static void Describe(Describer<DailyRewardDialog>& d);
    Task<> Init(DailyRewardResponse calendar, Action<> takeCallback);

private:
    Task<> Fill();
    Task<> Refresh();
    bool HasVip() const;
    void ShowVipState();
    void FillWeek();
    void FillMonth();
    void OnTake();
    void OnBuyVip();

    Ref<DialogManager> _dialogs;
    Ref<DailyRewardService> _dailyRewardService;
    Ref<VipService> _vipService;
    Ref<IL10nService> _l10n;
    Ref<UIService> _ui;

    Ref<SceneObject> _vipActiveInfo;
    Ref<SceneObject> _vipNotActiveInfo;
    Ref<SceneObject> _rewardButton;
    Ref<SceneObject> _rewardVipButton;
    Ref<SceneObject> _week;
    Ref<SceneObject> _month;
    Ref<UILabel> _monthTitle;
    Ref<Slider> _progressBar;
    Ref<UILabel> _progressValue;

    DailyRewardResponse _calendar;
    Action<> _takeCallback;
    Ref<VipModel> _vip;
};

} // namespace Taleon
