#pragma once

#include "game/store/converter/CoinRate.h"
#include "ui/Controller.h"

namespace Taleon {

class CoinConverterService;
class PlayerService;
class VipService;
struct VipChangedEvent;
struct VipModel;

/// Shows what the player's coins would buy at the normal and the VIP rate, and exchanges them after a confirmation.
class CoinConverterDialog final : public Component {
public:
    static void Describe(Describer<CoinConverterDialog>& d);

    /// `vip` may be null.
    void Init(const Ref<VipModel>& vip, const CoinRate& coinRate);

private:
    void SetVip(const Ref<VipModel>& vip);
    void OnVipChanged(const VipChangedEvent& vipEvent);
    void UpdateUI();
    void OnVipExchangeButton();
    void OnSimpleExchangeButton() { ShowAcceptDialog(_simpleProducedDiamonds); }
    Task<> ShowAcceptDialog(int producedDiamonds);
    /// False when the server refused.
    Task<bool> Exchange();
    /// `failure` is empty where the server answered that it made no exchange.
    Task<> ShowErrorAlert(std::exception_ptr failure);
    void Close() { _dialogs->Hide(this); }

    Ref<PlayerService> _playerService;
    Ref<CoinConverterService> _converterService;
    Ref<VipService> _vipService;
    Ref<DialogManager> _dialogs;
    Ref<SceneObject> _simpleExchangeContainer;
    Ref<UILabel> _coinsCount;
    Ref<UILabel> _vipDiamondsCountText;
    Ref<UILabel> _vipCoinConverterRate;
    Ref<UILabel> _vipDiamondConverterRate;
    Ref<UILabel> _simpleDiamondsCountText;
    Ref<UILabel> _coinConverterRate;
    Ref<UILabel> _diamondsConverterRate;

    Ref<VipModel> _vipModel;
    bool _hasVip = false;
    CoinRate _coinRate;
    /// The key of the exchange that has not been answered yet.
    QString _tryKey;
    int _simpleProducedDiamonds = 0;
    int _vipProducedDiamonds = 0;
};

} // namespace Taleon
