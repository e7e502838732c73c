#pragma once

#include "core/bootstrap/BootstrapContext.h"

namespace Taleon {

/// The catalogue ids of the items in appearance or clothes presets. A null preset has none.
namespace PresetItems {

template <class Preset>
NameSet IdsOf(const Ref<Preset>& preset) {
    NameSet ids;
    if (preset) {
        for (const auto& [type, item] : preset->Items) {
            ids.insert(item->Id);
        }
    }
    return ids;
}

template <class Preset>
NameSet IdsOf(const std::vector<Ref<Preset>>& presets) {
    NameSet ids;
    for (const Ref<Preset>& preset : presets) {
        ids += IdsOf(preset);
    }
    return ids;
}

} // namespace PresetItems

} // namespace Taleon
