/*
 * Keeps loaded descriptors and hands them out by type. Collections are stored by name under their
 * untyped base class and cast back on request, while singles share one list that is searched by
 * class. `DescriptorLoader` fills both through its callbacks, and the `Require` methods throw
 * where `GetSingle` gives null.
 */
#pragma once

#include "resources/descriptors/DescriptorCollection.h"
#include "resources/descriptors/IConfigDescriptor.h"

namespace Taleon {

/// Where every feature looks its descriptors up: collections by name, singles by class.
class DescriptorRegistry {
public:
    /// Merges into a collection of the same name, whose ids keep their descriptors.
    template <class T>
    void AddCollection(const QString& name, Ref<DescriptorCollection<T>> collection) {
        if (ContainsCollection(name)) {
            // Merging {b, c} into {a, b} gives {a, b, c} with the old b. It throws when the stored
            // collection has another descriptor class.
            RequireCollection<T>(name)->PutAll(*collection);
        } else {
            _collections.insert(name, collection);
        }
    }

    template <class T>
    Ref<DescriptorCollection<T>> RequireCollection(const QString& collectionName) const {
        // An unknown name has already thrown in `Stored`, so a null here means a collection of
        // another class.
        if (auto collection = Stored(collectionName).As<DescriptorCollection<T>>()) {
            return collection;
        }
        throw InvalidCastException("Collection with name=" + collectionName + " does not hold " + TypeName<T>());
    }

    bool ContainsCollection(const QString& collectionName) const;
    void ClearCollection(const QString& collectionName);
    void Clear();

    template <class T>
    void AddSingle(Ref<T> descriptor) {
        if (ContainsSingle<T>()) {
            FailRepeated(*descriptor);
        }
        _descriptors.push_back(descriptor);
    }

    /// Null when there is none.
    template <class T>
    Ref<T> GetSingle() const {
        // The search is linear, and the first descriptor that casts to `T` is returned.
        for (const Ref<IDescriptor>& descriptor : _descriptors) {
            if (Ref<T> single = descriptor.As<T>()) {
                return single;
            }
        }
        return nullptr;
    }

    template <class T>
    bool ContainsSingle() const {
        return bool(GetSingle<T>());
    }

    template <class T>
    Ref<T> RequireSingle() const {
        if (Ref<T> single = GetSingle<T>()) {
            return single;
        }
        throw KeyNotFoundException("descriptor " + TypeName<T>() + " not found");
    }

private:
    Ref<DescriptorCollectionBase> Stored(const QString& collectionName) const;
    [[noreturn]] static void FailRepeated(const IDescriptor& descriptor);

    QHash<QString, Ref<DescriptorCollectionBase>> _collections;
    // `AddSingle` adds nothing for a class that `GetSingle` can already find.
    std::vector<Ref<IDescriptor>> _descriptors;
};

} // namespace Taleon
