#pragma once

#include "platform/base/Enums.h"

namespace Taleon {

/// Which entry point of the shop started a purchase.
enum class BuyType { INAPP, OFFER, VIP, DAILYPASS, UNKNOWN };
ENUM_TABLE(BuyType, {INAPP, "inapp"}, {OFFER, "offer"}, {VIP, "vip"}, {DAILYPASS, "dailypass"}, {UNKNOWN, "unknown"})

/// Where the purchase was offered.
enum class PaymentReasonType {
    DIAMOND_SHOP,
    KEY_SHOP,
    DIAMOND_FAST_BUY,
    KEY_FAST_BUY,
    OFFER,
    BANNER_OFFER,
    STOCK_OFFER,
    VIP,
    BOOK_PAGE,
    UNKNOWN
};
ENUM_TABLE(PaymentReasonType, {DIAMOND_SHOP, "diamondShop"}, {KEY_SHOP, "keyShop"},
           {DIAMOND_FAST_BUY, "diamondFastBuy"}, {KEY_FAST_BUY, "keyFastBuy"}, {OFFER, "offer"},
           {BANNER_OFFER, "bannerOffer"}, {STOCK_OFFER, "stockOffer"}, {VIP, "vip"}, {BOOK_PAGE, "bookPage"},
           {UNKNOWN, "unknown"})

/// Which part of the screen led to it.
enum class PaymentSourceType { SHOP, STARTUP, FAST, STOCK, VIP, BOOKPAGE, UNKNOWN };
ENUM_TABLE(PaymentSourceType, {SHOP, "shop"}, {STARTUP, "startup"}, {FAST, "fast"}, {STOCK, "stock"}, {VIP, "vip"},
           {BOOKPAGE, "bookpage"}, {UNKNOWN, "unknown"})

/// Why and where a purchase began; it travels to the server with the receipt. The defaults stand for a purchase of an
/// earlier run.
struct BillingContext {
    PaymentReasonType ReasonType = PaymentReasonType::UNKNOWN;
    PaymentSourceType SourceType = PaymentSourceType::UNKNOWN;
    Taleon::BuyType BuyType = BuyType::UNKNOWN;
    /// The offer's id; empty for everything else.
    QString DescriptorId = "";
};

/// The contexts of the purchases that are under way, by store product id. It lasts for the run.
class BillingContextRepository {
public:
    BillingContext Get(const QString& productId) const { return _contexts.value(productId); }
    void Set(const QString& productId, const BillingContext& context) { _contexts.insert(productId, context); }
    void Delete(const QString& productId) { _contexts.remove(productId); }

private:
    QHash<QString, BillingContext> _contexts;
};

} // namespace Taleon
