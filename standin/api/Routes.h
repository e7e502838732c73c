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
};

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
