/*
 * Builds the list of packs that may be featured from the descriptors and picks one at random on
 * request. Init has to run before a pick can yield a slot, and again to take in changed
 * descriptors, since the list is a copy.
 */
#include "game/store/slots/StoreSlotsService.h"

#include "game/base/config/DescriptorAccess.h"
#include "game/base/config/descriptors/StoreSlotsDescriptor.h"
#include "game/base/config/descriptors/VipDescriptor.h"

namespace Taleon {

void StoreSlotsService::Describe(Injections<StoreSlotsService>& d) {
    d.Inject(&StoreSlotsService::_descriptors);
}

void StoreSlotsService::Init() {
    const std::vector<StoreSlotDescriptor> featured = _descriptors->StoreSlotsDescriptor()->StoreSlots;
    const Ref<VipDescriptor> vip = _descriptors->VipDescriptor();

    _slots.clear();
    if (std::ranges::count(featured, vip->PackId, &StoreSlotDescriptor::PackId) > 0) {
        _slots.push_back({StoreSlotType::VIP, vip->PackId, vip->Tier, vip->Award, 0, vip->Discount, vip->TotalAward,
                          CalculateVipTime()});
    }
    for (const StoreSlotDescriptor& slot : featured) {
        // An id with no in-app descriptor is skipped.
        if (const Ref<InappDescriptor> pack = _descriptors->InappDescriptors()->Get(slot.PackId)) {
            _slots.push_back({StoreSlotType::INAPP, pack->Id, pack->Tier, pack->Diamonds, pack->Keys, pack->Discount,
                              pack->Diamonds, 0});
        }
    }
}

Ref<StoreSlot> StoreSlotsService::GetRandomStoreSlot() const {
    // bounded(n) gives 0 to n - 1, so 3 slots give an index from 0 to 2; the emptiness test keeps
    // it from being called with 0.
    return HasStoreSlots() ? New<StoreSlot>(_slots[QRandomGenerator::global()->bounded(int(_slots.size()))]) : nullptr;
}

int StoreSlotsService::CalculateVipTime() const {
    constexpr int SEC_IN_DAY = 86400;
    // Whole-number division drops a part of a day: 2592000 seconds give 30, 90000 give 1, and 3600
    // give 0, which is raised to 1.
    return std::max(1, _descriptors->VipDescriptor()->DurationInSec / SEC_IN_DAY);
}

} // namespace Taleon
