/*
 * Carries out the steps that the store tests share, by waiting for the game's dialogs and tapping
 * their keys as a reader would.
 */
#include "game/store/StoreTest.h"
#include "game/books/service/MainMenuService.h"
#include "game/common/effects/RewardEffectDialog.h"
#include "game/player/service/PlayerService.h"
#include "game/store/billing/PurchaseService.h"

namespace Taleon {

void StoreTest::OpenShop() {
    // The store has to be ready first, since without it the packs show default prices.
    WaitFor("the store", [] { return Get<PurchaseService>()->Inited(); });
    Tap("DiamondsButton");
    WaitFor("DiamondsContainer");
}

void StoreTest::OpenGiftCentre() {
    Tap("GiftToggle");
    WaitFor("pfPromoCodeStockBanner");
}

QString StoreTest::TakeReward() {
    const Ref<RewardEffectDialog> dialog = WaitForDialog<RewardEffectDialog>();
    // The texts are read before the tap, because they go away with the dialog.
    const QString reward = TextOf("RewardTitle") + ' ' + TextOf("RewardAmount");
    Tap(dialog->Owner());
    // The reference turns false once the dialog is destroyed.
    WaitFor("the reward to close", [&] { return !dialog; });
    return reward;
}

void StoreTest::Redeem(const QString& code) {
    Tap("pfPromoCodeStockBanner");
    Tap("PromoCodeInput");
    Type(code);
    if (!qEnvironmentVariableIsEmpty("TALEON_SHOTS")) {
        Step(0.5);
        Shot("promo-code");
    }
    Tap("ApplyButton");
}

int StoreTest::HeldDiamonds() {
    return Get<PlayerService>()->Player()->DiamondCount;
}

} // namespace Taleon
