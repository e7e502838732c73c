/*
 * Classifies a pair of presets by which sides exist and, when both do, by an item-by-item
 * comparison. Two missing sides count as `SAME`.
 */
#pragma once

#include "engine/characters/model/DifferentItemUtils.h"

namespace Taleon {

enum class DifferenceType { SAME, DIFFERENT, NO_RELEASED, NO_CURRENT };

/// The released and the current version of one preset; either may be null. Only their items are compared.
template <class P>
struct DiffPreset {
    Ref<P> ReleasedPreset;
    Ref<P> CurrentPreset;

    DifferenceType GetDifferenceType() const {
        if (!ReleasedPreset) {
            return CurrentPreset ? DifferenceType::NO_RELEASED : DifferenceType::SAME;
        }
        if (!CurrentPreset) {
            return DifferenceType::NO_CURRENT;
        }
        // The lookup goes by item type, so the order of the items plays no part.
        const auto isReleased = [this](const auto& entry) {
            const auto released = ReleasedPreset->FindItem(entry.first);
            return released && !DifferentItemUtils::IsDifferentItem(*released, *entry.second);
        };
        // The search covers the current items alone, so the counts must match too: released {HAIR,
        // MAKEUP} against current {HAIR} would otherwise pass as `SAME`.
        const bool same = ReleasedPreset->Items.Count() == CurrentPreset->Items.Count() &&
                          std::ranges::all_of(CurrentPreset->Items, isReleased);
        return same ? DifferenceType::SAME : DifferenceType::DIFFERENT;
    }
};

using AppearanceDiffPreset = DiffPreset<AppearancePreset>;
using ClothesDiffPreset = DiffPreset<ClothesPreset>;

} // namespace Taleon
