#pragma once

#include "game/base/config/descriptors/InappDescriptor.h"
#include "ui/Controller.h"

namespace Taleon {

class AssetManager;
class CurrencyService;
class IL10nService;

/// One pack in the shop or the fast-buy dialog: its picture, amount, bonus and price.
class ItemCard : public Component {
public:
    static void Describe(Describer<ItemCard>& d);

    void Init(const Ref<InappDescriptor>& descriptor, Action<> callback);

private:
    void HandleSlotButtonClick();

    Ref<AssetManager> _assets;
    Ref<IL10nService> _l10n;
    Ref<CurrencyService> _currency;
    Ref<UILabel> _priceText;
    Ref<UILabel> _countText;
    Ref<UILabel> _discountText;
    Ref<Image> _image;
    Ref<SceneObject> _stickerContainer;
    Action<> _callback;
};

} // namespace Taleon
