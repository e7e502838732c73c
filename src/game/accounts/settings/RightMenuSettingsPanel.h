#pragma once

#include "game/base/model/Account.h"
#include "game/common/RightMenuPanel.h"

namespace Taleon {

class AuthService;
class CustomToggleComponent;
class DeviceSwitches;
class GameConfig;
class GeoIpService;
class IAuthFacade;
class LanguageChoice;
class PlayerService;

/// The player's settings page: the switches, the language, the community link, the accounts and the QR transfer.
class RightMenuSettingsPanel final : public RightMenuPanel {
public:
    static void Describe(Describer<RightMenuSettingsPanel>& d);

private:
    Task<> Fill() override;
    void OnVkLinkClick();

    Task<> UpdateAccounts();
    bool IsAvailable(AccountType type) const;
    bool IsFacebookEnabled() const;
    /// The account that the delete row speaks for; nothing when there is to be no such row.
    std::optional<AccountType> DeletableAccount() const;

    Task<> OnQrClick();
    Task<> HideQrDialog();

    Ref<UIService> _uiService;
    Ref<GameConfig> _gameConfig;
    Ref<PlayerService> _playerService;
    Ref<GeoIpService> _geoIpService;
    Ref<AuthService> _authService;
    Ref<IAuthFacade> _authFacade;
    Ref<DeviceSwitches> _switches;
    Ref<LanguageChoice> _language;
    Ref<CustomToggleComponent> _notificationToggle;
    Ref<SceneObject> _notificationRow;
    Ref<SceneObject> _socialContainer;
    Ref<SceneObject> _accountContainer;
    Ref<SceneObject> _qrContainer;
};

} // namespace Taleon
