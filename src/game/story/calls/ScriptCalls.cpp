#include "game/story/calls/ScriptCalls.h"

#include "engine/StoryEngine.h"
#include "platform/base/Numbers.h"

namespace Taleon {

void ScriptCalls::On(const QString& command, Action<Call> handler) {
    _stage.Engine->RequireCall(command).Method(Bind(this, [handler](StoryEngine&, Call call) { handler(call); }));
}

void ScriptCalls::OnImmediate(const QString& command, Action<Call> handler) {
    On(command, [this, handler](Call call) {
        handler(call);
        _stage.Engine->Next();
    });
}

void ScriptCalls::OnHeld(const QString& command, Menu menu, std::function<Task<>(Call)> handler) {
    On(command, [=, this](Call call) { _stage.Controller->Hold(command, menu, std::bind_front(handler, call)); });
}

int ScriptCalls::IntegerIn(Call call, const QString& name) {
    return Numbers::TryParseInt(call.GetString(name)).value_or(0);
}

} // namespace Taleon
