/*
 * Lays out pack cards in a container and runs the purchase of a tapped one. Each card's callback
 * carries its pack and payment reason to the derived class's OnItemClick, which is expected to
 * call Buy and decide what follows.
 */
#include "game/store/shop/PackShelf.h"

#include "core/scene/SceneObjectExtensions.h"
#include "game/store/StoreDialogs.h"
#include "game/store/billing/PurchaseService.h"
#include "game/store/billing/ShopService.h"
#include "game/store/shop/ItemCard.h"

namespace Taleon {

void PackShelf::Describe(Describer<PackShelf>& d) {
    d.Inject(&PackShelf::_purchases, &PackShelf::_storeDialogs, &PackShelf::_ui, &PackShelf::_shop);
}

void PackShelf::FillCards(const Ref<SceneObject>& container, const std::vector<Ref<InappDescriptor>>& packs,
                          PaymentReasonType reasonType) {
    SceneObjectExtension::RemoveChildren(container);
    for (const Ref<InappDescriptor>& pack : packs) {
        // The pack is captured by value, so the callback keeps its own reference after the list is
        // gone.
        const auto buy = Bind(this, [this, pack, reasonType] { OnItemClick(pack, reasonType).Forget(); });
        _ui->CreateAsync(UiModel::Create<ItemCard>(pack, buy).Container(container).Name(pack->Id)).Forget();
    }
}

Task<bool> PackShelf::Buy(Ref<InappDescriptor> pack, PaymentReasonType reasonType, PaymentSourceType sourceType) {
    if (!_purchases->Inited()) {
        _storeDialogs->ShowNotReadyAlert().Forget();
        co_return false;
    }
    SetCardsInteractable(false);
    // Unlocks on a normal return and when BuyInapp throws, so a failed purchase does not leave the
    // cards dead.
    const Finally unlock([this] { SetCardsInteractable(true); });
    co_await _shop->BuyInapp(pack, reasonType, sourceType);
    co_return true;
}

void PackShelf::SetCardsInteractable(bool interactable) {
    // Looks the cards up afresh at each call, so no list of them has to be kept in step with
    // FillCards.
    for (const Ref<ItemCard>& card : Owner()->GetComponentsInChildren<ItemCard>()) {
        card->Owner()->SetInteractable(interactable);
    }
}

} // namespace Taleon
