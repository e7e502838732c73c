/*
 * Moves the home screen from one panel to another. Tab taps, requests from `MainMenuService` and
 * the closing of the shop or the wheel all meet in `SwitchPanel`. It records the new type, has
 * `HomePanelManager` show the panel, slides both panels if asked, and then removes the old one.
 * The type is recorded before the first wait, so a repeated request for the same panel ends at
 * once.
 */
#include "game/home/bars/HomeDownPanel.h"

#include "game/books/service/MainMenuService.h"
#include "game/catalog/ui/gallery/GalleryPanel.h"
#include "game/catalog/ui/home/BookSelectPanel.h"
#include "game/catalog/ui/library/LibraryPanel.h"
#include "game/home/bars/HomePanelManager.h"
#include "game/home/profile/ProfilePanel.h"
#include "game/home/stock/HomeStockPanel.h"
#include "game/rewards/wheel/FortuneWheelPanel.h"
#include "game/store/shop/ShopPanel.h"

namespace Taleon {

namespace {

constexpr float OFF_SCREEN_POSITION = 1100;
constexpr float ANIMATION_DURATION_IN = 0.35F;
constexpr float ANIMATION_DURATION_OUT = 0.5F;
constexpr float ANIMATION_DELAY = 0.1F;
constexpr float FADE_DURATION = 0.4F;

struct HomePanelSlot {
    ControllerType Type;
    /// Empty for a panel without a tab.
    QString Toggle;
};

// `CreatePanel` looks a type up with `at`, which throws for a missing one, so each type that can
// be switched to needs an entry.
const std::map<HomePanelType, HomePanelSlot>& Slots() {
    static const std::map<HomePanelType, HomePanelSlot> SLOT_TABLE{
        {HomePanelType::SHOP, {ControllerType::Of<ShopPanel>(), ""}},
        {HomePanelType::HOME, {ControllerType::Of<BookSelectPanel>(), "HomeToggle"}},
        {HomePanelType::LIBRARY, {ControllerType::Of<LibraryPanel>(), "LibraryToggle"}},
        {HomePanelType::GIFT, {ControllerType::Of<HomeStockPanel>(), "GiftToggle"}},
        {HomePanelType::GALLERY, {ControllerType::Of<GalleryPanel>(), "GalleryToggle"}},
        {HomePanelType::PROFILE, {ControllerType::Of<ProfilePanel>(), "ProfileToggle"}},
        {HomePanelType::FORTUNE_WHEEL, {ControllerType::Of<FortuneWheelPanel>(), ""}},
    };
    return SLOT_TABLE;
}

} // namespace

void HomeDownPanel::Describe(Describer<HomeDownPanel>& d) {
    d.Template("UI/Panel/Home/pfHomeDownPanel@embededsync");
    d.Inject(&HomeDownPanel::_mainMenu);
    d.Created(&HomeDownPanel::Init);
}

void HomeDownPanel::Init(Ref<HomePanelManager> panelManager) {
    _panelManager = std::move(panelManager);
    // Only slots with a toggle name enter `_tabs`. The later code relies on this: being in `_tabs`
    // means having a tab.
    for (const auto& [type, slot] : Slots()) {
        if (!slot.Toggle.isEmpty()) {
            _tabs[type] = Owner()->FindDescendant(slot.Toggle)->GetComponent<Toggle>();
            _tabs[type]->OnValueChanged.Subscribe(this, [this, type](bool on) {
                // The toggle also reports being turned off, and the tab that is left must not
                // start a switch.
                if (on) {
                    OnTab(type);
                }
            });
        }
    }
    // These requests go straight to `SwitchPanel`, so unlike taps they are not held back by
    // `_canTap`.
    _mainMenu->OnSwitchPanel.Subscribe(this, &HomeDownPanel::SwitchPanel);
}

void HomeDownPanel::Show() {
    if (!Owner()->IsActiveSelf()) {
        Owner()->SetActive(true);
        _fade = Tweens::Fade(Owner(), 1, FADE_DURATION);
    }
}

void HomeDownPanel::Hide() {
    // A fade that is still running would raise the alpha again after it is set to 0. The next
    // `Show` fades in from that 0.
    _fade.Kill();
    Owner()->SetAlpha(0);
    Owner()->SetActive(false);
}

void HomeDownPanel::OnTab(HomePanelType panelType) {
    if (_canTap) {
        SwitchPanel(panelType, true).Forget();
    }
}

Task<> HomeDownPanel::SwitchPanel(HomePanelType panelType, bool withAnimation) {
    // This is read before `CreatePanel`, after which the manager's current panel is the new one.
    const Ref<SceneObject> previousPanel = _panelManager->CurrentPanel();
    if (panelType == _currentPanelType || !previousPanel) {
        co_return;
    }
    const HomePanelType previousType = std::exchange(_currentPanelType, panelType);
    // Only a panel with a tab is remembered. Going from the library to the shop and then to the
    // wheel keeps the library, and closing the wheel leads back there.
    if (_tabs.contains(previousType)) {
        _previousPanelType = previousType;
    }
    co_await CreatePanel(panelType);
    if (withAnimation) {
        co_await ShowPanelAnimation(previousPanel, previousType < panelType ? -1 : 1);
    }
    _panelManager->Hide(previousPanel);
    // The field is checked and not the argument, because another switch may have changed it during
    // the waits.
    if (_currentPanelType == HomePanelType::HOME) {
        OnHomeEntered();
    }
}

Task<> HomeDownPanel::CreatePanel(HomePanelType panelType) {
    // The bar must be shown or hidden before the manager's `Show`, which gives the panel the bar's
    // room only if the bar is inactive. The shop leaves the bar as it is; `HomeTopPanel` hides it
    // before asking for the shop.
    if (_tabs.contains(panelType)) {
        // The shop and the wheel take these two away, and may be left by other ways than their own buttons.
        _mainMenu->ShowMenuButton();
        Show();
    } else if (panelType == HomePanelType::FORTUNE_WHEEL) {
        Hide();
    }
    SelectCurrentTab();

    const Ref<Component> panel = co_await _panelManager->Show(Slots().at(panelType).Type);
    const Action<> onClose = Bind(this, &HomeDownPanel::OnCloseShopPanel);
    if (const auto wheel = panel.As<FortuneWheelPanel>()) {
        wheel->SetOnCloseAction(onClose);
    }
    if (const auto shop = panel.As<ShopPanel>()) {
        shop->SetOnCloseAction(onClose);
    }
}

Task<> HomeDownPanel::ShowPanelAnimation(Ref<SceneObject> previousPanel, float direction) {
    _canTap = false;
    // Taps are allowed again however the coroutine ends, also by an exception.
    const Finally unlock([this] { _canTap = true; });
    const Ref<SceneObject> panel = _panelManager->CurrentPanel();
    // With a direction of -1 the new panel starts at 1100 and slides to 0, while the old one
    // leaves towards -1100.
    panel->SetAnchoredPosition({-direction * OFF_SCREEN_POSITION, panel->AnchoredPosition().Y});
    Tweens::AnchorPosX(panel, 0, ANIMATION_DURATION_IN).SetEase(Ease::OUT_QUART).SetDelay(ANIMATION_DELAY);

    // It may still be sliding in.
    Tween::KillAll(previousPanel.Get());
    previousPanel->SetBlocksRaycasts(false);
    // Waiting for this slide covers both: the new panel arrives after 0.1 + 0.35 = 0.45 seconds,
    // the old one is gone after 0.5.
    co_await Tweens::AnchorPosX(previousPanel, direction * OFF_SCREEN_POSITION, ANIMATION_DURATION_OUT)
        .SetEase(Ease::OUT_QUINT);
    // A tab that was tapped meanwhile has lit up for nothing.
    SelectCurrentTab();
}

void HomeDownPanel::SelectCurrentTab() {
    if (const auto tab = _tabs.find(_currentPanelType); tab != _tabs.end()) {
        // Setting the toggle without notifying keeps this from calling `OnTab` and starting
        // another switch. A current panel without a tab turns all the toggles off.
        tab->second->SetIsOnWithoutNotify(true);
    } else {
        for (const auto& [type, toggle] : _tabs) {
            toggle->SetIsOnWithoutNotify(false);
        }
    }
}

void HomeDownPanel::OnCloseShopPanel() {
    SwitchPanel(_previousPanelType, true).Forget();
}

} // namespace Taleon
