/*
 * Connects the top panel's menu events to the dialogs, the wardrobe and the way out of the
 * chapter. Initialize must come before CreateTopPanel, which reads the story parameters and
 * subscribes handlers that use the controller and the view. Most entries run through ShowEntry,
 * which suspends the story's taps until the opened dialog reports that it has closed.
 * `IsMenuOpened` is set by the panel's menu event and cleared when such an entry ends.
 */
#include "game/story/screen/TopStoryView.h"

#include "core/stats/StatsEvents.h"
#include "game/accounts/settings/GameSettingsDialog.h"
#include "game/common/DialogManagerHelper.h"
#include "game/story/context/InventoryService.h"
#include "game/story/context/StoryContext.h"
#include "game/story/model/StoryParams.h"
#include "game/story/player/StoryController.h"
#include "game/story/scene/StoryView.h"
#include "game/story/screen/StoryTopPanel.h"
#include "game/story/standings/StandingsDialogs.h"
#include "game/story/suggest/SuggestTranslationDialog.h"
#include "game/story/wardrobe/InventoryPanel.h"

namespace Taleon {

void TopStoryView::Describe(Describer<TopStoryView>& d) {
    d.Template("UI/pfTopStoryView@embededsync");
    d.Inject(&TopStoryView::_uiService, &TopStoryView::_dialogManager, &TopStoryView::_storyContext,
             &TopStoryView::_uiPublisher);
}

void TopStoryView::Initialize(Ref<StoryParams> storyParams, const Ref<StoryController>& storyController,
                              const Ref<StoryView>& storyView, Ref<SceneObject> inventoryContainer,
                              Ref<SceneObject> inventoryBackContainer) {
    _storyParams = std::move(storyParams);
    _storyController = storyController;
    _storyView = storyView;
    _inventoryContainer = std::move(inventoryContainer);
    _inventoryBackContainer = std::move(inventoryBackContainer);
}

Task<> TopStoryView::CreateTopPanel() {
    // In the editor the panel is created without settings and home buttons.
    _topPanel = co_await _uiService->CreateAsync<StoryTopPanel>(Owner(), !_storyParams->IsEditor);
    _topPanel->OnMenuClicked.Subscribe(this, [this] { IsMenuOpened = true; });
    _topPanel->OnInventoryClicked.Subscribe(this, &TopStoryView::ShowInventory);
    _topPanel->OnBackClicked.Subscribe(this, &TopStoryView::OnBackClick);
    _topPanel->OnSettingsClicked.Subscribe(this, &TopStoryView::OnSettingsClick);
    _topPanel->OnRelationClicked.Subscribe(this, [this] {
        ShowEntry("Relations", [this](Action<> onClose) { _uiService->CreateAsync<RelationDialog>(Owner(), onClose); });
    });
    _topPanel->OnPropertyClicked.Subscribe(this, [this] {
        ShowEntry("Properties",
                  [this](Action<> onClose) { _uiService->CreateAsync<PropertyDialog>(Owner(), onClose); });
    });
    _topPanel->OnSuggestClicked.Subscribe(this, [this] {
        ShowEntry("Suggest Translation", [this](Action<> onClose) {
            _dialogManager->ShowModal<SuggestTranslationDialog>(_storyParams, _storyController->LastTextFromStory,
                                                                _storyController->LastStepFromStory(), onClose);
        });
    });
    _topPanel->EnableInventory(!_storyContext->InventoryService()->IsLocked());
}

void TopStoryView::CloseTopMenu() const {
    // The panel is created asynchronously, so it can still be null here.
    if (_topPanel) {
        _topPanel->CloseMenu();
    }
}

void TopStoryView::PublishClick(const QString& button) const {
    _uiPublisher->Publish(UiEvent::CLICK, {"Game Menu", button, _storyParams->BookId, _storyParams->Chapter->Index});
}

// Keeps the story from taking taps while something lies over it. `open` has to pass its callback
// on to what it opens: the wait ends only when that callback runs, and taps are resumed only after
// it.
Task<> TopStoryView::ShowEntry(QString button, Opener open) {
    PublishClick(button);
    _storyController->SuspendTaps(true);
    // The flag is shared with the callback rather than kept as a plain local, so the callback can
    // still set it safely if it outlives this task. A close that comes before the wait begins is
    // not lost either.
    const auto closed = New<bool>(false);
    open([closed] { *closed = true; });
    co_await WaitUntil([closed] { return *closed; }, DestroyToken());
    IsMenuOpened = false;
    _storyController->SuspendTaps(false);
}

Task<> TopStoryView::ShowInventory() {
    // The alert does not go through ShowEntry, so no click is published and taps are not
    // suspended.
    if (!_storyContext->InventoryService()->HasEnabledWardrobes()) {
        return DialogManagerHelper::ShowAlert(_dialogManager.Get(), "", "#inventoryIsLocked");
    }
    return ShowEntry("Dressing room", [this](Action<> onClose) { VisitWardrobe(std::move(onClose)).Forget(); });
}

// Two flags are chained here. Closing the wardrobe sets the inner one, the actor is rendered
// again, the panels come back, and `onReturn` then sets the flag that ShowEntry waits for, so taps
// resume last.
Task<> TopStoryView::VisitWardrobe(Action<> onReturn) {
    _topPanel->Hide();
    _storyView->HidePanels();
    // Runs however the task ends, also by an exception, since otherwise the panels would stay
    // hidden and ShowEntry would go on waiting. The owner is checked because the screen may be
    // gone by then.
    const Finally comeBack([this, onReturn] {
        if (Owner()) {
            _storyView->ShowPanels();
            _topPanel->Show();
            onReturn();
        }
    });
    const auto closed = New<bool>(false);
    const Action<> onClose = [closed] { *closed = true; };
    co_await _uiService->CreateAsync<InventoryPanel>(_inventoryContainer, _storyParams->IsEditor, _storyParams->BookId,
                                                     _storyParams->Chapter->Id, onClose, Action<>(),
                                                     _storyView->ActorScale(), _inventoryBackContainer);
    co_await WaitUntil([closed] { return *closed; }, DestroyToken());
    // Awaited before the guard runs, so the actor is up to date when the panels reappear.
    co_await _storyView->RerenderCurrentActor();
}

void TopStoryView::OnBackClick() {
    PublishClick("Home");
    // Leaving opens no dialog here, so there is no close to wait for and ShowEntry is not used;
    // the controller decides what follows.
    _storyController->TryStopChapter();
}

Task<> TopStoryView::OnSettingsClick() {
    // This must finish before the flag is set below, because ShowEntry clears the same flag at its
    // end.
    co_await ShowEntry("Settings",
                       [this](Action<> onClose) { _dialogManager->ShowModal<GameSettingsDialog>(onClose); });
    // After the settings, the first tap only returns to the chapter.
    IsMenuOpened = true;
}

} // namespace Taleon
