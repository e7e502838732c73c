#pragma once

#include "platform/storage/KeyValueFile.h"
#include "platform/vendors/store/AppStore.h"

namespace Taleon {

/// Plays an app store: sells what StoreCatalog.json lists, asks on a marked sheet, and keeps each payment in the data
/// folder until it is finished. A purchase paid after approval is kept there too while the approval is awaited (under
/// DEFERRED_PREFIX and its product id), and is approved a few seconds later, or at the next start where the game ended
/// first. Naming an InitializationFailureReason under OUTAGE_KEY in that file makes its start fail.
class StandInStore final : public Object, public IStore {
public:
    static constexpr auto FILE_NAME = "standin-store.json";
    static constexpr auto OUTAGE_KEY = "outage";
    static constexpr auto DEFERRED_PREFIX = "awaiting approval: ";

    StandInStore(AppStore played, QString environment);

    QString Name() const override { return EnumXmlName(_played); }
    Task<std::vector<ProductDescription>> RetrieveProducts(std::vector<ProductDefinition> wanted) override;
    Task<StoreTransaction> Purchase(ProductDefinition product) override;
    void FinishTransaction(const StoreTransaction& transaction) override;
    Task<std::optional<std::vector<StoreTransaction>>> RestoreTransactions() override;

private:
    /// Asks on the sheet, and gives what was paid for.
    Task<StoreTransaction> Pay(QString productId);
    /// Makes the product's purchase that awaits approval its open transaction.
    void Approve(const QString& productId);
    std::optional<StoreTransaction> OpenTransaction(const QString& productId);
    StoreTransaction TransactionOf(const QString& productId, const QString& id) const;

    AppStore _played;
    QString _environment;
    OrderedMap<QString, ProductMetadata> _catalog;
    /// The id of the open transaction, by product id; the id of one awaiting approval, by DEFERRED_PREFIX and its
    /// product id.
    KeyValueFile _file{FILE_NAME};
};

} // namespace Taleon
