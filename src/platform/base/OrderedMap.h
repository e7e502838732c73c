/*
 * Stores the entries in a vector, which gives the order, and each key's index in a hash, which
 * gives the lookup. The two must agree: for every index i, _positions maps the key of _entries[i]
 * to i. Insertions go through Append and removals renumber what follows, so lookups and appends
 * take constant time on average while Remove is linear.
 */
#pragma once

#include "platform/base/Exception.h"
#include <QHash>
#include <vector>

namespace Taleon {

/// A map that keeps its entries in the order of their insertion. Inserting or removing invalidates references into it.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    // Goes through Set, so a repeated key keeps its first place and its last value: {a,1}, {b,2},
    // {a,3} gives a=3, b=2.
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) {
            Set(key, value);
        }
    }

    int Count() const { return int(_entries.size()); }
    bool IsEmpty() const { return _entries.empty(); }
    bool Contains(const Key& key) const { return _positions.contains(key); }

    /// Null when the key is absent.
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const Key& key) const {
        const int position = _positions.value(key, -1);
        return position < 0 ? nullptr : &_entries[position].second;
    }

    Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }
    const Value& At(const Key& key) const {
        if (const Value* value = Find(key)) {
            return *value;
        }
        throw KeyNotFoundException("The given key was not present in the dictionary.");
    }

    Value Get(const Key& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    // Adds a default value when the key is absent, so even a read can grow the map and invalidate
    // references. Get and Find leave it unchanged.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : Append(key, Value{});
    }

    /// Replaces the key's value in its place, or appends the entry.
    void Set(const Key& key, Value value) {
        if (Value* existing = Find(key)) {
            *existing = std::move(value);
        } else {
            Append(key, std::move(value));
        }
    }

    /// Throws ArgumentException when the key is already there.
    void Add(const Key& key, Value value) {
        if (Contains(key)) {
            throw ArgumentException("An item with the same key has already been added.");
        }
        Append(key, std::move(value));
    }

    bool Remove(const Key& key) {
        const int position = _positions.value(key, -1);
        if (position < 0) {
            return false;
        }
        // The hash goes first: key may refer to the entry itself, and erasing would put another
        // key in its place.
        _positions.remove(key);
        _entries.erase(_entries.begin() + position);
        // Entries behind the gap moved down by one. Removing a from a, b, c leaves b at 0 and c at
        // 1.
        for (int later = position; later < Count(); ++later) {
            _positions[_entries[later].first] = later;
        }
        return true;
    }

    void Clear() {
        _positions.clear();
        _entries.clear();
    }

    // Both return copies, which stay valid while the map changes.
    std::vector<Key> Keys() const { return Column<Key>(&value_type::first); }
    std::vector<Value> Values() const { return Column<Value>(&value_type::second); }

    // A caller may change an entry's second through these, but not its first, since _positions
    // still holds the old key.
    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    // Order counts: the same pairs inserted in another order compare unequal.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    // The key must be absent, which the callers check first; otherwise the vector would hold it
    // twice. Count() is read before the vector grows, so it is the new entry's index, and the hash
    // copies the key before it is moved.
    Value& Append(Key key, Value value) {
        _positions.insert(key, Count());
        return _entries.emplace_back(std::move(key), std::move(value)).second;
    }

    template <class T>
    std::vector<T> Column(T value_type::* member) const {
        std::vector<T> column;
        column.reserve(_entries.size());
        for (const value_type& entry : _entries) {
            column.push_back(entry.*member);
        }
        return column;
    }

    std::vector<value_type> _entries;
    QHash<Key, int> _positions;
};

} // namespace Taleon
