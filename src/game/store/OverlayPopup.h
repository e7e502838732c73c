#pragma once

#include "ui/Controller.h"

namespace Taleon {

class ScreenStructureManager;

/// The frame of an advert that lies over the home screen without being a dialog. It sits right below its template's
/// root, which it destroys when its closing has played.
class OverlayPopup : public Component {
public:
    static void Describe(Describer<OverlayPopup>& d);

    /// Plays the opening. `onClose` runs once, when the closing begins.
    void Open(Action<> onClose);
    void Close();
    /// Closes when the purchase has ended, and takes no taps until then.
    Task<> CloseAfter(Task<bool> purchase);

private:
    void OnClosed() { Owner()->Parent()->Destroy(); }

    Ref<AdvancedAnimator> _animator;
    Action<> _onClose;
};

/// Shows pop-ups for the home screen, and takes them along when that ends.
class PopupHost : public Component {
public:
    static void Describe(Injections<PopupHost>& d);

protected:
    /// `popup` is created with (subject, close callback). Ends when it closes; cancelled when this host is destroyed.
    Task<> ShowPopup(ControllerType popup, InitParameter subject);

private:
    void OnDestroy() override;

    Ref<UIService> _ui;
    Ref<ScreenStructureManager> _screenStructure;
    Ref<SceneObject> _popup;
};

} // namespace Taleon
