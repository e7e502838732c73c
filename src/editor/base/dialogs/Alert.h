#pragma once

#include "ui/Controller.h"

namespace Taleon::Editor {

/// A message with an OK button. Both of its buttons, Return and Escape close it; the callback runs once it is hidden.
class Alert final : public Component {
public:
    static void Describe(Describer<Alert>& d);
    void Init(const QString& message, Action<> onClose);
    void Close();

private:
    IoCProvider<DialogManager> _dialogManager;
    Ref<UILabel> _messageText;
    Action<> _onClose;
};

/// A message without buttons, shown while something long runs. Its caller finds it and closes it.
class AlertWithoutButton final : public Component {
public:
    static void Describe(Describer<AlertWithoutButton>& d);
    void Init(const QString& message, Action<> onClose);
    void Close();

private:
    IoCProvider<DialogManager> _dialogManager;
    Ref<UILabel> _messageText;
    Action<> _onClose;
};

/// A question: the chosen action runs, then the dialog closes. Return answers yes and Escape no (`DialogKeys`).
class ConfirmModel : public Component {
public:
    static void Describe(Describer<ConfirmModel>& d);
    void Init(const QString& title, const QString& message, Action<> yesCallback, Action<> noCallback);
    void OnYesClick();
    void OnNoClick();
    void Close();

protected:
    /// Puts the keyboard on No as the question opens, in place of the golden Yes.
    void StartOnNo();

private:
    IoCProvider<DialogManager> _dialogManager;
    Ref<UILabel> _titleText;
    Ref<UILabel> _messageText;
    Action<> _yesCallback;
    Action<> _noCallback;
};

class Confirm final : public ConfirmModel {
public:
    static void Describe(Describer<Confirm>& d);
};

/// A question whose Yes throws away or replaces what the author has: it opens with the keyboard on No, the answer that
/// keeps, so that a Return pressed on the way loses nothing.
class ConfirmKeeping final : public ConfirmModel {
public:
    static void Describe(Describer<ConfirmKeeping>& d);
    void Init(const QString& title, const QString& message, Action<> yesCallback, Action<> noCallback);
};

/// A question with a way out besides its two answers: Cancel, its close button and Escape answer nothing and run the
/// cancel action. Return answers yes.
class ConfirmWithCancel final : public Component {
public:
    static void Describe(Describer<ConfirmWithCancel>& d);
    void Init(const QString& title, const QString& message, Action<> yesCallback, Action<> noCallback,
              Action<> cancelCallback);
    void OnYesClick() { Answer(&ConfirmWithCancel::_yesCallback); }
    void OnNoClick() { Answer(&ConfirmWithCancel::_noCallback); }
    void OnCancelClick() { Answer(&ConfirmWithCancel::_cancelCallback); }

private:
    void Answer(Action<> ConfirmWithCancel::* chosen);

    IoCProvider<DialogManager> _dialogManager;
    Ref<UILabel> _titleText;
    Ref<UILabel> _messageText;
    Action<> _yesCallback;
    Action<> _noCallback;
    Action<> _cancelCallback;
};

/// A question whose message may be long, in a scrolling box.
class ConfirmScroll final : public ConfirmModel {
public:
    static void Describe(Describer<ConfirmScroll>& d);
};

/// A long question whose Yes replaces what is there, opening on No as `ConfirmKeeping` does.
class ConfirmScrollKeeping final : public ConfirmModel {
public:
    static void Describe(Describer<ConfirmScrollKeeping>& d);
    void Init(const QString& title, const QString& message, Action<> yesCallback, Action<> noCallback);
};

/// A long message in the screen itself, not among the dialogs. It goes at once.
class LongAlert final : public Component {
public:
    static void Describe(Describer<LongAlert>& d);
    void Init(const QString& message);
    void Close();

private:
    void Start() override;
    void OnKey(int key, Qt::KeyboardModifiers modifiers);

    Ref<UILabel> _messageText;
};

/// Which of two versions of a chapter's script to keep: true for the server's, false for the local draft.
class ScriptConflictDialog final : public Component {
public:
    static void Describe(Describer<ScriptConflictDialog>& d);
    void Init(const QString& title, const QString& message, const QString& externalScript, const QString& currentScript,
              Action<bool> onClose);
    void OnYesClick();
    void OnNoClick();
    void Close();

private:
    IoCProvider<DialogManager> _dialogManager;
    Ref<UILabel> _titleText;
    Ref<UILabel> _messageText;
    Ref<UILabel> _externalScriptText;
    Ref<UILabel> _currentScriptText;
    Action<bool> _onClose;
};

} // namespace Taleon::Editor
