#pragma once

#include "core/events/MessageBus.h"
#include "core/stats/StatsEvents.h"
#include "ui/Controller.h"

namespace Taleon {

class AdDiamondService;
struct AdDiamondInfo;

/// Floats over the home page: opens the free diamonds, and counts down while there are none.
class HomePageAdButton final : public Component {
public:
    static void Describe(Describer<HomePageAdButton>& d);

    void Init() { Refresh(); }

private:
    static constexpr float REPEAT_SECONDS = 1;

    Task<> Refresh();
    void Apply(const AdDiamondInfo& info);
    void UpdateTimer();
    void OnClick();

    Ref<DialogManager> _dialogs;
    Ref<AdDiamondService> _adDiamondService;
    Ref<Publisher<UiEvent>> _uiEvents;
    Ref<SceneObject> _timerPanel;
    Ref<UILabel> _timerText;
    /// When the wait ends, by the device's clock.
    qint64 _availableAt = 0;
    bool _inProgress = false;
    Timer _countdown;
};

} // namespace Taleon
