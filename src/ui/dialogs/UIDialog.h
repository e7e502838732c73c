#pragma once

#include "platform/scene/SceneObject.h"

namespace Taleon {

class AdvancedAnimator;
class Canvas;

/// What a dialog and its fog share: a canvas of their own, and an animator that opens and closes them if they have one.
class DialogLayer : public Component {
public:
    static constexpr auto OPEN_ANIMATION = "Open";
    static constexpr auto CLOSE_ANIMATION = "Close";
    static constexpr auto OPEN_STATE = "open";
    static constexpr auto CLOSE_STATE = "close";

    virtual void PlayOpenAnimation();
    /// The callback runs once: at once when there is no animation to wait for.
    virtual void PlayCloseAnimation(Action<> callback);
    void SetMuted(bool muted);
    void SetOrder(int order);

protected:
    void OnAttached() override;
    bool HasTrigger(const QString& name) const;

    Ref<AdvancedAnimator> _animator;
    QString _closeStateName = CLOSE_STATE;

private:
    Ref<Canvas> _canvas;
};

/// Marks the root of an open dialog.
class UIDialog final : public DialogLayer {
public:
    void Init(const QString& openStateName, const QString& closeStateName);
    void PlayOpenAnimation() override;
    void PlayCloseAnimation(Action<> callback) override;
    bool IsDialogOpened() const;

private:
    bool _opened = false;
};

/// Marks the backdrop of a dialog.
class UIFog final : public DialogLayer {};

/// Swallows input while any dialog loads or closes.
class DialogInputLockFog final : public Component {
public:
    static constexpr auto INPUT_LOCK_FOG_NAME = "InputLockFog";
    static constexpr int INPUT_LOCK_CANVAS_ORDER = 10000;

    void LockInput() { SetLockCount(_lockCount + 1); }
    void UnlockInput() { SetLockCount(_lockCount - 1); }

private:
    void SetLockCount(int count);

    Ref<SceneObject> _inputLockFog;
    int _lockCount = 0;
};

/// Shows or hides a template's close button at its first frame, by the settings `showCloseButton` and `closeButton`.
class BaseDialog : public Component {
public:
    bool ShowCloseButton() const;

protected:
    void Start() override;
};

} // namespace Taleon
