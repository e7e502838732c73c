/*
 * Shows a localized title and message, then calls back after closing. The button merely hides the
 * dialog; the "close" state triggers the callback.
 */
#include "game/common/Alert.h"

namespace Taleon {

void Alert::Describe(Describer<Alert>& d) {
    d.Template("UI/Dialog/Home/pfAlert@embededsync").Fog(DARK_FOG);
    d.Inject(&Alert::_dialogManager, &Alert::_l10n);
    d.Bind("TitleText", &Alert::_title);
    d.Bind("MessageText", &Alert::_message);
    d.OnClick("OkButton", &Alert::OnOk);
    d.OnStateComplete("close", &Alert::OnClosed);
    d.Created(&Alert::Init);
}

void Alert::Init(const QString& title, const QString& message, Action<> closeCallback) {
    _title->RenderText(_l10n->Message(title));
    _message->RenderText(_l10n->Message(message));
    _closeCallback = std::move(closeCallback);
}

void Alert::OnClosed() {
    // Emptied before the call, so a second close event cannot report twice. A null callback is
    // skipped.
    if (const Action<> callback = std::exchange(_closeCallback, nullptr)) {
        callback();
    }
}

} // namespace Taleon
