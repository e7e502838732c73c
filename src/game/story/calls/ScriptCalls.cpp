#include "game/story/calls/ScriptCalls.h"

#include "core/logging/LoggerFactory.h"
#include "engine/StoryEngine.h"
#include "platform/base/Numbers.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("StoryController");

} // namespace

void ScriptCalls::On(const QString& command, Action<Call> handler) {
    BindCall(command, GoesOn::AFTER_THE_READER, std::move(handler));
}

void ScriptCalls::OnImmediate(const QString& command, Action<Call> handler) {
    BindCall(command, GoesOn::AT_ONCE, [this, handler](Call call) {
        handler(call);
        _stage.Engine->Next();
    });
}

void ScriptCalls::BindCall(const QString& command, GoesOn goesOn, Action<Call> handler) {
    CallRegistration& registration = _stage.Engine->RequireCall(command);
    const GoesOn listed = registration.GoesOnAtOnce()     ? GoesOn::AT_ONCE
                          : registration.GoesOnByItself() ? GoesOn::BY_ITSELF
                                                          : GoesOn::AFTER_THE_READER;
    if (listed != goesOn) {
        static const QString WAYS[] = {"after the reader", "at once", "by itself"};
        LOG->Error(QString("the command %1 goes on %2, and the command table says %3")
                       .arg(command, WAYS[int(goesOn)], WAYS[int(listed)]));
    }
    registration.Method(Bind(this, [handler](StoryEngine&, Call call) { handler(call); }));
}

void ScriptCalls::OnHeld(const QString& command, Menu menu, std::function<Task<>(Call)> handler) {
    BindHeld(command, GoesOn::AFTER_THE_READER, menu, std::move(handler));
}

void ScriptCalls::OnPlayed(const QString& command, Menu menu, std::function<Task<>(Call)> handler) {
    BindHeld(command, GoesOn::BY_ITSELF, menu, std::move(handler));
}

void ScriptCalls::BindHeld(const QString& command, GoesOn goesOn, Menu menu, std::function<Task<>(Call)> handler) {
    BindCall(command, goesOn,
             [=, this](Call call) { _stage.Controller->Hold(command, menu, std::bind_front(handler, call)); });
}

int ScriptCalls::IntegerIn(Call call, const QString& name) {
    return Numbers::TryParseInt(call.GetString(name)).value_or(0);
}

} // namespace Taleon
