/*
 * Runs the callbacks registered for one event type, and removes them, under a single lock shared
 * with adding.
 */
#include "netclient/event/EventDispatcher.h"

#include "core/logging/LoggerFactory.h"

namespace Taleon::Net {

namespace {

const auto LOG = LoggerFactory::GetLogger("HUX");

}

void EventDispatcher::RemoveEventListener(HandlerId listener) {
    const std::scoped_lock lock(_lock);
    _handlers.Remove(listener);
}

void EventDispatcher::Dispatch(std::type_index type, const ClientEvent& event) {
    if (type == typeid(ConnectionLostEvent)) {
        LOG->Trace("DispatchEvent event ConnectionLostEvent");
    }
    const std::scoped_lock lock(_lock);
    // Walks its own copy of the list, so a listener that adds or removes another, which the
    // recursive lock permits, changes only later dispatches.
    for (const auto listeners = _handlers.Of(type); const auto& listener : listeners) {
        try {
            listener.Call(event);
        } catch (const std::exception& error) {
            const LoggedException failure(error);
            LOG->Error("event dispatch failed. Stacktrace:" + failure.Chain.front().StackTrace, failure);
        }
    }
}

} // namespace Taleon::Net
