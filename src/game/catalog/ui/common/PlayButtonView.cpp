/*
 * Fills in the caption, price and currency icon of a play button for the controllers derived from
 * it. `ShowPrice` reads `_bookOffer`, so the offer must be set before the call.
 */
#include "game/catalog/ui/common/PlayButtonView.h"

#include "core/util/StringExtensions.h"
#include "game/books/model/BookOffer.h"

namespace Taleon {

int ShownPrice(const Chapter& chapter, const Ref<BookOffer>& keysOffer) {
    // A price of 5 is shown as 0 with a free offer, and as 5 with any other offer or none.
    return keysOffer && keysOffer->IsFree() ? 0 : chapter.Price;
}

void PlayButtonView::Describe(Describer<PlayButtonView>& d) {
    d.Inject(&PlayButtonView::_l10n);
    d.Bind("PriceText", &PlayButtonView::_priceText);
}

void PlayButtonView::ShowCaption(bool inProgress) {
    _startText->RenderText(StringExtenstions::Capitalize(_l10n->Message(inProgress ? "#continue" : "#startRead")));
}

void PlayButtonView::ShowPrice(const Chapter& chapter) {
    if (!Owner()) {
        return;
    }
    const bool inDiamonds = chapter.PriceType == PriceType::BONUS;
    _priceText->RenderText(QString::number(ShownPrice(chapter, _bookOffer)));
    _priceText->Owner()->SetActive(true);
    // Just one icon is on at a time: diamonds for `BONUS`, the key for every other price type.
    _keyIcon->SetActive(!inDiamonds);
    _diamondIcon->SetActive(inDiamonds);
}

void PlayButtonView::HidePrice() {
    _priceText->Owner()->SetActive(false);
    _keyIcon->SetActive(false);
    _diamondIcon->SetActive(false);
}

} // namespace Taleon
