#pragma once

#include "game/base/model/Account.h"
#include "ui/Controller.h"

namespace Taleon {

class GameConfig;
class IAuthFacade;
class RestoreAccountService;

/// Offers to bring back an earlier player through each provider that this platform has and that is not bound yet.
class RecoveryAccountDialog final : public Component {
public:
    static void Describe(Describer<RecoveryAccountDialog>& d);
    void Init(bool isFacebookAuthEnabled);

private:
    bool CanRestoreFrom(AccountType type) const;
    template <AccountType Type>
    Task<> OnRestoreClick() {
        return Restore(Type);
    }
    Task<> Restore(AccountType type);
    void Close() { _dialogs->Hide(this); }

    Ref<DialogManager> _dialogs;
    Ref<RestoreAccountService> _restoreService;
    Ref<IAuthFacade> _authFacade;
    Ref<GameConfig> _gameConfig;
    Ref<SceneObject> _playGamesButton;
    Ref<SceneObject> _gameCenterButton;
    Ref<SceneObject> _facebookButton;
    Ref<UILabel> _description;
};

} // namespace Taleon
