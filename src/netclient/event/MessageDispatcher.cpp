/*
 * Delivers a message by working out the ordered list of types it counts as, then running the
 * handlers of each type in turn.
 */
#include "netclient/event/MessageDispatcher.h"

#include "netclient/io/SerializationContext.h"

namespace Taleon::Net {

namespace {

std::vector<std::type_index> DeliveryOrder(const Value& message) {
    std::vector<std::type_index> types{message.Type()};
    if (message.TryAs<TransferObject>()) {
        const ObjectDescriptor& descriptor = SerializationContext::GetDescriptor(message.Type());
        std::ranges::copy(descriptor.Interfaces(), std::back_inserter(types));
        for (const ObjectDescriptor* base = descriptor.Base(); base; base = base->Base()) {
            types.push_back(base->Type());
        }
    }
    types.emplace_back(typeid(Value));
    return types;
}

} // namespace

void MessageDispatcher::AddHandlersList(std::type_index type, const std::vector<MessageHandler<Value>>& handlers) {
    for (const auto& handler : handlers) {
        AddHandler(type, handler);
    }
}

void MessageDispatcher::FireUserMessage(const Value& message) const {
    if (message.IsNull()) {
        throw ArgumentNullException("message");
    }
    for (const std::type_index type : DeliveryOrder(message)) {
        // The handlers are looked up anew for each type, so one added during delivery still runs
        // if its type comes later.
        for (const auto handlers = _handlers.Of(type); const auto& handler : handlers) {
            handler.Call(message);
        }
    }
}

} // namespace Taleon::Net
