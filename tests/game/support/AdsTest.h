#pragma once

#include "game/support/StoryTest.h"
#include "platform/vendors/VendorScript.h"
#include "platform/vendors/ads/MaxSdk.h"

namespace Taleon {

/// The whole game, with a hand on the stand-in ad network.
class AdsTest : public StoryTest {
protected:
    static void ScriptAds(AdScenario scenario) { VendorScript::Set(VendorScript::ADS, EnumName(scenario)); }

    /// Waits for the network's ad, and closes it after that long.
    void WatchAd(double seconds = MaxFullScreenAds::REWARDED_SECONDS + 0.5) {
        WaitFor("pfStandInAd");
        Step(seconds);
        Tap("CloseStandInAd");
    }
};

} // namespace Taleon
