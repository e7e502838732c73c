#pragma once

#include "platform/async/Promise.h"
#include "ui/binding/TemplateBinding.h"

namespace Taleon {

class ObjectTemplate;
class UIDialog;
class UIFog;

/// With the failure that kept the dialog from opening as its cause.
DECLARE_EXCEPTION(DialogOpenException, Exception);

/// Carries one dialog and its fog from the request to their destruction, for the DialogManager.
class DialogController final : public Component {
public:
    using Callback = Action<const Ref<DialogController>&>;

    /// The fog's callback always runs, once; of the other two, one does.
    struct LoadCallbacks {
        Callback DialogLoaded;
        Callback FogLoaded;
        Callback Failed;
    };

    static QString FogTemplateOf(ControllerType type);

    void Load(ControllerType type, LoadCallbacks callbacks, const InitParameters& parameters);
    /// Lets a dialog without auto-show appear.
    void Ready();
    void Show();
    /// Waits for the opening animation first.
    void Hide(Callback callback);
    /// Destroys the dialog and its fog, wherever they have moved, without a callback.
    void Discard();
    void SetOrder(int dialogIndex, int fogIndex);
    void SetMuted(bool muted);

    ControllerType DialogType() const { return _dialogType; }
    /// Null until it has arrived.
    Ref<SceneObject> DialogObject() const;
    bool IsDialogObject(const Ref<SceneObject>& object) const { return _dialog && DialogObject() == object; }
    bool AutoShow() const { return _autoShow; }
    bool IsLoaded() const { return _dialog && _autoShow; }
    bool Hiding() const { return _hiding; }

private:
    Task<> LoadFog();
    void SetUpFog(const ObjectTemplate& fogTemplate);
    Task<> LoadDialog(InitParameters parameters);
    void SetUpDialog(const Ref<SceneObject>& object);
    void RunOnce(Callback& callback);
    bool AdvanceHiding();
    void FinishHiding();
    void HideFog(bool immediately);

    ControllerType _dialogType;
    LoadCallbacks _callbacks;
    Callback _onHidden;
    Ref<UIDialog> _dialog;
    Ref<UIFog> _fog;
    bool _autoShow = true;
    bool _shown = false;
    bool _needShow = false;
    bool _muted = false;
    bool _hiding = false;
    bool _closing = false;
};

} // namespace Taleon
