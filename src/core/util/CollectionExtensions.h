#pragma once

#include "platform/base/OrderedMap.h"

namespace Taleon::ListExtensions {

/// Chunks of `size` items; the last may be shorter.
template <class List>
std::vector<List> SplitList(const List& items, int size) {
    if (size <= 0) {
        throw ArgumentOutOfRangeException("The size of a chunk must be positive");
    }
    std::vector<List> chunks;
    for (auto start = items.begin(); start != items.end();) {
        const auto end = start + std::min<qsizetype>(size, items.end() - start);
        chunks.emplace_back(std::exchange(start, end), end);
    }
    return chunks;
}

template <class List>
typename List::value_type TakeAt(List& list, qsizetype index) {
    if (index < 0 || index >= std::ssize(list)) {
        throw ArgumentOutOfRangeException("Index was out of range.");
    }
    typename List::value_type item = std::move(list[index]);
    list.erase(list.begin() + index);
    return item;
}

/// Removes and returns the last item.
template <class List>
typename List::value_type Pop(List& list) {
    return TakeAt(list, std::ssize(list) - 1);
}

/// Removes and returns the first item.
template <class List>
typename List::value_type Shift(List& list) {
    return TakeAt(list, 0);
}

template <class List>
List& Shuffle(List& list) {
    std::shuffle(list.begin(), list.end(), *QRandomGenerator::global());
    return list;
}

} // namespace Taleon::ListExtensions

namespace Taleon::DictionaryExtensions {

/// Throws at the first key that is already there; the pairs before it stay.
template <class Key, class Value>
void AddAll(OrderedMap<Key, Value>& target, const OrderedMap<Key, Value>& other) {
    for (const auto& [key, value] : other) {
        target.Add(key, value);
    }
}

/// For values that are references to something with a `Clone`.
template <class Key, class Value>
OrderedMap<Key, Value> DeepClone(const OrderedMap<Key, Value>& source) {
    OrderedMap<Key, Value> copy;
    for (const auto& [key, value] : source) {
        copy.Add(key, value->Clone());
    }
    return copy;
}

} // namespace Taleon::DictionaryExtensions

namespace Taleon::EnumerableExtensions {

template <class Sequence>
QSet<typename Sequence::value_type> ToHashSet(const Sequence& sequence) {
    return {sequence.begin(), sequence.end()};
}

} // namespace Taleon::EnumerableExtensions
