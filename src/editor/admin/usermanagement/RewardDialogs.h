#pragma once

#include "editor/admin/usermanagement/EditorCurrencyAccrual.h"
#include "editor/base/dialogs/DiscardQuestion.h"
#include "ui/Controller.h"

namespace Taleon {
class Dropdown;
class NumericInput;
class TextInput;
} // namespace Taleon

namespace Taleon::Editor {

class UserManagementService;

/// The form of a grant to a player: keys and diamonds, coins, a daily pass or a choice pass, for a reason. It checks
/// nothing; the grant goes to the callback once the confirmation is accepted.
class CreateIncreaseRewardDialog final : public Component {
public:
    static constexpr int SEC_IN_HOUR = 3600;

    static void Describe(Describer<CreateIncreaseRewardDialog>& d);
    void Init(Action<EditorCurrencyAccrual> onSave);
    /// The grant that the form describes now.
    EditorCurrencyAccrual BuildAccrual() const;
    void OnSave();
    /// Asks first when a number was changed.
    void OnCloseClick();

private:
    void Close();
    void OnAccrualTypeChanged(int index);
    void OnChoicePassTypeChanged(int index);

    IoCProvider<DialogManager> _dialogManager;
    Ref<IL10nService> _l10n;
    Ref<NumericInput> _playerIdInput, _keysInput, _diamondsInput, _coinsInput, _dpBookIdInput, _dpShelfLifeInput,
        _cpBookIdInput;
    Ref<Dropdown> _awardTypeDropdown, _accrualTypeDropdown, _cpTypeDropdown;
    Ref<SceneObject> _keysDiamondsContainer, _coinsContainer, _dailyPassContainer, _choicePassContainer,
        _cpBookIdContainer;
    Action<EditorCurrencyAccrual> _onSave;
    ShownForm _shown;
};

/// Repeats what a grant gives, to whom, before it is sent.
class AcceptRewardDialog final : public Component {
public:
    static constexpr int SEC_IN_HOUR = 3600;

    static void Describe(Describer<AcceptRewardDialog>& d);
    void Init(EditorCurrencyAccrual accrual, Action<> callback);
    /// The "params" part of the confirmation for this grant.
    static QString ParamsText(const EditorCurrencyAccrual& accrual, const IL10nService& l10n);
    void OnAcceptButtonClick();
    void OnCancelButtonClick();
    void OnCloseClick();

private:
    IoCProvider<DialogManager> _dialogManager;
    Ref<IL10nService> _l10n;
    Ref<UILabel> _acceptTitle;
    Action<> _callback;
};

/// Looks a player up by id, says whether the player's data was removed at the player's request, and sets that status.
class GdprStatusDialog final : public Component {
public:
    static constexpr QRgb ERROR_COLOR = 0xFFFF0000;
    static constexpr QRgb FOUND_COLOR = 0xFF449D20;

    static void Describe(Describer<GdprStatusDialog>& d);
    void Init();
    Task<> OnSearchButtonClick();
    Task<> OnSaveButtonClick();
    /// Asks first when an id was typed and not yet looked up or saved.
    void OnCloseClick();

private:
    void ShowResult(const QString& key, QRgb color);
    /// The trimmed text as a 32-bit integer, or none.
    static std::optional<int> ReadId(const QString& text);
    ShownForm EditShown() const;

    IoCProvider<DialogManager> _dialogManager;
    Ref<IL10nService> _l10n;
    Ref<UserManagementService> _service;
    Ref<TextInput> _searchText, _editIdPanel;
    Ref<UILabel> _searchResultText;
    Ref<Dropdown> _statusDropdown;
    /// Each id as it was last used: a search or a save has taken it.
    ShownForm _searchShown, _editShown;
};

} // namespace Taleon::Editor
