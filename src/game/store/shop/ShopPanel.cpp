/*
 * Shows the shop: banners on top, then shelves of key and diamond packs taken from
 * PurchaseService. Init hides the menu button and Close brings it back, so leaving the shop has to
 * go through Close. A finished purchase refills the shelves, closes the shop and then shows the
 * purchase alert.
 */
#include "game/store/shop/ShopPanel.h"

#include "core/logging/LoggerFactory.h"
#include "game/books/service/MainMenuService.h"
#include "game/store/StoreDialogs.h"
#include "game/store/billing/PurchaseService.h"
#include "game/store/shop/ShopBannerPanel.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger<ShopPanel>();

}

void ShopPanel::Describe(Describer<ShopPanel>& d) {
    d.Template("UI/Panel/Home/ShopNew/pfShopPanel@embededsync");
    d.Base<PackShelf>();
    d.Inject(&ShopPanel::_mainMenu);
    d.Bind("BannersContainer", &ShopPanel::_bannersContainer);
    d.Bind("DiamondsContainer", &ShopPanel::_diamondsContainer);
    d.Bind("KeysContainer", &ShopPanel::_keysContainer);
    d.OnClick("CloseShop", &ShopPanel::Close);
    d.Created(&ShopPanel::Init);
}

void ShopPanel::Init() {
    _mainMenu->HideMenuButton();
    _ui->CreateAsync<ShopBannerPanel>(_bannersContainer).Forget();
    FillItems();
}

void ShopPanel::FillItems() {
    FillCards(_keysContainer, _purchases->GetAvailableKeyInapps(), PaymentReasonType::KEY_SHOP);
    FillCards(_diamondsContainer, _purchases->GetAvailableDiamondInapps(), PaymentReasonType::DIAMOND_SHOP);
}

void ShopPanel::Close() {
    _mainMenu->ShowMenuButton();
    // Called through a local copy, which stays valid even if the handler sets another action or
    // drops the panel.
    if (const Action<> onClose = _onClose) {
        onClose();
    }
}

Task<> ShopPanel::OnItemClick(Ref<InappDescriptor> pack, PaymentReasonType reasonType) {
    try {
        if (!co_await Buy(pack, reasonType, PaymentSourceType::SHOP)) {
            co_return;
        }
        // The panel may be destroyed while the purchase runs. Refilling and closing are then
        // skipped, but the buyer still gets the alert.
        if (!IsDestroyed()) {
            FillItems();
            Close();
        }
        _storeDialogs->ShowPurchaseAlert(pack);
    } catch (...) {
        // A purchase the player cancelled ends silently; other failures are logged. Neither leaves
        // this task.
        if (!BillingPurchaseException::IsCancellation(std::current_exception())) {
            LOG->Error("OnItemClick error " + DescribeException(std::current_exception()));
        }
    }
}

} // namespace Taleon
