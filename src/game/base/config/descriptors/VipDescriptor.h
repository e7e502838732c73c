#pragma once

#include "game/base/config/descriptors/InappDescriptor.h"

namespace Taleon {

/// The one VIP pack.
class VipDescriptor : public IConfigDescriptor {
public:
    void Configure(const Configuration& config) override;
    Ref<InappDescriptor> ToInappDescriptor() const;

    Taleon::InappType InappType = InappType::DIAMONDS;
    QString PackId;
    int Tier = 0;
    /// Diamonds at the purchase, on each day, and over the whole period.
    int Award = 0;
    int DailyAward = 0;
    int TotalAward = 0;
    int Discount = 0;
    int DurationInSec = 0;
};

} // namespace Taleon
