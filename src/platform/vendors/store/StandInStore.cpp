#include "platform/vendors/store/StandInStore.h"

#include "platform/async/FrameClock.h"
#include "platform/storage/Embedded.h"
#include "platform/storage/Files.h"
#include "platform/vendors/StandInSheet.h"
#include <QUuid>

namespace Taleon {

namespace {

constexpr float APPROVAL_SECONDS = 3;

struct CatalogEntry {
    QString Id;
    QString Title;
    QString Description;
    /// A text, so that it keeps its digits.
    QString Price;

    static constexpr auto FIELDS = Fields(FIELD(Id), FIELD(Title), FIELD(Description), FIELD(Price));
};

} // namespace

StandInStore::StandInStore(AppStore played, QString environment)
    : _played(played), _environment(std::move(environment)) {
    for (const auto& entry : JsonRules::FromText<std::vector<CatalogEntry>>(
             Files::ReadAll(Embedded::Find("StoreCatalog", {"json"}).value()))) {
        _catalog.Set(entry.Id, {entry.Title, entry.Description, "$" + entry.Price, "USD",
                                Decimal::TryParse(entry.Price).value()});
    }
}

Task<std::vector<ProductDescription>> StandInStore::RetrieveProducts(std::vector<ProductDefinition> wanted) {
    co_await NextFrame();
    if (const auto outage = ParseEnum<InitializationFailureReason>(_file.Get(OUTAGE_KEY).value_or("none"))) {
        throw StoreSetupException(*outage, "stand-in outage");
    }
    std::vector<ProductDescription> sold;
    for (const ProductDefinition& product : wanted) {
        if (const ProductMetadata* metadata = _catalog.Find(product.Id)) {
            // A purchase that awaited approval when the game last ended has been approved since, as a phone's store
            // would have approved it while the game was away.
            Approve(product.Id);
            sold.push_back({product, *metadata, OpenTransaction(product.Id)});
        }
    }
    co_return sold;
}

Task<StoreTransaction> StandInStore::Purchase(ProductDefinition product) {
    co_await NextFrame();
    // What is paid for and still open is handed over again, not charged twice.
    if (const auto open = OpenTransaction(product.Id)) {
        co_return *open;
    }
    co_return co_await Pay(product.Id);
}

Task<StoreTransaction> StandInStore::Pay(QString productId) {
    const ProductMetadata product = _catalog.At(productId);
    const QString answer =
        co_await StandInSheet::Ask({.Title = "Test store",
                                    .Heading = product.Title,
                                    .Text = product.Description + "\nThis store is a stand-in. No money is charged.",
                                    .Buttons = {{"StorePayButton", "Pay " + product.PriceText},
                                                {"StoreDeferButton", "Pay after approval"},
                                                {"StoreDeclineButton", "Decline the card"},
                                                {"StoreCancelButton", "Cancel"}}});
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (answer == "StoreDeferButton") {
        // Kept before the wait, under the id that the payment will have: a game that ends meanwhile gets it at its
        // next start, and a second delivery of it is the same transaction.
        _file.Set(DEFERRED_PREFIX + productId, id);
        PurchaseDeferred(productId);
        co_await Delay(APPROVAL_SECONDS);
        Approve(productId);
    } else if (answer == "StoreDeclineButton") {
        throw StorePurchaseException(PurchaseFailureReason::PAYMENT_DECLINED, "The card was declined");
    } else if (answer != "StorePayButton") {
        throw StorePurchaseException(_played == AppStore::FAKE ? PurchaseFailureReason::PURCHASING_UNAVAILABLE
                                                               : PurchaseFailureReason::USER_CANCELLED);
    } else {
        _file.Set(productId, id);
    }
    co_return TransactionOf(productId, id);
}

void StandInStore::Approve(const QString& productId) {
    const QString key = DEFERRED_PREFIX + productId;
    const std::optional<QString> id = _file.Get(key);
    // One transaction of a product is open at a time: the approved one waits until the other is finished.
    if (!id || OpenTransaction(productId)) {
        return;
    }
    _file.Set(productId, *id);
    _file.Set(key, std::nullopt);
}

void StandInStore::FinishTransaction(const StoreTransaction& transaction) {
    if (_file.Get(transaction.ProductId) == transaction.Id) {
        _file.Set(transaction.ProductId, std::nullopt);
    }
}

Task<std::optional<std::vector<StoreTransaction>>> StandInStore::RestoreTransactions() {
    co_await NextFrame();
    std::vector<StoreTransaction> open;
    for (const QString& productId : _catalog.Keys()) {
        if (const auto transaction = OpenTransaction(productId)) {
            open.push_back(*transaction);
        }
    }
    co_return open;
}

std::optional<StoreTransaction> StandInStore::OpenTransaction(const QString& productId) {
    const std::optional<QString> id = _file.Get(productId);
    if (!id) {
        return std::nullopt;
    }
    return TransactionOf(productId, *id);
}

StoreTransaction StandInStore::TransactionOf(const QString& productId, const QString& id) const {
    return {productId, id, QStringList{"stand-in", _environment, productId, id}.join(':')};
}

} // namespace Taleon
