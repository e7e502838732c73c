/*
 * Delivers a game event to the handlers of one scene object and then hands it to the next
 * dispatcher further up. Handlers for the event's name run first, then those for all events. A
 * handler can end the journey by stopping propagation, and destroying the dispatcher ends it too.
 * A handler that throws is logged and does not keep the others from running.
 */
#include "core/events/GameEventDispatcher.h"

#include "core/logging/LoggerFactory.h"
#include "platform/scene/SceneObject.h"

namespace Taleon {

REGISTER_COMPONENT(GameEventDispatcher);

namespace {

const auto LOG = LoggerFactory::GetLogger("GameEventDispatcher");

/// "File.Function".
QString CallerText(const std::source_location& caller) {
    // Takes the word before the first bracket, so "void Menu::Open(int)" in Menu.cpp gives
    // "Menu.Open".
    static const QRegularExpression FUNCTION_NAME(R"((\w+)\()");
    return QFileInfo(caller.file_name()).completeBaseName() + "." +
           FUNCTION_NAME.match(caller.function_name()).captured(1);
}

void LogHandlerFailure(const QString& eventName, const LoggedException& failure) {
    LogRecord record = LogRecord::Create("Invoke handler exception for event '" + eventName + "'").Exception(failure);
    // The first link is the failure itself, so a cause exists only from the second link on.
    if (failure.Chain.size() > 1) {
        const LoggedException::Link& cause = failure.Chain[1];
        record.Tag("innerExceptionType", ShortTypeName(cause.Type))
            .Tag("innerExceptionMessage", cause.Message)
            .Tag("innerExceptionStacktrace", cause.StackTrace);
    }
    LOG->Error(record);
}

} // namespace

void GameEventDispatcher::RemoveListeners(const QString& eventName, const Object* owner) {
    if (const auto found = _handlers.find(eventName); found != _handlers.end()) {
        found->second.Remove(owner);
    }
}

void GameEventDispatcher::Dispatch(GameEvent& event) {
    if (IsDestroyed()) {
        return;
    }
    // A handler may drop the last other reference to this dispatcher, and the members are still
    // used after the handlers return.
    const Ref<GameEventDispatcher> keptAlive = this;
    // Set only when empty, so the dispatchers further up still see the object where the event
    // began.
    if (!event.Target) {
        event.Target = Owner();
    }
    InvokeHandlers(event);

    // Checked again because the handlers may have destroyed this dispatcher or detached its
    // object.
    if (!event.Propagation || IsDestroyed() || !Owner() || !Owner()->Parent()) {
        return;
    }
    // The search starts at the parent; from the owner it could find this dispatcher again and
    // never end.
    if (const auto enclosing = Owner()->Parent()->GetComponentInParent<GameEventDispatcher>()) {
        enclosing->Dispatch(event);
    }
}

void GameEventDispatcher::InvokeHandlers(GameEvent& event) {
    // The loop runs over this local list, so handlers can add or remove listeners without
    // disturbing it.
    Handlers::Handlers snapshot;
    size_t dropped = _allEventHandlers.DropEnded();
    if (const auto named = _handlers.find(event.Name); named != _handlers.end()) {
        dropped += named->second.DropEnded();
        snapshot = named->second.Snapshot();
    }
    if (dropped > 0) {
        LOG->Trace("Handler can't be invoked as target destroyed for evt '" + event.Name + "'");
    }
    std::ranges::move(_allEventHandlers.Snapshot(), std::back_inserter(snapshot));

    for (const auto& handler : snapshot) {
        try {
            handler->Invoke(&event);
        } catch (...) {
            LogHandlerFailure(event.Name, std::current_exception());
        }
        // Stopping propagation also skips the remaining handlers here, not just the dispatchers
        // further up.
        if (!event.Propagation || IsDestroyed()) {
            return;
        }
    }
}

void GameEventDispatcher::WarnAlreadyRegistered(const QString& eventName) {
    LOG->Warn("Handler already registered for GameEvent=" + eventName);
}

void GameEventDispatcher::WarnNoAllEventListener(const std::source_location& caller) {
    LOG->Warn("AllEventListener not found. caller='" + CallerText(caller) + "'");
}

void GameEventDispatcher::ReportNotRemoved(const QString& eventName, const std::source_location& caller) const {
    // Tells a name that has no entry at all from one whose entry lacks the given handler.
    const char* reason = _handlers.contains(eventName) ? "Remove Listener error: handler not registered. GameEvent='"
                                                       : "Remove Listener error: no handlers found. GameEvent'=";
    LOG->Debug(reason + eventName + "' caller='" + CallerText(caller) + "'");
}

} // namespace Taleon
