#pragma once

#include "platform/storage/KeyValueFile.h"
#include "platform/vendors/store/AppStore.h"

namespace Taleon {

/// Plays an app store: sells what StoreCatalog.json lists, asks on a marked sheet, and keeps each payment in the data
/// folder until it is finished. Naming an InitializationFailureReason under OUTAGE_KEY in that file makes its start
/// fail.
class StandInStore final : public Object, public IStore {
public:
    static constexpr auto FILE_NAME = "standin-store.json";
    static constexpr auto OUTAGE_KEY = "outage";

    StandInStore(AppStore played, QString environment);

    QString Name() const override { return EnumXmlName(_played); }
    Task<std::vector<ProductDescription>> RetrieveProducts(std::vector<ProductDefinition> wanted) override;
    Task<StoreTransaction> Purchase(ProductDefinition product) override;
    void FinishTransaction(const StoreTransaction& transaction) override;
    Task<std::optional<std::vector<StoreTransaction>>> RestoreTransactions() override;

private:
    Task<> AskToPay(QString productId);
    std::optional<StoreTransaction> OpenTransaction(const QString& productId);

    AppStore _played;
    QString _environment;
    OrderedMap<QString, ProductMetadata> _catalog;
    /// The id of the open transaction, by product id.
    KeyValueFile _file{FILE_NAME};
};

} // namespace Taleon
