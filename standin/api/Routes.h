#pragma once

#include "game/Call.h"

namespace Taleon::Standin {

enum class Access { OPEN, PLAYER, ADMIN };

/// Answers with the JSON result, or throws ApiError.
using Handler = Json (*)(Call&);

struct Route {
    Handler Handle;
    Access Needs = Access::PLAYER;
    /// The longest body that the path reads; a longer one is refused unread.
    std::size_t BodyBytes = FORM_BYTES;
    /// It may change what a player holds or has read: their record, story states or purchases. A request of any other
    /// path that does is a fault of its handler, refused before it is kept, so that the clients' tests can read from
    /// this table which of their requests must be sent so that a resend does not act twice.
    bool ChangesRecord = false;
};

/// A route whose handler may change a player's record.
constexpr Route Changing(Handler handle, Access needs = Access::PLAYER, std::size_t bodyBytes = FORM_BYTES) {
    return {.Handle = handle, .Needs = needs, .BodyBytes = bodyBytes, .ChangesRecord = true};
}

/// Handlers by path, such as "progress/read".
using Routes = std::map<std::string, Route>;

Routes AdminRoutes();
Routes AdRoutes();
Routes AuthRoutes();
Routes BookRoutes();
Routes BookCatalogRoutes();
Routes BookOfferRoutes();
Routes CharacterRoutes();
Routes CurrencyRoutes();
Routes DailyRewardRoutes();
Routes DailyTaskRoutes();
Routes FortuneWheelRoutes();
Routes PassRoutes();
Routes PlayerRoutes();
Routes ProductRoutes();
Routes ProgressRoutes();
Routes PromoRoutes();
Routes PurchaseRoutes();
Routes ReferralRoutes();
Routes ServiceRoutes();
Routes WebStoreRoutes();

/// All of the above.
Routes AllRoutes();

} // namespace Taleon::Standin
