#pragma once

#include "platform/animation/Tween.h"
#include "ui/Controller.h"

namespace Taleon {

/// A dialog whose "GeneralContainer" slides in from the right edge of the screen.
class SlidingDialog : public Component {
public:
    static void Describe(Describer<SlidingDialog>& d);

protected:
    /// Waits, unseen, until the dialog has its size, and then parks it just beyond the edge.
    Task<> Place();
    Tween SlideIn();
    /// And closes the dialog.
    Task<> SlideOut();

    Ref<DialogManager> _dialogs;
    Ref<ScreenStructureManager> _screenStructure;

private:
    Ref<SceneObject> _generalContainer;
};

/// The night sky behind a right panel, which reaches past the safe area and slides along with the panel.
class RightMenuBackground final : public SlidingDialog {
public:
    static void Describe(Describer<RightMenuBackground>& d);

    Action<> OnOpen();
    Action<> OnClose();

private:
    Task<> Init() { return Place(); }
};

/// The base of the panels that the side menu opens. Their template is a `SidePanel`.
class RightMenuPanel : public SlidingDialog {
public:
    static void Describe(Describer<RightMenuPanel>& d);

    /// The first two run as the slides start, the last once the panel is closed. Any may be empty.
    Task<> Init(Action<> onOpen, Action<> onClose, Action<> onEndClosing);

protected:
    /// Starts when the panel is placed. The slide does not wait for it.
    virtual Task<> Fill() = 0;
    Task<> HidePanel();

private:
    void OnCloseButtonClick();

    Action<> _onClose;
    Action<> _onEndClosing;
    bool _isLockedClick = true;
};

} // namespace Taleon
