/*
 * Opens the store's alerts, its waiting dialog and its congratulations. The dialog manager is
 * asked of its provider at each call and not kept, so a message does not depend on the manager of
 * an earlier screen. `ShowWait` and `HideWait` work together through the one dialog held in
 * `_wait`.
 */
#include "game/store/StoreDialogs.h"

#include "game/base/config/descriptors/InappDescriptor.h"
#include "game/common/DialogManagerHelper.h"
#include "game/common/effects/RewardEffectDialog.h"

namespace Taleon {

namespace {

/// Congratulates on the diamonds of a bought pack, and then on its keys.
Task<> CongratulateOnPack(Ref<DialogManager> dialogs, Ref<InappDescriptor> descriptor) {
    const QString text = "#congratulationDescription";
    // A pack with 100 diamonds and no keys shows one dialog; with both, the keys wait until the
    // first is closed.
    if (descriptor->Diamonds >= 1) {
        co_await DialogManagerHelper::ShowAndWait<RewardEffectDialog>(dialogs, RewardCurrency::DIAMONDS,
                                                                      descriptor->Diamonds, text);
    }
    if (descriptor->Keys >= 1) {
        co_await DialogManagerHelper::ShowAndWait<RewardEffectDialog>(dialogs, RewardCurrency::KEYS, descriptor->Keys,
                                                                      text);
    }
}

} // namespace

void StoreDialogs::Describe(Injections<StoreDialogs>& d) {
    d.Inject(&StoreDialogs::_dialogs);
}

Task<> StoreDialogs::ShowAlert(const QString& title, const QString& message) {
    return DialogManagerHelper::ShowAlert(_dialogs.Require(), title, message);
}

void StoreDialogs::ShowWait() {
    _wait = DialogManagerHelper::ShowAndGetLoading(_dialogs.Require());
}

void StoreDialogs::HideWait() {
    // The field is emptied first, so a call without a wait dialog does nothing.
    if (const Ref<WaitDialog> wait = std::exchange(_wait, nullptr)) {
        DialogManagerHelper::HideLoading(_dialogs.Require(), wait);
    }
}

void StoreDialogs::ShowPurchaseAlert(const Ref<InappDescriptor>& bought) {
    // Not awaited; the coroutine takes its references by value and so keeps the pack alive.
    CongratulateOnPack(_dialogs.Require(), bought).Forget();
}

void StoreDialogs::ShowDiamondReward(int diamonds, const QString& description, Action<> onClose) {
    _dialogs->ShowModal<RewardEffectDialog>(RewardCurrency::DIAMONDS, diamonds, description, std::move(onClose));
}

void StoreDialogs::ShowCoinReward(int coins, const QString& description) {
    _dialogs->ShowModal<RewardEffectDialog>(RewardCurrency::COINS, coins, description, nullptr);
}

} // namespace Taleon
