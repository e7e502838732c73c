#pragma once

#include "core/ioc/Injection.h"
#include "game/store/billingclient/BillingReceipt.h"

namespace Taleon {

class BillingContextRepository;
class GameApiClient;
class PlayerOfferService;
class PlayerService;

/// The game's answer to the billing library's "is this receipt good?". It brings the player and the offers up to date
/// before it gives a favourable verdict.
class BillingEndpoint : public Object, public IBillingEndpoint {
public:
    static void Describe(Injections<BillingEndpoint>& d);

    Task<ReceiptValidationStatus> Validate(BillingReceipt order) override;

private:
    Task<> ReloadAfterEarlierCredit();

    Ref<GameApiClient> _api;
    Ref<BillingContextRepository> _contexts;
    Ref<PlayerService> _players;
    Ref<PlayerOfferService> _offers;
};

} // namespace Taleon
