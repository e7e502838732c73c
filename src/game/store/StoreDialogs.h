#pragma once

#include "core/ioc/Injection.h"
#include "platform/async/Task.h"

namespace Taleon {

class DialogManager;
class InappDescriptor;
class WaitDialog;

/// What the store says to the player, on whichever screen is current: a purchase may outlast the one that began it.
class StoreDialogs : public Object {
public:
    static void Describe(Injections<StoreDialogs>& d);

    /// These end when the alert is closed.
    Task<> ShowAlert(const QString& title, const QString& message);
    Task<> ShowNotReadyAlert() { return ShowAlert("", "#billingNotInitMessage"); }

    void ShowWait();
    void HideWait();

    void ShowPurchaseAlert(const Ref<InappDescriptor>& bought);
    void ShowDiamondReward(int diamonds, const QString& description, Action<> onClose = {});
    void ShowCoinReward(int coins, const QString& description);

private:
    IoCProvider<DialogManager> _dialogs;
    Ref<WaitDialog> _wait;
};

} // namespace Taleon
