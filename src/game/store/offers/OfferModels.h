#pragma once

#include "core/events/GameEvent.h"
#include "game/base/config/descriptors/InappDescriptor.h"
#include "platform/base/Members.h"

namespace Taleon {

/// A time-limited bundle from the server's catalogue.
class OfferDescriptor : public IConfigDescriptor {
public:
    void Configure(const Configuration& config) override;
    Ref<InappDescriptor> ToInappDescriptor() const;

    QString PackId;
    int DurationInSec = 0;
    int Keys = 0;
    int Diamonds = 0;
    /// 0 for an offer without a price.
    int Tier = 0;
    int Discount = 0;
    QString Type;
    QString Name;
    QString Skin;
    QString Image;
    /// A text key without its "#".
    QString Title;

    static constexpr auto FIELDS =
        Fields(FIELD(Id), FIELD(PackId), FIELD(DurationInSec), FIELD(Keys), FIELD(Diamonds), FIELD(Tier),
               FIELD(Discount), FIELD(Type), FIELD(Name), FIELD(Skin), FIELD(Image), FIELD(Title));
};

/// An offer as it was granted to this player.
struct PlayerOffer {
    int Id = 0;
    QString OfferId;
    int PlayerId = 0;
    int BranchId = 0;
    int StartTime = 0;
    int EndTime = 0;
    int Status = 0;
    QString Type;
    QString Name;

    bool IsExpired() const;

    static constexpr auto FIELDS = Fields(FIELD(Id), FIELD(OfferId), FIELD(PlayerId), FIELD(BranchId), FIELD(StartTime),
                                          FIELD(EndTime), FIELD(Status), FIELD(Type), FIELD(Name));
};

using PlayerOffers = std::vector<Ref<PlayerOffer>>;

/// The player's offers have been replaced.
struct OffersChangedEvent : GameEvent {
    static constexpr auto NAME = "offerChangedEvent";

    explicit OffersChangedEvent(PlayerOffers offers) : GameEvent(NAME), Offers(std::move(offers)) {}

    PlayerOffers Offers;
};

} // namespace Taleon
