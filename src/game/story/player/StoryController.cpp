/*
 * Runs a chapter between the reader, the interpreter and the views. Init fills the stage that the
 * parts work with and must come before Run, which opens the tap gate and starts the engine. A tap
 * enters at HandleTouch and moves the engine on if no flag stands in its way; the engine answers
 * through the listener methods, which pass text, actors and choices on to the views and parts.
 * Leaving goes through StopChapter, which saves before it destroys the object.
 */
#include "game/story/player/StoryController.h"

#include "core/ioc/AppContext.h"
#include "core/logging/LoggerFactory.h"
#include "core/services/ConsoleService.h"
#include "engine/StoryEngine.h"
#include "game/base/api/GameApiClient.h"
#include "game/story/background/BackgroundPanel.h"
#include "game/story/context/InventoryService.h"
#include "game/story/context/StoryCharacterService.h"
#include "game/story/context/StoryContext.h"
#include "game/story/context/StoryStateService.h"
#include "game/story/dialogs/ConfirmStopDialog.h"
#include "game/story/model/ActorNames.h"
#include "game/story/model/StoryParams.h"
#include "game/story/overlays/OverlayView.h"
#include "game/story/player/ChapterFinish.h"
#include "game/story/player/ChoiceFlow.h"
#include "game/story/player/EngineCallsHandler.h"
#include "game/story/scene/StoryView.h"
#include "game/story/screen/StoryExit.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("StoryController");

} // namespace

void StoryController::Describe(Injections<StoryController>& d) {
    d.Inject(&StoryController::_storyContext, &StoryController::_apiClient, &StoryController::_console,
             &StoryController::_dialogManager);
}

void StoryController::Awake() {
    AppContext::Inject(*this);
}

void StoryController::Init(const Ref<StoryParams>& storyParams, const Ref<StoryEngine>& engine,
                           const Ref<StoryView>& storyView, const Ref<ChoiceView>& choiceView,
                           const Ref<VisualView>& visualView) {
    // The parts below take the stage by value when they are made, so it has to be complete before
    // they are added.
    _stage = {.Params = storyParams,
              .Engine = engine,
              .State = _storyContext->StoryStateService(),
              .Inventory = _storyContext->InventoryService(),
              .Characters = _storyContext->CharacterService(),
              .Controller = this,
              .View = storyView,
              .Overlays = storyView->Overlays(),
              .Choices = choiceView,
              .Visuals = visualView};
    _choiceFlow = Owner()->AddComponent<ChoiceFlow>(_stage);
    _engineCallsHandler = Owner()->AddComponent<EngineCallsHandler>(_stage);
    _console->OnShow.Subscribe(this, [this] { OnConsoleToggled(true); });
    _console->OnHide.Subscribe(this, [this] { OnConsoleToggled(false); });
    // TryStopChapter reads this flag to decide whether it must ask before leaving.
    _apiClient->AddOnRetry(this, [this](const Ref<ApiRequest>&, bool retrying) { _retrying = retrying; });
}

void StoryController::Run() {
    CanTap = true;
    _engineCallsHandler->Run();
}

void StoryController::ClearStoryMusic() {
    _engineCallsHandler->ClearStoryMusic();
}

void StoryController::OnDestroy() {
    // The stage is empty until Init has run, so there may be no engine to unbind.
    if (_stage.Engine) {
        _stage.Engine->Unbind();
    }
}

int StoryController::LastStepFromStory() const {
    return _stage.Engine ? _stage.Engine->CurrentLine() : 0;
}

bool StoryController::IsAltHero(const QString& actor) const {
    return _stage.Characters->IsAltHero(actor);
}

void StoryController::ChangeActor(const QString& actor) {
    _stage.View->ChangeActor(actor);
    // For a voice the background stays where it is; for other actors the flag tells the view
    // whether the hero is the one speaking.
    if (!ActorNames::IsVoice(actor)) {
        _stage.View->MoveBackgroundToActor(_stage.Characters->IsHero(actor));
    }
}

Task<> StoryController::ShowText(QString text) {
    // While the SMS overlay is up, the line becomes a message there. This path takes no lock on
    // the menu and leaves the waiting emotion for a later line.
    if (_stage.Overlays->IsSmsVisible()) {
        const QString actor = _stage.View->CurrentActor();
        _stage.Overlays->CreateSms({text, !_stage.Characters->IsHero(actor), actor});
        co_return;
    }
    LockMenu();
    try {
        co_await _stage.View->ChangeText(text, TakeNextEmotion());
    } catch (const Exception& e) {
        if (IsDestroyed()) {
            co_return;
        }
        // A line that fails does not block the chapter: the gate opens so that the reader can tap
        // on, and the code below still unlocks the menu.
        LOG->Error("ChangeText failed", e);
        CanTap = true;
    }
    LastTextFromStory = text;
    UnlockMenu();
}

void StoryController::CreateChoice(const Ref<ChoiceModel>& choiceModel, bool isRebuild) {
    _choiceFlow->CreateChoice(choiceModel, isRebuild);
}

void StoryController::Finish() {
    // The order of the tests matters: the exchange is reached only when the first two are false,
    // so a call turned away in the editor or during a stop does not mark the chapter as finished.
    // Once set, the flag also closes IsWaitingForTap and makes StopChapter return at once.
    if (_stage.Params->IsEditor || _isStopping || std::exchange(_isChapterFinished, true)) {
        return;
    }
    _stage.State->MarkFinished();
    Owner()->AddComponent<ChapterFinish>(_stage)->Run();
}

void StoryController::ChangeEmotion(const QString& emotion, bool canMoveNext) {
    // Stored before Next, as that step may bring the very line that takes the emotion.
    _nextEmotion = EmotionTypeUtils::GetEmotion(emotion);
    if (canMoveNext) {
        _stage.Engine->Next();
    }
}

void StoryController::ChangeLastInstruction(const BaseInstruction* instruction) {
    // Keeps the dynamic class and not the pointer, so nothing here depends on how long the
    // instruction lives. A new instruction also ends a hold, but CanTap stays as it was.
    LastTypeInstruction = instruction ? std::optional(std::type_index(typeid(*instruction))) : std::nullopt;
    _isHeld = false;
}

void StoryController::HandleTouch() {
    if (!_stage.Engine || SwallowsTap()) {
        return;
    }
    // An open menu uses up the tap: it closes, and the script stays where it is until the next
    // one.
    if (_stage.View->IsMenuOpened()) {
        return _stage.View->SetIsMenuOpened(false);
    }
    _stage.View->CloseTopMenu();
    if (IsWaitingForTap()) {
        _stage.Engine->Next();
    }
}

bool StoryController::SwallowsTap() {
    // The short circuit decides which flag is spent. After the console closes, _consoleOpened is
    // false and _consoleClicked true, so the first tap is swallowed and clears the flag, and the
    // second gets through. While the console is open, the last test is not reached and its flag
    // survives.
    return std::exchange(_ignoreNextTap, false) || _consoleOpened || std::exchange(_consoleClicked, false);
}

void StoryController::OnConsoleToggled(bool opened) {
    _consoleClicked = true;
    _consoleOpened = opened;
}

void StoryController::HoldTaps() {
    _isHeld = true;
    CanTap = false;
}

void StoryController::ReleaseTaps() {
    _isHeld = false;
    CanTap = true;
}

// The parameters are values because the coroutine can outlive the caller's arguments. A failure of
// the work counts as its end, since the script would otherwise stay at this instruction with taps
// held. If the controller has been destroyed by then, gate, menu and engine are left alone.
Task<> StoryController::Hold(QString operation, Menu menu, std::function<Task<>()> work) {
    HoldTaps();
    if (menu == Menu::LOCKED) {
        LockMenu();
    }
    try {
        co_await work();
    } catch (const Exception& e) {
        if (!IsDestroyed()) {
            LOG->Error(operation + " failed", e);
        }
    }
    if (IsDestroyed()) {
        co_return;
    }
    // Taps and menu are released before Next, because the instruction that follows may hold or
    // lock them again, and a later release would undo that.
    ReleaseTaps();
    if (menu == Menu::LOCKED) {
        UnlockMenu();
    }
    _stage.Engine->Next();
}

void StoryController::LockMenu() {
    // The view is a weak reference and may be gone by the time an awaited task gets here.
    if (_stage.View) {
        _stage.View->LockMenu();
    }
}

void StoryController::UnlockMenu() {
    if (_stage.View) {
        _stage.View->UnlockMenu();
    }
}

void StoryController::GeneralLockInventory() {
    _stage.Inventory->GeneralLock();
    _stage.View->EnableInventoryButton(false);
}

void StoryController::GeneralUnlockInventory() {
    _stage.Inventory->GeneralUnlock();
    _stage.View->EnableInventoryButton(true);
}

void StoryController::SaveProgress() {
    // The animation state has to be in the story state before the save reads it. MarkDirty then
    // lets the save go ahead without a change.
    SaveBackgroundAnimationState();
    _stage.State->MarkDirty();
    _stage.State->Save();
}

void StoryController::SaveBackgroundAnimationState() const {
    const Ref<BackgroundPanel> panel = _stage.View->BackgroundPanel();
    const Ref<SceneObject> background = panel ? panel->GetBackground() : nullptr;
    const Ref<Animator> animator = background ? background->GetComponent<Animator>() : nullptr;
    // With no panel, background or animator, or with an unnamed state, the value recorded earlier
    // stays.
    if (animator && !animator->CurrentStateName().isEmpty()) {
        _stage.State->ChangeBackgroundAnimationState(animator->CurrentStateName());
    }
}

Task<> StoryController::SaveProgressOnStop() {
    SaveBackgroundAnimationState();
    return _stage.State->SaveOnStop();
}

void StoryController::OnApplicationPause(bool paused) {
    if (paused && _stage.State) {
        SaveProgress();
    }
}

void StoryController::OnApplicationQuit() {
    // A stop under way has already started its own save, so quitting adds none.
    if (_stage.State && !_isStopping) {
        SaveProgressOnStop();
    }
}

void StoryController::TryStopChapter() {
    if (!_retrying) {
        return StopChapter().Forget();
    }
    // Stays on until OnStopAnswered gets a no. After a yes it is not lifted, as the chapter is
    // ending.
    SuspendTaps(true);
    // A stop that does not reach the server leaves the progress on the device, unless nothing may be saved just now.
    _dialogManager->ShowModal<ConfirmStopDialog>(_apiClient->RetryTrouble(), _stage.State->CanSave(),
                                                 Bind(this, &StoryController::OnStopAnswered));
}

void StoryController::OnStopAnswered(bool isConfirmed) {
    if (isConfirmed) {
        return StopChapter().Forget();
    }
    SuspendTaps(false);
    // SwallowsTap drops one tap after a refusal, and the one after that can move the story again.
    _ignoreNextTap = true;
    // The home entry has set the menu's flag, which would swallow a second tap.
    _stage.View->SetIsMenuOpened(false);
}

Task<> StoryController::StopChapter() {
    // A finished chapter is on its way out already, with an award to collect.
    if (_isChapterFinished || std::exchange(_isStopping, true)) {
        co_return;
    }
    // The save is awaited while the stage still exists. The object may be destroyed during the
    // wait, so that is checked before the stage is used again.
    co_await SaveProgressOnStop();
    if (IsDestroyed()) {
        co_return;
    }
    // The way out leads to the book's page, where the chapter goes on from the other device's line.
    if (_stage.State->IsReadOnElsewhere()) {
        co_return co_await _stage.State->TellReadOnElsewhere();
    }
    // This ends the controller together with its parts, so the line after it uses no member.
    Owner()->DestroyImmediate();
    StoryExit::AfterChapter(HomeScreenArguments::CheckAward());
}

} // namespace Taleon
