#pragma once

#include "core/events/MessageBus.h"
#include "core/stats/StatsEvents.h"
#include "game/player/model/MainEpisodePageInfo.h"
#include "ui/Controller.h"

namespace Taleon {

class GameApiClient;
class ProgressService;
class StoryContext;
struct StoryParams;

/// The second controller of a book's page: offers the wardrobe of a book that was started, and opens it over the page
/// without opening a chapter.
class BookWardrobe final : public Component {
public:
    static void Describe(Describer<BookWardrobe>& d);

    /// Loads the book's saved state, and shows the button unless it has no characters.
    Task<> InitStoryParams(MainEpisodePageInfo pageInfo);

private:
    /// The screen height at which actors have their own size.
    static constexpr float SCALE_KOEF = 2048;

    Task<> OnWardrobeClick();
    /// True when the wardrobe is open.
    Task<bool> Open();
    Task<> InitStoryContext();
    Task<> CreateInventoryPanel();
    Task<> OnCloseWardrobe();
    void ClearStoryContext();
    void OnDestroy() override { ClearStoryContext(); }

    Ref<ProgressService> _progressService;
    Ref<UIService> _uiService;
    Ref<DialogManager> _dialogs;
    Ref<ScreenStructureManager> _screenStructure;
    Ref<StoryContext> _storyContext;
    Ref<GameApiClient> _apiClient;
    Ref<Publisher<UiEvent>> _uiEvents;
    Ref<SceneObject> _wardrobeButton;
    Ref<SceneObject> _inventoryContainer;
    Ref<SceneObject> _inventoryBackContainer;

    MainEpisodePageInfo _pageInfo;
    /// Null until loaded, and when that failed.
    Ref<StoryParams> _storyParams;
    bool _holdsStoryContext = false;
};

} // namespace Taleon
