#pragma once

#include "core/ioc/Injection.h"
#include "resources/descriptors/DescriptorCollection.h"

namespace Taleon {

class AdDiamondsDescriptor;
class DescriptorLoader;
class DescriptorRegistry;
class InappDescriptor;
class KeysDescriptor;
class ReferralDescriptor;
class StoreSlotsDescriptor;
class VipDescriptor;
enum class InappType;

/// The typed view of the server's shop and account tables. Every accessor throws until its table is loaded.
class DescriptorAccess : public Object {
public:
    using Inapps = std::vector<Ref<InappDescriptor>>;

    static void Describe(Injections<DescriptorAccess>& d);

    /// Names the tables to load. An entry that does not parse is logged, and the load goes on.
    static void ConfigureLoader(DescriptorLoader& loader);

    Ref<Taleon::ReferralDescriptor> ReferralDescriptor() const;
    Ref<Taleon::KeysDescriptor> KeysDescriptor() const;
    Ref<Taleon::VipDescriptor> VipDescriptor() const;
    Ref<Taleon::AdDiamondsDescriptor> AdDiamondsDescriptor() const;
    Ref<Taleon::StoreSlotsDescriptor> StoreSlotsDescriptor() const;

    Ref<DescriptorCollection<InappDescriptor>> InappDescriptors() const;
    Inapps DiamondInappDescriptors() const;
    Inapps KeyInappDescriptors() const;
    /// The first daily pass on sale, or null.
    Ref<InappDescriptor> DailyPassInappDescriptor() const;

private:
    Inapps InappsOf(InappType type) const;

    Ref<DescriptorRegistry> _registry;
};

} // namespace Taleon
