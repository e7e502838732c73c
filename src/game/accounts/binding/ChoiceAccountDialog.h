#pragma once

#include "ui/Controller.h"

namespace Taleon {

class PlayerService;
struct PlayerModel;

enum class AccountChoice { LOCAL, SAVED, CANCELLED };

/// One player's progress, and the button that chooses that player.
class AccountCardPanel final : public Component {
public:
    static void Describe(Describer<AccountCardPanel>& d);
    /// Without a player the card stays empty and cannot be chosen.
    void Init(const Ref<PlayerModel>& player, AccountChoice choice, Action<AccountChoice> callback);

private:
    void OnChoose();

    Ref<IL10nService> _l10n;
    Ref<UILabel> _name;
    Ref<UILabel> _id;
    Ref<UILabel> _episodes;
    Ref<UILabel> _diamonds;
    Ref<UILabel> _keys;
    std::optional<AccountChoice> _choice;
    Action<AccountChoice> _callback;
};

/// Shows this device's player beside the one who owns the account being bound, and reports which is to be kept.
class ChoiceAccountDialog final : public Component {
public:
    static void Describe(Describer<ChoiceAccountDialog>& d);
    void Init(const Ref<PlayerModel>& savedPlayer, Action<AccountChoice> onClose);

private:
    void Close(AccountChoice choice);
    void OnCloseClick() { Close(AccountChoice::CANCELLED); }

    Ref<DialogManager> _dialogs;
    Ref<UIService> _ui;
    Ref<PlayerService> _playerService;
    Ref<SceneObject> _accountContainer;
    Action<AccountChoice> _onClose;
};

} // namespace Taleon
