#include "game/accounts/binding/ChoiceAccountDialog.h"

#include "core/logging/LoggerFactory.h"
#include "game/player/service/PlayerService.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("ChoiceAccountDialog");

} // namespace

void AccountCardPanel::Describe(Describer<AccountCardPanel>& d) {
    d.Template("UI/Dialog/Stage/pfAccountCard@embededsync");
    d.Inject(&AccountCardPanel::_l10n);
    d.Bind("NameText", &AccountCardPanel::_name);
    d.Bind("IDText", &AccountCardPanel::_id);
    d.Bind("EpisodeCountText", &AccountCardPanel::_episodes);
    d.Bind("DiamondsText", &AccountCardPanel::_diamonds);
    d.Bind("KeysText", &AccountCardPanel::_keys);
    d.OnClick("CloseButton", &AccountCardPanel::OnChoose);
    d.Created(&AccountCardPanel::Init);
}

void AccountCardPanel::Init(const Ref<PlayerModel>& player, AccountChoice choice, Action<AccountChoice> callback) {
    _callback = std::move(callback);
    if (!player) {
        LOG->Error("AccountCardPanel: account == null");
        return;
    }
    _choice = choice;
    const bool local = choice == AccountChoice::LOCAL;
    const auto show = [this](const Ref<UILabel>& label, const char* key, const char* placeholder, int value) {
        label->RenderText(_l10n->Message(key, {{placeholder, QString::number(value)}}));
    };
    Owner()->SetName(local ? "LocalAccountCard" : "SavedAccountCard");
    Owner()->View().Write("local", local);
    _name->SetText(local ? "#localAccount" : "#savedAccount");
    show(_id, "#idAccount", "id", player->Id);
    show(_episodes, "#episodeAccount", "count", player->Level);
    show(_diamonds, "#diamondsAccount", "diamonds", player->DiamondCount);
    show(_keys, "#keysAccount", "keys", player->KeyCount);
}

void AccountCardPanel::OnChoose() {
    if (_choice) {
        _callback(*_choice);
    } else {
        LOG->Error("AccountCardPanel.CloseButton: account == null");
    }
}

void ChoiceAccountDialog::Describe(Describer<ChoiceAccountDialog>& d) {
    d.Template("UI/Dialog/Stage/pfChoiceAccountDialog@embededsync");
    d.Inject(&ChoiceAccountDialog::_dialogs, &ChoiceAccountDialog::_ui, &ChoiceAccountDialog::_playerService);
    d.Bind("AccountContainer", &ChoiceAccountDialog::_accountContainer);
    d.OnClick("CloseButton", &ChoiceAccountDialog::OnCloseClick);
    d.Created(&ChoiceAccountDialog::Init);
}

void ChoiceAccountDialog::Init(const Ref<PlayerModel>& savedPlayer, Action<AccountChoice> onClose) {
    _onClose = std::move(onClose);
    const Action<AccountChoice> onChosen = Bind(this, &ChoiceAccountDialog::Close);
    _ui->CreateAsync<AccountCardPanel>(_accountContainer, _playerService->Player(), AccountChoice::LOCAL, onChosen);
    _ui->CreateAsync<AccountCardPanel>(_accountContainer, savedPlayer, AccountChoice::SAVED, onChosen);
}

void ChoiceAccountDialog::Close(AccountChoice choice) {
    _onClose(choice);
    _dialogs->Hide(this);
}

} // namespace Taleon
