#pragma once

#include "ui/Controller.h"

namespace Taleon {

/// Counts down to an interstitial, so that it does not come as a surprise.
class AdAlert final : public Component {
public:
    static void Describe(Describer<AdAlert>& d);
    /// `callback` runs once the alert has closed.
    void Init(Action<> callback);

private:
    void StartCountdown();
    void OnClosed();

    Ref<DialogManager> _dialogs;
    Ref<Image> _image;
    Ref<UILabel> _timeText;
    Action<> _callback;
    int _time = 0;
};

} // namespace Taleon
