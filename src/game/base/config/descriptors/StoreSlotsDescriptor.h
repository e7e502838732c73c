#pragma once

#include "resources/descriptors/IConfigDescriptor.h"

namespace Taleon {

struct StoreSlotDescriptor {
    QString PackId;
};

/// The packs that the home screen may feature.
class StoreSlotsDescriptor : public IConfigDescriptor {
public:
    void Configure(const Configuration& config) override;

    std::vector<StoreSlotDescriptor> StoreSlots;
};

} // namespace Taleon
