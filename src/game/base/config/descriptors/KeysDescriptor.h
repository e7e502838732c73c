#pragma once

#include "resources/descriptors/IConfigDescriptor.h"

namespace Taleon {

/// The server's rules for free keys.
class KeysDescriptor : public IConfigDescriptor {
public:
    void Configure(const Configuration& config) override;

    /// Keys regrow only while the balance is below this, or below the second with VIP.
    int MaxFreeKeyCount = 0;
    int MaxFreeKeyCountForVip = 0;
    /// From one free key to the next.
    int DelayInSec = 0;
    bool KeyForAd = false;
    int KeysCountForAd = 0;
    int DiamondsCountForAd = 0;
    int DiamondsForAdDelayInSec = 0;
    /// The diamonds for binding a Facebook account.
    int FacebookAward = 0;
};

} // namespace Taleon
