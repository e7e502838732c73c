#pragma once

#include "game/store/shop/PackShelf.h"

namespace Taleon {

class MainMenuService;

/// The home screen's shop: the running offers, then the diamond and key packs that the player may buy.
class ShopPanel : public PackShelf {
public:
    static void Describe(Describer<ShopPanel>& d);

    void Init();
    void SetOnCloseAction(Action<> onClose) { _onClose = std::move(onClose); }
    void Close();

private:
    void FillItems();
    Task<> OnItemClick(Ref<InappDescriptor> pack, PaymentReasonType reasonType) override;

    Ref<MainMenuService> _mainMenu;
    Ref<SceneObject> _bannersContainer;
    Ref<SceneObject> _diamondsContainer;
    Ref<SceneObject> _keysContainer;
    Action<> _onClose;
};

} // namespace Taleon
