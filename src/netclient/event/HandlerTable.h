/*
 * Keeps one callback list per type and hands out copies of those lists, so a caller can run them
 * while the table changes. Ids are unique across all types, which lets Remove work without knowing
 * the type. The table takes no lock itself; its owner must do so where threads share it.
 */
#pragma once

#include "netclient/util/CopyOnWriteList.h"

#include <functional>
#include <typeindex>
#include <unordered_map>

namespace Taleon::Net {

/// Names one added callback, for removing it again.
enum class HandlerId : uint64_t {};

/// Callbacks by type, in the order in which they were added. They may add and remove callbacks while they run.
template <class Argument>
class HandlerTable {
public:
    using Callback = std::function<void(const Argument&)>;

    struct Entry {
        HandlerId Id;
        Callback Call;

        // Lets a list find an entry by id, since two std::function objects cannot be compared.
        bool operator==(HandlerId id) const { return Id == id; }
    };

    HandlerId Add(std::type_index type, Callback callback) {
        const auto id = HandlerId(++_lastId);
        _handlers[type].Add({id, std::move(callback)});
        return id;
    }

    void Remove(HandlerId id) {
        for (auto& [type, list] : _handlers) {
            list.Remove(id);
        }
        // Empty lists go only after the loop, because erasing inside it would invalidate its
        // iterator.
        std::erase_if(_handlers, [](const auto& typeAndList) { return typeAndList.second.Count() == 0; });
    }

    // Leaves _lastId alone, so an id from before the clearing never matches a later entry.
    void Clear() { _handlers.clear(); }

    QList<Entry> Of(std::type_index type) const {
        const auto found = _handlers.find(type);
        return found == _handlers.end() ? QList<Entry>() : found->second.Snapshot();
    }

    std::unordered_map<std::type_index, std::vector<Callback>> All() const {
        std::unordered_map<std::type_index, std::vector<Callback>> all;
        for (const auto& [type, list] : _handlers) {
            for (const Entry& entry : list.Snapshot()) {
                all[type].push_back(entry.Call);
            }
        }
        return all;
    }

private:
    std::unordered_map<std::type_index, CopyOnWriteList<Entry>> _handlers;
    uint64_t _lastId = 0;
};

} // namespace Taleon::Net
