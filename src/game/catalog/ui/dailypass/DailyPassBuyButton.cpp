/*
 * Leads from a tap through the confirmation dialog to the purchase of a daily pass. After the
 * purchase it asks for the book's pass and hands that to the callback from `Init`. `Init` must
 * have set the book before a tap, as both the dialog and the update use it.
 */
#include "game/catalog/ui/dailypass/DailyPassBuyButton.h"

#include "core/logging/LoggerFactory.h"
#include "game/books/model/Book.h"
#include "game/catalog/ui/dailypass/DailyPassBuyDialog.h"
#include "game/common/WaitScope.h"
#include "game/store/billing/PurchaseService.h"
#include "game/store/billing/ShopService.h"
#include "game/store/billingclient/BillingModels.h"
#include "game/store/dailypass/DailyPassService.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("DailyPassBuyButton");

} // namespace

void DailyPassBuyButton::Describe(Describer<DailyPassBuyButton>& d) {
    using T = DailyPassBuyButton;
    d.Template("UI/Dialog/Home/ChapterSelect/pfDailyPassButton@embededsync");
    d.Inject(&T::_shopService, &T::_purchaseService, &T::_dialogs, &T::_dailyPassService);
    d.OnClick("", &T::BuyDailyPass);
    d.Created(&T::Init);
}

void DailyPassBuyButton::Init(const Ref<Book>& book, Action<Ref<DailyPassModel>> onPurchase) {
    _book = book;
    _onPurchase = std::move(onPurchase);
}

void DailyPassBuyButton::BuyDailyPass() {
    _dialogs->ShowModal<DailyPassBuyDialog>(_book, Bind(this, [this] { ConfirmPurchase(); }));
}

Task<> DailyPassBuyButton::ConfirmPurchase() {
    // Tested only after the player confirms, so the dialog opens even when billing is not ready.
    if (!_purchaseService->Inited()) {
        DialogManagerHelper::ShowAlert(_dialogs, "", "#billingNotInitMessage");
        co_return;
    }
    try {
        {
            // The inner block ends the wait as soon as the purchase returns or throws, before the
            // pass is fetched.
            const WaitScope wait(_dialogs);
            co_await _shopService->BuyDailyPass(PaymentReasonType::BOOK_PAGE, PaymentSourceType::BOOKPAGE);
        }
        // The purchase call is not given the book; this call ties the result to it.
        const Ref<DailyPassModel> pass = co_await _dailyPassService->UpdateBookId(_book->Id);
        if (_onPurchase) {
            _onPurchase(pass);
        }
    } catch (...) {
        // A cancelled purchase ends quietly. Any other exception is logged and goes no further,
        // including one from the update or from `_onPurchase`.
        if (!BillingPurchaseException::IsCancellation(std::current_exception())) {
            LOG->Warn("Purchase daily pass failed. ex=" + DescribeException(std::current_exception()));
        }
    }
}

} // namespace Taleon
