/*
 * Appends one position for each award in configuration order; an award without a count gives one
 * diamond. Configuring the same object again lengthens the row.
 */
#include "game/base/config/descriptors/AdDiamondsDescriptor.h"

#include "core/config/Configuration.h"

namespace Taleon {

void AdDiamondsDescriptor::Configure(const Configuration& config) {
    for (const auto& award : config.GetList<Ref<Configuration>>("awards.award")) {
        Awards.push_back(award->GetInt("count", 1));
    }
}

} // namespace Taleon
