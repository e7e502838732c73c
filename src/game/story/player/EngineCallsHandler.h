#pragma once

#include "core/ioc/Injection.h"
#include "game/story/calls/ScriptCalls.h"

namespace Taleon {

class AudioManager;
class ScriptParser;

/// Binds the interpreter to the player and starts it. The commands for audio and for what is remembered are its own;
/// the other families are in game/story/calls.
class EngineCallsHandler final : public ScriptCalls {
public:
    using ScriptCalls::ScriptCalls;

    static void Describe(Injections<EngineCallsHandler>& d);

    /// Brings back the saved music, and starts the chapter.
    void Run();
    void ClearStoryMusic() const;

private:
    void Awake() override;
    void OnDestroy() override { ClearStoryMusic(); }
    void InitMusic() const;
    void InitEngine();
    void BindCalls() override;
    void ChangeMusic(const QString& name) const;
    void ChangeAmbient(const QString& name) const;

    Ref<AudioManager> _audioManager;
    Ref<ScriptParser> _scriptParser;
};

} // namespace Taleon
