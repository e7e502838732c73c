#pragma once

#include "game/books/model/Book.h"
#include "ui/Controller.h"

namespace Taleon {

struct BookOffer;

/// What readers are shown of a chapter's price: only an offer that makes it free changes it. `keysOffer` may be null.
int ShownPrice(const Chapter& chapter, const Ref<BookOffer>& keysOffer);

/// The base of the controllers that have a button to start or continue a chapter, with its price.
/// A derived class binds the four parts; the price starts hidden.
class PlayButtonView : public Component {
public:
    static void Describe(Describer<PlayButtonView>& d);

protected:
    void ShowCaption(bool inProgress);
    void ShowPrice(const Chapter& chapter);
    void HidePrice();

    Ref<IL10nService> _l10n;
    Ref<UILabel> _startText;
    Ref<UILabel> _priceText;
    Ref<SceneObject> _keyIcon;
    Ref<SceneObject> _diamondIcon;
    /// The book's discount on keys, once the price has been worked out with it.
    Ref<BookOffer> _bookOffer;
};

} // namespace Taleon
