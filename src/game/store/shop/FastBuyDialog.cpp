/*
 * Offers key packs or diamond packs to a player who lacks them and sells the one tapped. Init
 * picks the kind and has PackShelf::FillCards build the cards; a tap comes back through
 * OnItemClick, which hands the pack to PackShelf::Buy. Init subscribes to player changes and Close
 * unsubscribes, so the two must stay paired.
 */
#include "game/store/shop/FastBuyDialog.h"

#include "game/base/config/DescriptorAccess.h"
#include "game/player/service/PlayerService.h"
#include "game/store/AmountText.h"
#include "game/store/StoreDialogs.h"
#include "game/store/billingclient/BillingModels.h"

namespace Taleon {

void FastBuyDialog::Describe(Describer<FastBuyDialog>& d) {
    d.Template("UI/Dialog/Home/Shop/pfFastBuyDialog@embededsync").Fog(DARK_FOG);
    d.Base<PackShelf>();
    d.Inject(&FastBuyDialog::_descriptors, &FastBuyDialog::_dialogs, &FastBuyDialog::_l10n, &FastBuyDialog::_players);
    d.Bind("DescriptionText", &FastBuyDialog::_descriptionText);
    d.Bind("ItemContainer", &FastBuyDialog::_itemContainer);
    d.OnClick("CrossButton", &FastBuyDialog::Close);
    d.Created(&FastBuyDialog::Init);
}

void FastBuyDialog::Init(int keys, int currency, bool canShowDescription) {
    _players->AddOnPlayerChanged(this, &FastBuyDialog::Close);
    _descriptionText->Owner()->SetActive(canShowDescription);
    // With keys 2 and currency 50 only key packs are shown and the 50 goes unused; with 0 and 0
    // the diamond packs are shown.
    const bool sellsKeys = DetectShopItemType(keys) == ShopItemType::KEYS;
    Owner()->View().Write("keys", sellsKeys);
    if (sellsKeys) {
        _descriptionText->SetText(
            _l10n->Message("#fastBuyKeyDescription", {{"keys", AmountText(*_l10n, "#keys", keys)}}));
        FillCards(_itemContainer, _descriptors->KeyInappDescriptors(), PaymentReasonType::KEY_FAST_BUY);
    } else {
        _descriptionText->SetText(
            _l10n->Message("#fastBuyCurrencyDescription", {{"currency", AmountText(*_l10n, "#diamonds", currency)}}));
        FillCards(_itemContainer, _descriptors->DiamondInappDescriptors(), PaymentReasonType::DIAMOND_FAST_BUY);
    }
}

void FastBuyDialog::Close() {
    _players->RemoveOnPlayerChanged(this);
    _dialogs->Hide(this);
}

Task<> FastBuyDialog::OnItemClick(Ref<InappDescriptor> pack, PaymentReasonType reasonType) {
    // Closing first also drops the subscription, so a player change during the purchase no longer
    // calls Close.
    Close();
    try {
        if (co_await Buy(pack, reasonType, PaymentSourceType::FAST)) {
            _storeDialogs->ShowPurchaseAlert(pack);
        }
    } catch (const BillingPurchaseException&) {
        // The purchase service has told the player already.
    }
}

} // namespace Taleon
