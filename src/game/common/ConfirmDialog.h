#pragma once

#include "ui/Controller.h"

namespace Taleon {

/// Asks a yes-or-no question, and answers once its closing animation has run: no, unless the yes button closed it.
class ConfirmDialog : public Component {
public:
    static void Describe(Describer<ConfirmDialog>& d);
    void Init(const QString& title, const QString& message, Action<bool> onClose);

private:
    void OnYes() { Answer(true); }
    void OnNo() { Answer(false); }
    void Answer(bool confirmed);
    void OnClosed();

    IoCProvider<DialogManager> _dialogManager;
    Ref<IL10nService> _l10n;
    Ref<UILabel> _title;
    Ref<UILabel> _message;
    Action<bool> _onClose;
    bool _confirmed = false;
};

/// A question too grave for a hasty yes: that button counts down before it can be tapped.
class ConfirmDialogWithTimer final : public ConfirmDialog {
public:
    static void Describe(Describer<ConfirmDialogWithTimer>& d);
    void Init(const QString& title, const QString& message, float time, Action<bool> onClose);

private:
    void Tick();
    void SetCounting(bool counting);

    Ref<UILabel> _timeText;
    Ref<SceneObject> _yesButtonText;
    Ref<SceneObject> _timeProgressbar;
    Ref<Button> _yesButton;
    Timer _timer;
    float _secondsLeft = 0;
};

} // namespace Taleon
