#pragma once

#include "platform/base/Ref.h"
#include <tuple>

namespace Taleon {

/// One handler of one event. It ends when it is removed or when its owner is destroyed, and then lets go of whatever
/// the handler captured.
class Subscription {
public:
    using Handler = std::function<void(void* arguments)>;

    static std::shared_ptr<Subscription> Start(Object* owner, QByteArray key, Handler handler);

    void Call(void* arguments) const;
    void End() { _handler.reset(); }
    bool HasEnded() const { return !_handler; }
    bool Matches(const Object* owner, const QByteArray& key) const;

private:
    Object* _owner = nullptr;
    QByteArray _key;
    std::shared_ptr<Handler> _handler;
};

/// The part of Event that does not depend on its arguments. A copy starts without handlers.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) {}
    EventBase& operator=(const EventBase&) { return *this; }

    void Unsubscribe(const Object* owner) { Remove(owner, {}); }

    template <class Method>
    void Unsubscribe(const Object* owner, Method method) {
        Remove(owner, KeyOf(method));
    }

    void Clear();
    bool IsEmpty() const;

protected:
    template <class Function>
    static QByteArray KeyOf(const Function& function) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            return {reinterpret_cast<const char*>(&function), sizeof function};
        } else {
            return {};
        }
    }

    void Add(Object* owner, QByteArray key, Subscription::Handler handler);
    void Call(void* arguments) const;

private:
    void Remove(const Object* owner, const QByteArray& key);

    std::vector<std::shared_ptr<Subscription>> _subscriptions;
    std::size_t _pruneAt = 0;
};

/// Handlers, called in the order in which they subscribed. They may subscribe, unsubscribe or destroy the event
/// meanwhile; a failure of one reaches whoever raised the event.
template <class... Args>
class Event : public EventBase {
public:
    /// `handler` is a member function of the owner or a lambda, which may capture `this`. It takes all the arguments or
    /// none, and may return a Task. Without an owner it stays as long as the event.
    template <class Owner, class Function>
    void Subscribe(Owner* owner, Function handler) {
        Add(owner, KeyOf(handler), [owner, handler](void* packed) mutable {
            std::apply([&](const Args&... args) { CallHandler(owner, handler, args...); },
                       *static_cast<Packed*>(packed));
        });
    }

    template <class Owner, class Function>
    void Subscribe(const Ref<Owner>& owner, Function handler) {
        Subscribe(&*owner, std::move(handler));
    }

    template <class Function>
    void Subscribe(std::nullptr_t, Function handler) {
        Subscribe(static_cast<Object*>(nullptr), std::move(handler));
    }

    void Invoke(const Args&... args) const {
        Packed packed(args...);
        Call(&packed);
    }

    void operator()(const Args&... args) const { Invoke(args...); }

private:
    using Packed = std::tuple<const Args&...>;

    template <class Owner, class Function>
    static void CallHandler(Owner* owner, Function& handler, const Args&... args) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            if constexpr (std::is_invocable_v<Function, Owner*, const Args&...>) {
                (owner->*handler)(args...);
            } else {
                (owner->*handler)();
            }
        } else if constexpr (std::is_invocable_v<Function&, const Args&...>) {
            handler(args...);
        } else {
            handler();
        }
    }
};

} // namespace Taleon
