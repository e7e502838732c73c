#pragma once

#include "core/ioc/Injection.h"
#include "platform/base/Ref.h"

namespace Taleon {

class DescriptorAccess;

enum class StoreSlotType { INAPP, VIP };

/// A pack that the home screen may feature.
struct StoreSlot {
    StoreSlotType Type = StoreSlotType::INAPP;
    QString PackId;
    int Tier = 0;
    int Diamonds = 0;
    int Keys = 0;
    int Discount = 0;
    int TotalAward = 0;
    /// 0 for an in-app pack.
    int DurationInDay = 0;
};

/// Turns the "storeSlots" descriptor into slots: the VIP pack first and once, then the in-app packs that exist.
class StoreSlotsService : public Object {
public:
    static void Describe(Injections<StoreSlotsService>& d);

    void Init();
    void Clear() { _slots.clear(); }
    bool HasStoreSlots() const { return !_slots.empty(); }
    /// Null when there is none.
    Ref<StoreSlot> GetRandomStoreSlot() const;
    /// The VIP period in whole days, at least one.
    int CalculateVipTime() const;

private:
    Ref<DescriptorAccess> _descriptors;
    std::vector<StoreSlot> _slots;
};

} // namespace Taleon
