/*
 * Routes changes of a chapter's state through helpers that raise a dirty flag, and a repeating
 * timer turns raised flags into requests. A save that the server could not take is kept on the
 * device, rewritten there after later changes, and forgotten once a newer save is answered. Before
 * a chapter's state is saved, the server is asked whether it still stands where this device left
 * it; if another device has read on, this run gives way and sends nothing more. Global variables
 * have a flag and a sending loop of their own.
 */
#include "game/story/context/StoryStateService.h"

#include "core/api/RequestFate.h"
#include "core/ioc/AppContext.h"
#include "core/logging/LoggerFactory.h"
#include "engine/StoryEngine.h"
#include "engine/characters/model/Character.h"
#include "engine/state/GlobalVarsState.h"
#include "engine/state/StoredKeys.h"
#include "game/common/Alert.h"
#include "game/player/model/Progress.h"
#include "game/player/service/ProgressService.h"
#include "game/story/model/ActorNames.h"
#include "game/story/model/MetaBackground.h"
#include "game/story/model/PropertyNames.h"
#include "game/story/model/StoryParams.h"
#include "game/story/reading/ReadingService.h"
#include "game/story/screen/StoryExit.h"
#include "platform/async/FrameClock.h"
#include "platform/storage/DeviceDisk.h"
#include "resources/catalogue/AssetDescriptorAccess.h"
#include "ui/dialogs/DialogManager.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("StoryStateService");
constexpr auto UPDATE_FAILED = "StoryStateservice error update chapter progress";
constexpr auto DEFAULT_RELATION_TYPE = "FRIEND";

/// Brings the background's stored list into `elements`, less `opposite`: the list to store.
QString MergeElements(const OrderedMap<QString, QString>& stored, const QString& background, QStringList& elements,
                      const QStringList& opposite) {
    // With a, b stored, c to add and a as the opposite, the result is b, c: stored names come
    // first, and a repeated name keeps its first place. With nothing stored, `elements` is joined
    // as it came, and the opposite list plays no part.
    if (StoredKeys::Contains(stored, background)) {
        QStringList merged = StoredKeys::Get(stored, background).split(MetaBackground::DELIMETER);
        merged.removeIf([&](const QString& name) { return opposite.contains(name); });
        merged += elements;
        merged.removeDuplicates();
        elements = merged;
    }
    return elements.join(MetaBackground::DELIMETER);
}

} // namespace

void StoryStateService::Describe(Injections<StoryStateService>& d) {
    d.Inject(&StoryStateService::_progressService, &StoryStateService::_readingService,
             &StoryStateService::_assetDescriptors);
}

void StoryStateService::Awake() {
    AppContext::Inject(*this);
}

void StoryStateService::Init(Ref<StoryParams> storyParams, Ref<StoryState> state, Ref<GlobalVarsState> global,
                             Ref<StoryEngine> engine) {
    _storyParams = std::move(storyParams);
    _state = std::move(state);
    _global = std::move(global);
    _engine = std::move(engine);
    // Reads `_storyParams` and the injected progress service, so it has to come after the
    // assignments above.
    AdoptKept();
    // Reading on is progress too, even where it changes nothing else.
    _engine->OnLineChanged.Subscribe(this, &StoryStateService::MarkSaved);
    // The disk takes writes again: the newest goes to it at once, and the bar says so.
    DeviceDisk::OnTakingAgain().Subscribe(this, [this] {
        // With no kept save there is nothing to bring to the disk, and the usual passes go on
        // alone.
        if (_kept) {
            KeepOnDevice();
        }
    });
    // A request may outlast the interval, so passes can overlap. `_saving` and `_globalSaving`
    // keep a later pass from starting a second request of the same kind.
    Timer::Repeat(this, 0, STATE_SAVE_INTERVAL_SEC, [this] { Save(); });
}

// The chapter may open at a save that the device keeps from an earlier run: this run keeps it from here on, and forgets
// it once the server has taken a newer one.
void StoryStateService::AdoptKept() {
    if (_storyParams->IsEditor || !_storyParams->Chapter) {
        return;
    }
    // A kept save of another chapter of the book is left as it is: its step and state say nothing
    // about this one.
    if (const std::optional<KeptChapterProgress> kept = _progressService->FindKept(_storyParams->BookId);
        kept && kept->ChapterId == _storyParams->Chapter->Id) {
        _kept = true;
        // An answer to one of these saves may have been lost, so the server may stand at any of
        // them without another device having read.
        _sent = kept->Sent;
        // Those of the earlier run have not reached the server yet either.
        _cutscenes = kept->Cutscenes;
    }
}

void StoryStateService::MarkDirty() {
    _state->Changed();
    MarkSaved();
}

void StoryStateService::MarkSaved() {
    _dirty = true;
    // The first change starts the timer and later ones ride along, because the write takes the
    // state as it stands when the timer fires. Changes at 0, 0.3 and 0.9 seconds make one write at
    // 1 second, which holds all three.
    if (_kept && !_keepSoon.IsRunning()) {
        _keepSoon = Timer::Once(this, KEEP_DELAY_SEC, [this] {
            if (_kept) {
                KeepOnDevice();
            }
        });
    }
}

void StoryStateService::AddVariable(const QString& name, const QString& value) {
    ChangeEntry(_state->Variables, name, value.toStdString());
}

void StoryStateService::AddChoice(const QString& choiceId, const QString& option) {
    ChangeEntry(_state->Choices, choiceId, option);
}

void StoryStateService::AddGlobalVariable(const QString& name, const QString& value) {
    // Raises the globals' flag alone, so the chapter's state is not sent again for it. Without a
    // globals object the call does nothing.
    if (_global) {
        StoredKeys::Set(_global->Variables, name, value.toStdString());
        _globalDirty = true;
    }
}

void StoryStateService::SaveGlobalsSoon() {
    // A waiting timer already covers further writes of the same step. If a request of the globals
    // is under way when it fires, that pass leaves them alone, and the loop in
    // `SaveGlobalVariables` picks the write up.
    if (!_globalsSoon.IsRunning()) {
        _globalsSoon = Timer::Once(this, 0, [this] { Save(); });
    }
}

void StoryStateService::SaveCutscene(const QString& group, const QString& cutscene) {
    _dirty |= !_cutscenes.Contains(group);
    if (QStringList& seen = _cutscenes[group]; !seen.contains(cutscene)) {
        seen.append(cutscene);
    }
}

// The same picture shown again changes nothing, so that a loop of it is told as one that comes round as it was.
void StoryStateService::ChangeBackground(MetaBackground& background) {
    ChangeZoom(ZoomStateModel::Default());
    // The name has to be stored before the animation, since the overload with one argument files
    // the animation under `_state->Background`.
    Change(_state->Background, background.Name);
    ChangeBackgroundAnimationState(background.Animation);
    const QString shown =
        MergeElements(_state->ShownBackElements, background.Name, background.ShownElements, background.HiddenElements);
    ChangeEntry(_state->ShownBackElements, background.Name, shown);
    // The first merge has already widened `ShownElements`, so the opposite here is everything
    // shown by now. With a stored as shown and b as hidden, a call that shows b gives a, b as
    // shown, and b then drops out of the hidden list.
    const QString hidden =
        MergeElements(_state->HiddenBackElements, background.Name, background.HiddenElements, background.ShownElements);
    ChangeEntry(_state->HiddenBackElements, background.Name, hidden);
    Change(_state->Camera, background.Pan);
    Change(_state->BackgroundIn, background.In);
    Change(_state->BackgroundOut, background.Out);
}

void StoryStateService::ChangeBackgroundAnimationState(const QString& animation) {
    ChangeEntry(_state->BackAnimations, _state->Background, animation);
}

void StoryStateService::ChangeBackgroundAnimationState(const QString& background, const QString& animation) {
    if (!animation.trimmed().isEmpty()) {
        return ChangeEntry(_state->BackAnimations, background, animation);
    }
    // `KeyOf` finds the spelling by which the map holds the background. A change is counted only
    // if there was an entry to remove, while the save flag goes up either way.
    if (_state->BackAnimations.Remove(StoredKeys::KeyOf(_state->BackAnimations, background))) {
        _state->Changed();
    }
    MarkSaved();
}

void StoryStateService::ChangeZoom(const Ref<ZoomStateModel>& zoomState) {
    const Ref<ZoomStateModel>& current = _state->ZoomBackground;
    // Compared by content, so a new object with the same values counts as no change. The first
    // test also guards the second: once it is passed, a `current` that is set means that
    // `zoomState` is set too, and both can be dereferenced.
    if (bool(current) != bool(zoomState) || (current && *current != *zoomState)) {
        _state->Changed();
    }
    _state->ZoomBackground = zoomState;
    MarkSaved();
}

void StoryStateService::ChangeVideoBackgroundSettings(bool loop, int lockTime) {
    Change(_state->VideoBackgroundLoop, loop);
    Change(_state->VideoBackgroundLockTime, lockTime);
}

void StoryStateService::ChangeOverlay(const QString& name, const OrderedMap<QString, JsonValue>& parameters) {
    Overlay& overlay = *_state->Overlay;
    // `QString` takes a null and an empty string as equal, so the null state is compared
    // separately. Without that, going from one to the other would be lost.
    if (overlay.Name != name || overlay.Name.isNull() != name.isNull() || !(overlay.Parameters == parameters)) {
        overlay.Update(name, parameters);
        _state->Changed();
    }
    MarkSaved();
}

void StoryStateService::ClearOverlay() {
    ChangeOverlay(QLatin1String(""));
}

void StoryStateService::ChangeAltName(const QString& name) {
    Change(_state->AltName, name);
    Change(_state->ShowAltName, true);
}

Ref<CharacterState> StoryStateService::FindActor(const QString& actor) const {
    return StoredKeys::Get(_state->Characters, actor);
}

QString StoryStateService::GetActorName(const QString& actor) const {
    const Ref<CharacterState> record = FindActor(actor);
    return record ? record->Name : QString();
}

void StoryStateService::ChangeActorName(const QString& actor, const QString& name) {
    if (const Ref<CharacterState> record = FindActor(actor)) {
        Change(record->Name, name);
    }
}

void StoryStateService::SetSilhouette(const QString& actor, bool on) {
    if (const Ref<CharacterState> record = FindActor(actor)) {
        Change(record->IsSilhouette, on);
    }
}

void StoryStateService::SetBallonPos(const QString& actor, int posY) {
    // The author's position has a field of its own in the state; other actors keep theirs in their
    // records.
    if (actor == ActorNames::AUTHOR) {
        Change(_state->AuthorBallonPosY, posY);
    } else if (const Ref<CharacterState> record = FindActor(actor)) {
        Change(record->BallonPosY, posY);
    }
}

void StoryStateService::AddWardrobe(const QString& actor) {
    // Asked before `GetOrCreateWardrobe` adds the record. A new wardrobe is thus counted as a
    // change whatever its `Enabled` starts as, which `Change` alone could not tell.
    if (!StoredKeys::Contains(_state->Inventory->Actors, actor)) {
        _state->Changed();
    }
    Change(_state->Inventory->GetOrCreateWardrobe(actor)->Enabled, true);
}

void StoryStateService::RemoveWardrobe(const QString& actor) {
    // Only the flag falls. The record stays, so a later `AddWardrobe` finds the same wardrobe
    // again.
    if (const Ref<Wardrobe> wardrobe = StoredKeys::Get(_state->Inventory->Actors, actor)) {
        Change(wardrobe->Enabled, false);
    }
}

void StoryStateService::SetWardrobe(const QString& actor, bool active) {
    // An actor without a wardrobe gets one here, enabled. One that exists keeps its `Enabled`
    // flag, and only the lock changes.
    if (!StoredKeys::Contains(_state->Inventory->Actors, actor)) {
        AddWardrobe(actor);
    }
    Change(_state->Inventory->GetOrCreateWardrobe(actor)->Locked, !active);
}

int StoryStateService::GetRelation(const QString& actor) const {
    return StoredKeys::Get(_state->Relations, actor);
}

QString StoryStateService::GetRelationType(const QString& actor) const {
    return StoredKeys::Get(_state->RelationTypes, actor, DEFAULT_RELATION_TYPE);
}

bool StoryStateService::HasActorRelation(const QString& actor) const {
    return StoredKeys::Contains(_state->RelationTypes, actor);
}

QStringList StoryStateService::GetActorsWithRelations() const {
    QStringList actors;
    for (const auto& [key, level] : _state->Relations) {
        actors.append(ActorOfKey(key));
    }
    return actors;
}

void StoryStateService::ChangeRelation(const QString& actor, int value) {
    ChangeEntry(_state->Relations, actor, value);
}

void StoryStateService::ChangeRelationType(const QString& actor, const QString& type) {
    ChangeEntry(_state->RelationTypes, actor, type);
}

int StoryStateService::GetProperty(const QString& name) const {
    return StoredKeys::Get(_state->Properties, name);
}

QStringList StoryStateService::GetProperties() const {
    return PropertyNames::Of(*_state, *_assetDescriptors);
}

void StoryStateService::ChangeProperty(const QString& name, int value) {
    ChangeEntry(_state->Properties, name, value);
}

void StoryStateService::CopyPropsOnStartEpisode() {
    // Replaces the copy of an earlier start. Later changes go to `Properties`, so the two can be
    // compared at the chapter's end.
    Change(_state->PropertiesOnStartEpisode, _state->Properties);
}

QString StoryStateService::ActorOfKey(const QString& key) const {
    QStringList names;
    for (const Ref<Character>& character : _storyParams->Characters) {
        names.append(character->Name);
    }
    return StoredKeys::NameOf(key, names);
}

// While the chapter loads, the engine stands on no line yet.
int StoryStateService::CurrentStep() const {
    const int line = _engine->CurrentLine();
    return line > 0 ? line : _engine->StartStep();
}

Task<> StoryStateService::Save() {
    // These three conditions stop the globals as well. A finished or missing chapter stops only
    // the chapter's half below, so globals still go out.
    if (!_canSave || _storyParams->IsEditor || _readOnElsewhere) {
        co_return;
    }
    if (_dirty && !_saving && !_finished && _storyParams->Chapter) {
        co_await SaveChapterProgress();
    }
    if (_globalDirty && !_globalSaving) {
        co_await SaveGlobalVariables();
    }
}

// Each flag is cleared before its request, so that a change made while the request is under way is sent next time.
Task<> StoryStateService::SaveChapterProgress() {
    _dirty = false;
    _saving = true;
    // Read once, before anything is awaited. The engine may move on while the server is asked, and
    // the step that is sent must be the one that `CountAsSent` recorded.
    const int step = CurrentStep();
    // Comes before the device write, so that the kept record already lists this save. If the game
    // is killed during the request, the next run knows that the server may hold it.
    CountAsSent(step);
    // The newest goes to the device first, in case the game is killed while the request is under way.
    if (_kept) {
        KeepOnDevice();
    }
    try {
        // Another device of the account may have read on since this one last saw the server.
        if (!co_await IsServerWhereLeft()) {
            // Lowered here because the early return skips the line at the end of the method.
            _saving = false;
            GiveWayToAnotherDevice();
            co_return co_await TellReadOnElsewhere();
        }
        co_await _progressService->UpdateChapterProgress(_storyParams->BookId, _storyParams->Chapter->Id, step, _state,
                                                         _cutscenes);
        // The server has answered, so where it stands is known again and the list of possible
        // positions starts anew. The count of failures and the one-time notice start over too.
        _sent.clear();
        _refusedSaves = 0;
        _readerTold = false;
        // A change made during the request is not sure to be in what the server took. The kept
        // copy then stays until a later save is answered with no change in between.
        if (!_dirty) {
            ForgetKept();
        }
        SetUnsent(false);
    } catch (const ApiException& e) {
        LOG->Warn(UPDATE_FAILED, e);
        // The position stays in `_sent`, because a failure does not prove that the server left the
        // save untaken.
        _dirty = true;
        // A server that is away, busy or failing may take it later, and so may one that takes nothing from this
        // version of the game; one that refuses the save itself never will.
        if (FateOf(e) != RequestFate::REFUSED) {
            _versionRefused = e.VersionExpired();
            // Comes before `SetUnsent`, which tells the listeners where the reading stands:
            // `_keptWritten` has to be up to date by then, or they would hear of the disk's
            // earlier state.
            KeepOnDevice();
            SetUnsent(true);
        }
        KeepUnsaved(e);
    } catch (const Exception& e) {
        LOG->Warn(UPDATE_FAILED, e);
        _dirty = true;
    }
    _saving = false;
}

void StoryStateService::CountAsSent(int step) {
    const ServerPosition sent{
        .ChapterId = _storyParams->Chapter->Id, .Step = step, .Status = ChapterProgress::IN_PROGRESS};
    // Saves repeated at one step make one entry. Three failed passes at step 7 leave a single
    // position, and reading on to step 8 adds a second.
    if (std::ranges::find(_sent, sent) == _sent.end()) {
        _sent.push_back(sent);
    }
}

KeptChapterProgress StoryStateService::KeptRecord() const {
    const int bookId = _storyParams->BookId;
    // Needs a chapter, since its id is read without a test.
    const int chapterId = _storyParams->Chapter->Id;
    // The caches follow what the server has taken.
    const Ref<BookProgress> book = _progressService->FindBookProgress(bookId);
    // Where the caches know nothing of the book or chapter, the base is chapter 0, step 0 and
    // `NEW`.
    const Ref<ChapterProgress> chapter = _progressService->FindChapterProgress(chapterId);
    return {.BookId = bookId,
            .ChapterId = chapterId,
            .Step = CurrentStep(),
            .State = _state,
            .Cutscenes = _cutscenes,
            .Base = {.ChapterId = book ? book->CurrentChapterId : 0,
                     .Step = chapter ? chapter->CurrentStep : 0,
                     .Status = chapter ? chapter->Status : ChapterProgress::NEW},
            .Sent = _sent};
}

void StoryStateService::KeepOnDevice() {
    if (!_canSave || _finished || _readOnElsewhere || _storyParams->IsEditor || !_storyParams->Chapter) {
        return;
    }
    // Once raised, `_kept` stays up even if a later call answers false; only `ForgetKept` lowers
    // it. Whether the disk really holds the record is a separate question, which `_keptWritten`
    // answers.
    _kept = _progressService->KeepOnDevice(KeptRecord()) || _kept;
    _keptWritten = _kept && _progressService->IsKeptWritten(_storyParams->BookId);
    TellUnsent();
}

Task<bool> StoryStateService::IsServerWhereLeft() {
    // Taken before the request, so that the answer is compared with what this device knew when it
    // asked.
    const KeptChapterProgress kept = KeptRecord();
    co_return KeptProgress::IsServerWhereKept(
        kept, co_await _progressService->FetchServerPosition(kept.BookId, kept.ChapterId));
}

Task<bool> StoryStateService::GiveWayIfReadOnElsewhere() {
    if (_storyParams->IsEditor || !_storyParams->Chapter || _readOnElsewhere) {
        // False in the editor and without a chapter. Where this run has already given way, it is
        // true without another request.
        co_return _readOnElsewhere;
    }
    const KeptChapterProgress kept = KeptRecord();
    if (KeptProgress::CanFinish(kept, co_await _progressService->FetchServerPosition(kept.BookId, kept.ChapterId))) {
        co_return false;
    }
    GiveWayToAnotherDevice();
    co_return true;
}

void StoryStateService::GiveWayToAnotherDevice() {
    LOG->Info(QString("the server holds newer progress of book %1 than this device kept").arg(_storyParams->BookId));
    // A kept save would otherwise be taken up again at the next start, although the other device's
    // reading stands.
    ForgetKept();
    SetUnsent(false);
    // From here on `Save`, `SaveOnStop` and `KeepOnDevice` return at their first test.
    _readOnElsewhere = true;
}

Task<> StoryStateService::TellReadOnElsewhere() {
    // The order of the two tests matters: a call made before another device is found to have read
    // on returns at the first, and does not use up the one telling.
    if (!_readOnElsewhere || std::exchange(_readOnElsewhereTold, true)) {
        co_return;
    }
    // The book's page then shows the chapter where the other device reads.
    try {
        co_await _progressService->InitProgress();
    } catch (const Exception& e) {
        // A failure is only logged, and the reader is led out of the chapter all the same.
        LOG->Warn("the progress could not be brought up to date", e);
    }
    StoryExit::ToBookReadOnElsewhere(_storyParams->BookId);
}

void StoryStateService::ForgetKept() {
    // The exchange lets a second call pass without touching the device. The waiting write is
    // stopped too, as there is no kept save left for it to refresh.
    if (std::exchange(_kept, false)) {
        _keepSoon.Stop();
        _progressService->ForgetKept(_storyParams->BookId);
    }
}

void StoryStateService::SetUnsent(bool unsent) {
    _unsent = unsent;
    if (!unsent) {
        _versionRefused = false;
    }
    TellUnsent();
}

UnsentReading StoryStateService::Unsent() const {
    if (!_unsent) {
        return UnsentReading::NONE;
    }
    // Comes before the version test: a reading that a close would lose is not reported as kept,
    // whatever the server's reason was.
    if (!_keptWritten) {
        return UnsentReading::NOT_WRITTEN;
    }
    return _versionRefused ? UnsentReading::KEPT_UNTIL_UPDATE : UnsentReading::KEPT;
}

void StoryStateService::TellUnsent() {
    // The new value is stored before the event is raised, and equal values raise nothing. Several
    // failed saves in a row, each written to the disk, tell `KEPT` once.
    if (const UnsentReading now = Unsent(); std::exchange(_toldUnsent, now) != now) {
        OnUnsentChanged(now);
    }
}

void StoryStateService::KeepUnsaved(const ApiException& failure) {
    const bool refused = FateOf(failure) == RequestFate::REFUSED;
    // Other failures, such as a server out of reach, are neither counted nor told here. They do
    // not reset the count either; only a save that is taken does.
    if (!failure.ServerBusy() && !refused) {
        return;
    }
    ++_refusedSaves;
    // One resend waits at a time, and for at least a second: a named wait of 0 becomes 1, and 30
    // stays 30. If a regular pass has delivered the state by then, `Save` finds nothing dirty and
    // sends no chapter progress.
    if (failure.ServerBusy() && !_resend.IsRunning()) {
        _resend =
            Timer::Once(this, static_cast<float>(std::max(failure.RetryAfterSec(), 1)), [this] { Save().Forget(); });
    }
    // A busy server is told at the third counted failure, a refusal at the first. `_readerTold`
    // then holds further alerts back until a save is taken.
    const bool tell = refused || _refusedSaves >= REFUSED_SAVES_TOLD;
    if (!tell || _readerTold) {
        return;
    }
    _readerTold = true;
    const char* message = !refused             ? "#progressServerBusyMessage"
                          : failure.TooLarge() ? "#progressTooLargeMessage"
                                               : "#progressRefusedMessage";
    AppContext::Resolve<DialogManager>()->ShowModal<Alert>("#progressNotSavedTitle", message, Action<>());
}

Task<> StoryStateService::SaveGlobalVariables() {
    _globalSaving = true;
    // The flag falls before each request, so a write made meanwhile raises it again and the loop
    // goes round once more with the newer values. After a failure `sent` ends the loop with the
    // flag still up, which leaves the retry to a later pass instead of repeating at once.
    for (bool sent = false; _globalDirty && !sent;) {
        _globalDirty = false;
        try {
            co_await _progressService->UpdateGlobalVariables(_global);
            // What was written meanwhile goes at once in the next.
            sent = !_globalDirty;
        } catch (const Exception& e) {
            LOG->Warn(e.Message());
            _globalDirty = true;
            sent = true;
        }
    }
    _globalSaving = false;
}

void StoryStateService::DisableSave() {
    // Comes before the flag falls, because `Save` does nothing once `_canSave` is false.
    Save();
    _canSave = false;
}

Task<> StoryStateService::SaveOnStop() {
    if (_storyParams->IsEditor || _finished || _readOnElsewhere) {
        co_return;
    }
    // A close or a kill may come before the answer.
    if (_kept || _unsent) {
        KeepOnDevice();
    }
    // The stop carries the state too, and must not write over what another device has read meanwhile. One that may
    // not save carries nothing of the reading.
    if (_canSave) {
        try {
            if (!co_await IsServerWhereLeft()) {
                co_return GiveWayToAnotherDevice();
            }
        } catch (const Exception& e) {
            LOG->Warn("where the server stands could not be asked; the save waits on the device", e);
            // Without knowing where the server stands, the stop is not sent either, since it could
            // write over another device's reading.
            co_return KeepOnDevice();
        }
    }
    const StopOutcome stop = co_await _readingService->StopChapter(_storyParams->BookId, _storyParams->Chapter->Id,
                                                                   CurrentStep(), _canSave, _state, _cutscenes);
    // `KeepOnDevice` does nothing by itself while saving is off. In that case the kept save is not
    // forgotten either, because the stop carried no newer reading to replace it.
    if (stop == StopOutcome::NOT_TAKEN) {
        KeepOnDevice();
    } else if (_canSave) {
        // Taken, or refused for what it is, as it would be at every start.
        ForgetKept();
    }
}

Task<> StoryStateService::UpdateStoryState() {
    // Keeps a timed pass from sending chapter progress while this request is under way.
    _saving = true;
    try {
        co_await _progressService->UpdateStoryState(_storyParams->BookId, _state);
    } catch (const Exception& e) {
        LOG->Warn(UPDATE_FAILED, e);
    }
    _saving = false;
}

} // namespace Taleon
