/*
 * Fills one pack card from its descriptor and passes a tap on the price button to the callback
 * that Init received. Whether the pack is of the key type decides the amount, the picture's name
 * and the view's "keys" flag.
 */
#include "game/store/shop/ItemCard.h"

#include "core/l10n/IL10nService.h"
#include "core/l10n/LangUtils.h"
#include "game/store/currency/CurrencyService.h"
#include "resources/AssetManager.h"

namespace Taleon {

namespace {

constexpr auto ATLAS = "Embeded/UI/Icon/TexturesAtlas3New";
constexpr auto KEY_IMAGE_PREFIX = "txKeyShop";
constexpr auto DIAMONDS_IMAGE_PREFIX = "txDmdShop";

} // namespace

void ItemCard::Describe(Describer<ItemCard>& d) {
    d.Template("UI/Panel/Home/ShopNew/pfItemCard@embededsync");
    d.Inject(&ItemCard::_assets, &ItemCard::_l10n, &ItemCard::_currency);
    d.Bind("PriceTextTC", &ItemCard::_priceText);
    d.Bind("CountTextTC", &ItemCard::_countText);
    d.Bind("TextDiscount", &ItemCard::_discountText);
    d.Bind("ImageItem", &ItemCard::_image);
    d.Bind("StickerContainer", &ItemCard::_stickerContainer);
    d.OnClick("PriceButton", &ItemCard::HandleSlotButtonClick);
    d.Created(&ItemCard::Init);
}

void ItemCard::Init(const Ref<InappDescriptor>& descriptor, Action<> callback) {
    const InappDescriptor& pack = *descriptor;
    const bool keys = pack.InappType == InappType::KEYS;
    _callback = std::move(callback);
    Owner()->View().Write("keys", keys);
    _countText->SetText(LangUtils::LocalNumber(_l10n->Lang(), QString::number(keys ? pack.Keys : pack.Diamonds)));
    _stickerContainer->SetActive(pack.BestOffer);
    // A discount below 1 hides the whole label object; the text is still written, but stays out of
    // sight.
    _discountText->Owner()->SetActive(pack.Discount >= 1);
    _discountText->SetText(_l10n->Message("#shopDiscount", {{"discount", QString::number(pack.Discount)}}));
    _priceText->SetText(_currency->GetPackPrice(pack.Id, pack.Tier));
    // The sprite's name is the prefix followed by the image id, so a key pack with ImageId 3 looks
    // up "txKeyShop3". When the atlas yields no sprite, the image keeps what it had.
    if (const Ref<Sprite> picture = _assets->GetSpriteFromAtlas(
            ATLAS, (keys ? KEY_IMAGE_PREFIX : DIAMONDS_IMAGE_PREFIX) + QString::number(pack.ImageId))) {
        _image->SetSprite(picture);
    }
}

void ItemCard::HandleSlotButtonClick() {
    // A copy, since the purchase may replace this card.
    if (const Action<> callback = _callback) {
        callback();
    }
}

} // namespace Taleon
