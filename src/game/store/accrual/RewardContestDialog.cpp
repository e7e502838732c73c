/*
 * Fills one dialog from an accrual: the award type picks the title and description, and the two
 * counts decide which currency blocks are visible. Describe ties the template's named nodes to the
 * fields, Init writes into them once, and closing reports back to whoever opened the dialog.
 */
#include "game/store/accrual/RewardContestDialog.h"

namespace Taleon {

namespace {

/// The keys of the title and the description.
std::pair<QString, QString> TextsOf(CurrencyAccrualType type) {
    // The type is cast from a plain number, so the default branch takes CONTEST and every number
    // without a name: 1 is a recovery, 2 is silent, and 7 gets the contest texts.
    switch (type) {
    case CurrencyAccrualType::RECOVERY: return {"#recoveryTitle", "#recoveryDescription"};
    case CurrencyAccrualType::SILENT: return {"#silentTitle", "#silentDescription"};
    default: return {"#contestTitle", "#contestDescription"};
    }
}

} // namespace

void RewardContestDialog::Describe(Describer<RewardContestDialog>& d) {
    using T = RewardContestDialog;
    // The "С" of the name is Cyrillic, as in the file's.
    d.Template("UI/Dialog/Home/pfRewardСontestDialog@embededsync").Fog(DARK_FOG);
    d.Inject(&T::_dialogs, &T::_l10n);
    d.Bind("Title", &T::_title);
    d.Bind("Description", &T::_description);
    d.Bind("DiamondsContainer", &T::_diamondsContainer);
    d.Bind("DiamondsCount", &T::_diamondsCount);
    d.Bind("DiamondsWord", &T::_diamondsWord);
    d.Bind("KeysContainer", &T::_keysContainer);
    d.Bind("KeysCount", &T::_keysCount);
    d.Bind("KeysWord", &T::_keysWord);
    d.OnClick("CloseButton", &T::OnCloseClick);
    d.Created(&T::Init);
}

void RewardContestDialog::Init(const GameCurrencyAccrual& accrual, Action<> onPopupEnd) {
    _onPopupEnd = std::move(onPopupEnd);
    const auto [title, description] = TextsOf(CurrencyAccrualType(accrual.AwardType));
    _title->SetText(title);
    _description->SetText(description);
    // A count below 1 hides its whole block, though its labels are still filled: 0 diamonds and 3
    // keys leave only the keys visible.
    _diamondsContainer->SetActive(accrual.DiamondsCount >= 1);
    _diamondsCount->RenderText(QString::number(accrual.DiamondsCount));
    _diamondsWord->RenderText(_l10n->Plural("#diamonds", accrual.DiamondsCount));
    _keysContainer->SetActive(accrual.KeysCount >= 1);
    _keysCount->RenderText(QString::number(accrual.KeysCount));
    _keysWord->RenderText(_l10n->Plural("#keys", accrual.KeysCount));
}

// The callback runs before the dialog is hidden, and is tested first because an empty one may not
// be called.
void RewardContestDialog::OnCloseClick() {
    if (_onPopupEnd) {
        _onPopupEnd();
    }
    _dialogs->Hide(this);
}

} // namespace Taleon
