#pragma once

#include "core/events/GameEventDispatcher.h"
#include "ui/binding/Describer.h"
#include "ui/dialogs/DialogStack.h"

namespace Taleon {

class DialogInputLockFog;

class DialogEvent : public GameEvent {
public:
    static constexpr auto OPENED = "DialogOpened";
    static constexpr auto CLOSED = "DialogClosed";

    DialogEvent(const QString& name, ControllerType dialogType) : GameEvent(name), DialogType(dialogType) {}

    ControllerType DialogType;
};

/// Opens and closes the dialogs of one screen, and ends with it: a longer-lived service holds an IoCProvider of it.
/// A dialog that cannot be made closes the others and is reported as an unhandled DialogOpenException.
class DialogManager final : public GameEventDispatcher {
public:
    /// Opens the dialog now, on top of the others. The arguments go to its init method.
    void ShowModal(ControllerType type, const InitParameters& parameters = {});
    template <class T, class... Args>
    void ShowModal(Args&&... args) {
        ShowModal(ControllerType::Of<T>(), InitParametersFor<T>(std::forward<Args>(args)...));
    }

    /// Opens the dialog once no other is open.
    void Show(ControllerType type, const InitParameters& parameters = {});
    template <class T, class... Args>
    void Show(Args&&... args) {
        Show(ControllerType::Of<T>(), InitParametersFor<T>(std::forward<Args>(args)...));
    }

    /// Closes the dialog that holds the object or the component: `Hide(this)`.
    void Hide(const Ref<SceneObject>& dialog);
    void Hide(const Ref<Component>& dialog);
    /// Also drops the deferred dialogs.
    void HideAll();
    /// Lets a dialog without auto-show appear. It may be called from the dialog's init method.
    void MarkComplete(const Ref<SceneObject>& dialog);

    /// Hides the open dialogs and holds new ones back, except those of the given classes.
    void MuteDialogs(std::vector<ControllerType> excludedDialogs = {});
    void UnMuteDialogs();

    /// Null while it is loading.
    Ref<Component> GetDialog(ControllerType type) const;
    template <class T>
    Ref<T> GetDialog() const {
        return GetDialog(ControllerType::Of<T>()).template As<T>();
    }

    /// The topmost one that is not closing.
    Ref<Component> GetNewestOpenDialog(ControllerType type) const;
    template <class T>
    Ref<T> GetNewestOpenDialog() const {
        return GetNewestOpenDialog(ControllerType::Of<T>()).template As<T>();
    }
    /// Also while it is loading or closing.
    bool HasDialog(ControllerType type) const { return bool(_dialogStack.FindDialogByType(type)); }
    template <class T>
    bool HasDialog() const {
        return HasDialog(ControllerType::Of<T>());
    }

    bool HasAnyDialog() const { return !_dialogStack.IsEmpty(); }
    /// The topmost dialog's object once it has opened; null while it loads or closes, or when there is none.
    Ref<SceneObject> TopOpenDialogObject() const;
    bool IsDialogTop(ControllerType type) const { return _dialogStack.IsDialogTop(type); }
    bool IsDialogReady(ControllerType type) const;
    bool Loading() const { return _loadingDialogsCount > 0; }

private:
    struct DialogData {
        ControllerType DialogType;
        InitParameters Params;
    };

    void OnAttached() override;
    void Update() override;
    void OnDestroy() override;

    void OnDialogLoaded(const Ref<DialogController>& entry);
    void OnFogLoaded(const Ref<DialogController>& entry);
    void OnDialogFailed(const Ref<DialogController>& entry);
    void HideEntry(const Ref<DialogController>& entry);
    void OnDialogClosed(const Ref<DialogController>& entry);
    void RemoveEntry(const Ref<DialogController>& entry);
    void TryDeferredDialogs();
    bool IsMuted(ControllerType type) const;
    void ApplyMuteToStack();
    void ReleaseMutedDialogs();

    Ref<DialogInputLockFog> _dialogInputLockFog;
    DialogStack _dialogStack;
    std::vector<Ref<SceneObject>> _markCompletedDialogs;
    std::vector<DialogData> _deferredDialogs;
    std::vector<DialogData> _mutedDialogs;
    /// Absent while nothing is muted.
    std::optional<std::vector<ControllerType>> _muteExcludedTypes;
    int _loadingDialogsCount = 0;
};

} // namespace Taleon
