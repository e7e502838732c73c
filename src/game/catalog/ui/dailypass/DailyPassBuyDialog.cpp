/*
 * Asks the player to confirm a daily pass, showing its length, its price and the book's cover.
 * Confirming closes the dialog and runs the callback, while the close button only closes it.
 */
#include "game/catalog/ui/dailypass/DailyPassBuyDialog.h"

#include "game/base/config/DescriptorAccess.h"
#include "game/base/config/descriptors/InappDescriptor.h"
#include "game/books/model/Book.h"
#include "game/books/ui/CoverContainerPanel.h"
#include "game/store/currency/CurrencyService.h"

namespace Taleon {

namespace {

// Goes only into the description, as `hoursTime`; changing it here alters the text and not the
// pass that is bought.
constexpr int PASS_HOURS = 24;

} // namespace

void DailyPassBuyDialog::Describe(Describer<DailyPassBuyDialog>& d) {
    using T = DailyPassBuyDialog;
    d.Template("UI/Dialog/DailyPass/pfDailyPassBuyDialog@embededsync").Fog(DARK_FOG);
    d.Inject(&T::_currencyService, &T::_dialogs, &T::_l10n, &T::_descriptorAccess, &T::_uiService);
    d.Bind("MainDescription", &T::_mainDescription);
    d.Bind("StartText", &T::_startText);
    d.Bind("CoverContainer", &T::_coverContainer);
    d.OnClick("pfBigPurpleButton", &T::OnConfirm);
    d.OnClick("prCloseButtonNew", &T::OnClose);
    d.Created(&T::Init);
}

void DailyPassBuyDialog::Init(const Ref<Book>& book, Action<> onConfirm) {
    _onConfirm = std::move(onConfirm);
    _mainDescription->RenderText(
        _l10n->Message("#dailyPassItemDescription", {{"hoursTime", QString::number(PASS_HOURS)}}));
    UpdatePrice();
    _uiService->CreateAsync<CoverContainerPanel>(_coverContainer, book);
}

void DailyPassBuyDialog::UpdatePrice() {
    // Without a descriptor there is no price to ask for, and the button keeps the text it had.
    if (const Ref<InappDescriptor> pass = _descriptorAccess->DailyPassInappDescriptor()) {
        _startText->RenderText(_currencyService->GetPackPrice(pass->Id, pass->Tier));
    }
}

void DailyPassBuyDialog::OnConfirm() {
    // Closes first, since the callback may put up an alert or a wait of its own, as
    // `DailyPassBuyButton` does.
    OnClose();
    if (_onConfirm) {
        _onConfirm();
    }
}

} // namespace Taleon
