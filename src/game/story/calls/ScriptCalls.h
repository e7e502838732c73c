#pragma once

#include "engine/method/CallParameters.h"
#include "engine/method/InstructionType.h"
#include "game/story/calls/CommandPaces.h"
#include "game/story/player/StoryController.h"

namespace Taleon {

/// Carries out one family of the script's commands. The three ways to bind a command differ in who moves on afterwards.
class ScriptCalls : public StoryControllerPart {
public:
    using StoryControllerPart::StoryControllerPart;

    virtual void BindCalls() = 0;

protected:
    using Call = const CallParameters&;
    using Menu = StoryController::Menu;

    /// The value with which a command takes back what it did.
    static constexpr auto OFF = "off";

    /// The script goes on as soon as the handler returns.
    void OnImmediate(const QString& command, Action<Call> handler);
    /// Taps wait until the handler's task has ended; then the script goes on. The task may wait for the reader.
    void OnHeld(const QString& command, Menu menu, std::function<Task<>(Call)> handler);
    /// The same for a task that plays by itself, such as a picture moving in: the reader has no part in it.
    void OnPlayed(const QString& command, Menu menu, std::function<Task<>(Call)> handler);
    /// It is for the handler, a view that it starts or the reader's tap to move on.
    void On(const QString& command, Action<Call> handler);

    /// A parameter's text as an integer; 0 when it is none.
    static int IntegerIn(Call call, const QString& name);

private:
    /// How each command goes on is told in CommandPaces; a binding whose kind says otherwise is logged as an error.
    void BindCall(const QString& command, WaysOn bound, Action<Call> handler);
    void BindHeld(const QString& command, WaysOn bound, Menu menu, std::function<Task<>(Call)> handler);
};

} // namespace Taleon
