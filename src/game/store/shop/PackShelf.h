#pragma once

#include "game/base/config/descriptors/InappDescriptor.h"
#include "game/store/billing/BillingContext.h"
#include "ui/Controller.h"

namespace Taleon {

class PurchaseService;
class ShopService;
class StoreDialogs;

/// What the shop and the fast-buy dialog share: shelves of pack cards, and buying the one that is tapped.
class PackShelf : public Component {
public:
    static void Describe(Describer<PackShelf>& d);

protected:
    /// Replaces the container's cards. Each is named after its pack.
    void FillCards(const Ref<SceneObject>& container, const std::vector<Ref<InappDescriptor>>& packs,
                   PaymentReasonType reasonType);
    /// Keeps the cards locked meanwhile. False when purchases are not ready, which the player is then told.
    Task<bool> Buy(Ref<InappDescriptor> pack, PaymentReasonType reasonType, PaymentSourceType sourceType);

    Ref<PurchaseService> _purchases;
    Ref<StoreDialogs> _storeDialogs;
    Ref<UIService> _ui;

private:
    virtual Task<> OnItemClick(Ref<InappDescriptor> pack, PaymentReasonType reasonType) = 0;
    void SetCardsInteractable(bool interactable);

    Ref<ShopService> _shop;
};

} // namespace Taleon
