/*
 * Names the descriptor tables to load and gives typed access to them. `ConfigureLoader` lists the
 * tables, and the accessors ask the registry anew at each call and keep nothing themselves. A new
 * table therefore needs an entry in the loader as well as an accessor.
 */
#include "game/base/config/DescriptorAccess.h"

#include "game/base/config/descriptors/AdDiamondsDescriptor.h"
#include "game/base/config/descriptors/InappDescriptor.h"
#include "game/base/config/descriptors/KeysDescriptor.h"
#include "game/base/config/descriptors/ReferralDescriptor.h"
#include "game/base/config/descriptors/StoreSlotsDescriptor.h"
#include "game/base/config/descriptors/VipDescriptor.h"
#include "resources/descriptors/DescriptorLoader.h"
#include "resources/descriptors/DescriptorRegistry.h"

namespace Taleon {
namespace {

// Both the loader and the lookup use this name, so the two cannot drift apart.
const QString INAPPS = "inapps";
constexpr bool IGNORE_PARSING_ERRORS = true;

} // namespace

void DescriptorAccess::Describe(Injections<DescriptorAccess>& d) {
    d.Inject(&DescriptorAccess::_registry);
}

void DescriptorAccess::ConfigureLoader(DescriptorLoader& loader) {
    loader.AddCollection<InappDescriptor>(INAPPS, IGNORE_PARSING_ERRORS);
    // The types need `Taleon::` because inside this class the accessors of the same name hide
    // them.
    loader.AddSingle<Taleon::ReferralDescriptor>("referral", IGNORE_PARSING_ERRORS);
    loader.AddSingle<Taleon::KeysDescriptor>("keys", IGNORE_PARSING_ERRORS);
    loader.AddSingle<Taleon::VipDescriptor>("vip", IGNORE_PARSING_ERRORS);
    loader.AddSingle<Taleon::AdDiamondsDescriptor>("adDiamonds", IGNORE_PARSING_ERRORS);
    loader.AddSingle<Taleon::StoreSlotsDescriptor>("storeSlots", IGNORE_PARSING_ERRORS);
}

Ref<ReferralDescriptor> DescriptorAccess::ReferralDescriptor() const {
    return _registry->RequireSingle<Taleon::ReferralDescriptor>();
}

Ref<KeysDescriptor> DescriptorAccess::KeysDescriptor() const {
    return _registry->RequireSingle<Taleon::KeysDescriptor>();
}

Ref<VipDescriptor> DescriptorAccess::VipDescriptor() const {
    return _registry->RequireSingle<Taleon::VipDescriptor>();
}

Ref<AdDiamondsDescriptor> DescriptorAccess::AdDiamondsDescriptor() const {
    return _registry->RequireSingle<Taleon::AdDiamondsDescriptor>();
}

Ref<StoreSlotsDescriptor> DescriptorAccess::StoreSlotsDescriptor() const {
    return _registry->RequireSingle<Taleon::StoreSlotsDescriptor>();
}

Ref<DescriptorCollection<InappDescriptor>> DescriptorAccess::InappDescriptors() const {
    return _registry->RequireCollection<InappDescriptor>(INAPPS);
}

DescriptorAccess::Inapps DescriptorAccess::DiamondInappDescriptors() const {
    return InappsOf(InappType::DIAMONDS);
}

DescriptorAccess::Inapps DescriptorAccess::KeyInappDescriptors() const {
    return InappsOf(InappType::KEYS);
}

Ref<InappDescriptor> DescriptorAccess::DailyPassInappDescriptor() const {
    const Inapps passes = InappsOf(InappType::DAILYPASS);
    // `front()` on an empty vector is undefined, hence the test first.
    return passes.empty() ? nullptr : passes.front();
}

DescriptorAccess::Inapps DescriptorAccess::InappsOf(InappType type) const {
    // Works on a list of its own, so erasing from it leaves the registry's collection whole. The
    // order is kept: from DIAMONDS, KEYS, DIAMONDS, a call for DIAMONDS gives the first and the
    // third.
    Inapps inapps = InappDescriptors()->ToList();
    std::erase_if(inapps, [type](const Ref<InappDescriptor>& inapp) { return inapp->InappType != type; });
    return inapps;
}

} // namespace Taleon
