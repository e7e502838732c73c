#pragma once

#include "netclient/event/ClientEvents.h"
#include "netclient/event/HandlerTable.h"

#include <mutex>

namespace Taleon::Net {

template <class T>
using EventHandler = std::function<void(const T&)>;

/// Calls the listeners of exactly an event's type. A failing listener is logged and the next one still runs.
class EventDispatcher {
public:
    template <std::derived_from<ClientEvent> T>
    HandlerId AddEventListener(EventHandler<T> listener) {
        const std::scoped_lock lock(_lock);
        return _handlers.Add(typeid(T), [listener = std::move(listener)](const ClientEvent& event) {
            listener(static_cast<const T&>(event));
        });
    }

    void RemoveEventListener(HandlerId listener);

    template <std::derived_from<ClientEvent> T>
    void DispatchEvent(const T& event) {
        Dispatch(typeid(T), event);
    }

private:
    void Dispatch(std::type_index type, const ClientEvent& event);

    std::recursive_mutex _lock;
    HandlerTable<ClientEvent> _handlers;
};

} // namespace Taleon::Net
