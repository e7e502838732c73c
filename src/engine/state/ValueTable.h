#pragma once

#include "platform/json/Json.h"

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <algorithm>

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
        if (Size() <= FEW) {
            const auto at =
                std::find_if(begin(), end(), [&key](const Entry& entry) { return SameName(entry.Key, key); });
            return at == end() ? nullptr : at;
        }
        const std::size_t hash = qHash(key);
        for (const Entry* at = std::lower_bound(begin(), end(), hash, ByHash()); at != end() && at->Hash == hash;
             ++at) {
            if (at->Key == key) {
                return at;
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
    /// The value of an entry of this table, to change in place. Where another shares the entries, they are copied
    /// first.
    Value& ToWrite(const Entry* entry) {
        const auto at = qsizetype(entry - begin());
        return _entries[at].Held;
    }
    /// Adds a name that the table does not hold, and gives its number.
    std::size_t Add(const QString& key, Value value) {
        const std::size_t hash = qHash(key);
        const auto at = std::upper_bound(begin(), end(), hash, ByHash()) - begin();
        _entries.insert(at, Entry{hash, key, std::move(value)});
        return hash;
    }

    std::size_t Size() const { return std::size_t(_entries.size()); }
    bool IsEmpty() const { return _entries.isEmpty(); }
    const Entry* begin() const { return _entries.constData(); }
    const Entry* end() const { return _entries.constData() + _entries.size(); }

private:
    /// A name read from the script shares its text with the one written from it, most often.
    static bool SameName(const QString& held, const QString& name) {
        return held.size() == name.size() &&
               (held.constData() == name.constData() || std::equal(held.begin(), held.end(), name.begin()));
    }
    struct ByHash {
        bool operator()(const Entry& entry, std::size_t hash) const { return entry.Hash < hash; }
        bool operator()(std::size_t hash, const Entry& entry) const { return hash < entry.Hash; }
    };

    /// Shared by the copies: the counts and the entries are one block, copied once one of them writes.
    QList<Entry> _entries;
};

} // namespace Taleon
