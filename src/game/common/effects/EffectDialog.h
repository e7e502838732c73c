#pragma once

#include "ui/Controller.h"

namespace Taleon {

/// A dialog that presents an award and leaves on a tap. A tap during its opening is remembered.
class EffectDialog : public Component {
public:
    static void Describe(Describer<EffectDialog>& d);

protected:
    static constexpr auto OPEN_STATE = "anOpen";
    static constexpr auto CLOSE_STATE = "close";

    void OnClick();

    /// Runs once, when the closing has played.
    Action<> _onClose;

private:
    void OnOpenAnimationFinished();
    void OnCloseAnimationFinished();

    IoCProvider<DialogManager> _dialogs;
    Ref<AdvancedAnimator> _animator;
    bool _canTap = false;
    bool _tapped = false;
};

} // namespace Taleon
