/*
 * Fills the free-key rules from the top level of one table. Each field is overwritten, so
 * configuring again keeps nothing of the earlier rules, and an absent key gives a default instead
 * of an error.
 */
#include "game/base/config/descriptors/KeysDescriptor.h"

#include "core/config/Configuration.h"

namespace Taleon {

void KeysDescriptor::Configure(const Configuration& config) {
    Id = "";
    MaxFreeKeyCount = config.GetInt("maxFreeKeyCount");
    MaxFreeKeyCountForVip = config.GetInt("maxFreeKeyCountForVip");
    DelayInSec = config.GetInt("delayInSec");
    KeyForAd = config.GetBoolean("keyForAd");
    KeysCountForAd = config.GetInt("keysCountForAd");
    DiamondsCountForAd = config.GetInt("diamondsCountForAd");
    DiamondsForAdDelayInSec = config.GetInt("diamondsForAdDelayInSec");
    FacebookAward = config.GetInt("facebookAward");
}

} // namespace Taleon
