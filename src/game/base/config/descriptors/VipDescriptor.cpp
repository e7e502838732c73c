/*
 * Reads the VIP pack's terms, and can present the pack in the form used for ordinary ones.
 */
#include "game/base/config/descriptors/VipDescriptor.h"

#include "core/config/Configuration.h"

namespace Taleon {

void VipDescriptor::Configure(const Configuration& config) {
    InappType = InappTypeUtil::Parse(config.GetString("inappType"));
    PackId = config.GetString("packId");
    Tier = config.GetInt("tier");
    Award = config.GetInt("award");
    DailyAward = config.GetInt("dailyAward");
    TotalAward = config.GetInt("totalAward");
    Discount = config.GetInt("discount");
    DurationInSec = config.GetInt("durationInSec");
}

// Carries over the product id, tier and discount alone. The other fields keep their defaults, so
// the result does not tell the VIP awards or this pack's InappType.
Ref<InappDescriptor> VipDescriptor::ToInappDescriptor() const {
    const auto inapp = New<InappDescriptor>();
    inapp->Id = PackId;
    inapp->Tier = Tier;
    inapp->Discount = Discount;
    return inapp;
}

} // namespace Taleon
