/*
 * Shows one provider with either a bind or an unbind button. Facebook goes to its own service,
 * which is handed the callback directly; the other providers run through Report, which shows the
 * loading state, sorts failures and tells the player the result. Init must come first, since it
 * sets the account type and callback that the rest relies on.
 */
#include "game/accounts/settings/SettingAccountPanel.h"

#include "core/logging/LoggerFactory.h"
#include "core/util/StringExtensions.h"
#include "game/accounts/binding/AccountFailures.h"
#include "game/accounts/binding/AttachAccountService.h"
#include "game/accounts/social/AttachFacebookService.h"
#include "game/common/DialogManagerHelper.h"
#include "platform/scene/Sprite.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("SettingAccountPanel");

} // namespace

void SettingAccountPanel::Describe(Describer<SettingAccountPanel>& d) {
    d.Template("UI/Panel/Home/LeftMenu/Elements/pfAccountPanel@embededsync");
    d.Inject(&SettingAccountPanel::_dialogs, &SettingAccountPanel::_l10n, &SettingAccountPanel::_attachAccountService,
             &SettingAccountPanel::_attachFacebookService);
    d.Bind("AccountIcon", &SettingAccountPanel::_icon);
    d.Bind("SettingTextTC", &SettingAccountPanel::_name);
    d.Bind("EnabledButton", &SettingAccountPanel::_bindButton);
    d.Bind("DisabledButton", &SettingAccountPanel::_unbindButton);
    d.OnClick("EnabledButton", &SettingAccountPanel::OnBindClick);
    d.OnClick("DisabledButton", &SettingAccountPanel::OnUnbindClick);
    d.Created(&SettingAccountPanel::Init);
}

// The display name is part of every lookup here: if it is Google, the text key is
// "#settingsGoogle" and the sprite "txSettingGoogleIcon", so a new provider needs both.
void SettingAccountPanel::Init(AccountType accountType, bool isBinded, Action<> onAttach) {
    _accountType = accountType;
    _onAttach = std::move(onAttach);
    Owner()->SetName(DisplayName() + "Account");
    _name->SetText("#settings" + DisplayName());
    _icon->SetSprite(Sprite::FindEmbedded("txSetting" + DisplayName() + "Icon"));
    _bindButton->SetActive(!isBinded);
    _unbindButton->SetActive(isBinded);
}

Task<> SettingAccountPanel::OnBindClick() {
    if (_accountType == AccountType::FACEBOOK) {
        return _attachFacebookService->Attach(_onAttach);
    }
    // The wording is filled by position: the operation for the log, the log text for a cancel,
    // then the message keys for success and failure.
    return Report(_attachAccountService->Attach(_accountType),
                  {"Attach", "account attach canceled", "#bindOk", "#cantBind"});
}

Task<> SettingAccountPanel::OnUnbindClick() {
    if (_accountType == AccountType::FACEBOOK) {
        return _attachFacebookService->Detach(_onAttach);
    }
    return Report(_attachAccountService->Detach(_accountType),
                  {"Detach", "account Detach canceled", "#detachOk", "#cantDetach"});
}

// Failures fall into three groups: a closed account choice is only logged, a cancel is logged and
// shown as cancelled, and anything else is logged as an error and shown with the failure key. None
// of them runs the callback, so the rows stay as they are.
Task<> SettingAccountPanel::Report(Task<> operation, Wording wording) {
    try {
        co_await DialogManagerHelper::WhileLoading(_dialogs, operation);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (AccountFailures::IsChoiceClosed(failure)) {
            LOG->Debug(wording.Operation + " failed, account choice closed", failure);
        } else if (AccountFailures::HasCode(failure, AuthResultCode::CANCELLED)) {
            LOG->Debug(wording.Operation + " failed, " + wording.CancelledLog);
            ShowMessage("#recoveryCancelled");
        } else {
            LOG->Error(wording.Operation + " account unexpected error, accountType:= " + EnumName(_accountType) + " ",
                       failure);
            ShowMessage(wording.FailedKey);
        }
        co_return;
    }
    ShowMessage(wording.DoneKey);
    // Must stay last: in the settings panel this callback destroys and rebuilds the rows, this one
    // included.
    _onAttach();
}

void SettingAccountPanel::ShowMessage(const QString& key) {
    // Choosing the other player has restarted the game, and taken the screen with it.
    if (_dialogs) {
        // The alert is not awaited, so Report goes on while it is open. The provider's name fills
        // the "type" placeholder of the message.
        DialogManagerHelper::ShowAlert(_dialogs, "#attention", _l10n->Message(key, {{"type", DisplayName()}}));
    }
}

// Derived from the enum's name, so renaming an AccountType value also changes the text keys and
// sprite names built in Init.
QString SettingAccountPanel::DisplayName() const {
    return StringExtension::UnderscoreToCamelCase(EnumName(_accountType));
}

} // namespace Taleon
