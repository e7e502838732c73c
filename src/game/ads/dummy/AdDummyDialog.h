#pragma once

#include "ui/Controller.h"

namespace Taleon {

/// The game's own ad. As an interstitial it may be closed after a countdown; a rewarded one must play to its end.
class AdDummyDialog final : public Component {
public:
    /// In seconds.
    static constexpr int TIME_BEFORE_SKIP = 5;

    static void Describe(Describer<AdDummyDialog>& d);
    /// `adType` is one of the two dummy kinds of `AdTypeConstants`.
    void Init(const QString& adType, Action<> onEnded);

private:
    void Tick();
    void ShowCountdown(bool shown);
    void OnStopPlaying();

    Ref<UIService> _uiService;
    Ref<DialogManager> _dialogs;
    Ref<SceneObject> _closeButton;
    Ref<UILabel> _timeText;
    Ref<SceneObject> _progressBarImage;
    Ref<SceneObject> _contentContainer;
    Action<> _onEnded;
    int _timeLeft = TIME_BEFORE_SKIP;
    Timer _countdown;
};

} // namespace Taleon
