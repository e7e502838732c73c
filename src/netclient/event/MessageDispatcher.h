#pragma once

#include "netclient/event/HandlerTable.h"
#include "netclient/io/Value.h"

namespace Taleon::Net {

template <class T>
using MessageHandler = std::function<void(const T&)>;

/// Hands a user message to the handlers of its class, then of its interfaces, its base classes and finally of `Value`.
/// For the application's thread only. A failing handler ends the delivery and reaches the caller.
class MessageDispatcher {
public:
    template <class T>
    HandlerId AddHandler(MessageHandler<T> handler) {
        return AddHandler(typeid(T),
                          [handler = std::move(handler)](const Value& message) { handler(message.As<T>()); });
    }

    HandlerId AddHandler(std::type_index type, MessageHandler<Value> handler) {
        return _handlers.Add(type, std::move(handler));
    }
    void AddHandlersList(std::type_index type, const std::vector<MessageHandler<Value>>& handlers);
    void RemoveHandler(HandlerId handler) { _handlers.Remove(handler); }
    void RemoveAllHandlers() { _handlers.Clear(); }
    auto GetHandlers() const { return _handlers.All(); }

    void FireUserMessage(const Value& message) const;

private:
    HandlerTable<Value> _handlers;
};

} // namespace Taleon::Net
