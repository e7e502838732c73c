/*
 * Binds the wardrobe buttons to their templates, with the caption in a shared base, so that the
 * priced button adds only its price label and the purchased one only its template.
 */
#include "game/store/diamondshop/ChoiceButtons.h"

namespace Taleon {

void CaptionedChoiceButton::Describe(Describer<CaptionedChoiceButton>& d) {
    d.Bind("Text", &CaptionedChoiceButton::_text);
}

Qt::Alignment CaptionedChoiceButton::TextAlignment() const {
    return Qt::Alignment(_text->Owner()->View().Read<int>("horizontalAlignment"));
}

void CaptionedChoiceButton::SetTextAlignment(Qt::Alignment alignment) {
    // The alignment is held by the label's view as a number, not by this class. The mask drops the
    // vertical bits: AlignRight with AlignVCenter is stored as AlignRight.
    _text->Owner()->View().Write("horizontalAlignment", int(alignment & Qt::AlignHorizontal_Mask));
}

void PriceChoiceButton::Describe(Describer<PriceChoiceButton>& d) {
    d.Template("UI/Dialog/Stage/Choice/Button/pfPriceAnswerButton@embededsync");
    d.Base<CaptionedChoiceButton>();
    d.Bind("PriceText", &PriceChoiceButton::_priceText);
}

void PurchasedChoiceButton::Describe(Describer<PurchasedChoiceButton>& d) {
    d.Template("UI/Dialog/Stage/Choice/Button/pfPriceAnswerButtonPurchased@embededsync");
    d.Base<CaptionedChoiceButton>();
}

} // namespace Taleon
