/*
 * Maps the reason a product was not sold to the dialog the player sees, and logs the cases that
 * need attention. It is a plain function that returns a task: the alert's own where there is one
 * to wait for, a finished one otherwise.
 */
#include "game/store/shop/ProductRefusal.h"

#include "core/api/RequestFate.h"
#include "core/logging/LoggerFactory.h"
#include "game/common/DialogManagerHelper.h"
#include "game/common/RequestFailure.h"
#include "game/store/shop/FastBuyDialog.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("ProductRefusal");

} // namespace

Task<> ExplainProductRefusal(const Ref<DialogManager>& dialogs, ProductFailStatus status, int playerId,
                             const QString& product, int price, const std::exception_ptr& failure) {
    const QString purchase =
        QString("playerId=%1. product=%2, price=%3").arg(QString::number(playerId), product, QString::number(price));
    switch (status) {
    // Zero keys makes the dialog choose diamonds, and false hides its description, which would
    // otherwise speak of 0 diamonds.
    case ProductFailStatus::NOT_ENOUGH_DIAMONDS: dialogs->ShowModal<FastBuyDialog>(0, 0, false); return {};
    case ProductFailStatus::HACKER:
        LOG->Error("Maybe hacker. " + purchase);
        return DialogManagerHelper::ShowAlert(dialogs, "#hackerTitle", "#hackerDescription");
    case ProductFailStatus::NO_PRODUCTS:
        LOG->Error("No products for choice. " + purchase);
        return DialogManagerHelper::ShowAlert(dialogs, "#noProductsDmdTitle", "#noProductsDescription");
    default:
        // The null test comes first, so FateOf is asked only about a real failure.
        if (failure && FateOf(failure) == RequestFate::NOT_YET) {
            return RequestFailure::ShowMaybeDone(dialogs, failure, "#purchaseMaybeMade");
        }
        RequestFailure::Show(dialogs, failure);
        return {};
    }
}

} // namespace Taleon
