/*
 * Runs the wardrobe screen around one selection: an actor, a tab and an item that may be null.
 * Picking an actor rebuilds the shelves, picking a tab drops the item, and picking an item changes
 * only the preview and the buttons. The stored look changes when an action button is clicked: the
 * item is bought first if it has to be, then put on or taken off. Loading runs in tasks that
 * nobody waits for, so several of them check after a wait whether the panel is still there.
 * Closing has two steps, an animation and then the destruction of the panel.
 */
#include "game/story/wardrobe/InventoryPanel.h"

#include "core/logging/LoggerFactory.h"
#include "core/scene/SceneObjectExtensions.h"
#include "engine/characters/view/CharacterView.h"
#include "game/player/service/PlayerService.h"
#include "game/store/bookoffer/GameBookOfferService.h"
#include "game/store/diamondshop/ChoiceButtons.h"
#include "game/store/diamondshop/ProductService.h"
#include "game/store/shop/DiamondShopPanel.h"
#include "game/story/context/InventoryService.h"
#include "game/story/context/StoryCharacterService.h"
#include "game/story/context/StoryContext.h"
#include "game/story/wardrobe/InventoryActorIcon.h"
#include "game/story/wardrobe/InventoryBackground.h"
#include "game/story/wardrobe/InventoryItemPanel.h"
#include "game/story/wardrobe/InventoryShop.h"
#include "game/story/wardrobe/InventoryTabPanel.h"
#include "platform/scene/Scene.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("InventoryPanel");

// Indexed by Tab, so the order must be that of the enum: HEAD is 0 and stands for "HeadTab".
constexpr std::array TAB_NAMES{"HeadTab", "HairTab", "ClothesTab", "AccessoriesTab"};

/// What each tab lists. An actor other than the hero has only whole looks and whole outfits.
std::array<std::vector<InventoryItemType>, TAB_NAMES.size()> CategoriesOfTabs(const QString& actor) {
    using enum InventoryItemType;
    // The hero's nine kinds of accessory share the last tab.
    if (actor == Inventory::HERO) {
        return {{{HEAD}, {HAIR}, {CLOTHES}, {BAG, BRACELET, COULOMB, EARRING, GLASSES, HAT, RING, TATTOO, DECOR}}};
    }
    // An empty list hides its tab. The first list is filled for both sorts of actor, because
    // UpdateActorView ends by opening HEAD.
    return {{{ALL_APPEARANCE}, {}, {ALL_CLOTHES}, {}}};
}

/// With nothing to put on or take off, the button closes the wardrobe.
bool LeavesNothingToDo(const Ref<InventoryItem>& item) {
    // A worn item whose type cannot be taken off counts as nothing to do, so its button reads
    // "#continue" and not "#takeOff".
    return !item || (item->Used && !InventoryExtension::CanTakeOff(item->Type));
}

QString ResolveButtonText(const Ref<InventoryItem>& item) {
    if (LeavesNothingToDo(item)) {
        return "#continue";
    }
    return item->Used ? "#takeOff" : "#putOn";
}

} // namespace

void InventoryPanel::Describe(Describer<InventoryPanel>& d) {
    using Self = InventoryPanel;
    d.Template("UI/Dialog/Stage/Inventory/pfInventoryPanelNew@embededsync");
    d.Inject(&Self::_uiService, &Self::_playerService, &Self::_dialogManager, &Self::_productService,
             &Self::_storyContext, &Self::_bookOfferService);
    d.Bind(&Self::_animator);
    d.Bind("Fog", &Self::_fog);
    d.Bind("UpButton", &Self::_upButton);
    d.Bind("DownButton", &Self::_downButton);
    d.Bind("DiamondPanel", &Self::_diamondPanel);
    d.Bind("ActorContainer", &Self::_actorContainer);
    d.Bind("ContentContainer", &Self::_contentContainer);
    d.Bind("ActorAvatarsContainer", &Self::_actorAvatarsContainer);
    d.BindController("ActionButton", &Self::_actionButton);
    d.BindController("PriceActionButton", &Self::_priceActionButton);
    d.BindController("PurchasedActionButton", &Self::_purchasedActionButton);
    // One handler serves all three buttons, since UpdateButtonsState shows one at a time and the
    // handler works out from the item what the click means.
    for (const auto* button : {"ActionButton", "PriceActionButton", "PurchasedActionButton"}) {
        d.OnClick(button, &Self::HandleItemClick);
    }
    d.OnClick(TAB_NAMES[HEAD], &Self::OnTabClick<HEAD>);
    d.OnClick(TAB_NAMES[HAIR], &Self::OnTabClick<HAIR>);
    d.OnClick(TAB_NAMES[CLOTHES], &Self::OnTabClick<CLOTHES>);
    d.OnClick(TAB_NAMES[ACCESSORIES], &Self::OnTabClick<ACCESSORIES>);
    d.OnClick("CloseButton", &Self::Close);
    d.OnClick("DownButton", &Self::OnDownButtonClick);
    d.OnClick("UpButton", &Self::OnUpButtonClick);
    d.OnStateComplete("Closed", &Self::OnCloseAnimationFinished);
    d.Created(&Self::Init);
}

void InventoryPanel::Init(bool isEditor, int bookId, int chapterId, Action<> onClose, Action<> onCloseFromMenu,
                          float actorScale, Ref<SceneObject> inventoryBackContainer) {
    _isEditor = isEditor;
    _bookId = bookId;
    _onClose = std::move(onClose);
    _onCloseFromMenu = std::move(onCloseFromMenu);
    _inventoryBackContainer = std::move(inventoryBackContainer);
    _shop = New<InventoryShop>(_playerService, _dialogManager, _productService, bookId, chapterId);
    // Multiplies the scale that the template already has: 0.5 there and an actorScale of 1.2 give
    // 0.6.
    _actorContainer->SetLocalScale(_actorContainer->LocalScale() * actorScale);
    std::ranges::transform(TAB_NAMES, _tabs.begin(),
                           [this](const char* name) { return Owner()->FindDescendant(name); });
    // It cannot be seen before it opens.
    Owner()->SetInteractable(false);
    // No item is picked yet, so this leaves just the plain button, with the text "#continue".
    UpdateButtonsState();
}

void InventoryPanel::Start() {
    // The tasks run side by side and may finish in any order, so none of them may count on the
    // result of another.
    Open().Forget();
    InitActors().Forget();
    InitShopPanel().Forget();
    if (!_isEditor) {
        LoadOffer().Forget();
    }
}

Task<> InventoryPanel::Open() {
    // Kept in the field before Show is awaited, so that OnDestroy can remove the background if the
    // panel goes away meanwhile.
    _background = co_await _uiService->CreateAsync<InventoryBackground>(_inventoryBackContainer);
    const bool withBackground = co_await _background->Show(_bookId);
    if (Owner()) {
        _fog->SetActive(!withBackground);
        _animator->SetTrigger("Open");
        // Input is let in only after _background is set, because Close calls Fade on it without a
        // null check.
        Owner()->SetInteractable(true);
    }
}

Task<> InventoryPanel::InitActors() {
    const auto wardrobes = _storyContext->InventoryService()->GetActorWardrobes();
    for (const auto& [actor, isOpen] : wardrobes) {
        // A locked actor gets an icon too, with the LOCKED status.
        const InventoryIconMeta meta{actor, isOpen ? InventoryIconStatus::UNTAPPED : InventoryIconStatus::LOCKED,
                                     [this](const QString& picked) { UpdateActorView(picked).Forget(); }};
        const auto icon = co_await _uiService->CreateAsync<InventoryActorIcon>(_actorAvatarsContainer, meta);
        icon->Owner()->SetName(actor);
        _icons.Set(actor, icon);
    }
    // The first open wardrobe is shown at the start. If none is open, no shelf is built.
    const auto first = std::ranges::find_if(wardrobes, [](const auto& wardrobe) { return wardrobe.second; });
    if (first != wardrobes.end()) {
        co_await UpdateActorView(first->first);
    }
}

Task<> InventoryPanel::InitShopPanel() {
    const auto diamonds = co_await _uiService->CreateAsync<DiamondShopPanel>(_diamondPanel, _bookId);
    diamonds->IsEditor = _isEditor;
    diamonds->UpdateCounts();
}

Task<> InventoryPanel::LoadOffer() {
    try {
        // If this throws, Offer stays null and PriceOf returns the item's own price.
        _shop->Offer = co_await _bookOfferService->GetDiamondsOffer(BookOfferChoiceType::INVENTORY, _bookId);
    } catch (const Exception& failure) {
        LOG->Warn("The book's offer is not known, so the wardrobe shows full prices", failure);
    }
    if (Owner()) {
        // An item may have been picked during the wait, so its price and buttons are worked out
        // again with the offer.
        UpdateButtonsState();
    }
}

Task<> InventoryPanel::UpdateActorView(QString actor) {
    // A pick made while another actor's shelves are being built is dropped, not queued. Two builds
    // at once would mix their shelves in one container.
    if (std::exchange(_isLoading, true)) {
        co_return;
    }
    // Clears the flag on every way out, an exception included; otherwise no actor could be picked
    // again.
    const Finally loaded([this] { _isLoading = false; });
    _currentActor = actor;
    for (const auto& [name, icon] : _icons) {
        icon->SetTapped(name == actor);
    }
    // Emptied before the first wait, so that OnTab ignores a tab until its new shelf exists.
    _panels = {};
    SceneObjectExtension::RemoveChildren(_contentContainer);
    const auto categories = CategoriesOfTabs(actor);
    const Action<Ref<InventoryItem>> onItemClick = Bind(this, &InventoryPanel::OnItemClick);
    for (size_t tab = 0; tab < TAB_COUNT; ++tab) {
        // For an actor other than the hero this hides the tabs HAIR and ACCESSORIES, and their
        // entries in _panels stay null.
        _tabs[tab]->SetActive(!categories[tab].empty());
        if (!categories[tab].empty()) {
            _panels[tab] =
                co_await _uiService->CreateAsync<InventoryTabPanel>(_contentContainer, categories[tab], onItemClick);
        }
    }
    OnTab(HEAD);
}

void InventoryPanel::OnTab(Tab tab) {
    if (!_panels[tab] || _isClosing) {
        return;
    }
    _currentTab = tab;
    // Dropped before the two calls below, which then show "#continue" and the look as it is
    // stored.
    _currentItem = nullptr;
    UpdateButtonsState();
    SetDefaultPreview();
    for (size_t other = 0; other < TAB_COUNT; ++other) {
        _tabs[other]->View().Write("selected", other == tab);
        if (_panels[other]) {
            _panels[other]->Owner()->SetActive(other == tab);
        }
    }
    // Also clears the shelf's selection, to match the null _currentItem. The cells are built again
    // only if ItemsRendered was cleared.
    _panels[tab]->Render(_currentActor).Forget();
}

void InventoryPanel::OnItemClick(Ref<InventoryItem> item) {
    _currentItem = std::move(item);
    UpdateButtonsState();
    // Only tries the item on: the stored look stays as it is until UseItem.
    UpdatePreview(LookWithItem(_currentActor, *_currentItem)).Forget();
}

void InventoryPanel::SetDefaultPreview() {
    UpdatePreview(CharacterBuildView::CurrentLook(_currentActor)).Forget();
}

Task<> InventoryPanel::UpdatePreview(CharacterBuildView look) {
    const int request = ++_previewRequest;
    const Ref<SceneObject> figure = (co_await _storyContext->CharacterService()->BuildView(look))->Owner();
    // The figure is built before it is known to be wanted, so an unwanted one must be destroyed
    // here. If requests 1 and 2 are under way and 2 finishes first, 1 finds _previewRequest at 2
    // and discards its figure.
    if (!Owner() || _isClosing || request != _previewRequest) {
        figure->Destroy();
        co_return;
    }
    // The old figure goes only when the new one is ready, so the stage is not empty during the
    // wait.
    SceneObjectExtension::RemoveChildren(_actorContainer);
    figure->SetParent(_actorContainer);
}

void InventoryPanel::UpdateButtonsState() {
    const Ref<InventoryItem>& item = _currentItem;
    const bool isForSale = item && item->Premium() && !item->Purchased;
    const int price = isForSale ? _shop->PriceOf(*item) : 0;
    const bool isPlain = !isForSale && !(item && item->Purchased);
    // Showing the item with an offer is enough to set this mark; it does not wait for a purchase.
    if (isForSale && _shop->Offer) {
        item->UsedOffer = true;
    }
    // Exactly one button is active. A premium item not yet bought, at a price of 50, gets the
    // price button; if the offer brings it to 0, it gets the purchased button, as a bought item
    // does. Any other item, or none, gets the plain one.
    _actionButton->Owner()->SetActive(isPlain);
    _priceActionButton->Owner()->SetActive(price != 0);
    _purchasedActionButton->Owner()->SetActive(!isPlain && price == 0);
    _actionButton->SetText(ResolveButtonText(item));
    _purchasedActionButton->SetText(ResolveButtonText(item));
    _priceActionButton->SetText("#buy");
    _priceActionButton->SetPrice(price);
}

Task<> InventoryPanel::HandleItemClick() {
    // Held in a local because the reader may pick another item during the purchase; the one that
    // was bought is the one to use.
    const Ref<InventoryItem> item = _currentItem;
    if (LeavesNothingToDo(item)) {
        Close();
        co_return;
    }
    if (item->Premium() && !item->Purchased && !_isEditor) {
        const bool isBought = co_await _shop->BuyItem(item);
        // The purchase may outlast the panel. In that case the item is bought but not put on.
        if (!isBought || !Owner() || _isClosing) {
            co_return;
        }
    }
    UseItem(item);
}

void InventoryPanel::UseItem(const Ref<InventoryItem>& item) {
    // The new state is the opposite of Used, so one call serves both putting on and taking off. It
    // comes first because the steps below redraw from what is stored.
    _storyContext->InventoryService()->UpdateItem(_currentActor, item->Type, item->Key, !item->Used);
    _panels[_currentTab]->UpdateItemSlots();
    for (const auto& panel : _panels) {
        if (panel) {
            // The visible shelf has just had its marks updated in place. Clearing the flag on
            // every shelf makes each rebuild its cells the next time its tab is opened.
            panel->ItemsRendered = false;
        }
    }
    _icons.Get(_currentActor)->RenderCharacterAvatar();
    UpdateButtonsState();
    SetDefaultPreview();
}

void InventoryPanel::Minimize(bool minimized) {
    _downButton->SetActive(!minimized);
    _upButton->SetActive(minimized);
    Owner()->View().Write("minimized", minimized);
}

void InventoryPanel::Close() {
    // Set before anything else: a second call does nothing, and a preview that is still being
    // built destroys its figure instead of adding it to the emptied container.
    if (std::exchange(_isClosing, true)) {
        return;
    }
    Owner()->SetInteractable(false);
    SceneObjectExtension::RemoveChildren(_actorContainer);
    _animator->SetTrigger("Close");
    _background->Fade();
    if (_onCloseFromMenu) {
        _onCloseFromMenu();
    }
}

void InventoryPanel::OnCloseAnimationFinished() {
    // Leads to OnDestroy, which is where `_onClose` is called.
    Owner()->Destroy();
    Scene::ReleaseUnusedAssets();
}

void InventoryPanel::OnDestroy() {
    // The background was created in _inventoryBackContainer, not under this panel, so it has to be
    // destroyed separately. It is null if the panel goes before Open has created it.
    if (_background) {
        _background->Owner()->Destroy();
    }
    if (_onClose) {
        _onClose();
    }
}

} // namespace Taleon
