#pragma once

#include "game/store/shop/PackShelf.h"

namespace Taleon {

class DescriptorAccess;
class IL10nService;
class PlayerService;

enum class ShopItemType { DIAMONDS, KEYS };

/// Sells keys or diamonds on the spot when the player lacks them. Any change of the player's record closes it.
class FastBuyDialog : public PackShelf {
public:
    static void Describe(Describer<FastBuyDialog>& d);
    static ShopItemType DetectShopItemType(int keys) { return keys > 0 ? ShopItemType::KEYS : ShopItemType::DIAMONDS; }

    /// Takes what is missing; keys go before diamonds.
    void Init(int keys, int currency, bool canShowDescription);
    void Close();

private:
    Task<> OnItemClick(Ref<InappDescriptor> pack, PaymentReasonType reasonType) override;

    Ref<DescriptorAccess> _descriptors;
    IoCProvider<DialogManager> _dialogs;
    Ref<IL10nService> _l10n;
    Ref<PlayerService> _players;
    Ref<UILabel> _descriptionText;
    Ref<SceneObject> _itemContainer;
};

} // namespace Taleon
