/*
 * Declares the call that exchanges a store receipt for a verdict, and the shape of its answer.
 */
#pragma once

#include "game/base/api/GameEndpoint.h"
#include "game/player/model/PlayerModel.h"
#include "game/store/billing/BillingContext.h"
#include "game/store/billingclient/BillingReceipt.h"
#include "game/store/offers/OfferModels.h"

namespace Taleon {

// Carries the verdict together with the new state; BillingEndpoint applies Player and PlayerOffers
// only on SUCCESS.
struct PlayerBuyPackResult {
    Ref<PlayerModel> Player;
    Taleon::PlayerOffers PlayerOffers;
    // The default is neither of the two verdicts on which BillingEndpoint updates anything.
    Taleon::ReceiptValidationStatus ReceiptValidationStatus = ReceiptValidationStatus::CREATED;

    static constexpr auto FIELDS = Fields(FIELD(Player), FIELD(PlayerOffers), FIELD(ReceiptValidationStatus));
};

/// Hands a store's receipt to the game server, which credits each transaction once.
class PurchaseEndpoint : public GameEndpoint {
public:
    static constexpr int RETRY_COUNT = 5;

    using GameEndpoint::GameEndpoint;

    Task<PlayerBuyPackResult> BuyPack(const BillingReceipt& order, const BillingContext& context);
};

} // namespace Taleon
