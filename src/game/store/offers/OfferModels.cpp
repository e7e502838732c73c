/*
 * Fills an offer from configuration, turns it into the form that the shop buys, and tells when a
 * granted offer has ended.
 */
#include "game/store/offers/OfferModels.h"

#include "core/config/Configuration.h"
#include "core/util/TimeUtils.h"

namespace Taleon {

void OfferDescriptor::Configure(const Configuration& config) {
    Id = config.GetString("id");
    PackId = config.GetString("packId");
    DurationInSec = config.GetInt("durationInSec");
    Keys = config.GetInt("keys");
    Diamonds = config.GetInt("diamonds");
    Tier = config.GetInt("tier");
    Discount = config.GetInt("discount");
    Type = config.GetString("type");
    Name = config.GetString("name");
    Skin = config.GetString("skin");
    Image = config.GetString("image");
    Title = config.GetString("title");
}

Ref<InappDescriptor> OfferDescriptor::ToInappDescriptor() const {
    const auto inapp = New<InappDescriptor>();
    // The in-app takes the pack's id and not the offer's, so whoever buys it has to pass the offer
    // id separately.
    inapp->Id = PackId;
    inapp->Keys = Keys;
    inapp->Diamonds = Diamonds;
    inapp->Tier = Tier;
    return inapp;
}

bool PlayerOffer::IsExpired() const {
    // The end time itself counts as ended: with an EndTime of 1000 the offer still runs at 999 but
    // not at 1000.
    return TimeUtils::Now() >= EndTime;
}

} // namespace Taleon
