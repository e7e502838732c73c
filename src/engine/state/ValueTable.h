#pragma once

#include "platform/json/Json.h"

#include <QHashFunctions>
#include <QString>
#include <algorithm>
#include <memory>
#include <vector>

namespace Taleon {

/// A story's values by name, as the engine holds them while it runs. A copy shares the entries until one of the two
/// writes, and then costs one array: the editor's check keeps the values of many places of a chapter, and the
/// engine writes after nearly each. The entries stand in the order of their names' numbers, so a name is found by
/// halving, and the order is not that of their writing.
template <class Value>
class ValueTable {
public:
    /// A story holds a few values, most often: they are compared by name, and only more are found by their numbers.
    static constexpr std::size_t FEW = 8;

    struct Entry {
        std::size_t Hash = 0;
        QString Key;
        Value Held;
    };

    const Value* Find(const QString& key) const {
        const Entry* entry = EntryOf(key);
        return entry ? &entry->Held : nullptr;
    }
    bool Contains(const QString& key) const { return EntryOf(key) != nullptr; }
    /// The entry of the name, or null.
    const Entry* EntryOf(const QString& key) const {
        if (!_entries) {
            return nullptr;
        }
        if (_entries->size() <= FEW) {
            const auto at =
                std::ranges::find_if(*_entries, [&key](const Entry& entry) { return SameName(entry.Key, key); });
            return at == _entries->end() ? nullptr : &*at;
        }
        const std::size_t hash = qHash(key);
        for (auto at = std::ranges::lower_bound(*_entries, hash, {}, &Entry::Hash);
             at != _entries->end() && at->Hash == hash; ++at) {
            if (at->Key == key) {
                return &*at;
            }
        }
        return nullptr;
    }
    /// The entry under which the table holds a script's name: a saved state's keys come back from the server in
    /// camel case, so what was put under "Anna" may be under "anna"; null where it holds neither.
    const Entry* EntryNamed(const QString& name) const {
        const Entry* entry = EntryOf(name);
        return entry || IsEmpty() ? entry : EntryOf(JsonRules::CamelCase(name));
    }
    /// The value of an entry of this table, to change in place.
    Value& ToWrite(const Entry* entry) {
        const auto at = std::size_t(entry - _entries->data());
        return Own()[at].Held;
    }
    /// Adds a name that the table does not hold, and gives its number.
    std::size_t Add(const QString& key, Value value) {
        const std::size_t hash = qHash(key);
        std::vector<Entry>& entries = Own();
        const auto at = std::ranges::upper_bound(entries, hash, {}, &Entry::Hash);
        entries.insert(at, Entry{hash, key, std::move(value)});
        return hash;
    }

    std::size_t Size() const { return _entries ? _entries->size() : 0; }
    bool IsEmpty() const { return Size() == 0; }
    const Entry* begin() const { return _entries ? _entries->data() : nullptr; }
    const Entry* end() const { return _entries ? _entries->data() + _entries->size() : nullptr; }

private:
    /// A name read from the script shares its text with the one written from it, most often.
    static bool SameName(const QString& held, const QString& name) {
        return held.size() == name.size() &&
               (held.constData() == name.constData() || std::equal(held.begin(), held.end(), name.begin()));
    }
    /// The entries of this table alone, copied first where another shares them.
    std::vector<Entry>& Own() {
        if (!_entries) {
            _entries = std::make_shared<std::vector<Entry>>();
        } else if (_entries.use_count() > 1) {
            _entries = std::make_shared<std::vector<Entry>>(*_entries);
        }
        return *_entries;
    }

    std::shared_ptr<std::vector<Entry>> _entries;
};

} // namespace Taleon
