#pragma once

#include "core/ioc/Injection.h"
#include "platform/vendors/store/IStore.h"

namespace Taleon {

class PyxEndpoint;
struct PurchaseReceiptDto;

/// The web payment store, as one more store of the purchasing service.
class PyxStore : public Object, public IStore {
public:
    static constexpr auto PYX_STORE = "PyxStore";

    static void Describe(Injections<PyxStore>& d);

    QString Name() const override { return PYX_STORE; }
    Task<std::vector<ProductDescription>> RetrieveProducts(std::vector<ProductDefinition> wanted) override;
    Task<StoreTransaction> Purchase(ProductDefinition product) override;
    void FinishTransaction(const StoreTransaction& transaction) override;

private:
    /// The paid receipt of the product that the server still holds open; nothing when it holds none, or cannot say.
    Task<std::optional<PurchaseReceiptDto>> FindOpenReceipt(QString productId);

    Ref<PyxEndpoint> _endpoint;
};

} // namespace Taleon
