/*
 * Gathers the product ids, starts the store for the player's country and carries each purchase
 * from the wait dialog to the published result. Init must run first, because purchases are refused
 * until a store is ready. BuyPack guards and frames a purchase, Pay does the work, and
 * ReportFailure tells the player and the listeners what went wrong. The receipt is checked
 * elsewhere, with the context that Pay stores under the product id. The remaining methods look up
 * store products and filter packs by the player's progress.
 */
#include "game/store/billing/PurchaseService.h"

#include "core/logging/LoggerFactory.h"
#include "core/stats/StatsEvents.h"
#include "core/util/Preconditions.h"
#include "core/util/TimeUtils.h"
#include "game/base/config/DescriptorAccess.h"
#include "game/base/config/GameConfig.h"
#include "game/base/config/descriptors/VipDescriptor.h"
#include "game/base/geoip/GeoIpService.h"
#include "game/player/service/PlayerService.h"
#include "game/player/service/ProgressService.h"
#include "game/store/StoreDialogs.h"
#include "game/store/billingclient/BillingService.h"
#include "game/store/billingclient/pyx/PyxEndpoint.h"
#include "game/store/offers/PlayerOfferService.h"
#include "platform/async/FrameClock.h"
#include "platform/device/Application.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger<PurchaseService>();

constexpr auto ENVIRONMENT = "production";
constexpr auto CURRENCY_CODE = "RUB";
constexpr auto PACKAGE = "com.corvana.taleon";
constexpr auto INAPP = "inapp";
constexpr auto MANUAL = "manual";
constexpr auto FAKE_INSTALLER_NAME = "com.google.android.packageinstaller";
/// Lets the wait dialog close, and swallows a double tap.
constexpr float PAUSE_AFTER_PURCHASE = 0.3F;

} // namespace

void PurchaseService::Describe(Injections<PurchaseService>& d) {
    using Self = PurchaseService;
    d.Inject(&Self::_players, &Self::_billing, &Self::_config, &Self::_descriptors, &Self::_dialogs, &Self::_progress,
             &Self::_offers, &Self::_contexts, &Self::_geoIp, &Self::_pyx, &Self::_payments, &Self::_socialPurchases);
}

// A failure of the services or of the web store is logged and start-up goes on. The player must be
// loaded by now, because the web store is configured with the player's id.
Task<> PurchaseService::Init() {
    try {
        co_await Purchasing::InitializeServices(ENVIRONMENT);
    } catch (...) {
        LOG->Error("Failed Init Game Services: " + DescribeException(std::current_exception()));
    }
    // Both store starts pass _products on, so the list has to be complete before either of them
    // runs.
    CollectProducts();
    const BillingStoreType store = StoreTypeByCountry();
    // In front of another store, the web store only hands over the receipts that it still holds open.
    if (store == BillingStoreType::PYX || _config->Billing().DetectExternalPyxStore) {
        co_await StartWebStore(store);
    }
    // With PYX as the main store, StartWebStore has already done the start. It swallows its
    // errors, so this flag alone does not prove success; Inited() also asks the billing service.
    if (store == BillingStoreType::PYX) {
        _inited = true;
    } else {
        // Not awaited, so Init ends while the app store may still be connecting; _inited is set
        // once that has finished.
        StartMainStore(store).Forget();
    }
}

// Starts from an empty list, so running it again leaves no products from before. Offers and the
// VIP pack are entered under their pack ids, as consumables.
void PurchaseService::CollectProducts() {
    _products.Clear();
    for (const auto& inapp : _descriptors->InappDescriptors()->ToList()) {
        _products.Set(inapp->Id, inapp->BillingProductType());
    }
    for (const auto& offer : _offers->OfferDescriptors()) {
        _products.Set(offer->PackId, BillingProductType::CONSUMABLE);
    }
    _products.Set(_descriptors->VipDescriptor()->PackId, BillingProductType::CONSUMABLE);
}

// The country list decides between two configured stores: a country in RussianCountries gets
// RussianStoreType, any other gets StoreType.
BillingStoreType PurchaseService::StoreTypeByCountry() const {
    const BillingConfig billing = _config->Billing();
    return BillingStoreTypeExtension::ValueOf(
        _geoIp->IsIncludeCurrentCountry(billing.RussianCountries) ? billing.RussianStoreType : billing.StoreType);
}

Task<> PurchaseService::StartWebStore(BillingStoreType mainStore) {
    try {
        const BillingConfig billing = _config->Billing();
        // The endpoint gets its address, project, currency and player before InitAsync starts the
        // store that relies on them.
        _pyx->Configure(billing.PyxEndpointUrl, billing.ProjectName, CURRENCY_CODE,
                        QString::number(_players->Player()->Id));
        co_await _billing->InitAsync({_products, mainStore, BillingStoreType::PYX});
    } catch (...) {
        LOG->Error("Init pyx error " + DescribeException(std::current_exception()));
    }
}

Task<> PurchaseService::StartMainStore(BillingStoreType mainStore) {
    co_await _billing->InitAsync({_products, mainStore, BillingStoreType::NONE});
    // Reached only when InitAsync did not throw; after a failure purchases stay refused.
    _inited = true;
}

bool PurchaseService::Inited() const {
    return _inited && _billing->Initialized();
}

// Runs one purchase at a time. The flag is held until the coroutine ends, pause included, so a
// second tap just after the result is refused too. The refusal is a cancellation and is thrown
// before anything is shown or published.
Task<> PurchaseService::BuyPack(Ref<InappDescriptor> inapp, BillingContext billingContext) {
    if (_purchaseInProgress) {
        throw BillingPurchaseException::Cancellation("Another purchase is in progress");
    }
    _purchaseInProgress = true;
    // Clears the flag on every way out, the rethrow at the end included.
    const Finally done([this] { _purchaseInProgress = false; });
    if (!_config->FakeBilling()) {
        _dialogs->ShowWait();
    }

    // The store product is looked up before paying and is null while no store is ready, so
    // listeners can receive an event without one.
    const PaymentEvent payment{inapp->Id, _products.Get(inapp->Id), GetBillingProduct(inapp->Id)};
    // Kept outside the handler because the pause below needs co_await, which C++ forbids inside a
    // catch block. The caller gets the same exception after the wait dialog is hidden.
    std::exception_ptr failure;
    try {
        co_await Pay(payment, billingContext);
    } catch (...) {
        failure = std::current_exception();
        ReportFailure(payment, failure);
    }
    _dialogs->HideWait();
    co_await Delay(PAUSE_AFTER_PURCHASE);
    if (failure) {
        std::rethrow_exception(failure);
    }
}

Task<> PurchaseService::Pay(PaymentEvent payment, BillingContext billingContext) {
    const QString id = payment.ProductId;
    // Tested before the context is stored, so a refused attempt leaves no entry behind. The
    // exception passes through BuyPack and is reported like any other failure.
    if (!Inited()) {
        throw BillingPurchaseException("Purchase product FAIL. Billing service disabled!. ProductId=" + id);
    }
    LOG->Info("Save billingContext");
    // Must come before Purchase: BillingEndpoint looks the context up by this id when it validates
    // the receipt, and would otherwise send the defaults.
    _contexts->Set(id, billingContext);
    co_await _billing->Purchase(id);
    // Reached only when Purchase did not throw, so a failed purchase publishes no success and logs
    // no social event.
    _payments->Publish(PaymentEvent::SUCCESS, payment);
    LOG->Trace("purchase succeed: " + id);
    if (_config->FacebookLogPurchase()) {
        LogSocialPurchase(id);
    }
}

// A cancellation is published and logged without an alert. Other failures alert the player, with a
// text of their own for a declined card, and are published as FAILED. The alert is not awaited, so
// the purchase does not wait for it to be closed.
void PurchaseService::ReportFailure(const PaymentEvent& payment, const std::exception_ptr& failure) {
    if (BillingPurchaseException::IsCancellation(failure)) {
        _payments->Publish(PaymentEvent::CANCELLED, payment);
        LOG->Warn("purchase cancelled. , message: ", failure);
        return;
    }
    // A declined card has charged nothing, and is not to be awaited at the next start.
    _dialogs
        ->ShowAlert("#attention", BillingPurchaseException::IsDeclined(failure) ? "#purchaseDeclined" : "#purchaseFail")
        .Forget();
    _payments->Publish(PaymentEvent::FAILED, payment);
    LOG->Error("Purchase failed. ", failure);
    // Adds a log line only: it marks failures on Android where the app came through the system
    // package installer.
    if (Application::Platform() == RuntimePlatform::ANDROID && Purchasing::InstallerName() == FAKE_INSTALLER_NAME) {
        LOG->Warn(QString("Purchase failed. installerName = ") + FAKE_INSTALLER_NAME);
    }
}

void PurchaseService::LogSocialPurchase(const QString& productId) const {
    const Ref<BillingProductModel> product = GetBillingProduct(productId);
    // The purchase is complete by now, so a missing product costs only this event, not the
    // purchase.
    if (!product) {
        return LOG->Error("product with id = " + productId + " not found");
    }
    const FBPurchaseEvent purchase{float(product->LocalizedPrice.ToDouble()),
                                   product->ISOCurrencyCode,
                                   {{"fp_iap_purchase_time", TimeUtils::Now()},
                                    {"fb_iap_package_name", PACKAGE},
                                    {"fb_iap_product_id", productId.toStdString()},
                                    {"fb_iap_product_title", product->LocalizedTitle.toStdString()},
                                    {"fb_iap_product_description", product->LocalizedDescription.toStdString()},
                                    {"fb_iap_product_type", INAPP},
                                    {"fb_iap_event_source", MANUAL},
                                    {"user_id", _players->Player()->Id}}};
    _socialPurchases->Publish(FBPurchaseEvent::PURCHASE, purchase);
    LOG->Info(
        QString("Purchase logged: price=%1, currency=%2, %3")
            .arg(product->LocalizedPrice.ToString(), purchase.CurrencyCode, JsonRules::ToText(purchase.Parameters)));
}

// Adds the readiness test to FindStoreProduct, which searches whatever the billing service lists
// at the moment.
Ref<BillingProductModel> PurchaseService::GetBillingProduct(const QString& productId) const {
    return Inited() ? FindStoreProduct(productId) : nullptr;
}

Ref<BillingProductModel> PurchaseService::RequireStoreModelByStoreId(const QString& id) const {
    return Preconditions::CheckNotNull(FindStoreProduct(id));
}

// Scans the list in order, so the first match wins if an id appears twice.
Ref<BillingProductModel> PurchaseService::FindStoreProduct(const QString& productId) const {
    for (const auto& product : _billing->AvailableProducts()) {
        if (product->StoreProductId == productId) {
            return product;
        }
    }
    return nullptr;
}

PurchaseService::Inapps PurchaseService::GetAvailableKeyInapps() const {
    return WithConditionsMet(_descriptors->KeyInappDescriptors());
}

PurchaseService::Inapps PurchaseService::GetAvailableDiamondInapps() const {
    return WithConditionsMet(_descriptors->DiamondInappDescriptors());
}

// Filters its own copy, so the descriptor lists keep all their packs, and the order is kept. A
// pack must meet all three conditions: one that passes on payment points and chapters but not on
// days since install is dropped.
PurchaseService::Inapps PurchaseService::WithConditionsMet(Inapps packs) const {
    std::erase_if(packs, [this](const Ref<InappDescriptor>& pack) {
        return !pack->MatchCondition(ConditionType::PAYMENT_POINTS, _players->Player()->PaymentPoints) ||
               !pack->MatchCondition(ConditionType::READ_CHAPTERS, _progress->GetReadedChaptersCount()) ||
               !pack->MatchCondition(ConditionType::DAYS_SINCE_INSTALL, _players->GetDaysSinceInstall());
    });
    return packs;
}

} // namespace Taleon
