#pragma once

#include "platform/base/OrderedMap.h"
#include "platform/base/Ref.h"

namespace Taleon {

/// The part of a collection that does not depend on the class of its descriptors.
class DescriptorCollectionBase {
public:
    explicit DescriptorCollectionBase(QString name) : _name(std::move(name)) {}
    virtual ~DescriptorCollectionBase() = default;

    const QString& Name() const { return _name; }

protected:
    [[noreturn]] void FailMissing(const QString& id) const;
    [[noreturn]] void FailRepeated(const QString& id) const;

private:
    QString _name;
};

/// A named table of descriptors by id. Iterating gives the descriptors in the order of their insertion.
template <class T>
class DescriptorCollection : public DescriptorCollectionBase {
public:
    using Map = OrderedMap<QString, Ref<T>>;
    using DescriptorCollectionBase::DescriptorCollectionBase;

    /// Null when there is none.
    Ref<T> Get(const QString& id) const { return _map.Get(id); }

    Ref<T> Require(const QString& id) const {
        if (!Contains(id)) {
            FailMissing(id);
        }
        return Get(id);
    }

    void Put(const QString& id, Ref<T> descriptor) {
        if (Contains(id)) {
            FailRepeated(id);
        }
        _map.Set(id, descriptor);
        _list.push_back(std::move(descriptor));
    }

    /// Ids that are already here keep their descriptors.
    void PutAll(const Map& descriptors) {
        for (const auto& [id, descriptor] : descriptors) {
            if (!Contains(id)) {
                Put(id, descriptor);
            }
        }
    }

    void PutAll(const DescriptorCollection& other) { PutAll(other._map); }

    bool Contains(const QString& id) const { return _map.Contains(id); }
    int Size() const { return _map.Count(); }
    const Map& Values() const { return _map; }
    std::vector<Ref<T>> ToList() const { return _list; }

    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }

private:
    Map _map;
    std::vector<Ref<T>> _list;
};

} // namespace Taleon
