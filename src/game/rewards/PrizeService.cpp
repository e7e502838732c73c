/*
 * Maps a prize kind to its wheel icon and to the service that records it. Grant first updates the
 * record through that service and then opens the matching celebration dialog, which receives
 * onClose. A kind that Grant does not handle changes no record and opens no dialog.
 */
#include "game/rewards/PrizeService.h"

#include "game/common/effects/RewardEffectDialog.h"
#include "game/player/service/PlayerService.h"
#include "game/store/choicepass/ChoicePassRewardEffectDialog.h"
#include "game/store/choicepass/ChoicePassService.h"
#include "resources/AssetManager.h"
#include "ui/dialogs/DialogManager.h"

namespace Taleon {

namespace {

constexpr auto ATLAS = "Embeded/UI/Icon/TexturesAtlas5New";

QString IconName(StoryAwardType type) {
    switch (type) {
    case StoryAwardType::COINS: return "txCoinWheelIcon";
    case StoryAwardType::DIAMONDS: return "txDmdWheelIcon";
    case StoryAwardType::CHOICEPASS: return "txChoicePassWheelIcon";
    // KEYS has no case of its own and lands here together with the kinds that have no icon.
    default: return "txKeyWheelIcon";
    }
}

// Builds a new object on every call, so the pass that is recorded and the pass that is shown are
// separate instances.
Ref<ChoicePass> UniversalPass() {
    return New<ChoicePass>(ChoicePassType::UNIVERSAL, 0);
}

} // namespace

void PrizeService::Describe(Injections<PrizeService>& d) {
    d.Inject(&PrizeService::_assets, &PrizeService::_playerService, &PrizeService::_choicePassService,
             &PrizeService::_dialogs);
}

Ref<Sprite> PrizeService::Icon(StoryAwardType type) const {
    return _assets->GetSpriteFromAtlas(ATLAS, IconName(type));
}

// When this returns false, onClose is not used, so a caller that waits for it must look at the
// result.
bool PrizeService::Grant(StoryAwardType type, int count, const Action<>& onClose) {
    const auto celebrate = [&](RewardCurrency currency) {
        _dialogs->ShowModal<RewardEffectDialog>(currency, count, "#yourAward", onClose);
    };
    switch (type) {
    case StoryAwardType::COINS:
        _playerService->IncCoins(count);
        celebrate(RewardCurrency::COINS);
        return true;
    case StoryAwardType::DIAMONDS:
        _playerService->IncDiamonds(count);
        celebrate(RewardCurrency::DIAMONDS);
        return true;
    case StoryAwardType::KEYS:
        _playerService->IncKeys(count);
        celebrate(RewardCurrency::KEYS);
        return true;
    case StoryAwardType::CHOICEPASS:
        _choicePassService->Grant(UniversalPass());
        _dialogs->ShowModal<ChoicePassRewardEffectDialog>(UniversalPass(), onClose);
        return true;
    default: return false;
    }
}

} // namespace Taleon
