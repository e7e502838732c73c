#pragma once

#include "core/util/Preconditions.h"
#include "platform/base/Ref.h"

namespace Taleon {

/// Holds many models by id. `Get` gives null where `Require` throws `NullReferenceException`.
template <class T>
class IModelRepository {
public:
    virtual ~IModelRepository() = default;

    virtual Ref<T> Get(const QString& id) const = 0;
    Ref<T> Require(const QString& id) const {
        return Preconditions::CheckNotNull(Get(id), "Object with id=" + id + " not found");
    }
    virtual bool Exists(const QString& id) const = 0;
    virtual void Set(const QString& id, Ref<T> model) = 0;
    virtual void Delete(const QString& id) = 0;
};

/// Holds one model. `Get` gives null where `Require` throws `NullReferenceException`.
template <class T>
class ISingleModelRepository {
public:
    virtual ~ISingleModelRepository() = default;

    virtual Ref<T> Get() const = 0;
    virtual Ref<T> Require() const = 0;
    bool Exists() const { return static_cast<bool>(Get()); }
    virtual void Set(Ref<T> model) = 0;
    virtual void Delete() = 0;
};

} // namespace Taleon
