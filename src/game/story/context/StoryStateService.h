#pragma once

#include "core/api/ApiException.h"
#include "core/ioc/Injection.h"
#include "engine/state/StoryState.h"
#include "game/player/model/Cutscenes.h"
#include "game/player/service/KeptProgress.h"
#include "platform/async/FrameClock.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"

namespace Taleon {

class AssetDescriptorAccess;
class ProgressService;
class ReadingService;
class StoryEngine;
struct GlobalVarsState;
struct MetaBackground;
struct StoryParams;

/// What becomes of the reading that the server has not taken, as the story's bar tells it.
enum class UnsentReading {
    /// The server has taken the last save.
    NONE,
    /// Kept on the device for a server that did not take it, and sent once it does.
    KEPT,
    /// Kept on the device for a server that takes nothing from this version of the game.
    KEPT_UNTIL_UPDATE,
    /// The device's disk refused it: it waits in memory alone, and a close loses it.
    NOT_WRITTEN,
};

/// Makes every change to a chapter's state, and saves what has changed every ten seconds. In the editor it sends
/// nothing.
class StoryStateService final : public Component {
public:
    /// After this many saves in a row that a busy server could not take, the reader is told.
    static constexpr int REFUSED_SAVES_TOLD = 3;
    static constexpr int STATE_SAVE_INTERVAL_SEC = 10;
    /// While saves are kept on the device, a change is written there this long after it is made.
    static constexpr float KEEP_DELAY_SEC = 1;

    static void Describe(Injections<StoryStateService>& d);

    void Init(Ref<StoryParams> storyParams, Ref<StoryState> state, Ref<GlobalVarsState> global,
              Ref<StoryEngine> engine);

    const Ref<StoryState>& State() const { return _state; }
    /// Those seen in this run, and those of the kept save that it opened at.
    const CutsceneMap& Cutscenes() const { return _cutscenes; }
    /// Something in the state has been written: it is counted as a change of the state (`StoryState::Changed`) and
    /// saved.
    void MarkDirty();

    /// While the server does not take the saves, they are kept on the device, and sent once it does, at the next start
    /// if need be; this says where they stand, and never "kept" for one that the disk has not taken.
    UnsentReading Unsent() const;
    Event<UnsentReading> OnUnsentChanged;

    // The script's memory.
    void AddVariable(const QString& name, const QString& value);
    void AddChoice(const QString& choiceId, const QString& option);
    void AddGlobalVariable(const QString& name, const QString& value);
    /// A global is saved at once: the writes of one step go in one pass at the next step, with one request of the
    /// globals under way at a time, so that a loop of writes costs the server and the memory one request.
    void SaveGlobalsSoon();
    void SaveCutscene(const QString& group, const QString& cutscene);

    // The scene.
    const QString& GetCurrentBackground() const { return _state->Background; }
    /// Also gives `background` every element that earlier calls showed or hid.
    void ChangeBackground(MetaBackground& background);
    void ChangeBackgroundAnimationState(const QString& animation);
    /// A blank animation forgets the background's.
    void ChangeBackgroundAnimationState(const QString& background, const QString& animation);
    void ChangeVideoBackgroundSettings(bool loop, int lockTime);
    void ChangeZoom(const Ref<ZoomStateModel>& zoomState);
    void ChangeCamera(int pan) { Change(_state->Camera, pan); }
    void ChangeBlur(bool on) { Change(_state->Blur, on); }
    void ChangeEffect(const QString& effect) { Change(_state->Effect, effect); }
    void ChangeMusic(const QString& music) { Change(_state->Music, music); }
    void ChangeAmbient(const QString& ambient) { Change(_state->Ambient, ambient); }
    void ChangeOverlay(const QString& name, const OrderedMap<QString, JsonValue>& parameters = {});
    void ClearOverlay();

    // The actors.
    void ChangeActor(const QString& actor) { Change(_state->Actor, actor); }
    void ChangeHeroName(const QString& name) { Change(_state->HeroName, name); }
    void ChangeAltName(const QString& name);
    void AltNameEnd() { Change(_state->ShowAltName, false); }
    /// An empty name gives the part back to the hero.
    void ChangeHero(const QString& actor) { Change(_state->AltHero, actor); }
    bool HasAltHero() const { return !_state->AltHero.isEmpty(); }
    const QString& GetAltHero() const { return _state->AltHero; }
    bool HasActorName(const QString& actor) const { return bool(FindActor(actor)); }
    QString GetActorName(const QString& actor) const;
    /// These three pass over an actor that the character service has not looked up yet.
    void ChangeActorName(const QString& actor, const QString& name);
    void SetSilhouette(const QString& actor, bool on);
    void SetBallonPos(const QString& actor, int posY);

    // The other actors' wardrobes.
    void AddWardrobe(const QString& actor);
    void RemoveWardrobe(const QString& actor);
    void SetWardrobe(const QString& actor, bool active);

    // Relations and properties. The lists hold the names as the book spells them.
    int GetRelation(const QString& actor) const;
    QString GetRelationType(const QString& actor) const;
    bool HasActorRelation(const QString& actor) const;
    bool HasAnyRelation() const { return !_state->Relations.IsEmpty(); }
    QStringList GetActorsWithRelations() const;
    void ChangeRelation(const QString& actor, int value);
    void ChangeRelationType(const QString& actor, const QString& type);
    int GetProperty(const QString& name) const;
    bool HasAnyProps() const { return !_state->Properties.IsEmpty(); }
    QStringList GetProperties() const;
    void ChangeProperty(const QString& name, int value);
    void CopyPropsOnStartEpisode();

    /// The book's name of the actor that a key of the state's maps stands for.
    QString ActorOfKey(const QString& key) const;

    /// Sends what has changed. It never fails: what did not arrive goes with the next pass.
    Task<> Save();
    /// Saves once more, and then not until `EnableSave`.
    void DisableSave();
    void EnableSave() { _canSave = true; }
    /// False during a chat or a call, which start again.
    bool CanSave() const { return _canSave; }
    /// The finish request carries the state, so from here on only global variables are sent.
    void MarkFinished() { _finished = true; }
    /// Where another device has read on since this one last saw the server, sends nothing: its reading stands
    /// (`IsReadOnElsewhere`).
    Task<> SaveOnStop();
    /// Before a finish, which carries the state: where another device has read on in the book since this one last
    /// saw the server, the other's reading stands, this device forgets what it kept of the chapter, nothing more of
    /// this run is sent, and the answer is true. Fails as the request that asks the server does.
    Task<bool> GiveWayIfReadOnElsewhere();
    /// Another device has read on in the book, and its reading stands: nothing more of this run is sent.
    bool IsReadOnElsewhere() const { return _readOnElsewhere; }
    /// Once a run, where another device's reading stands: takes in the server's progress, tells the reader, and leads
    /// to the book's page, at the other's chapter, once they close the alert. It never fails.
    Task<> TellReadOnElsewhere();
    /// The chapter as it stands, with where this device last saw the server and the saves sent since.
    KeptChapterProgress KeptRecord() const;
    /// Sends the state alone, for a wardrobe outside a chapter. It never fails.
    Task<> UpdateStoryState();

private:
    void Awake() override;

    /// Saves the state, and counts a change only where the value is a new one.
    template <class T>
    void Change(T& member, const std::type_identity_t<T>& value) {
        _state->Change(member, value);
        MarkSaved();
    }
    /// Writes an entry of one of the state's maps, in the spelling that the map holds it by, counting a change only
    /// where it is one.
    template <class Value>
    void ChangeEntry(OrderedMap<QString, Value>& map, const QString& name, const std::type_identity_t<Value>& value) {
        _state->ChangeEntry(map, name, value);
        MarkSaved();
    }
    /// Raises the flag that saves the state, without counting a change: reading on is progress too.
    void MarkSaved();
    void AdoptKept();
    Ref<CharacterState> FindActor(const QString& actor) const;
    int CurrentStep() const;
    Task<> SaveChapterProgress();
    /// A server too busy for the state, or one that refuses this save as it stands (a state too large): a busy one is
    /// sent the state again, after the wait that it named, and the reader is told once when it keeps failing; a
    /// refusal is told at once.
    void KeepUnsaved(const ApiException& failure);
    /// Writes the state as it stands to the device, where it waits for the server.
    void KeepOnDevice();
    /// Asks the server whether it stands where this device left it, before a save is sent over what another device
    /// may have read since. Fails as the request does.
    Task<bool> IsServerWhereLeft();
    /// Another device has read on since this one last saw the server: the server's progress stands, and nothing more
    /// of this run is sent.
    void GiveWayToAnotherDevice();
    /// The server may take a save and its answer be lost: until one is answered, each counts as one that it may hold.
    void CountAsSent(int step);
    void ForgetKept();
    void SetUnsent(bool unsent);
    /// Raises `OnUnsentChanged` where what it tells has changed.
    void TellUnsent();
    Task<> SaveGlobalVariables();

    Ref<ProgressService> _progressService;
    IoCProvider<ReadingService> _readingService;
    Ref<AssetDescriptorAccess> _assetDescriptors;
    Ref<StoryParams> _storyParams;
    Ref<StoryState> _state;
    Ref<GlobalVarsState> _global;
    Ref<StoryEngine> _engine;
    CutsceneMap _cutscenes;
    bool _dirty = false;
    bool _globalDirty = false;
    /// A request of the globals is under way: a pass meanwhile leaves them to the one that comes after it.
    bool _globalSaving = false;
    Timer _globalsSoon;
    bool _canSave = true;
    bool _saving = false;
    bool _finished = false;
    /// Saves of the state in a row that the server could not take.
    int _refusedSaves = 0;
    bool _readerTold = false;
    Timer _resend;
    /// The device holds a save that the server has not taken.
    bool _kept = false;
    /// The last save was not taken.
    bool _unsent = false;
    /// Because the server takes nothing from this version of the game.
    bool _versionRefused = false;
    /// The device's disk holds the kept save as last kept.
    bool _keptWritten = true;
    UnsentReading _toldUnsent = UnsentReading::NONE;
    /// The saves sent since the server last answered one.
    std::vector<ServerPosition> _sent;
    /// Another device has read on: this run sends nothing more.
    bool _readOnElsewhere = false;
    bool _readOnElsewhereTold = false;
    Timer _keepSoon;
};

} // namespace Taleon
