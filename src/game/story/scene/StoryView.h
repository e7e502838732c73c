#pragma once

#include "game/story/model/BackgroundShaker.h"
#include "platform/async/Task.h"
#include "platform/base/Event.h"
#include "platform/base/OrderedMap.h"
#include "ui/binding/Describer.h"

namespace Taleon {

class ActorBubbleHelper;
class ActorBubblePanel;
class ActorNamePanel;
class AssetDescriptorAccess;
class AuthorBubblePanel;
class BackgroundPanel;
class ChoiceView;
class ConfirmLookPanel;
class GameConfig;
class OverlayView;
class StoryContext;
class StoryController;
class StoryEngine;
class StoryTopPanel;
class SystemBubblePanel;
class TopStoryView;
class UIService;
class VisualView;
struct Character;
struct MetaBackground;
struct StoryParams;
struct StoryState;
struct ZoomModel;
struct ZoomStateModel;

/// Everything that the reader sees of a running chapter. It builds the scene and the helper views, starts the
/// interpreter, and is the surface that the controller draws on. It lays itself out against its container.
class StoryView final : public Component {
public:
    /// The pause between one bubble starting to hide and the next one showing, in seconds.
    static constexpr float CHANGE_ACTOR_DELAY = 0.15F;

    /// Whether the look was confirmed, and the label at which it is chosen again.
    Event<bool, QString> OnLookSelected;
    /// The actor, and the name that the reader gave it.
    Event<QString, QString> OnActorNameSelected;
    /// For the editor: told of every line that the interpreter reports.
    Action<int> ShowLineMarker;

    static void Describe(Describer<StoryView>& d);
    /// `background` is the area that the scenery and the actors fill. `onStarted` may be empty.
    Task<> Init(Ref<StoryParams> storyParams, Ref<StoryEngine> engine, Ref<SceneObject> background, bool isEditor,
                Action<> onStarted);

    // The controller, the taps and the menu.
    void Finish();
    void HandleTouch();
    void ClearStoryMusic();
    void UpdateTapProperty(bool value);
    /// Sets the tap gate at the frame's end, unless the reader is naming an actor.
    Task<> WaitEndFrame(bool canTap);
    /// Null until the scene has started.
    Ref<Taleon::StoryTopPanel> StoryTopPanel() const;
    bool IsMenuOpened() const;
    void SetIsMenuOpened(bool opened);
    void LockMenu();
    void UnlockMenu();
    void CloseTopMenu();
    void EnableInventoryButton(bool enabled);

    // Containers and panels.
    const Ref<SceneObject>& GetUIContainer() const { return _panelsContainer; }
    const Ref<OverlayView>& Overlays() const { return _overlayView; }
    const Ref<SceneObject>& AnimContainer() const { return _animContainer; }
    const Ref<SceneObject>& EffectContainer() const { return _effectContainer; }
    /// What a character's view is scaled by to be as high as the screen.
    float ActorScale() const { return _actorScale; }
    void HidePanels() { SetPanelsShown(false); }
    void ShowPanels() { SetPanelsShown(true); }
    static void DestroyPanel(const Ref<Component>& panel);
    /// Removes the panels that last for one step of the story.
    void DestroyPanels(bool hideBubbles);

    // The background.
    /// Null until the scene has started.
    const Ref<Taleon::BackgroundPanel>& BackgroundPanel() const { return _backgroundPanel; }
    Task<> ChangeBackground(Ref<MetaBackground> meta);
    Task<> HideCurrentBackground();
    void Blur(bool isOn);
    Task<> MoveBackround(int pan, int durationMsec, bool fadeOut);
    Task<> MoveBackroundOut(int backOut, bool fadeOut);
    Task<> MoveBackgroundToActor(bool isHero);
    Task<Ref<ZoomStateModel>> ZoomBackground(Ref<ZoomModel> zoomModel);
    Task<> ShakeBackground(BackgroundShaker shaker);
    bool IsVideoBackground(const QString& name) const { return _videoMetaBackgrounds.Contains(name); }
    const OrderedMap<QString, Ref<MetaBackground>>& VideoMetaBackgrounds() const { return _videoMetaBackgrounds; }
    /// Complete once every video background of the chapter is being prepared.
    Task<> WaitInitVideoBackgrounds() const { return _initVideoBackgrounds.GetTask(); }
    /// For a video, its prepared record with what `meta` asks for; for any other background, `meta` itself.
    Ref<MetaBackground> ResolveBackground(const Ref<MetaBackground>& meta) const;
    void ClearStoryVideoBackgrounds();

    // Lines and their speakers.
    const QString& CurrentActor() const;
    /// The actor who plays the hero now.
    QString Hero() const;
    void ChangeActor(const QString& actor);
    /// Whether the next line has another speaker than the bubble on the screen.
    bool CanChangeActor() const { return _needChangeActor; }
    void SetCanChangeActor(bool change) { _needChangeActor = change; }
    /// Closes the tap gate, which the bubble opens again.
    Task<> ChangeText(QString text, QString emotion);
    Task<> ChangeActorText(QString text, QString emotion, bool isThinking, bool isChoice);
    Task<> ShowSystemText(QString title, QString text, QString align);
    /// Turns each "#actor" into that actor's display name.
    QString ReplaceActorsName(QString text) const;
    /// The speaking actor's bubble, or null.
    Ref<ActorBubblePanel> ActorPanel() const;
    bool HasActiveBubble() const;
    /// Complete when they have all gone; few callers need to wait.
    Task<> HideBubbles();
    Task<> RerenderCurrentActor();

    // The two questions that are answered through this view's events.
    Task<> CreateActorNamePanel(QString actorName, QString actorBookName);
    Task<> CreateLookPanel(QString label);

private:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    Task<> StartChapter();
    Task<> CreateBackground();
    Ref<MetaBackground> SavedBackground() const;
    Task<> PrepareVideoBackgrounds();
    /// What lies under the background area, from back to front.
    std::vector<Ref<SceneObject>> SceneryLayers() const;
    void SetPanelsShown(bool shown);

    bool NeedChangeActor(const QString& actor) const;
    bool NeedRenderActor() const;
    Task<> ShowAuthorText(QString text);
    /// The narrator's bubble is made in spare time once the chapter starts, so that its first line only fills it.
    Task<> MakeAuthorPanelAhead();
    /// Complete once the narrator's bubble is there; makes it once.
    Task<> MakeAuthorPanel();
    Task<> CreateAuthorPanel();
    Task<> HideActorBubble();
    Task<> HideAuthorBubble();
    Task<> HideSystemBubble();
    /// Null for a character that has no name at all.
    QString GetReplasementName(const Character& character) const;

    void SelectActorName(const QString& actorName, const QString& actorBookName);
    Task<> ShowWrongActorName();

    Ref<StoryContext> _storyContext;
    Ref<UIService> _uiService;
    Ref<AssetDescriptorAccess> _assetDescriptors;
    Ref<GameConfig> _gameConfig;

    Ref<SceneObject> _panelsContainer;
    Ref<SceneObject> _animContainer;
    Ref<SceneObject> _menuContainer;
    Ref<SceneObject> _actorsContainer;
    Ref<SceneObject> _inventoryContainer;
    Ref<SceneObject> _backgroundContainer;
    Ref<SceneObject> _effectContainer;
    Ref<SceneObject> _phoneContainer;
    Ref<SceneObject> _inventoryBackContainer;
    Ref<SceneObject> _backgroundRect;

    Ref<StoryController> _storyController;
    Ref<OverlayView> _overlayView;
    Ref<TopStoryView> _topStoryView;
    Ref<ChoiceView> _choiceView;
    Ref<VisualView> _visualView;
    Ref<Taleon::BackgroundPanel> _backgroundPanel;
    Ref<ActorBubbleHelper> _actorBubbleHelper;
    Ref<AuthorBubblePanel> _authorPanel;
    std::optional<Task<>> _authorPanelMade;
    Ref<SystemBubblePanel> _systemPanel;
    Ref<ActorNamePanel> _actorNamePanel;
    Ref<ConfirmLookPanel> _lookPanel;

    Ref<StoryState> _storyState;
    OrderedMap<QString, Ref<MetaBackground>> _videoMetaBackgrounds;
    TaskSource<> _initVideoBackgrounds;
    TaskSource<> _initialized;
    Action<> _onStarted;
    float _actorScale = 1;
    bool _isEditor = false;
    bool _needChangeActor = false;
    bool _isThinking = false;
};

} // namespace Taleon
