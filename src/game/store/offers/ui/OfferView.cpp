/*
 * Holds what the banners and pop-ups of an offer have in common. ShowOffer stores the descriptor
 * and the player's offer and fills in the amounts and price. The countdown, the end date and the
 * amount texts read those two fields later, so ShowOffer must run before them. Pictures arrive
 * through a coroutine that the views start and do not wait for.
 */
#include "game/store/offers/ui/OfferView.h"

#include "core/l10n/LangUtils.h"
#include "core/util/TimeUtils.h"
#include "game/store/AmountText.h"
#include "game/store/currency/CurrencyService.h"
#include "game/store/offers/PlayerOfferService.h"
#include "resources/ResourceService.h"

namespace Taleon {

namespace {

constexpr float REPEAT_TIME = 1;

}

void OfferView::Describe(Describer<OfferView>& d) {
    d.Inject(&OfferView::_l10n, &OfferView::_seller, &OfferView::_offers, &OfferView::_currency,
             &OfferView::_resources);
    d.Bind("DiamondsContainer", &OfferView::_diamondsContainer);
    d.Bind("KeysContainer", &OfferView::_keysContainer);
    d.Bind("DiamondsText", &OfferView::_diamondsText);
    d.Bind("KeysText", &OfferView::_keysText);
    d.Bind("PriceText", &OfferView::_priceText);
}

void OfferView::ShowOffer(const Ref<OfferDescriptor>& descriptor, bool joined) {
    _descriptor = descriptor;
    _offer = _offers->GetPlayerOffer(descriptor->Id);
    // When the player has no such offer, one with just the id takes its place, so that _offer is
    // not null for the countdown, the end date or a tap.
    if (!_offer) {
        _offer = New<PlayerOffer>(PlayerOffer{.OfferId = descriptor->Id});
    }

    _diamondsContainer->SetActive(descriptor->Diamonds >= 1);
    _diamondsText->SetText(DiamondsText());
    _keysContainer->SetActive(descriptor->Keys >= 1);
    // With 50 diamonds and 3 keys a joined view ends the keys' text with "+"; with 0 diamonds it
    // adds nothing.
    _keysText->SetText(KeysText() + (joined && descriptor->Diamonds >= 1 ? "+" : ""));
    const QString price = _currency->GetOfferPrice(*descriptor);
    _priceText->SetText(price);
    _priceText->Owner()->SetActive(!price.isEmpty());
}

// Takes its parameters by value because callers drop the task: a reference to their temporary name
// would dangle once the coroutine suspends.
Task<> OfferView::LoadPicture(Ref<Image> image, QString name) {
    const Ref<Sprite> picture = co_await _resources->LoadSpriteAsync(name);
    if (image && picture) {
        image->SetSprite(picture);
    }
}

void OfferView::StartCountdown(const Ref<SceneObject>& container, const Ref<UILabel>& text) {
    const auto tick = [this, container, text] {
        // An offer that started at 1000 and lasts 600 has 60 seconds left at 1540; at 1600 it has
        // 0 and the container is hidden.
        const int remaining = _offer->StartTime + _descriptor->DurationInSec - TimeUtils::Now();
        container->SetActive(remaining >= 1);
        if (remaining >= 1) {
            text->SetText(_l10n->Message("#leftTime") + TimeUtils::ConvertToTimerFormat(remaining));
        }
    };
    // Run once by hand, so the label is right before the timer's first turn.
    tick();
    Timer::Repeat(this, REPEAT_TIME, REPEAT_TIME, tick);
}

QString OfferView::ActiveUntilText() const {
    // The locale follows the game's language, so the month's name matches the message before it,
    // as in "5 March" for English.
    const QLocale locale = LangUtils::LocaleOf(_l10n->Lang());
    return _l10n->Message("#activeUntil") + locale.toString(TimeUtils::FromTimestamp(_offer->EndTime).date(), "d MMMM");
}

QString OfferView::DiamondsText() const {
    return AmountText(*_l10n, "#diamonds", _descriptor->Diamonds);
}

QString OfferView::KeysText() const {
    return AmountText(*_l10n, "#keys", _descriptor->Keys);
}

} // namespace Taleon
