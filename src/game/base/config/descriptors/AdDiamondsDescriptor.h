#pragma once

#include "resources/descriptors/IConfigDescriptor.h"

namespace Taleon {

/// The row of free diamonds for ads, for when the server names no row of the player's own.
class AdDiamondsDescriptor : public IConfigDescriptor {
public:
    void Configure(const Configuration& config) override;

    /// The diamonds of each position.
    std::vector<int> Awards;
};

} // namespace Taleon
