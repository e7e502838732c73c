/*
 * Turns a store receipt into the game server's verdict and brings the local state in line with it.
 * Validate sends the receipt with the context that PurchaseService stored under the same product
 * id. On SUCCESS the answer itself supplies the new player and offers; on ALREADY_SUCCESS they are
 * loaded afresh.
 */
#include "game/store/billing/BillingEndpoint.h"

#include "core/logging/LoggerFactory.h"
#include "game/player/service/PlayerService.h"
#include "game/store/billing/PurchaseEndpoint.h"
#include "game/store/offers/PlayerOfferService.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger<BillingEndpoint>();

}

void BillingEndpoint::Describe(Injections<BillingEndpoint>& d) {
    d.Inject(&BillingEndpoint::_api, &BillingEndpoint::_contexts, &BillingEndpoint::_players,
             &BillingEndpoint::_offers);
}

Task<ReceiptValidationStatus> BillingEndpoint::Validate(BillingReceipt order) {
    const PlayerBuyPackResult result = co_await _api->Purchase()->BuyPack(order, _contexts->Get(order.StoreProductId));
    if (result.ReceiptValidationStatus == ReceiptValidationStatus::SUCCESS) {
        _players->UpdatePlayer(result.Player);
        _offers->UpdateOffers(result.PlayerOffers);
        LOG->Info("Clear billingContext");
        // Removed only after a credited purchase: a request that throws leaves the context for
        // another validation in this run.
        _contexts->Delete(order.StoreProductId);
    } else if (result.ReceiptValidationStatus == ReceiptValidationStatus::ALREADY_SUCCESS) {
        co_await ReloadAfterEarlierCredit();
    }
    co_return result.ReceiptValidationStatus;
}

Task<> BillingEndpoint::ReloadAfterEarlierCredit() {
    try {
        co_await _players->ReloadPlayer();
        co_await _offers->ReloadOffers();
    } catch (const std::exception& failure) {
        // A failed reload is only logged, so the verdict still reaches the caller.
        LOG->Warn("The balances were not reloaded after a purchase that had been credited before", failure);
    }
}

} // namespace Taleon
