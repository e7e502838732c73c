#include "game/story/calls/ScriptCalls.h"

#include "core/logging/LoggerFactory.h"
#include "engine/StoryEngine.h"
#include "platform/base/Numbers.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("StoryController");

} // namespace

void ScriptCalls::On(const QString& command, Action<Call> handler) {
    BindCall(command, false, std::move(handler));
}

void ScriptCalls::OnImmediate(const QString& command, Action<Call> handler) {
    BindCall(command, true, [this, handler](Call call) {
        handler(call);
        _stage.Engine->Next();
    });
}

void ScriptCalls::BindCall(const QString& command, bool goesOnAtOnce, Action<Call> handler) {
    CallRegistration& registration = _stage.Engine->RequireCall(command);
    if (registration.GoesOnAtOnce() != goesOnAtOnce) {
        LOG->Error(QString("the command %1 %2 at once, and the command table says otherwise")
                       .arg(command, goesOnAtOnce ? "goes on" : "does not go on"));
    }
    registration.Method(Bind(this, [handler](StoryEngine&, Call call) { handler(call); }));
}

void ScriptCalls::OnHeld(const QString& command, Menu menu, std::function<Task<>(Call)> handler) {
    On(command, [=, this](Call call) { _stage.Controller->Hold(command, menu, std::bind_front(handler, call)); });
}

int ScriptCalls::IntegerIn(Call call, const QString& name) {
    return Numbers::TryParseInt(call.GetString(name)).value_or(0);
}

} // namespace Taleon
