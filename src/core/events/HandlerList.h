#pragma once

#include "platform/base/Event.h"

namespace Taleon {

/// Handlers for a caller that runs them one by one: to stop half-way, or to contain each one's failure.
/// As with `Event`, a handler ends with its owner. Two are equal when owner and member function are; lambdas never.
template <class... Args>
class HandlerList {
public:
    struct Handler : Event<Args...> {
        using EventBase::KeyOf;

        const Object* Owner = nullptr;
        QByteArray Key;
    };
    using Handlers = std::vector<std::shared_ptr<Handler>>;

    template <class Owner, class Function>
    void Add(Owner* owner, const Function& function) {
        AddAdapted(owner, function, function);
    }

    /// Calls `adapter`, but is found again under `function`.
    template <class Owner, class Function, class Adapter>
    void AddAdapted(Owner* owner, const Function& function, Adapter adapter) {
        auto handler = std::make_shared<Handler>();
        handler->Owner = owner;
        handler->Key = Handler::KeyOf(function);
        handler->Subscribe(owner, std::move(adapter));
        _handlers.push_back(std::move(handler));
    }

    template <class Function>
    bool Contains(const Object* owner, const Function& function) const {
        return Find(owner, Handler::KeyOf(function)) != _handlers.end();
    }

    /// Removes the first equal handler and tells whether there was one.
    template <class Function>
    bool Remove(const Object* owner, const Function& function) {
        const auto found = Find(owner, Handler::KeyOf(function));
        if (found == _handlers.end()) {
            return false;
        }
        _handlers.erase(found);
        return true;
    }

    void Remove(const Object* owner) {
        std::erase_if(_handlers, [owner](const auto& handler) { return handler->Owner == owner; });
    }

    /// Forgets the handlers whose owners are gone and tells how many they were.
    size_t DropEnded() {
        return std::erase_if(_handlers, [](const auto& handler) { return handler->IsEmpty(); });
    }

    /// Later additions and removals do not change a snapshot.
    Handlers Snapshot() const { return _handlers; }

    void Invoke(const Args&... args) {
        DropEnded();
        for (const auto& handler : Snapshot()) {
            handler->Invoke(args...);
        }
    }

private:
    typename Handlers::const_iterator Find(const Object* owner, const QByteArray& key) const {
        return std::ranges::find_if(_handlers, [&](const auto& handler) {
            return !key.isEmpty() && handler->Owner == owner && handler->Key == key && !handler->IsEmpty();
        });
    }

    Handlers _handlers;
};

} // namespace Taleon
