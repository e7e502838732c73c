/*
 * Wraps containers in shared storage and answers identity and type questions by visiting the
 * variant. An alternative with get() is a shared pointer; all others are plain values or the empty
 * state.
 */
#include "netclient/io/Value.h"

namespace Taleon::Net {

Value Value::List(ValueList items) {
    Value value;
    value._storage = std::make_shared<ValueList>(std::move(items));
    return value;
}

Value Value::Map(ValueMap entries) {
    Value value;
    value._storage = std::make_shared<ValueMap>(std::move(entries));
    return value;
}

const void* Value::Identity() const {
    return std::visit(
        [](const auto& stored) -> const void* {
            if constexpr (requires { stored.get(); }) {
                return stored.get();
            } else {
                return nullptr;
            }
        },
        _storage);
}

std::type_index Value::Type() const {
    return std::visit(
        [](const auto& stored) -> std::type_index {
            if constexpr (requires { stored.get(); }) {
                // Through a reference, typeid looks up the run-time class of a polymorphic object;
                // a null pointer must not reach this.
                const auto& pointee = *stored;
                return typeid(pointee);
            } else {
                return typeid(stored);
            }
        },
        _storage);
}

} // namespace Taleon::Net
