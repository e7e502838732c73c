#pragma once

#include "core/events/GameEvent.h"
#include "core/events/HandlerList.h"
#include "platform/scene/Component.h"

#include <source_location>

namespace Taleon {

/// Runs the handlers of an event's name, then those for every event, then passes the event to the nearest dispatcher
/// above. A handler's failure is logged and goes no further. Services derive from it to announce their changes:
///     _reading->AddListener<ReadEpisodeEvent>(ReadEpisodeEvent::FINISHED, this, &Panel::OnFinished);
/// A handler is a member function of its owner or a lambda; it takes the event or nothing, and ends with the owner.
class GameEventDispatcher : public Component {
public:
    /// `T` may be left out for a member function.
    template <class T = GameEvent, class Owner, class Function>
    void AddListener(const QString& eventName, Owner* owner, Function handler) {
        if (HasListener(eventName, owner, handler)) {
            WarnAlreadyRegistered(eventName);
        } else {
            _handlers[eventName].AddAdapted(owner, handler, Adapt<T>(owner, handler));
        }
    }

    template <class Method>
    bool HasListener(const QString& eventName, const Object* owner, Method handler) const {
        const auto found = _handlers.find(eventName);
        return found != _handlers.end() && found->second.Contains(owner, handler);
    }

    template <class Method>
    void RemoveListener(const QString& eventName, const Object* owner, Method handler,
                        std::source_location caller = std::source_location::current()) {
        const auto found = _handlers.find(eventName);
        if (found == _handlers.end() || !found->second.Remove(owner, handler)) {
            ReportNotRemoved(eventName, caller);
        }
    }

    /// Removes all that the owner added for this name, lambdas included.
    void RemoveListeners(const QString& eventName, const Object* owner);

    template <class Owner, class Function>
    void AddAllEventListener(Owner* owner, Function handler) {
        _allEventHandlers.AddAdapted(owner, handler, Adapt<GameEvent>(owner, handler));
    }

    template <class Method>
    void RemoveAllEventListener(const Object* owner, Method handler,
                                std::source_location caller = std::source_location::current()) {
        if (!_allEventHandlers.Remove(owner, handler)) {
            WarnNoAllEventListener(caller);
        }
    }

    void Dispatch(GameEvent& event);
    void Dispatch(GameEvent&& event) { Dispatch(event); }

private:
    using Handlers = HandlerList<GameEvent*>;

    template <class T>
    static T& Cast(GameEvent* event) {
        if (auto* typed = dynamic_cast<T*>(event)) {
            return *typed;
        }
        throw InvalidCastException("The event '" + event->Name + "' is not a " + TypeName<T>());
    }

    template <class Class, class Result, class Parameter>
    static std::remove_cvref_t<Parameter>* EventOf(Result (Class::*)(Parameter));
    template <class Class, class Result, class Parameter>
    static std::remove_cvref_t<Parameter>* EventOf(Result (Class::*)(Parameter) const);

    template <class T, class Owner, class Function>
    static auto Adapt(Owner* owner, Function handler) {
        if constexpr (requires { EventOf(handler); }) {
            using Wanted = std::remove_pointer_t<decltype(EventOf(handler))>;
            return [owner, handler](GameEvent* event) { (owner->*handler)(Cast<Wanted>(event)); };
        } else if constexpr (std::is_member_function_pointer_v<Function> || std::is_invocable_v<Function&>) {
            return handler;
        } else {
            return [handler](GameEvent* event) mutable { handler(Cast<T>(event)); };
        }
    }

    static void WarnAlreadyRegistered(const QString& eventName);
    static void WarnNoAllEventListener(const std::source_location& caller);
    void ReportNotRemoved(const QString& eventName, const std::source_location& caller) const;
    void InvokeHandlers(GameEvent& event);

    std::map<QString, Handlers> _handlers;
    Handlers _allEventHandlers;
};

} // namespace Taleon
