/*
 * Offers the wardrobe on a book's page and runs it outside of reading. InitStoryParams loads the
 * saved state and decides whether the button shows. A tap then fills the story context from that
 * state and the chapter's script, loads the inventory and creates its panel. The context stays
 * filled while the wardrobe is open and is cleared when it closes, when opening fails or when the
 * page goes, with _holdsStoryContext telling whether there is anything to clear.
 */
#include "game/catalog/ui/page/BookWardrobe.h"

#include "core/logging/LoggerFactory.h"
#include "engine/StoryEngine.h"
#include "engine/parser/ScriptParser.h"
#include "engine/state/StoryState.h"
#include "game/base/admin/AdminSwitches.h"
#include "game/catalog/ui/page/InventoryBootstrap.h"
#include "game/common/WaitScope.h"
#include "game/player/service/ProgressService.h"
#include "game/story/api/ScriptEndpoint.h"
#include "game/story/context/InventoryService.h"
#include "game/story/context/StoryContext.h"
#include "game/story/context/StoryStateService.h"
#include "game/story/model/StoryParams.h"
#include "game/story/reading/BookLoaders.h"
#include "game/story/wardrobe/InventoryPanel.h"
#include "platform/async/UnlessCanceled.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("ChapterSelectDialog");

} // namespace

void BookWardrobe::Describe(Describer<BookWardrobe>& d) {
    using T = BookWardrobe;
    d.Inject(&T::_progressService, &T::_uiService, &T::_dialogs, &T::_screenStructure, &T::_storyContext,
             &T::_apiClient, &T::_uiEvents);
    d.Bind("pfWardrobeButton", &T::_wardrobeButton);
    d.Bind("InventoryContainer", &T::_inventoryContainer);
    d.Bind("InventoryBackgroundContainer", &T::_inventoryBackContainer);
    d.OnClick("pfWardrobeButton", &T::OnWardrobeClick);
}

Task<> BookWardrobe::InitStoryParams(MainEpisodePageInfo pageInfo) {
    _pageInfo = pageInfo;
    // A book without progress has no state to load, and the button stays as the template has it.
    if (!_progressService->HasBookProgress(pageInfo.Book->Id)) {
        co_return;
    }
    const WaitScope wait(_dialogs);
    _storyParams = (co_await New<StoryParamsLoader>()->Load(pageInfo.Book->Id)).StoryParams;
    if (Owner()) {
        const Ref<StoryState> state =
            _storyParams && _storyParams->BookProgress ? _storyParams->BookProgress->StoryState : nullptr;
        // Only a state that is known to hold no characters hides the button; a missing state shows
        // it.
        _wardrobeButton->SetActive(!state || !state->Characters.IsEmpty());
    }
}

Task<> BookWardrobe::OnWardrobeClick() {
    _uiEvents->Publish(UiEvent::CLICK, {"Story Screen", "Dressing room", _pageInfo.Book->Id, _pageInfo.Chapter->Index});
    const WaitScope wait(_dialogs);
    try {
        // The loads live on the page: once it goes, they may never end, and the wait must not outlast it.
        if (co_await UnlessCanceled(Open(), DestroyToken())) {
            co_return;
        }
    } catch (const OperationCanceledException&) {
        LOG->Info("the page closed before its wardrobe opened");
    } catch (const Exception& e) {
        LOG->Warn("the wardrobe did not open", e);
    }
    ClearStoryContext();
}

Task<bool> BookWardrobe::Open() {
    // Taken before the first wait, so that it can still be asked once the page has gone. It is
    // checked after the waits because the next step would use the component again.
    const CancellationToken pageClosed = DestroyToken();
    co_await InitStoryContext();
    pageClosed.ThrowIfCancellationRequested();
    if (!co_await Owner()->AddComponent<InventoryBootstrap>()->Load(_storyParams)) {
        co_return false;
    }
    pageClosed.ThrowIfCancellationRequested();
    if (!_storyContext->InventoryService()->HasEnabledWardrobes()) {
        DialogManagerHelper::ShowAlert(_dialogs, "", "#inventoryIsLocked");
        co_return false;
    }
    co_await CreateInventoryPanel();
    co_return true;
}

// Gets the chapter's script, parses it and starts the story context with a new engine. The token
// is checked after both waits: OnDestroy has already cleared by then and would not undo a later
// Init.
Task<> BookWardrobe::InitStoryContext() {
    const CancellationToken pageClosed = DestroyToken();
    // Asking the server to read would open the chapter, and charge for it.
    const QString script =
        co_await _apiClient->Script()->GetScriptByDraft(_pageInfo.Chapter->Id, AdminSwitches::DraftEnabled());
    pageClosed.ThrowIfCancellationRequested();
    const ParseResult parsed = co_await ScriptParser::ParseAside(script);
    pageClosed.ThrowIfCancellationRequested();
    // Set before Init, so that a context left half filled by an exception is cleared as well.
    _holdsStoryContext = true;
    _storyContext->Init(_storyParams, New<StoryEngine>(parsed.Instruction), SavingPropStatus::IGNORE, true);
}

Task<> BookWardrobe::CreateInventoryPanel() {
    const Action<> onClosing = [this] { OnCloseWardrobe().Forget(); };
    // A container 1024 high gives a scale of 0.5, and one of 2048 gives 1.
    const float actorScale = _screenStructure->ScreenUiContainer()->Height() / SCALE_KOEF;
    co_await _uiService->CreateAsync<InventoryPanel>(_inventoryContainer, _storyParams->IsEditor, _storyParams->BookId,
                                                     _storyParams->BookProgress->CurrentChapterId, Action<>(),
                                                     onClosing, actorScale, _inventoryBackContainer);
}

// The state is saved before the context is cleared, since the saving service is reached through
// that context. The clearing is a scope guard and runs even if saving throws; being declared after
// the wait, it also runs before the wait ends.
Task<> BookWardrobe::OnCloseWardrobe() {
    const WaitScope wait(_dialogs);
    const Finally clear([this] { ClearStoryContext(); });
    co_await _storyContext->StoryStateService()->UpdateStoryState();
}

// May be called more than once, for example on closing and again from OnDestroy. The exchange lets
// only the first call clear, and a page that never filled the context leaves it alone.
void BookWardrobe::ClearStoryContext() {
    if (std::exchange(_holdsStoryContext, false) && _storyContext) {
        _storyContext->Clear();
    }
}

} // namespace Taleon
