#include "game/accounts/push/SystemSettingsDialog.h"

namespace Taleon {

namespace {

constexpr auto TEMPLATE = "UI/Dialog/Home/pfSystemSettingsDialog@embededsync";

} // namespace

void SystemSettingsDialog::Describe(Describer<SystemSettingsDialog>& d) {
    d.Template(TEMPLATE).Fog(DARK_FOG);
    DescribeAnswer(d, "yesButton", "noButton");
}

void SystemSettingsDialog::Close(bool confirmed) {
    _isConfirmed = confirmed;
    _dialogs->Hide(this);
}

void SystemSettingsDialog::OnClosed() {
    if (_callback) {
        _callback(_isConfirmed);
    }
}

void AlertWithButtons::Describe(Describer<AlertWithButtons>& d) {
    d.Template(TEMPLATE).Fog(DARK_FOG);
    d.Bind("TitleText", &AlertWithButtons::_title);
    d.Bind("MessageText", &AlertWithButtons::_message);
    d.Bind("TextYes", &AlertWithButtons::_yes);
    d.Bind("TextNo", &AlertWithButtons::_no);
    DescribeAnswer(d, "yesButton", "noButton");
}

void AlertWithButtons::Init(const QString& title, const QString& message, const QString& yesButton,
                            const QString& noButton, Action<bool> callback) {
    SystemSettingsDialog::Init(std::move(callback));
    _title->SetText(title);
    _message->SetText(message);
    _yes->SetText(yesButton);
    _no->SetText(noButton);
}

void NotificationConfirmDialog::Describe(Describer<NotificationConfirmDialog>& d) {
    d.Template("UI/Dialog/Home/pfNotificationConfirmDialog@embededsync").Fog(DARK_FOG);
    DescribeAnswer(d, "AllowButton", "CloseButton");
}

} // namespace Taleon
