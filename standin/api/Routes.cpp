/*
 * Joins the route tables of the API's areas into one map from path to route.
 */
#include "api/Routes.h"

namespace Taleon::Standin {

Routes AllRoutes() {
    Routes all;
    for (const auto make : {AdminRoutes,        AdRoutes,        AuthRoutes,     BookRoutes,        BookCatalogRoutes,
                            BookOfferRoutes,    CharacterRoutes, CurrencyRoutes, DailyRewardRoutes, DailyTaskRoutes,
                            FortuneWheelRoutes, PassRoutes,      PlayerRoutes,   ProductRoutes,     ProgressRoutes,
                            PromoRoutes,        PurchaseRoutes,  ReferralRoutes, ServiceRoutes,     WebStoreRoutes}) {
        // merge leaves an entry that is already there, so a path named by two tables stays with
        // the earlier one.
        all.merge(make());
    }
    return all;
}

} // namespace Taleon::Standin
