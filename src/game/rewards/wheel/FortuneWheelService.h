#pragma once

#include "game/rewards/wheel/FortuneWheelModels.h"
#include "resources/previews/PrerendersService.h"

namespace Taleon {

class DialogManager;
class GameApiClient;
class PlayerService;
class PrizeService;
class StoryAwardService;

/// Holds the two wheels and the pictures of their wardrobe prizes, and sends the spins. The server draws and charges;
/// the held balances follow when the wheel has stopped.
class FortuneWheelService : public Object {
public:
    static void Describe(Injections<FortuneWheelService>& d);

    /// Fetches the wheels and notes the pictures that they need.
    Task<> Init();
    Task<Ref<FortuneWheelInfo>> UpdateSlots();
    /// Null until `Init`, and replaced by `UpdateSlots`.
    const Ref<FortuneWheelInfo>& Info() const { return _info; }

    QStringList PrerenderNames() const;
    /// Call it once the bundles with those pictures are there.
    Task<> InitPrerenders();
    /// Null for a picture that has not been loaded.
    Task<Ref<Sprite>> GetPrerenderSlotByName(QString prerenderName);
    static QStringList GetPrerenderNamesFromSlot(const FortuneWheelSlotDescriptor& slot);
    /// Empty unless every item can be read and has its picture.
    Task<FortuneWheelWardrobeModels> GetWardrobeItemModelsFromAwardInfo(FortuneWheelSlotDescriptor slot);

    Task<FortuneWheelActualType> ActualDmdSlotsState();
    /// Completes with the server's answer. After a won spin `onClose` runs when the prize's dialog has closed, or as
    /// soon as it is clear that there is none.
    /// A spin whose answer never came may have been taken: the free spin and the balances are then read again.
    Task<FortuneWheelResult> Spin(FortuneWheelType type, Action<> onClose);

private:
    void InitPrerenderNames();
    Task<> CatchUpWithServer();
    Task<> ShowRewardedDialog(FortuneWheelResult result, Action<> onClose);
    void Charge(const FortuneWheelResult& result);
    Task<bool> ShowAwardDialogForWardrobe(FortuneWheelResult result, Action<> onClose);

    Ref<GameApiClient> _apiClient;
    IoCProvider<DialogManager> _dialogProvider;
    IoCProvider<PlayerService> _playerService;
    IoCProvider<PrizeService> _prizeService;
    Ref<StoryAwardService> _storyAwardService;
    Ref<PrerendersService> _prerendersService;

    Ref<PrerendersService::Prerenders> _prerenders = New<PrerendersService::Prerenders>();
    std::optional<TaskSource<>> _prerendersWaiter;
    Ref<FortuneWheelInfo> _info;
};

} // namespace Taleon
