#pragma once

#include "core/events/MessageBus.h"
#include "ui/Controller.h"

namespace Taleon {

class StoryContext;
class StoryController;
class StoryTopPanel;
class StoryView;
struct StoryParams;
struct UiEvent;

/// Creates the bar over a chapter and opens what its menu's entries stand for, while the chapter's taps wait.
class TopStoryView final : public Component {
public:
    static void Describe(Describer<TopStoryView>& d);

    /// While it is set, the next tap on the chapter only clears it.
    bool IsMenuOpened = false;

    void Initialize(Ref<StoryParams> storyParams, const Ref<StoryController>& storyController,
                    const Ref<StoryView>& storyView, Ref<SceneObject> inventoryContainer,
                    Ref<SceneObject> inventoryBackContainer);
    Task<> CreateTopPanel();
    /// Null until it has been created.
    const Ref<StoryTopPanel>& TopPanel() const { return _topPanel; }
    void CloseTopMenu() const;

private:
    /// Opens something, and calls its argument when that has closed.
    using Opener = Action<Action<>>;

    void PublishClick(const QString& button) const;
    Task<> ShowEntry(QString button, Opener open);
    void OnBackClick();
    Task<> OnSettingsClick();
    Task<> ShowInventory();
    /// Gives the screen to the wardrobe, and takes it back with the speaker in their new clothes.
    Task<> VisitWardrobe(Action<> onReturn);

    Ref<UIService> _uiService;
    IoCProvider<DialogManager> _dialogManager;
    Ref<StoryContext> _storyContext;
    Ref<Publisher<UiEvent>> _uiPublisher;
    Ref<StoryParams> _storyParams;
    WeakRef<StoryController> _storyController;
    WeakRef<StoryView> _storyView;
    Ref<SceneObject> _inventoryContainer;
    Ref<SceneObject> _inventoryBackContainer;
    Ref<StoryTopPanel> _topPanel;
};

} // namespace Taleon
