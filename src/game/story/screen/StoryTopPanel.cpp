/*
 * Turns clicks on the game menu into events and shows the state of the connection and of unsent
 * progress. An entry's click goes through TakeEntry, which raises OnMenuClicked and closes the
 * menu before the entry's own event is raised, so listeners hear the two in that order.
 * `_menuOpened` is the one record of whether the menu is open, and ChangeMenuState changes it
 * together with the animation.
 */
#include "game/story/screen/StoryTopPanel.h"

#include "game/base/vibration/VibratorService.h"
#include "game/common/Indicators.h"
#include "game/story/context/StoryContext.h"
#include "game/story/context/StoryStateService.h"

namespace Taleon {

namespace {

constexpr auto OPEN = "anOpen";
constexpr auto CLOSE = "anClose";

} // namespace

void StoryTopPanel::Describe(Describer<StoryTopPanel>& d) {
    using Self = StoryTopPanel;
    d.Template("UI/Panel/Stage/pfStoryTopPanel@embededsync");
    d.Inject(&Self::_storyContext, &Self::_vibratorService);
    d.Bind(&Self::_animator);
    d.Bind("MenuButton", &Self::_menuButton);
    d.Bind("WardrobeButton", &Self::_inventoryButtonObj);
    d.Bind("PropertiesButton", &Self::_propButtonObj);
    d.Bind("RelationsButton", &Self::_relationButtonObj);
    d.Bind("SettingsButton", &Self::_settingButtonObj);
    d.Bind("HomeButton", &Self::_homeButtonObj);
    d.BindController("NetworkErrorPanel", &Self::_networkErrorPanel);
    d.Bind("KeptOnDeviceNote", &Self::_keptOnDeviceNote);
    d.Bind("KeptOnDeviceText", &Self::_keptOnDeviceText);
    d.OnClick("MenuButton", &Self::OnMenuClick);
    d.OnClick("WardrobeButton", &Self::OnInventoryClick);
    d.OnClick("PropertiesButton", &Self::OnCharacteristicsClick);
    d.OnClick("RelationsButton", &Self::OnRelationClick);
    d.OnClick("SettingsButton", &Self::OnSettingsClick);
    d.OnClick("SuggestButton", &Self::OnSuggestClick);
    d.OnClick("HomeButton", &Self::OnBackClick);
    d.Awaits(OPEN);
    d.Awaits(CLOSE);
    d.Created(&Self::Init);
}

void StoryTopPanel::Init(bool backEnabled) {
    _settingButtonObj->SetActive(backEnabled);
    _homeButtonObj->SetActive(backEnabled);
    // The event only reports changes, so the present state is shown once by hand. Without a state
    // service the note is left as the template has it.
    if (const Ref<StoryStateService> state = _storyContext->StoryStateService()) {
        state->OnUnsentChanged.Subscribe(this, &StoryTopPanel::ShowUnsent);
        ShowUnsent(state->Unsent());
    }
}

void StoryTopPanel::ShowUnsent(UnsentReading unsent) const {
    // With NONE the note is hidden and its old text stays; the other states each set their own
    // text.
    _keptOnDeviceNote->SetActive(unsent != UnsentReading::NONE);
    switch (unsent) {
    case UnsentReading::NONE: return;
    case UnsentReading::KEPT: return _keptOnDeviceText->SetText("#progressKeptOnDevice");
    case UnsentReading::KEPT_UNTIL_UPDATE: return _keptOnDeviceText->SetText("#progressKeptUntilUpdate");
    case UnsentReading::NOT_WRITTEN: return _keptOnDeviceText->SetText("#progressNotKeptOnDevice");
    }
}

void StoryTopPanel::CloseMenu() {
    if (_menuOpened) {
        ChangeMenuState();
    }
}

void StoryTopPanel::Hide() const {
    // The object stays active while hidden: it is moved behind its siblings, made transparent and
    // lets touches through. Show must undo all three.
    Owner()->SetAsFirstSibling();
    Owner()->SetAlpha(0);
    Owner()->SetBlocksRaycasts(false);
}

void StoryTopPanel::Show() const {
    Owner()->SetAsLastSibling();
    Owner()->SetAlpha(1);
    Owner()->SetBlocksRaycasts(true);
}

void StoryTopPanel::EnableInventory(bool enabled) {
    _inventoryEnabled = enabled;
    // This only marks the button as unavailable in its view; the click handler itself checks
    // `_inventoryEnabled`.
    _inventoryButtonObj->View().Write("available", enabled);
}

void StoryTopPanel::UpdateNetworkRetry(bool retrying, ServerTrouble trouble) const {
    if (retrying) {
        _networkErrorPanel->Show(trouble);
    } else {
        _networkErrorPanel->Hide();
    }
}

void StoryTopPanel::SetLocked(bool locked) {
    // Locking does not close an open menu. The wardrobe, properties and relations entries then
    // ignore clicks, while settings, suggest and home do not check the lock.
    _menuIsLocked = locked;
    _menuButton->SetInteractable(!locked);
}

void StoryTopPanel::ChangeMenuState() {
    // The flag changes before the animation plays, so a second click on an entry while the menu is
    // closing finds it closed and does nothing.
    _menuOpened = !_menuOpened;
    _animator->Play(_menuOpened ? OPEN : CLOSE);
}

void StoryTopPanel::OnMenuClick() {
    // Looked up at each press, because a chapter can gain its first property or relation while it
    // is played.
    _propButtonObj->SetActive(_storyContext->StoryStateService()->HasAnyProps());
    _relationButtonObj->SetActive(_storyContext->StoryStateService()->HasAnyRelation());
    OnMenuClicked();
    ChangeMenuState();
}

bool StoryTopPanel::TakeEntry() {
    if (!_menuOpened) {
        return false;
    }
    OnMenuClicked();
    CloseMenu();
    return true;
}

void StoryTopPanel::OnInventoryClick() {
    // The order of the checks counts: a locked menu stays open, while a disabled wardrobe still
    // closes the menu but raises no OnInventoryClicked.
    if (!_menuIsLocked && TakeEntry() && _inventoryEnabled) {
        OnInventoryClicked();
        _vibratorService->StopAll();
    }
}

void StoryTopPanel::OnCharacteristicsClick() {
    if (!_menuIsLocked && TakeEntry()) {
        OnPropertyClicked();
    }
}

void StoryTopPanel::OnRelationClick() {
    if (!_menuIsLocked && TakeEntry()) {
        OnRelationClicked();
    }
}

void StoryTopPanel::OnSettingsClick() {
    if (TakeEntry()) {
        OnSettingsClicked();
    }
}

void StoryTopPanel::OnSuggestClick() {
    if (TakeEntry()) {
        OnSuggestClicked();
    }
}

void StoryTopPanel::OnBackClick() {
    if (TakeEntry()) {
        OnBackClicked();
        _vibratorService->StopAll();
    }
}

} // namespace Taleon
