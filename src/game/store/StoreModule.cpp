/*
 * Registers the services of the store with the container, each as a singleton. The first group
 * talks to the billing clients, the second holds the purchases and what they share, and the third
 * covers slots, offers, passes and VIP. The services are only bound here, and their work and their
 * dependencies on each other are described in their own classes.
 */
#include "game/store/StoreModule.h"

#include "core/webapi/ApiClient.h"
#include "game/store/StoreDialogs.h"
#include "game/store/billing/BillingEndpoint.h"
#include "game/store/billing/PurchaseService.h"
#include "game/store/billing/ShopService.h"
#include "game/store/billingclient/BillingReceiptValidator.h"
#include "game/store/billingclient/BillingService.h"
#include "game/store/billingclient/pyx/PyxEndpoint.h"
#include "game/store/billingclient/pyx/PyxStore.h"
#include "game/store/bookoffer/GameBookOfferService.h"
#include "game/store/choicepass/ChoicePassService.h"
#include "game/store/currency/CurrencyService.h"
#include "game/store/dailypass/DailyPassService.h"
#include "game/store/diamondshop/ProductService.h"
#include "game/store/offers/PlayerOfferService.h"
#include "game/store/offers/ui/OfferSeller.h"
#include "game/store/promo/PromoService.h"
#include "game/store/slots/StoreSlotsService.h"
#include "game/store/vip/VipSeller.h"
#include "game/store/vip/VipService.h"

namespace Taleon {

void StoreModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<BillingService>();
    container.RegisterSingleton<BillingReceiptValidator>();
    // Registered with a key besides its type, which tells this client apart from other `ApiClient`
    // registrations.
    container.RegisterSingleton<WebApi::ApiClient>(PyxEndpoint::PYX_API_CLIENT);
    container.RegisterSingleton<PyxStore>();
    container.RegisterSingleton<PyxEndpoint>();

    container.RegisterSingleton<BillingContextRepository>();
    // Users ask for the interface, so another implementation can be put in by changing this line
    // alone.
    container.RegisterSingleton<IBillingEndpoint, BillingEndpoint>();
    // Has to be a single instance: it remembers the open wait dialog, and `HideWait` on a second
    // one would find nothing to hide.
    container.RegisterSingleton<StoreDialogs>();
    container.RegisterSingleton<PurchaseService>();
    container.RegisterSingleton<ShopService>();
    container.RegisterSingleton<CurrencyService>();

    container.RegisterSingleton<StoreSlotsService>();
    container.RegisterSingleton<PromoService>();
    container.RegisterSingleton<PlayerOfferService>();
    container.RegisterSingleton<OfferSeller>();
    container.RegisterSingleton<VipService>();
    container.RegisterSingleton<VipSeller>();
    container.RegisterSingleton<ProductService>();
    container.RegisterSingleton<DailyPassService>();
    container.RegisterSingleton<ChoicePassService>();
    container.RegisterSingleton<GameBookOfferService>();
}

} // namespace Taleon
