/*
 * Implements both repository interfaces with plain members, an ordered map for many models and one
 * reference for a single model, so no call turns a model into JSON or reaches the settings.
 */
#pragma once

#include "core/repository/IModelRepository.h"
#include "platform/base/OrderedMap.h"

namespace Taleon {

/// Models by id, for as long as the repository lives.
template <class T>
class MemoryRepository : public IModelRepository<T> {
public:
    Ref<T> Get(const QString& id) const override { return _records.Get(id); }
    bool Exists(const QString& id) const override { return _records.Contains(id); }

    void Set(const QString& id, Ref<T> model) override {
        // Only `Set` checks the id, which keeps an empty one from ever becoming a key.
        if (id.isEmpty()) {
            throw NullReferenceException("id cannot be null or empty!");
        }
        _records.Set(id, std::move(model));
    }

    void Delete(const QString& id) override { _records.Remove(id); }
    void Clear() { _records.Clear(); }
    std::vector<QString> Keys() const { return _records.Keys(); }

private:
    OrderedMap<QString, Ref<T>> _records;
};

/// One model, for as long as the repository lives.
template <class T>
class SingleModelRepository : public ISingleModelRepository<T> {
public:
    Ref<T> Get() const override { return _model; }
    Ref<T> Require() const override {
        return Preconditions::CheckNotNull(_model, "Object  " + ShortTypeName<T>() + " not found");
    }
    void Set(Ref<T> model) override { _model = std::move(model); }
    // The inherited `Exists` tests what `Get` gives, so it turns false here and `Require` throws
    // until the next `Set`.
    void Delete() override { _model = nullptr; }

private:
    Ref<T> _model;
};

} // namespace Taleon
