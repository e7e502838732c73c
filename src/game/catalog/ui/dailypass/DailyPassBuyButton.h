#pragma once

#include "ui/Controller.h"

namespace Taleon {

class DailyPassService;
class PurchaseService;
class ShopService;
struct Book;
struct DailyPassModel;

/// Sells a daily pass for one book, after a confirmation, and hands the pass to its creator.
class DailyPassBuyButton final : public Component {
public:
    static void Describe(Describer<DailyPassBuyButton>& d);

    /// `onPurchase` may be empty.
    void Init(const Ref<Book>& book, Action<Ref<DailyPassModel>> onPurchase);

private:
    void BuyDailyPass();
    Task<> ConfirmPurchase();

    Ref<ShopService> _shopService;
    Ref<PurchaseService> _purchaseService;
    Ref<DialogManager> _dialogs;
    Ref<DailyPassService> _dailyPassService;
    Ref<Book> _book;
    Action<Ref<DailyPassModel>> _onPurchase;
};

} // namespace Taleon
