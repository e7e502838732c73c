#pragma once

#include "core/events/MessageBus.h"
#include "core/stats/StatsEvents.h"
#include "ui/Controller.h"

namespace Taleon {

class VipService;
struct VipChangedEvent;
struct VipModel;

/// Floats over the home page: shows the days of VIP that are left and whether today's reward waits, and opens the VIP
/// dialog. It starts from the record of its last life, so that nothing pops in when the server answers.
class HomePageVipButton final : public Component {
public:
    static void Describe(Describer<HomePageVipButton>& d);

    void Init();

private:
    void ShowLastSavedVip();
    void SaveLastVip() const;
    Task<> LoadActualVip();
    void OnVipChanged(const VipChangedEvent& event);
    void ShowVip(const Ref<VipModel>& vip);
    bool HasVip() const;
    void UpdateVipIcons();
    void UpdateVipTimer();
    Task<> OnVipClick();
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override { SaveLastVip(); }

    Ref<VipService> _vipService;
    Ref<DialogManager> _dialogs;
    Ref<IL10nService> _l10n;
    Ref<Publisher<UiEvent>> _uiEvents;
    Ref<SceneObject> _timerPanel;
    Ref<UILabel> _timerText;
    Ref<SceneObject> _rewardBadge;
    Ref<VipModel> _vip;
    Timer _timer;
};

} // namespace Taleon
