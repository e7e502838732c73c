/*
 * Wires a chapter's interpreter to the player and then sets it going. Run first brings back the
 * music and ambience found in the story state, then gives the engine its callbacks, controller and
 * parser, and has this part and the command families register their handlers. The engine's own Run
 * comes last, so the first instruction finds its handlers in place. Changes of music and ambience
 * go to the state as well as to the audio manager, which is what lets a later Run take the sound
 * up again.
 */
#include "game/story/player/EngineCallsHandler.h"

#include "core/ioc/AppContext.h"
#include "engine/StoryEngine.h"
#include "engine/parser/CutscenesParser.h"
#include "engine/parser/ScriptParser.h"
#include "game/story/calls/ActorCalls.h"
#include "game/story/calls/DeviceCalls.h"
#include "game/story/calls/GlobalCalls.h"
#include "game/story/calls/OverlayCalls.h"
#include "game/story/calls/RelationCalls.h"
#include "game/story/calls/SceneCalls.h"
#include "game/story/context/StoryStateService.h"
#include "resources/audio/AudioManager.h"

namespace Taleon {

void EngineCallsHandler::Describe(Injections<EngineCallsHandler>& d) {
    d.Inject(&EngineCallsHandler::_audioManager, &EngineCallsHandler::_scriptParser);
}

void EngineCallsHandler::Awake() {
    AppContext::Inject(*this);
}

void EngineCallsHandler::Run() {
    InitMusic();
    InitEngine();
    _stage.Engine->Run();
}

// Also runs from OnDestroy, hence the check: the manager is null until Awake has injected it.
void EngineCallsHandler::ClearStoryMusic() const {
    if (_audioManager) {
        _audioManager->ClearStoryMusic();
    }
}

void EngineCallsHandler::InitMusic() const {
    const StoryState& state = *_stage.State->State();
    if (!state.Music.isEmpty()) {
        _audioManager->PlayStoryMusic(state.Music);
    }
    if (!state.Ambient.isEmpty()) {
        _audioManager->PlayStoryAmbient(state.Ambient);
    }
}

void EngineCallsHandler::InitEngine() {
    StoryEngine& engine = *_stage.Engine;
    StoryStateService* state = _stage.State.Get();
    engine.SaveVariable = Bind(state, &StoryStateService::AddVariable);
    engine.SaveChoice = Bind(state, &StoryStateService::AddChoice);
    // A global asks for a save as soon as it is added, unlike the two callbacks above, which just
    // add to the state.
    engine.SaveGlobalVariable = Bind(state, [state](const QString& name, const QString& value) {
        state->AddGlobalVariable(name, value);
        state->SaveGlobalsSoon();
    });
    engine.StoryController = _stage.Controller.Lock();
    engine.ScriptParser = _scriptParser;

    BindCalls();
    // The families become components of the same object and get their own copy of the stage. They
    // must register before Run starts the engine.
    Owner()->AddComponent<SceneCalls>(_stage)->BindCalls();
    Owner()->AddComponent<ActorCalls>(_stage)->BindCalls();
    Owner()->AddComponent<DeviceCalls>(_stage)->BindCalls();
    Owner()->AddComponent<OverlayCalls>(_stage)->BindCalls();
    Owner()->AddComponent<RelationCalls>(_stage)->BindCalls();
}

void EngineCallsHandler::BindCalls() {
    using namespace InstructionType;
    OnImmediate(MUSIC, [this](Call call) { ChangeMusic(call.GetString("name")); });
    OnImmediate(AMBIENT, [this](Call call) { ChangeAmbient(call.GetString("name")); });
    OnImmediate(SOUND, [this](Call call) { _audioManager->PlayStorySound(call.GetString("name")); });
    On(GLOBAL_GET, [this](Call call) { GlobalCalls::Get(*_stage.Engine, call); });
    On(GLOBAL_SET, [this](Call call) { GlobalCalls::Set(*_stage.Engine, call); });
    OnImmediate(SAVE_CUTSCENE, [this](Call call) {
        const CutsceneRecord record = CutsceneRecord::From(call);
        _stage.State->SaveCutscene(record.Group, record.Cutscene);
    });
}

void EngineCallsHandler::ChangeMusic(const QString& name) const {
    // OFF goes into the state as an empty name, which InitMusic skips, so a chapter resumed after
    // OFF starts without music.
    _stage.State->ChangeMusic(name == OFF ? "" : name);
    if (name == OFF) {
        _audioManager->StopTrack(AudioManager::MUSIC);
    } else {
        _audioManager->PlayStoryMusic(name);
    }
}

// Follows ChangeMusic, but with its own track and its own field of the state, so that stopping one
// sound leaves the other playing.
void EngineCallsHandler::ChangeAmbient(const QString& name) const {
    _stage.State->ChangeAmbient(name == OFF ? "" : name);
    if (name == OFF) {
        _audioManager->StopTrack(AudioManager::AMBIENT);
    } else {
        _audioManager->PlayStoryAmbient(name);
    }
}

} // namespace Taleon
