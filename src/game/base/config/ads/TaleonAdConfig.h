#pragma once

#include "game/base/config/ads/AdConfig.h"

namespace Taleon {
class Configuration;
}

namespace Taleon::TaleonAdConfig {

/// Reads the providers' settings from the "ad" section of the whole tree. Throws when a project id is missing.
AdConfig Build(const Configuration& root);

} // namespace Taleon::TaleonAdConfig
