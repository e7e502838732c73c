/*
 * Fills an award dialog with a currency's icon, an amount and a title. Opening, taps and closing
 * are left to the base class, which receives the caller's callback through `_onClose`.
 */
#include "game/common/effects/RewardEffectDialog.h"

#include "resources/AssetManager.h"

namespace Taleon {

namespace {

constexpr auto ATLAS = "Embeded/UI/Icon/TexturesAtlas3New";

// Whatever is neither diamonds nor coins gets the key icon, so a new currency would be shown as
// keys until it has a branch here.
QString DetectIcon(RewardCurrency currency) {
    if (currency == RewardCurrency::DIAMONDS) {
        return "txDmdBigReward";
    }
    return currency == RewardCurrency::COINS ? "txCoinBigReward" : "txKeysBigReward";
}

} // namespace

void RewardEffectDialog::Describe(Describer<RewardEffectDialog>& d) {
    d.Template("UI/Effects/pfRewardEffect@embededsync").Fog(DARK_FOG).States(OPEN_STATE, CLOSE_STATE);
    d.Base<EffectDialog>();
    d.Inject(&RewardEffectDialog::_assets);
    d.Bind("RewardIcon", &RewardEffectDialog::_icon);
    d.Bind("RewardAmount", &RewardEffectDialog::_amount);
    d.Bind("RewardTitle", &RewardEffectDialog::_title);
    d.OnClick("", &RewardEffectDialog::OnClick);
    d.Created(&RewardEffectDialog::Init);
}

void RewardEffectDialog::Init(RewardCurrency currencyType, int count, const QString& description, Action<> onClose) {
    _onClose = std::move(onClose);
    _icon->SetSprite(_assets->GetSpriteFromAtlas(ATLAS, DetectIcon(currencyType)));
    _title->SetText(description);
    // The number is written without grouping or local digits: 1500 becomes "1500".
    _amount->SetText(QString::number(count));
}

} // namespace Taleon
