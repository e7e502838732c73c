#pragma once

#include "game/base/model/Account.h"
#include "ui/Controller.h"

namespace Taleon {

class AttachAccountService;
class AttachFacebookService;

/// One provider's row in the settings: binds or unbinds it, and tells the player how that went.
class SettingAccountPanel final : public Component {
public:
    static void Describe(Describer<SettingAccountPanel>& d);
    /// `onAttach` runs after either has succeeded.
    void Init(AccountType accountType, bool isBinded, Action<> onAttach);

private:
    /// What binding and unbinding say.
    struct Wording {
        QString Operation;
        QString CancelledLog;
        QString DoneKey;
        QString FailedKey;
    };

    Task<> OnBindClick();
    Task<> OnUnbindClick();
    Task<> Report(Task<> operation, Wording wording);
    void ShowMessage(const QString& key);
    QString DisplayName() const;

    Ref<DialogManager> _dialogs;
    Ref<IL10nService> _l10n;
    Ref<AttachAccountService> _attachAccountService;
    Ref<AttachFacebookService> _attachFacebookService;
    Ref<Image> _icon;
    Ref<UILabel> _name;
    Ref<SceneObject> _bindButton;
    Ref<SceneObject> _unbindButton;
    AccountType _accountType = AccountType::FAKE;
    Action<> _onAttach;
};

} // namespace Taleon
