/*
 * Appends one slot for each entry in configuration order, so a second Configure adds to the first
 * list.
 */
#include "game/base/config/descriptors/StoreSlotsDescriptor.h"

#include "core/config/Configuration.h"

namespace Taleon {

void StoreSlotsDescriptor::Configure(const Configuration& config) {
    for (const auto& slot : config.GetList<Ref<Configuration>>("storeSlots.slot")) {
        StoreSlots.push_back({slot->GetString("packId")});
    }
}

} // namespace Taleon
