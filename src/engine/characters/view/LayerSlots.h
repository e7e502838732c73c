#pragma once

#include "resources/templates/ComponentData.h"

namespace Taleon {

/// The nodes of a character's container that take its layers, by layer type.
template <class LayerType>
class LayerSlots {
public:
    /// `fields` names the template's field for each layer type, in the order of the types' values.
    void Read(const ComponentData& data, std::initializer_list<const char*> fields) {
        for (const char* field : fields) {
            _slots.push_back(data.GetObject(field));
        }
    }

    /// Null when the template has no such slot.
    Ref<SceneObject> operator[](LayerType type) const {
        const auto index = static_cast<std::size_t>(type);
        if (index >= _slots.size()) {
            throw ArgumentException("undefined type: " + EnumName(type));
        }
        return _slots[index].Lock();
    }

private:
    std::vector<WeakRef<SceneObject>> _slots;
};

} // namespace Taleon
