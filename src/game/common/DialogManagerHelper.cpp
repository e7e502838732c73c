#include "game/common/DialogManagerHelper.h"

#include "game/base/config/descriptors/InappDescriptor.h"
#include "game/common/Alert.h"
#include "game/common/ConfirmDialog.h"
#include "game/common/effects/RewardEffectDialog.h"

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

Task<> DialogManagerHelper::ShowPurchaseAlert(Ref<DialogManager> dialogs, Ref<InappDescriptor> descriptor) {
    const QString text = "#congratulationDescription";
    if (descriptor->Diamonds >= 1) {
        co_await ShowAndWait<RewardEffectDialog>(dialogs, RewardCurrency::DIAMONDS, descriptor->Diamonds, text);
    }
    if (descriptor->Keys >= 1) {
        co_await ShowAndWait<RewardEffectDialog>(dialogs, RewardCurrency::KEYS, descriptor->Keys, text);
    }
}

Ref<WaitDialog> DialogManagerHelper::ShowAndGetLoading(const Ref<DialogManager>& dialogs) {
    dialogs->ShowModal<WaitDialog>();
    return dialogs->GetNewestOpenDialog<WaitDialog>();
}

void DialogManagerHelper::HideLoading(const Ref<DialogManager>& dialogs, const Ref<WaitDialog>& waitDialog) {
    if (dialogs && waitDialog) {
        dialogs->Hide(waitDialog->Owner());
    }
}

} // namespace Taleon
