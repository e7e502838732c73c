/*
 * Explains a failed request and offers up to two ways on. Init picks the texts and shows a button
 * according to the actions it was given. A tap copies its action into _chosen and hides the
 * dialog, and OnClosed runs that copy.
 */
#include "game/common/ConnectErrorDialog.h"

#include "game/common/TroubleWords.h"

namespace Taleon {

void ConnectErrorDialog::Describe(Describer<ConnectErrorDialog>& d) {
    d.Template("UI/Dialog/pfConnectErrorDialog@embededsync").Fog(DARK_FOG);
    d.Inject(&ConnectErrorDialog::_dialogManager, &ConnectErrorDialog::_l10n);
    d.Bind("TitleText", &ConnectErrorDialog::_title);
    d.Bind("MessageText", &ConnectErrorDialog::_message);
    d.Bind("RetryButton", &ConnectErrorDialog::_retryButton);
    d.Bind("CancelButton", &ConnectErrorDialog::_cancelButton);
    d.OnClick("RetryButton", &ConnectErrorDialog::OnRetry);
    d.OnClick("CancelButton", &ConnectErrorDialog::OnCancel);
    d.OnStateComplete("close", &ConnectErrorDialog::OnClosed);
    d.Created(&ConnectErrorDialog::Init);
}

void ConnectErrorDialog::Init(Action<> onRetry, Action<> onCancel, const QString& message, ServerTrouble trouble) {
    const bool reachable = trouble != ServerTrouble::UNREACHABLE;
    const QString usual = reachable ? _l10n->Message(TroubleWords::Cause(trouble) + " #tryAgainSoon")
                                    : _l10n->Message("#connectionErrorMessage");
    _title->RenderText(_l10n->Message(TroubleWords::Title(trouble)));
    // The caller's own message is shown as it stands, without a lookup.
    _message->RenderText(message.isEmpty() ? usual : message);
    Owner()->View().Write("reachable", reachable);
    // Both lines test the parameters, so they must come before the moves. Cancel is hidden only
    // when there is a retry and no cancel action; with neither action it stays as the one button.
    _retryButton->SetActive(bool(onRetry));
    _cancelButton->SetActive(!onRetry || onCancel);
    _onRetry = std::move(onRetry);
    _onCancel = std::move(onCancel);
}

void ConnectErrorDialog::Choose(const Action<>& action) {
    _chosen = action;
    _dialogManager->Hide(this);
}

void ConnectErrorDialog::OnClosed() {
    // Drops both actions, and whatever they captured, before the chosen one runs.
    _onRetry = _onCancel = nullptr;
    if (const Action<> chosen = std::exchange(_chosen, nullptr)) {
        chosen();
    }
}

} // namespace Taleon
