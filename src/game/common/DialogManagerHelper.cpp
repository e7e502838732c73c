/*
 * Opens the alert, confirm and wait dialogs by handing their texts to the header's templates,
 * whose tasks finish once a dialog has called back. The loading pair opens a wait dialog and gives
 * its handle back for hiding.
 */
#include "game/common/DialogManagerHelper.h"

#include "game/common/Alert.h"
#include "game/common/ConfirmDialog.h"

namespace Taleon {

Task<> DialogManagerHelper::ShowAlert(Ref<DialogManager> dialogs, QString title, QString message) {
    return ShowAndWait<Alert>(std::move(dialogs), std::move(title), std::move(message));
}

Task<bool> DialogManagerHelper::ShowConfirm(Ref<DialogManager> dialogs, QString title, QString message) {
    return Ask<ConfirmDialog>(std::move(dialogs), std::move(title), std::move(message));
}

Task<bool> DialogManagerHelper::ShowConfirmWithTimer(Ref<DialogManager> dialogs, QString title, QString message,
                                                     float time) {
    return Ask<ConfirmDialogWithTimer>(std::move(dialogs), std::move(title), std::move(message), time);
}

Ref<WaitDialog> DialogManagerHelper::ShowAndGetLoading(const Ref<DialogManager>& dialogs) {
    dialogs->ShowModal<WaitDialog>();
    // ShowModal's result is not used here, so the dialog just opened is looked up as the newest of
    // its type.
    return dialogs->GetNewestOpenDialog<WaitDialog>();
}

void DialogManagerHelper::HideLoading(const Ref<DialogManager>& dialogs, const Ref<WaitDialog>& waitDialog) {
    if (dialogs && waitDialog) {
        dialogs->Hide(waitDialog->Owner());
    }
}

} // namespace Taleon
