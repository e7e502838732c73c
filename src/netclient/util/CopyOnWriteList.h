#pragma once

#include <QList>

namespace Taleon::Net {

/// A list that may change while it is being enumerated: a Snapshot keeps the items it was taken with.
template <class T>
class CopyOnWriteList {
public:
    void Add(T item) { _list.append(std::move(item)); }
    bool Remove(const auto& item) { return _list.removeOne(item); }
    bool Contains(const auto& item) const { return _list.contains(item); }
    int Count() const { return int(_list.size()); }
    QList<T> Snapshot() const { return _list; }

private:
    QList<T> _list;
};

} // namespace Taleon::Net
