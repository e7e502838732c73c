#pragma once

#include "ui/Controller.h"

namespace Taleon {

/// Asks a yes or no question about the device's settings, and answers once it has closed.
class SystemSettingsDialog : public Component {
public:
    static void Describe(Describer<SystemSettingsDialog>& d);
    /// The callback may be empty.
    void Init(Action<bool> callback) { _callback = std::move(callback); }

protected:
    /// The table of a dialog that is answered in the same way, through the buttons of those names.
    template <class T>
    static void DescribeAnswer(Describer<T>& d, const QString& yesButton, const QString& noButton) {
        d.Inject(&SystemSettingsDialog::_dialogs);
        d.OnClick(yesButton, &SystemSettingsDialog::OnYesClick);
        d.OnClick(noButton, &SystemSettingsDialog::OnNoClick);
        d.OnStateComplete("close", &SystemSettingsDialog::OnClosed);
        d.Created(&T::Init);
    }

private:
    void OnYesClick() { Close(true); }
    void OnNoClick() { Close(false); }
    void Close(bool confirmed);
    void OnClosed();

    Ref<DialogManager> _dialogs;
    Action<bool> _callback;
    bool _isConfirmed = false;
};

/// The same dialog with the caller's texts, which may be "#keys".
class AlertWithButtons final : public SystemSettingsDialog {
public:
    static void Describe(Describer<AlertWithButtons>& d);
    void Init(const QString& title, const QString& message, const QString& yesButton, const QString& noButton,
              Action<bool> callback);

private:
    Ref<UILabel> _title;
    Ref<UILabel> _message;
    Ref<UILabel> _yes;
    Ref<UILabel> _no;
};

/// Says what notifications bring, and asks the player to allow them.
class NotificationConfirmDialog final : public SystemSettingsDialog {
public:
    static void Describe(Describer<NotificationConfirmDialog>& d);
};

} // namespace Taleon
