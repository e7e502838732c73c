#pragma once

#include "core/config/Configuration.h"

namespace Taleon {

/// One row of a table that the server publishes.
class IDescriptor {
public:
    virtual ~IDescriptor() = default;

    /// The key in its collection. A null string means none; an empty one is an id like any other.
    QString Id;
};

/// A descriptor that is read from one sub-tree of a descriptor file.
class IConfigDescriptor : public IDescriptor {
public:
    /// Throws on bad data.
    virtual void Configure(const Configuration& config) = 0;
};

} // namespace Taleon
