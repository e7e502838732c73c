#pragma once

#include "game/ads/diamonds/AdDiamondPanelBase.h"

namespace Taleon {

enum class AdItemStatus { NOT_AVAILABLE, AVAILABLE, TIMER, USED };
ENUM_TABLE(AdItemStatus, NOT_AVAILABLE, AVAILABLE, TIMER, USED)

struct AdItemViewModel {
    int DiamondCount = 0;
    AdItemStatus Status = AdItemStatus::NOT_AVAILABLE;
    Action<> OnClick;
    int TimeBeforeAvailable = 0;
};

/// One position of the row.
class AdDiamondItem final : public Component {
public:
    static void Describe(Describer<AdDiamondItem>& d);
    /// `updateAllPanel` runs when the position's wait is over.
    void Init(const AdItemViewModel& viewModel, Action<> updateAllPanel);

private:
    void OnClick();

    Ref<UILabel> _diamondsCount;
    Ref<SceneObject> _button;
    Ref<UILabel> _text;
    Ref<UILabel> _timerText;
    AdItemViewModel _viewModel;
    Countdown _countdown;
};

/// The whole row of free diamonds, and the time until it is full again.
class AdDiamondDialog final : public AdDiamondPanelBase {
public:
    static void Describe(Describer<AdDiamondDialog>& d);
    Task<> Init(Action<> updateAdDiamonds);

private:
    void UpdatePanel() override;
    void OnCloseClick() override { _dialogManager->Hide(this); }
    Task<> UpdateAdDiamonds();
    void UpdateItems();
    AdItemStatus DetectItemStatus(int position) const;

    Ref<UIService> _uiService;
    Ref<SceneObject> _container;
    Ref<SceneObject> _timerContainer;
    Ref<UILabel> _timerText;
};

} // namespace Taleon
