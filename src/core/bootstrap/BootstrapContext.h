#pragma once

#include "platform/base/Ref.h"
#include "platform/base/TypeName.h"

#include <any>

namespace Taleon {

/// The values that start-up tasks leave for later ones, each shared through a `Ref`.
/// Sets of asset or bundle names are kept as `NameSet`.
class BootstrapContext {
public:
    /// Stores the object under the name of `T`.
    template <class T>
    BootstrapContext& Put(Ref<T> object) {
        if (!object) {
            throw NullReferenceException("Cannot put null into the start-up context");
        }
        return Put(TypeName<T>(), std::move(object));
    }

    template <class T>
    BootstrapContext& Put(const QString& key, Ref<T> object) {
        _values[key] = std::move(object);
        return *this;
    }

    bool Contains(const QString& key) const { return _values.contains(key); }

    template <class T>
    Ref<T> Get() const {
        return Get<T>(TypeName<T>());
    }

    /// Null when nothing is stored; throws `InvalidCastException` when the value is not a `T`.
    template <class T>
    Ref<T> Get(const QString& key) const {
        const auto found = _values.find(key);
        if (found == _values.end()) {
            return nullptr;
        }
        if (const auto* object = std::any_cast<Ref<T>>(&found->second)) {
            return *object;
        }
        throw InvalidCastException("The start-up value '" + key + "' is not a " + TypeName<T>());
    }

    template <class T>
    Ref<T> GetOrCreate(const QString& key) {
        if (!Get<T>(key)) {
            Put(key, New<T>());
        }
        return Get<T>(key);
    }

private:
    std::map<QString, std::any> _values;
};

using NameSet = QSet<QString>;

} // namespace Taleon
