/*
 * Builds the story screen, joins its parts and passes their calls on to one another. Init creates
 * the controller and the child views; StartChapter waits for that, then sets up the background,
 * the overlay and the bubbles before the controller runs. Later calls go mostly to the background
 * panel, the top view or the controller, while the name and look panels suspend tapping until the
 * reader has answered. The scenery layers are moved into an outside area, so this view has to
 * destroy them itself.
 */
#include "game/story/scene/StoryView.h"

#include "core/logging/LoggerFactory.h"
#include "engine/StoryEngine.h"
#include "engine/state/StoredKeys.h"
#include "game/base/config/GameConfig.h"
#include "game/player/model/Progress.h"
#include "game/story/background/BackgroundPanel.h"
#include "game/story/bubbles/ActorBubbleHelper.h"
#include "game/story/choices/ChoiceView.h"
#include "game/story/context/StoryContext.h"
#include "game/story/context/StoryStateService.h"
#include "game/story/model/MetaBackground.h"
#include "game/story/model/StoryParams.h"
#include "game/story/overlays/OverlayView.h"
#include "game/story/player/EngineCallsHandler.h"
#include "game/story/player/StoryController.h"
#include "game/story/scene/ActorNamePanel.h"
#include "game/story/scene/ConfirmLookPanel.h"
#include "game/story/scene/VisualView.h"
#include "game/story/screen/StoryTopPanel.h"
#include "game/story/screen/TopStoryView.h"
#include "platform/scene/Scene.h"
#include "resources/catalogue/AssetDescriptorAccess.h"
#include "resources/catalogue/AssetMetaDescriptor.h"
#include "ui/Controller.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("StoryView");

constexpr float CHECK_UNLOAD_ASSETS_INTERVAL = 900;
// The background height at which figures have a scale of 1: a background 1024 high gives 1024 /
// 2048 = 0.5.
constexpr float FIGURE_HEIGHT = 2048;

} // namespace

void StoryView::Describe(Describer<StoryView>& d) {
    d.Template("UI/pfStoryView@embededsync");
    d.Inject(&StoryView::_storyContext, &StoryView::_uiService, &StoryView::_assetDescriptors, &StoryView::_gameConfig);
    d.Bind("PanelsContainer", &StoryView::_panelsContainer);
    d.Bind("AnimContainer", &StoryView::_animContainer);
    d.Bind("TopMenuContainer", &StoryView::_menuContainer);
    d.Bind("ActorsContainer", &StoryView::_actorsContainer);
    d.Bind("InventoryContainer", &StoryView::_inventoryContainer);
    d.Bind("BackgroundContainer", &StoryView::_backgroundContainer);
    d.Bind("EffectContainer", &StoryView::_effectContainer);
    d.Bind("PhoneContainer", &StoryView::_phoneContainer);
    d.Bind("InventoryBackgroundContainer", &StoryView::_inventoryBackContainer);
    d.Created(&StoryView::Init);
}

// Runs as a coroutine, so Start may come before it has finished; the _initialized signal at its
// end is what keeps the two in order.
Task<> StoryView::Init(Ref<StoryParams> storyParams, Ref<StoryEngine> engine, Ref<SceneObject> background,
                       bool isEditor, Action<> onStarted) {
    _storyState = storyParams->BookProgress->StoryState;
    _backgroundRect = background;
    _isEditor = isEditor;
    _onStarted = std::move(onStarted);
    engine->OnLineChanged.Subscribe(this, [this](int line) {
        // Tested at each line change, because the callback may be empty or be set later than this
        // subscription.
        if (ShowLineMarker) {
            ShowLineMarker(line);
        }
    });

    const Ref<StoryView> self = this;
    _storyController = Owner()->AddComponent<StoryController>();
    _overlayView = co_await _uiService->CreateAsync<OverlayView>(_panelsContainer);
    _topStoryView = co_await _uiService->CreateAsync<TopStoryView>(_menuContainer);
    _choiceView = co_await _uiService->CreateAsync<ChoiceView>(Owner());
    _visualView = co_await _uiService->CreateAsync<VisualView>(Owner());
    // The parts refer to one another: the controller takes the choice and visual views, and those
    // take the controller. So they are all created first and initialised afterwards.
    _storyController->Init(storyParams, engine, self, _choiceView, _visualView);
    _overlayView->Initialize(self, _storyController, engine, _phoneContainer, _actorsContainer);
    _topStoryView->Initialize(storyParams, _storyController, self, _inventoryContainer, _inventoryBackContainer);
    _choiceView->Initialize(_storyController, self, engine, storyParams);
    _visualView->Initialize(_storyController, self, storyParams, engine);
    Timer::Repeat(this, CHECK_UNLOAD_ASSETS_INTERVAL, CHECK_UNLOAD_ASSETS_INTERVAL, &Scene::ReleaseUnusedAssets);
    // Comes last, since StartChapter uses the overlay, the top view, the visual view and the
    // controller as soon as this is set.
    _initialized.TrySetResult();
}

void StoryView::Start() {
    StartChapter().Forget();
}

Task<> StoryView::StartChapter() {
    co_await _initialized.GetTask();
    co_await CreateBackground();
    co_await _overlayView->InitOverlay();
    // From here on HandleTouch passes taps to the controller, since it tests this field.
    _actorBubbleHelper = Owner()->AddComponent<ActorBubbleHelper>();
    co_await _actorBubbleHelper->InitActorBubbles(_uiService, Bind(this, &StoryView::UpdateTapProperty),
                                                  _actorsContainer, _panelsContainer);
    // These three are started without waiting, so the controller may run before the author panel,
    // the top panel or the effect is ready.
    MakeAuthorPanelAhead().Forget();
    _topStoryView->CreateTopPanel().Forget();
    _visualView->ShowEffect(_storyState->Effect).Forget();
    _storyController->Run();
    if (_onStarted) {
        _onStarted();
    }
}

Task<> StoryView::CreateBackground() {
    _backgroundPanel = co_await _uiService->CreateAsync<Taleon::BackgroundPanel>(_backgroundContainer);
    // Each layer is put in front of the siblings already there, so walking backwards restores the
    // list's order: phone goes in first, then actors, effect and background, and background ends
    // up as the first sibling.
    for (const Ref<SceneObject>& layer : SceneryLayers() | std::views::reverse) {
        layer->SetParent(_backgroundRect);
        layer->SetAsFirstSibling();
    }
    _inventoryBackContainer->SetParent(_backgroundPanel->Owner());
    // Must come before SavedBackground, which finds a video background only if its entry is
    // already in the map.
    co_await PrepareVideoBackgrounds();

    const auto saveZoom = Bind(_storyContext->StoryStateService().Get(), &StoryStateService::ChangeZoom);
    try {
        // A play-test from a line shows the scene set above it as it stands when the reader gets there.
        co_await _backgroundPanel->Init(SavedBackground(), _storyState->Blur, _backgroundRect,
                                        _storyState->ZoomBackground, saveZoom, _isEditor);
    } catch (const OperationCanceledException&) {
        // Cancellation ends StartChapter as well. Other failures are logged, and the chapter
        // starts without its saved background.
        throw;
    } catch (const std::exception& failure) {
        LOG->Error("The saved background '" + _storyState->Background + "' cannot be shown", failure);
    }
    // The handler above lets the method go on after a failure, so this stops StartChapter from
    // using a view that was destroyed meanwhile.
    DestroyToken().ThrowIfCancellationRequested();
}

// The order matters to CreateBackground, which turns it into sibling order. A layer added here is
// also moved out of this object and destroyed in OnDestroy.
std::vector<Ref<SceneObject>> StoryView::SceneryLayers() const {
    return {_backgroundContainer, _effectContainer, _actorsContainer, _phoneContainer};
}

// Rebuilds the background as the reader left it. Animations, hidden and shown elements are stored
// per background, so each is looked up under the current background's name.
Ref<MetaBackground> StoryView::SavedBackground() const {
    const StoryState& state = *_storyState;
    const auto saved = [&state](const auto& byBackground) { return StoredKeys::Get(byBackground, state.Background); };
    const auto meta =
        New<MetaBackground>(state.Background, BackgroundDisplayType::INIT, state.Camera, saved(state.BackAnimations));
    meta->AddHiddenElements(saved(state.HiddenBackElements));
    meta->AddShownElements(saved(state.ShownBackElements));
    return ResolveBackground(meta);
}

Task<> StoryView::PrepareVideoBackgrounds() {
    // Signals on leaving the method in whatever way, also by an exception, so that a waiter is not
    // left hanging.
    const Finally ready([this] { _initVideoBackgrounds.TrySetResult(); });
    // Loops over a copy, because the loop suspends and the context's own list could change in
    // between.
    for (const QString& name : QStringList(_storyContext->GetBackgrounds())) {
        const auto asset = _assetDescriptors->GetAsset(name);
        if (!asset || asset->Type != AssetType::VIDBACK) {
            continue;
        }
        // Inside the loop, so one video that fails does not keep the others from being prepared.
        try {
            const QString url = co_await _gameConfig->GetResourceUrl(asset->Path);
            const auto meta = New<MetaBackground>(url.isEmpty() ? QString() : name, BackgroundDisplayType::INIT, 0);
            meta->Url = url;
            // The key stays the asset's name even when an empty URL has blanked the name inside
            // the entry.
            _videoMetaBackgrounds.Set(name, meta);
            // Not awaited, so an entry's Object can still be null when the background is first
            // asked for; the code that reads Object tests for that.
            _backgroundPanel->DoGenerateVideoBackground(meta).Forget();
        } catch (const std::exception& failure) {
            LOG->Error("Video background '" + name + "' cannot be prepared", failure);
        }
    }
}

void StoryView::LateUpdate() {
    // Figures are as high as the scenery, so that their cut edge stays off the screen whatever its shape.
    const float scale = _isEditor || !_backgroundRect ? 1 : _backgroundRect->Height() / FIGURE_HEIGHT;
    // Stores the new scale and compares the old one in a single step, so the container is touched
    // only in frames where the scale changes. ConfirmLookPanel gets the same value.
    if (std::exchange(_actorScale, scale) != scale) {
        _actorsContainer->SetLocalScale({scale, scale});
    }
}

void StoryView::OnDestroy() {
    ClearStoryVideoBackgrounds();
    // These have moved out of this object, into an area that may outlive it.
    for (const Ref<SceneObject>& layer : SceneryLayers()) {
        // A layer can be null here, for instance when the outside area was destroyed first and
        // took it along.
        if (layer) {
            layer->Destroy();
        }
    }
}

void StoryView::Finish() {
    _storyController->Finish();
}

void StoryView::HandleTouch() {
    // A tap on the closed curtain must not start the interpreter before the scene is there.
    if (_actorBubbleHelper) {
        _storyController->HandleTouch();
    }
}

void StoryView::ClearStoryMusic() {
    _storyController->ClearStoryMusic();
}

void StoryView::UpdateTapProperty(bool value) {
    _storyController->CanTap = value;
}

// Sets CanTap once the frame is over, so a touch handled in the current frame still meets the old
// value. While a name panel is open taps stay off, and SelectActorName turns them on.
Task<> StoryView::WaitEndFrame(bool canTap) {
    co_await EndOfFrame(DestroyToken());
    if (!_actorNamePanel) {
        UpdateTapProperty(canTap);
    }
}

// Null until Init has created the top view, and possibly for longer, as StartChapter does not wait
// for the top panel. Hence the tests in LockMenu, UnlockMenu and EnableInventoryButton.
Ref<StoryTopPanel> StoryView::StoryTopPanel() const {
    return _topStoryView ? _topStoryView->TopPanel() : nullptr;
}

bool StoryView::IsMenuOpened() const {
    return _topStoryView->IsMenuOpened;
}

void StoryView::SetIsMenuOpened(bool opened) {
    _topStoryView->IsMenuOpened = opened;
}

void StoryView::LockMenu() {
    if (const auto panel = StoryTopPanel()) {
        panel->LockMenu();
    }
}

void StoryView::UnlockMenu() {
    if (const auto panel = StoryTopPanel()) {
        panel->UnlockMenu();
    }
}

void StoryView::CloseTopMenu() {
    _topStoryView->CloseTopMenu();
}

void StoryView::EnableInventoryButton(bool enabled) {
    if (const auto panel = StoryTopPanel()) {
        panel->EnableInventory(enabled);
    }
}

void StoryView::SetPanelsShown(bool shown) {
    _panelsContainer->SetAlpha(shown ? 1 : 0);
    // Transparent panels would still catch touches, so they are made to let them through while
    // hidden.
    _panelsContainer->SetBlocksRaycasts(shown);
    _actorsContainer->SetAlpha(shown ? 1 : 0);
}

void StoryView::DestroyPanel(const Ref<Component>& panel) {
    if (panel) {
        panel->Owner()->Destroy();
    }
}

void StoryView::DestroyPanels(bool hideBubbles) {
    if (hideBubbles) {
        HideBubbles().Forget();
    }
    _overlayView->DestroyStepPanels();
    _choiceView->DestroyPanel();
    // The field is emptied before the panel goes, so a repeated call finds nothing to destroy, and
    // WaitEndFrame sees at once that no name panel is open.
    DestroyPanel(std::exchange(_lookPanel, nullptr));
    DestroyPanel(std::exchange(_actorNamePanel, nullptr));
}

// A plain background comes back unchanged. For a video the one stored entry is reused, because it
// holds the generated object, and the request's movement values are copied into it. The entry is
// shared, so each call overwrites what the previous one set.
Ref<MetaBackground> StoryView::ResolveBackground(const Ref<MetaBackground>& meta) const {
    const Ref<MetaBackground> video = _videoMetaBackgrounds.Get(meta->Name);
    if (!video) {
        return meta;
    }
    video->DisplayType = meta->DisplayType;
    video->ToDo = meta->ToDo;
    video->In = meta->In;
    video->Pan = meta->Pan;
    video->Out = meta->Out;
    video->PreZoom = meta->PreZoom;
    // Records where the video object is and how it is scaled now, before the background panel
    // changes either.
    video->OldParent = video->Object ? video->Object->Parent() : nullptr;
    video->OldZoom = video->Object ? std::optional(video->Object->LocalScale()) : std::nullopt;
    return video;
}

Task<> StoryView::ChangeBackground(Ref<MetaBackground> meta) {
    // Set before ResolveBackground, which copies the display type into a video's entry.
    meta->DisplayType = BackgroundDisplayType::MOVE;
    co_await HideBubbles();
    co_await _backgroundPanel->Change(ResolveBackground(meta));
}

Task<> StoryView::HideCurrentBackground() {
    return _backgroundPanel->ShowCurtain();
}

void StoryView::Blur(bool isOn) {
    _backgroundPanel->Blur(isOn);
}

Task<> StoryView::MoveBackround(int pan, int durationMsec, bool fadeOut) {
    co_await HideBubbles();
    co_await _backgroundPanel->Move(pan, durationMsec, true, fadeOut);
}

Task<> StoryView::MoveBackroundOut(int backOut, bool fadeOut) {
    co_await HideBubbles();
    co_await _backgroundPanel->MoveOut(backOut, fadeOut);
}

Task<> StoryView::MoveBackgroundToActor(bool isHero) {
    if (_overlayView->IsSmsVisible()) {
        co_return;
    }
    LockMenu();
    // Unlocks the menu when the coroutine ends, also if the movement throws or is cancelled.
    const Finally unlock([this] { UnlockMenu(); });
    co_await _backgroundPanel->MoveToActor(isHero);
}

Task<Ref<ZoomStateModel>> StoryView::ZoomBackground(Ref<ZoomModel> zoomModel) {
    return _backgroundPanel->Zoom(std::move(zoomModel));
}

Task<> StoryView::ShakeBackground(BackgroundShaker shaker) {
    return _backgroundPanel->Shake(shaker);
}

void StoryView::ClearStoryVideoBackgrounds() {
    for (const auto& [name, video] : _videoMetaBackgrounds) {
        // A video whose object has not been generated has nothing to destroy. The entries
        // themselves stay in the map.
        if (video->Object) {
            video->Object->Destroy();
        }
    }
}

Task<> StoryView::CreateActorNamePanel(QString actorName, QString actorBookName) {
    DestroyPanels(true);
    // Taps stay off after this method returns, until SelectActorName allows them.
    UpdateTapProperty(false);
    _actorNamePanel = co_await _uiService->CreateAsync<ActorNamePanel>(_panelsContainer, actorName, actorBookName);
    _actorNamePanel->OnSelectActor.Subscribe(this, &StoryView::SelectActorName);
    _actorNamePanel->OnWrongActorName.Subscribe(this, &StoryView::ShowWrongActorName);
}

void StoryView::SelectActorName(const QString& actorName, const QString& actorBookName) {
    UpdateTapProperty(true);
    DestroyPanels(true);
    // Comes last, so whatever it starts finds the old panels gone and taps allowed.
    OnActorNameSelected(actorName, actorBookName);
}

Task<> StoryView::ShowWrongActorName() {
    // Keeps the former value for WaitEndFrame. If the name panel is still open at the end, that
    // value is not put back.
    const bool canTap = std::exchange(_storyController->CanTap, false);
    const auto dialog = co_await _uiService->CreateAsync<WrongActorNameDialog>(Owner());
    // A reference to a destroyed dialog tests as false, so this waits until the dialog has been
    // closed.
    co_await WaitUntil([dialog] { return !dialog; }, DestroyToken());
    SetIsMenuOpened(false);
    co_await WaitEndFrame(canTap);
}

Task<> StoryView::CreateLookPanel(QString label) {
    UpdateTapProperty(false);
    // Held while the question is open, and released by the matching unlock after the answer.
    _storyController->GeneralLockInventory();
    DestroyPanels(true);
    const auto panel = co_await _uiService->CreateAsync<ConfirmLookPanel>(_panelsContainer, _actorScale);
    // The field lets DestroyPanels find the panel, while the local reference serves the wait
    // below.
    _lookPanel = panel;
    co_await WaitUntil([panel] { return panel->Answer().has_value(); }, DestroyToken());
    DestroyPanels(true);
    _storyController->GeneralUnlockInventory();
    OnLookSelected(*panel->Answer(), label);
}

} // namespace Taleon
