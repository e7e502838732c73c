/*
 * Lets an administrator grant currency or passes to a player, and look up or change a player's
 * GDPR status. The grant dialog turns its inputs into one accrual and passes it to a confirmation
 * dialog, which describes it in words; only accepting there runs the callback that hands the
 * accrual to the opener and closes the grant dialog. Passes travel inside the accrual as JSON,
 * written by the first dialog and read back by the second. The GDPR dialog stands apart: it talks
 * to the user management service and tracks unsaved input separately for its search and edit
 * parts.
 */
#include "editor/admin/usermanagement/RewardDialogs.h"

#include "core/util/JsonUtils.h"
#include "editor/admin/usermanagement/UserManagementService.h"
#include "editor/base/dialogs/Alert.h"
#include "game/accounts/auth/AuthResponses.h"
#include "game/store/choicepass/ChoicePass.h"
#include "game/store/dailypass/DailyPassModel.h"
#include "ui/forms/Dropdown.h"
#include "ui/forms/Inputs.h"

namespace Taleon::Editor {
namespace {

/// Keys as they stand, texts the translations of "#", the lower-cased name and "Option": the game's texts hold some
/// of the bare names (its "#coins" counts coins), and the editor's would read those.
Dropdown::Options Options(const QStringList& names, const IL10nService& l10n) {
    Dropdown::Options options;
    for (const QString& name : names) {
        // "COINS" becomes the key "#coinsOption".
        options.Set(name, l10n.Message("#" + name.toLower() + "Option"));
    }
    return options;
}

} // namespace

void CreateIncreaseRewardDialog::Describe(Describer<CreateIncreaseRewardDialog>& d) {
    using Self = CreateIncreaseRewardDialog;
    d.Template("UI/IncreaseReward/pfIncreaseRewardDialog.prefab@main").Fog("UI/Fog/pfDarkFog.prefab@main");
    d.Inject(&Self::_dialogManager, &Self::_l10n);
    d.Bind("PlayerIdInput", &Self::_playerIdInput);
    d.Bind("AwardTypeDropdown", &Self::_awardTypeDropdown);
    d.Bind("AccrualTypeDropdown", &Self::_accrualTypeDropdown);
    d.Bind("KeysInput", &Self::_keysInput);
    d.Bind("DiamondsInput", &Self::_diamondsInput);
    d.Bind("CoinsInput", &Self::_coinsInput);
    d.Bind("DPBookIdInput", &Self::_dpBookIdInput);
    d.Bind("DPShelfLifeInput", &Self::_dpShelfLifeInput);
    d.Bind("KeysDiamondsContainer", &Self::_keysDiamondsContainer);
    d.Bind("CoinsContainer", &Self::_coinsContainer);
    d.Bind("DailyPassContainer", &Self::_dailyPassContainer);
    d.Bind("ChoicePassContainer", &Self::_choicePassContainer);
    d.Bind("BookIdContainer", &Self::_cpBookIdContainer);
    d.Bind("CPBookIdInput", &Self::_cpBookIdInput);
    d.Bind("CPTypeDropdown", &Self::_cpTypeDropdown);
    d.OnClick("SaveButton", &Self::OnSave);
    d.OnClick("CloseButton", &Self::OnCloseClick);
    d.Created(&Self::Init);
}

void CreateIncreaseRewardDialog::Init(Action<EditorCurrencyAccrual> onSave) {
    _onSave = std::move(onSave);
    // Both handlers work with the position in the drop-down and compare it with enum values, so
    // the options must be added in value order.
    _accrualTypeDropdown->OnDropdownValueChanged.Subscribe(
        this, [this](int index, const QString&) { OnAccrualTypeChanged(index); });
    _cpTypeDropdown->OnDropdownValueChanged.Subscribe(
        this, [this](int index, const QString&) { OnChoicePassTypeChanged(index); });

    QStringList awards;
    for (const AwardType award : EnumValues<AwardType>()) {
        awards << EnumName(award);
    }
    _awardTypeDropdown->AddOptions(Options(awards, *_l10n));
    _awardTypeDropdown->SetValue(EnumName(AwardType::CONTEST));
    _accrualTypeDropdown->AddOptions(Options(AccrualTypeUtils::GetNames(), *_l10n));
    _accrualTypeDropdown->SetValue(EnumName(AccrualType::KEYS_AND_DIAMONDS));
    // Called directly, so that the right container shows even if setting the value above raised no
    // change.
    OnAccrualTypeChanged(static_cast<int>(AccrualType::KEYS_AND_DIAMONDS));
    _cpTypeDropdown->AddOptions(Options(ChoicePassTypeUtils::GetNames(), *_l10n));
    _cpTypeDropdown->SetValue(EnumName(ChoicePassType::UNIVERSAL));
    // The starting pass type is `UNIVERSAL`, which needs no book; the input appears when
    // `INDIVIDUAL` is chosen.
    _cpBookIdContainer->SetActive(false);
    // Taken last, so that the defaults set above do not count as the user's changes.
    _shown = ShownForm(Owner());
}

// Shows the one container that belongs to the chosen type; an index that matches no type hides all
// four.
void CreateIncreaseRewardDialog::OnAccrualTypeChanged(int index) {
    _keysDiamondsContainer->SetActive(index == static_cast<int>(AccrualType::KEYS_AND_DIAMONDS));
    _coinsContainer->SetActive(index == static_cast<int>(AccrualType::COINS));
    _dailyPassContainer->SetActive(index == static_cast<int>(AccrualType::DAILYPASS));
    _choicePassContainer->SetActive(index == static_cast<int>(AccrualType::CHOICEPASS));
}

void CreateIncreaseRewardDialog::OnChoicePassTypeChanged(int index) {
    _cpBookIdContainer->SetActive(index == static_cast<int>(ChoicePassType::INDIVIDUAL));
}

// Reads only the inputs that belong to the chosen type, so numbers left in a hidden container of
// another type do not reach the accrual. The form of `AccrualValue` chosen here must stay in step
// with `AcceptRewardDialog::ParamsText`, which reads it back.
EditorCurrencyAccrual CreateIncreaseRewardDialog::BuildAccrual() const {
    const int typeIndex = _accrualTypeDropdown->ValueIndex();
    // The position is taken as the enum value, which holds because `Init` adds the awards in the
    // order of `EnumValues`.
    const auto award = static_cast<AwardType>(_awardTypeDropdown->ValueIndex());
    const int playerId = _playerIdInput->Value();
    switch (typeIndex) {
    case static_cast<int>(AccrualType::COINS):
        return {playerId, 0, 0, AccrualType::COINS, QString::number(_coinsInput->Value()), award};
    case static_cast<int>(AccrualType::DAILYPASS): {
        // The input is in hours and the pass holds seconds: 24 is stored as 24 * `SEC_IN_HOUR`,
        // and the confirmation divides it back to 24.
        const DailyPassInfo pass{.BookId = _dpBookIdInput->Value(),
                                 .ShelfLife = _dpShelfLifeInput->Value() * SEC_IN_HOUR};
        return {playerId, 0, 0, AccrualType::DAILYPASS, JsonUtils::ToJson(pass), award};
    }
    case static_cast<int>(AccrualType::CHOICEPASS): {
        const auto passType = static_cast<ChoicePassType>(_cpTypeDropdown->ValueIndex());
        // The book number is read for both pass types, even while its input is hidden; the
        // confirmation text ignores it for `UNIVERSAL`.
        const ChoicePass pass(passType, _cpBookIdInput->Value());
        return {playerId, 0, 0, AccrualType::CHOICEPASS, JsonUtils::ToJson(pass), award};
    }
    // Besides keys and diamonds this takes any index without a case of its own, such as -1 for no
    // selection.
    default:
        return {playerId, _keysInput->Value(), _diamondsInput->Value(), AccrualType::KEYS_AND_DIAMONDS, QString(),
                award};
    }
}

void CreateIncreaseRewardDialog::OnSave() {
    // Built once and captured by value, so that the grant handed to `_onSave` is the one shown for
    // confirmation, whatever happens to the inputs in between.
    const EditorCurrencyAccrual accrual = BuildAccrual();
    _dialogManager->ShowModal<AcceptRewardDialog>(accrual, Action<>([this, accrual] {
                                                      if (_onSave) {
                                                          _onSave(accrual);
                                                      }
                                                      // Closes without the question about unsaved input,
                                                      // since the input has just been used.
                                                      Close();
                                                  }));
}

void CreateIncreaseRewardDialog::OnCloseClick() {
    CloseUnlessKept(*_dialogManager.Require(), *_l10n, _shown.Change(), Action<>(Bind(this, [this] { Close(); })));
}

void CreateIncreaseRewardDialog::Close() {
    _dialogManager->Hide(Owner());
}

void AcceptRewardDialog::Describe(Describer<AcceptRewardDialog>& d) {
    using Self = AcceptRewardDialog;
    d.Template("UI/IncreaseReward/pfAcceptRewardDialog.prefab@main").Fog("UI/Fog/pfDarkFog.prefab@main");
    d.Inject(&Self::_dialogManager, &Self::_l10n);
    d.Bind("AcceptTitle", &Self::_acceptTitle);
    d.OnClick("AcceptButton", &Self::OnAcceptButtonClick);
    d.OnClick("CancelButton", &Self::OnCancelButtonClick);
    d.OnClick("CloseButton", &Self::OnCloseClick);
    d.Created(&Self::Init);
}

void AcceptRewardDialog::Init(EditorCurrencyAccrual accrual, Action<> callback) {
    _callback = std::move(callback);
    _acceptTitle->RenderText(_l10n->Message(
        "#acceptReward", {{"playerId", QString::number(accrual.PlayerId)}, {"params", ParamsText(accrual, *_l10n)}}));
}

// Chooses the message by accrual type and fills it from the fields that `BuildAccrual` set for
// that type; for both passes `AccrualValue` has to be the JSON written there.
QString AcceptRewardDialog::ParamsText(const EditorCurrencyAccrual& accrual, const IL10nService& l10n) {
    switch (accrual.AccrualType) {
    case AccrualType::KEYS_AND_DIAMONDS:
        return l10n.Message("#keyDiamondsParam", {{"keys", QString::number(accrual.KeysCount)},
                                                  {"diamonds", QString::number(accrual.DiamondsCount)}});
    case AccrualType::COINS: return l10n.Message("#coinsParams", {{"coins", accrual.AccrualValue}});
    case AccrualType::DAILYPASS: {
        const auto pass = JsonUtils::FromJson<DailyPassInfo>(accrual.AccrualValue);
        return l10n.Message("#dailyPassParams", {{"bookId", QString::number(pass.BookId)},
                                                 {"shelfLife", QString::number(pass.ShelfLife / SEC_IN_HOUR)}});
    }
    case AccrualType::CHOICEPASS: {
        const auto pass = JsonUtils::FromJson<ChoicePass>(accrual.AccrualValue);
        const QString book =
            pass.Type == ChoicePassType::UNIVERSAL ? l10n.Message("#choicePassAnyBook") : QString::number(pass.BookId);
        return l10n.Message("#choicePassParams", {{"bookId", book}});
    }
    }
    // Reached only by a value outside the enum, which gives an empty text.
    return {};
}

// The callback runs before this dialog hides. Cancelling and closing go straight to
// `OnCloseClick`, so neither of them grants anything.
void AcceptRewardDialog::OnAcceptButtonClick() {
    if (_callback) {
        _callback();
    }
    OnCloseClick();
}

void AcceptRewardDialog::OnCancelButtonClick() {
    OnCloseClick();
}

void AcceptRewardDialog::OnCloseClick() {
    _dialogManager->Hide(Owner());
}

void GdprStatusDialog::Describe(Describer<GdprStatusDialog>& d) {
    using Self = GdprStatusDialog;
    d.Template("UI/Gdpr/pfGdprStatusDialog.prefab@main").Fog("UI/Fog/pfDarkFog.prefab@main");
    d.Inject(&Self::_dialogManager, &Self::_l10n, &Self::_service);
    d.Bind("SearchPanel", &Self::_searchText);
    d.Bind("GdprStatusResult_text", &Self::_searchResultText);
    d.Bind("EditPanel", &Self::_editIdPanel);
    d.Bind("StatusTypeDropdown", &Self::_statusDropdown);
    d.OnClick("SearchButton", &Self::OnSearchButtonClick);
    d.OnClick("SaveButton", &Self::OnSaveButtonClick);
    d.OnClick("CloseButton", &Self::OnCloseClick);
    d.Created(&Self::Init);
}

void GdprStatusDialog::Init() {
    Dropdown::Options options;
    // The order matters: saving sends the position in the list, so `ACTIVE` goes out as 0 and
    // `REMOVED` as 1.
    for (const GdprStatus status : {GdprStatus::ACTIVE, GdprStatus::REMOVED}) {
        const QString name = status == GdprStatus::ACTIVE ? QStringLiteral("ACTIVE") : QStringLiteral("REMOVED");
        // "ACTIVE" gives the key "#gdprActive".
        options.Set(name, _l10n->Message("#gdpr" + name.left(1) + name.mid(1).toLower()));
    }
    _statusDropdown->AddOptions(options);
    _statusDropdown->SetValue("ACTIVE");
    // Search and edit each have their own starting state, so finishing one does not mark the
    // other's input as dealt with.
    _searchShown = ShownForm(_searchText->Owner());
    _editShown = EditShown();
}

// The player's number and the status chosen for it.
ShownForm GdprStatusDialog::EditShown() const {
    ShownForm shown(_editIdPanel->Owner());
    shown.Refilled(_statusDropdown->Owner());
    return shown;
}

// Blanks around the number are allowed: " 42 " gives 42. Empty text, "4x" or a number too large
// for an int gives none, and callers then show an error without asking the server.
std::optional<int> GdprStatusDialog::ReadId(const QString& text) {
    bool ok = false;
    const int id = text.trimmed().toInt(&ok);
    return ok ? std::optional(id) : std::nullopt;
}

void GdprStatusDialog::ShowResult(const QString& key, QRgb color) {
    _searchResultText->RenderText(_l10n->Message(key));
    _searchResultText->SetColor(QColor::fromRgba(color));
}

Task<> GdprStatusDialog::OnSearchButtonClick() {
    const std::optional<int> id = ReadId(_searchText->Text());
    if (!id) {
        ShowResult("#gdprIsNotValidateId", ERROR_COLOR);
        co_return;
    }
    // A search that fails must not leave the previous player's status beside the new id.
    _searchResultText->RenderText(QString());
    // The id looked up is the one used: what is typed while the answer is on its way stays typed.
    ShownForm searched(_searchText->Owner());
    const std::optional<PlayerModel> player = co_await _service->GetPlayer(*id);
    // Replaced only once an answer has come; if the request throws, the id typed still counts as a
    // change.
    _searchShown = std::move(searched);
    if (!player) {
        ShowResult("#gdprPlayerNotFound", ERROR_COLOR);
    } else {
        ShowResult(player->GdprRemoved ? "#gdprPlayerRemoved" : "#gdprPlayerActive", FOUND_COLOR);
    }
}

Task<> GdprStatusDialog::OnSaveButtonClick() {
    const std::optional<int> id = ReadId(_editIdPanel->Text());
    if (!id) {
        ShowResult("#gdprIsNotValidateId", ERROR_COLOR);
        co_return;
    }
    // Taken before the request, so that edits made while it runs still count as changes
    // afterwards. It becomes the new starting state only when the server reports an update.
    ShownForm saving = EditShown();
    // The id and the status are both read before the wait, so a later change in the drop-down does
    // not affect this save.
    const bool updated = co_await _service->UpdateGdprStatus(*id, _statusDropdown->ValueIndex());
    if (updated) {
        _editShown = std::move(saving);
    }
    _dialogManager->ShowModal<Alert>(_l10n->Message(updated ? "#gdprPlayerStatusUpdated" : "#gdprPlayerNotFound"),
                                     Action<>());
}

void GdprStatusDialog::OnCloseClick() {
    // The results are joined with `|` and not `||`, so both parts are looked at even when the
    // first already has a change.
    CloseUnlessKept(*_dialogManager.Require(), *_l10n, _searchShown.Change() | _editShown.Change(),
                    Action<>(Bind(this, [this] { _dialogManager->Hide(Owner()); })));
}

} // namespace Taleon::Editor
