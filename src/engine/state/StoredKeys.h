#pragma once

#include "platform/json/Json.h"

namespace Taleon {

/// A saved state's map keys come back from the server in camel case: what was put under "Anna" is then under "anna".
/// Every access by a script's name goes through here: `state.Relations[StoredKeys::KeyOf(state.Relations, actor)]`.
namespace StoredKeys {

/// The key under which the map holds `name`; the name itself when there is no entry yet.
template <class Map>
QString KeyOf(const Map& map, const QString& name) {
    const auto holds = [&map](const QString& key) {
        if constexpr (requires { map.Contains(key); }) {
            return map.Contains(key);
        } else {
            return map.contains(key);
        }
    };
    if (holds(name)) {
        return name;
    }
    const QString saved = JsonRules::CamelCase(name);
    return holds(saved) ? saved : name;
}

template <class Value>
bool Contains(const OrderedMap<QString, Value>& map, const QString& name) {
    return map.Contains(KeyOf(map, name));
}

template <class Value>
Value Get(const OrderedMap<QString, Value>& map, const QString& name, std::type_identity_t<Value> fallback = {}) {
    return map.Get(KeyOf(map, name), std::move(fallback));
}

template <class Value>
void Set(OrderedMap<QString, Value>& map, const QString& name, std::type_identity_t<Value> value) {
    map.Set(KeyOf(map, name), std::move(value));
}

/// For listing a map: the one of the book's `names` that a key stands for, or else the key itself.
inline QString NameOf(const QString& key, const QStringList& names) {
    if (names.contains(key)) {
        return key;
    }
    const auto name = std::ranges::find(names, key, &JsonRules::CamelCase);
    return name == names.end() ? key : *name;
}

} // namespace StoredKeys

} // namespace Taleon
