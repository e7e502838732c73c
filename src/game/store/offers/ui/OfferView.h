#pragma once

#include "game/store/offers/OfferModels.h"
#include "platform/async/FrameClock.h"
#include "ui/Controller.h"

namespace Taleon {

class CurrencyService;
class IL10nService;
class OfferSeller;
class PlayerOfferService;
class ResourceService;

/// What all six looks of an offer share: its contents and price, and the countdown or end date.
class OfferView : public Component {
public:
    static void Describe(Describer<OfferView>& d);

protected:
    /// `joined` puts a "+" behind the keys when diamonds follow.
    void ShowOffer(const Ref<OfferDescriptor>& descriptor, bool joined);
    Task<> LoadPicture(Ref<Image> image, QString name);
    /// Hides the container when the time is up.
    void StartCountdown(const Ref<SceneObject>& container, const Ref<UILabel>& text);
    QString ActiveUntilText() const;
    QString DiamondsText() const;
    QString KeysText() const;

    Ref<IL10nService> _l10n;
    Ref<OfferSeller> _seller;
    Ref<OfferDescriptor> _descriptor;
    Ref<PlayerOffer> _offer;
    Ref<SceneObject> _diamondsContainer;
    Ref<SceneObject> _keysContainer;

private:
    Ref<PlayerOfferService> _offers;
    Ref<CurrencyService> _currency;
    Ref<ResourceService> _resources;
    Ref<UILabel> _diamondsText;
    Ref<UILabel> _keysText;
    Ref<UILabel> _priceText;
};

} // namespace Taleon
