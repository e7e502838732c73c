#pragma once

#include "ui/Controller.h"

namespace Taleon {

class AudioSource;
class CurrencyService;
class DescriptorAccess;
class ResourceService;
class VipService;
struct UiEvent;
template <class Message>
class Publisher;

/// What the game's own ad shows: an animated VIP offer with music. A tap pauses it for the VIP dialog.
class AdVipDummyAnim final : public Component {
public:
    static void Describe(Describer<AdVipDummyAnim>& d);
    Task<> Init(Action<> onEnd);

private:
    void UpdateText();
    Task<> OnClick();
    void PauseAnimation();
    void ContinueAnimation();
    void End() { _onEnd(); }

    Ref<IL10nService> _translator;
    Ref<CurrencyService> _currencyService;
    Ref<DescriptorAccess> _descriptorAccess;
    Ref<VipService> _vipService;
    Ref<DialogManager> _dialogs;
    Ref<ResourceService> _resourceService;
    Ref<Publisher<UiEvent>> _uiPublisher;
    Ref<UILabel> _diamondsText;
    Ref<UILabel> _diamondsEveryDayText;
    Ref<UILabel> _diamonds360Text;
    Ref<UILabel> _daysText;
    Ref<UILabel> _keysText;
    Ref<UILabel> _currencyPerDayText;
    Ref<Animator> _animator;
    Ref<AudioSource> _audioSource;
    Action<> _onEnd;
    bool _paused = false;
};

} // namespace Taleon
