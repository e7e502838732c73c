#pragma once

#include "game/story/model/CharacterBuildView.h"
#include "ui/Controller.h"

namespace Taleon {

class CaptionedChoiceButton;
class GameBookOfferService;
class InventoryActorIcon;
class InventoryBackground;
class InventoryShop;
class InventoryTabPanel;
class PlayerService;
class PriceChoiceButton;
class ProductService;
class PurchasedChoiceButton;
class StoryContext;
struct InventoryItem;

/// The dressing room: the reader picks an actor, tries their items on, and wears, takes off or buys them.
class InventoryPanel final : public Component {
public:
    static void Describe(Describer<InventoryPanel>& d);

    /// `onCloseFromMenu` is called when the panel starts to close, `onClose` when it has gone; either may be empty.
    /// In the editor nothing is charged.
    void Init(bool isEditor, int bookId, int chapterId, Action<> onClose, Action<> onCloseFromMenu, float actorScale,
              Ref<SceneObject> inventoryBackContainer);

private:
    enum Tab { HEAD, HAIR, CLOTHES, ACCESSORIES, TAB_COUNT };

    void Start() override;
    void OnDestroy() override;
    Task<> Open();
    Task<> InitActors();
    Task<> InitShopPanel();
    Task<> LoadOffer();

    Task<> UpdateActorView(QString actor);
    void OnTab(Tab tab);
    template <Tab TAB>
    void OnTabClick() {
        OnTab(TAB);
    }
    void OnItemClick(Ref<InventoryItem> item);
    Task<> UpdatePreview(CharacterBuildView look);
    void SetDefaultPreview();

    void UpdateButtonsState();
    Task<> HandleItemClick();
    void UseItem(const Ref<InventoryItem>& item);

    void Minimize(bool minimized);
    void OnDownButtonClick() { Minimize(true); }
    void OnUpButtonClick() { Minimize(false); }
    void Close();
    void OnCloseAnimationFinished();

    Ref<UIService> _uiService;
    Ref<PlayerService> _playerService;
    Ref<DialogManager> _dialogManager;
    Ref<ProductService> _productService;
    Ref<StoryContext> _storyContext;
    Ref<GameBookOfferService> _bookOfferService;

    Ref<Animator> _animator;
    Ref<SceneObject> _fog;
    Ref<SceneObject> _upButton;
    Ref<SceneObject> _downButton;
    Ref<SceneObject> _diamondPanel;
    Ref<SceneObject> _actorContainer;
    Ref<SceneObject> _contentContainer;
    Ref<SceneObject> _actorAvatarsContainer;
    Ref<CaptionedChoiceButton> _actionButton;
    Ref<PriceChoiceButton> _priceActionButton;
    Ref<PurchasedChoiceButton> _purchasedActionButton;

    bool _isEditor = false;
    int _bookId = 0;
    Action<> _onClose;
    Action<> _onCloseFromMenu;
    Ref<SceneObject> _inventoryBackContainer;
    Ref<InventoryBackground> _background;
    Ref<InventoryShop> _shop;

    OrderedMap<QString, Ref<InventoryActorIcon>> _icons;
    std::array<Ref<SceneObject>, TAB_COUNT> _tabs;
    /// Null for a tab that the present actor does not have.
    std::array<Ref<InventoryTabPanel>, TAB_COUNT> _panels;
    Tab _currentTab = HEAD;
    QString _currentActor;
    Ref<InventoryItem> _currentItem;
    /// Counts the looks that were asked for, so that a slow one does not replace a later one.
    int _previewRequest = 0;
    bool _isLoading = false;
    bool _isClosing = false;
};

} // namespace Taleon
