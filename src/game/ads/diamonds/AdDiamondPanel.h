#pragma once

#include "game/ads/diamonds/AdDiamondPanelBase.h"

namespace Taleon {

struct UiEvent;
template <class Message>
class Publisher;

/// The gift centre's banner of free diamonds: it offers the next view, or counts down to it.
class AdDiamondPanel final : public AdDiamondPanelBase {
public:
    static void Describe(Describer<AdDiamondPanel>& d);
    Task<> Init();

private:
    void UpdatePanel() override;
    Task<> Refresh();
    void UpdateAdDiamondPanel();
    void SetOffering(bool offering);
    void OnClick();

    Ref<IL10nService> _translator;
    Ref<Publisher<UiEvent>> _uiPublisher;
    Ref<SceneObject> _contentContainer;
    Ref<SceneObject> _diamondIcon;
    Ref<UILabel> _adDiamondText;
    Task<> _refresh;
    bool _canClick = false;
};

} // namespace Taleon
