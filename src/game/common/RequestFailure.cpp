/*
 * Turns a failed request into a dialog. The exception is first reduced to a ServerTrouble, whose
 * text keys then come from TroubleWords. Show hands back nothing to wait for, while ShowKept and
 * ShowMaybeDone return the alert's task for the caller to await.
 */
#include "game/common/RequestFailure.h"

#include "core/api/ApiException.h"
#include "game/common/Alert.h"
#include "game/common/ConnectErrorDialog.h"
#include "game/common/DialogManagerHelper.h"
#include "game/common/TroubleWords.h"

namespace Taleon {

QString RequestFailure::CauseOf(const std::exception_ptr& failure) {
    return TroubleWords::Cause(TroubleOf(failure));
}

void RequestFailure::Show(const Ref<DialogManager>& dialogs, const std::exception_ptr& failure) {
    const ServerTrouble trouble = TroubleOf(failure);
    if (trouble == ServerTrouble::UNREACHABLE) {
        // Requests that fail together for one lost connection are told once.
        if (dialogs->HasDialog<ConnectErrorDialog>()) {
            return;
        }
        return dialogs->ShowModal<ConnectErrorDialog>(nullptr, nullptr, QString(), trouble);
    }
    dialogs->ShowModal<Alert>(TroubleWords::Title(trouble), CauseOf(failure) + " #tryAgainSoon", Action<>());
}

Task<> RequestFailure::ShowKept(Ref<DialogManager> dialogs, QString title, const std::exception_ptr& failure,
                                const QString& keptKey) {
    // This is no coroutine: failure and keptKey are read before it returns, so the task holds no
    // reference to them.
    const QString cause = CauseOf(failure);
    // A busy server and "#giftKept" give the message "#requestBusy #giftKept"; an empty key adds
    // no trailing space.
    return DialogManagerHelper::ShowAlert(std::move(dialogs), std::move(title),
                                          keptKey.isEmpty() ? cause : cause + ' ' + keptKey);
}

Task<> RequestFailure::ShowMaybeDone(Ref<DialogManager> dialogs, const std::exception_ptr& failure,
                                     const QString& maybeKey) {
    const ServerTrouble trouble = TroubleOf(failure);
    return DialogManagerHelper::ShowAlert(std::move(dialogs), TroubleWords::Title(trouble),
                                          TroubleWords::Unanswered(trouble) + ' ' + maybeKey);
}

} // namespace Taleon
