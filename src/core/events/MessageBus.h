#pragma once

#include "platform/base/Event.h"

namespace Taleon {

/// The subscribers to one message class, by topic. A message that nobody listens for is dropped.
template <class Message>
using Broker = std::map<QString, Event<Message>>;

/// The sending end of the bus for one message class; inject it as `Ref<Publisher<UiEvent>>`.
template <class Message>
class Publisher {
public:
    explicit Publisher(Ref<Broker<Message>> broker) : _broker(std::move(broker)) {}

    /// The handlers run before this returns.
    void Publish(const QString& topic, const Message& message = {}) const { (*_broker)[topic].Invoke(message); }

private:
    Ref<Broker<Message>> _broker;
};

/// Listens until it is disposed or dropped.
class BusSubscription final : public Object, public IDisposable {
public:
    void Dispose() override { EndSubscriptions(); }
};

/// The receiving end of the bus for one message class; inject it as `Ref<Subscriber<UiEvent>>`.
template <class Message>
class Subscriber {
public:
    explicit Subscriber(Ref<Broker<Message>> broker) : _broker(std::move(broker)) {}

    /// Listens for as long as the owner lives, as `Event::Subscribe` does.
    template <class Owner, class Function>
    void Subscribe(const QString& topic, Owner* owner, Function handler) const {
        (*_broker)[topic].Subscribe(owner, std::move(handler));
    }

    void Unsubscribe(const QString& topic, const Object* owner) const { (*_broker)[topic].Unsubscribe(owner); }

    template <class Function>
    [[nodiscard]] Ref<IDisposable> Subscribe(const QString& topic, Function handler) const {
        const auto subscription = New<BusSubscription>();
        Subscribe(topic, subscription.Get(), std::move(handler));
        return subscription;
    }

private:
    Ref<Broker<Message>> _broker;
};

} // namespace Taleon
