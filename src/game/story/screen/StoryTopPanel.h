#pragma once

#include "core/api/ApiException.h"
#include "ui/Controller.h"

namespace Taleon {

class NetworkErrorPanel;
class StoryContext;
enum class UnsentReading;
class VibratorService;

/// The bar over a chapter: the button that folds out the game menu, the sign of a lost connection, and the note that
/// the progress waits on the device for the server.
class StoryTopPanel final : public Component {
public:
    static void Describe(Describer<StoryTopPanel>& d);

    /// Raised for the menu button, and before each of the others.
    Event<> OnMenuClicked;
    Event<> OnInventoryClicked;
    Event<> OnPropertyClicked;
    Event<> OnRelationClicked;
    Event<> OnSettingsClicked;
    Event<> OnSuggestClicked;
    Event<> OnBackClicked;

    /// Without `backEnabled` there are no settings and no way home.
    void Init(bool backEnabled);

    void CloseMenu();
    void LockMenu() { SetLocked(true); }
    void UnlockMenu() { SetLocked(false); }
    void Hide() const;
    void Show() const;
    void EnableInventory(bool enabled);
    /// Shows or hides the sign that requests are being resent, naming why.
    void UpdateNetworkRetry(bool retrying, ServerTrouble trouble) const;

private:
    void ShowUnsent(UnsentReading unsent) const;
    void SetLocked(bool locked);
    void ChangeMenuState();
    void OnMenuClick();
    /// Closes the menu. False, and nothing happens, when it is not open.
    bool TakeEntry();
    void OnInventoryClick();
    void OnCharacteristicsClick();
    void OnRelationClick();
    void OnSettingsClick();
    void OnSuggestClick();
    void OnBackClick();

    Ref<StoryContext> _storyContext;
    Ref<VibratorService> _vibratorService;
    Ref<Animator> _animator;
    Ref<Button> _menuButton;
    Ref<SceneObject> _inventoryButtonObj;
    Ref<SceneObject> _propButtonObj;
    Ref<SceneObject> _relationButtonObj;
    Ref<SceneObject> _settingButtonObj;
    Ref<SceneObject> _homeButtonObj;
    Ref<NetworkErrorPanel> _networkErrorPanel;
    Ref<SceneObject> _keptOnDeviceNote;
    Ref<UILabel> _keptOnDeviceText;
    bool _menuOpened = false;
    bool _menuIsLocked = false;
    bool _inventoryEnabled = true;
};

} // namespace Taleon
