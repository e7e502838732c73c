#pragma once

#include "game/store/promo/PromoAwardResponse.h"
#include "ui/Controller.h"

namespace Taleon {

class ChoicePassService;
class IL10nService;
class PlayerService;
class PromoService;
class StoreDialogs;
class VipService;

/// The gift centre's banner that leads to the promo code dialog.
class PromoStockPanel : public Component {
public:
    static void Describe(Describer<PromoStockPanel>& d);

private:
    void OnClick();

    IoCProvider<DialogManager> _dialogs;
};

/// Takes one promo code, closes, and shows what came of it. A code that the server did not get to read stays, for
/// another try.
class ApplyPromocodeDialog : public Component {
public:
    static void Describe(Describer<ApplyPromocodeDialog>& d);

private:
    void Init();
    void Close();
    Task<> OnApplyClick();
    void ShowErrorAlert(int codeError);
    void ShowRewardDialog(const Ref<PromoAwardResponse>& promoAward);
    Task<> UpdatePlayerCoins(int coins);

    IoCProvider<DialogManager> _dialogs;
    Ref<StoreDialogs> _storeDialogs;
    Ref<PromoService> _promo;
    Ref<ChoicePassService> _choicePasses;
    Ref<PlayerService> _players;
    Ref<InputField> _promoCodeInput;
    bool _canClick = true;
    /// The code of the last try, and the key that its tries carry.
    QString _triedCode;
    QString _tryKey;
};

/// Lists the currencies and VIP days that a code gave; taking them fetches the new balances.
class PromoAwardDialog : public Component {
public:
    static void Describe(Describer<PromoAwardDialog>& d);

    void Init(const Ref<PromoAwardResponse>& promoAward);

private:
    void ShowGroup(const QString& container, const QString& labelPrefix, const QString& unitKey, int count);
    void OnGetClick();
    Task<> UpdatePlayerCurrency();

    IoCProvider<DialogManager> _dialogs;
    Ref<PlayerService> _players;
    Ref<VipService> _vip;
    Ref<IL10nService> _l10n;
};

} // namespace Taleon
