/*
 * Holds the wheels' state and the wardrobe pictures, and carries a spin through to its prize. Init
 * loads the slots and records the names of the pictures they need; InitPrerenders then fills in
 * the sprites, and lookups wait for that. Spin sends the request and returns the result at once,
 * while a task of its own waits for the wheel to stop, charges the price and shows the award. The
 * held state can be replaced by any fetch, so references into it should not be kept across an
 * await.
 */
#include "game/rewards/wheel/FortuneWheelService.h"

#include "core/api/ApiException.h"
#include "core/api/RequestFate.h"
#include "core/logging/LoggerFactory.h"
#include "core/util/JsonUtils.h"
#include "core/util/StringExtensions.h"
#include "game/player/service/PlayerService.h"
#include "game/rewards/PrizeService.h"
#include "game/rewards/wheel/FortuneWheelEndpoint.h"
#include "game/rewards/wheel/WardrobeDialogs.h"
#include "game/story/award/StoryAwardService.h"

namespace Taleon {

namespace {
const auto LOG = LoggerFactory::GetLogger("FortuneWheelService");
// A moment longer than the panel turns the wheel.
constexpr float ROTATION_DURATION = 5.1F;
} // namespace

void FortuneWheelService::Describe(Injections<FortuneWheelService>& d) {
    d.Inject(&FortuneWheelService::_apiClient, &FortuneWheelService::_dialogProvider,
             &FortuneWheelService::_playerService, &FortuneWheelService::_prizeService,
             &FortuneWheelService::_storyAwardService, &FortuneWheelService::_prerendersService);
}

Task<> FortuneWheelService::Init() {
    // The names are read from the slots, so the slots must come first.
    co_await UpdateSlots();
    InitPrerenderNames();
}

Task<Ref<FortuneWheelInfo>> FortuneWheelService::UpdateSlots() {
    // Assigned only after the answer has arrived: a failed fetch throws and leaves the held state
    // as it was.
    _info = co_await _apiClient->FortuneWheel()->GetSlots();
    co_return _info;
}

void FortuneWheelService::InitPrerenderNames() {
    const FortuneWheelDescriptor& wheels = _info->FortuneWheelDescriptor;
    for (const FortuneWheelSlots* wheel : {&wheels.CoinsSlots, &wheels.DiamondsSlots}) {
        for (const FortuneWheelSlotDescriptor& slot : *wheel) {
            for (const QString& name : GetPrerenderNamesFromSlot(slot)) {
                if (!_prerenders->Contains(name)) {
                    // The null sprite only reserves the name. Having a name in this map means that
                    // it was known at start-up, which ActualDmdSlotsState relies on.
                    _prerenders->Add(name, nullptr);
                }
            }
        }
    }
}

QStringList FortuneWheelService::PrerenderNames() const {
    QStringList names;
    for (const auto& [name, sprite] : *_prerenders) {
        names += name;
    }
    return names;
}

QStringList FortuneWheelService::GetPrerenderNamesFromSlot(const FortuneWheelSlotDescriptor& slot) {
    QStringList names;
    // Info is parsed only for wardrobe prizes.
    if (slot.AwardType == StoryAwardType::WARDROBE) {
        for (const WardrobeAwardInfo& item : JsonUtils::FromJson<std::vector<WardrobeAwardInfo>>(slot.Info)) {
            names += item.Prerender;
        }
    }
    return names;
}

Task<> FortuneWheelService::InitPrerenders() {
    // The waiter is created in the same call that starts the loading, so its presence tells
    // lookups that there is something to wait for.
    return _prerendersService->InitPrerenders(_prerenders, _prerendersWaiter.emplace());
}

Task<Ref<Sprite>> FortuneWheelService::GetPrerenderSlotByName(QString prerenderName) {
    // A start-up that found no bundles of pictures never starts loading them.
    if (_prerendersWaiter) {
        co_await _prerendersWaiter->GetTask();
    }
    // An unknown name gives null, as does a known one whose sprite was not filled in.
    co_return _prerenders->Contains(prerenderName) ? (*_prerenders)[prerenderName] : nullptr;
}

Task<FortuneWheelWardrobeModels>
FortuneWheelService::GetWardrobeItemModelsFromAwardInfo(FortuneWheelSlotDescriptor slot) {
    // All or nothing: one unreadable item or missing picture empties the whole list, and the
    // caller then shows no dialog.
    FortuneWheelWardrobeModels models;
    for (const QString& itemText : JsonUtils::GetArray(slot.Info)) {
        const auto item = JsonUtils::FromJson<std::optional<WardrobeAwardInfo>>(itemText);
        const Ref<Sprite> picture = item ? co_await GetPrerenderSlotByName(item->Prerender) : nullptr;
        if (!picture) {
            co_return {};
        }
        // The item's own JSON text is part of what identifies the award, so it is passed on
        // unparsed.
        const bool taken =
            co_await _storyAwardService->IsTakedAward({_playerService->Player()->Id, slot.AwardType, itemText});
        // The size before the push is the item's place: the first gets 0, the second 1.
        models.push_back({int(models.size()), item->BookId, picture, taken});
    }
    co_return models;
}

Task<FortuneWheelActualType> FortuneWheelService::ActualDmdSlotsState() {
    const FortuneWheelDescriptor fresh = (co_await _apiClient->FortuneWheel()->GetSlots())->FortuneWheelDescriptor;
    // Taken after the await, since a fetch finishing meanwhile may have replaced the held state.
    const FortuneWheelDescriptor& held = _info->FortuneWheelDescriptor;

    bool actual = true;
    for (size_t i = 0; i < fresh.DiamondsSlots.size(); ++i) {
        const FortuneWheelSlotDescriptor& slot = fresh.DiamondsSlots[i];
        if (!std::ranges::all_of(GetPrerenderNamesFromSlot(slot),
                                 [this](const QString& name) { return _prerenders->Contains(name); })) {
            // A picture unknown at start-up outweighs everything else, whatever the taken slots
            // say.
            co_return FortuneWheelActualType::RELOAD;
        }
        actual = actual && i < held.DiamondsSlots.size() && held.DiamondsSlots[i] == slot;
    }
    // Checked before the slots' own differences. If a prize's Count goes from 10 to 20 and
    // TakedSlots differs too, the answer is REINIT; with TakedSlots unchanged it is RELOAD.
    if (StringExtenstions::DiffSymbolsCount(fresh.TakedSlots, held.TakedSlots) != 0) {
        co_return FortuneWheelActualType::REINIT;
    }
    co_return actual ? FortuneWheelActualType::ACTUAL : FortuneWheelActualType::RELOAD;
}

Task<FortuneWheelResult> FortuneWheelService::Spin(FortuneWheelType type, Action<> onClose) {
    // Cleared before the request goes out, so the spin is not offered as free while the answer is
    // pending. A diamond spin leaves the flag alone.
    const bool spentFreeSpin = type == FortuneWheelType::COINS && std::exchange(_info->FreeSpin, false);
    FortuneWheelResult result;
    std::exception_ptr failure;
    try {
        result = co_await _apiClient->FortuneWheel()->Spin(type);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // A spin that the server refused has used nothing up. Any other may have been taken, and paid out, all the
        // same, with its answer lost: what the server holds is asked, and meanwhile the spin is not free.
        if (FateOf(failure) == RequestFate::REFUSED) {
            // Keeps a free spin that the countdown granted during the request, and gives back the
            // one this call took.
            _info->FreeSpin = _info->FreeSpin || spentFreeSpin;
        } else {
            co_await CatchUpWithServer();
        }
        // The caller still gets the original failure, after the state has been put in order.
        std::rethrow_exception(failure);
    }
    if (result.Status == FortuneWheelStatus::SUCCESS) {
        // Not awaited, so that the panel can turn the wheel while the dialog waits out the
        // rotation.
        ShowRewardedDialog(result, std::move(onClose)).Forget();
    }
    co_return result;
}

Task<> FortuneWheelService::CatchUpWithServer() {
    try {
        co_await UpdateSlots();
    } catch (const Exception& e) {
        // The balances are still read when the slots could not be.
        LOG->Warn("the wheel's state after a lost spin could not be read", e);
    }
    co_await _playerService->CatchUpWithServer();
}

Task<> FortuneWheelService::ShowRewardedDialog(FortuneWheelResult result, Action<> onClose) {
    // Charging waits too, so the balance changes only once the wheel has stopped.
    co_await Delay(ROTATION_DURATION);
    std::exception_ptr failure;
    bool shown = false;
    try {
        Charge(result);
        shown = result.Slot.AwardType == StoryAwardType::WARDROBE
                    ? co_await ShowAwardDialogForWardrobe(result, onClose)
                    : _prizeService->Grant(result.Slot.AwardType, result.Slot.Count, onClose);
    } catch (...) {
        failure = std::current_exception();
    }
    // When no dialog took over onClose, it is called here, even after a failure. The panel's lock
    // hangs on it.
    if (!shown && onClose) {
        onClose();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

// A free spin matches neither branch and costs nothing.
void FortuneWheelService::Charge(const FortuneWheelResult& result) {
    const PlayerModel& player = *_playerService->Player();
    const FortuneWheelDescriptor& wheels = _info->FortuneWheelDescriptor;
    if (result.PaymentType == FortuneWheelPaymentType::COINS && player.CoinCount >= wheels.CoinsWheelPrice) {
        _playerService->SetCoinCount(player.CoinCount - result.PaymentCount);
    } else if (result.PaymentType == FortuneWheelPaymentType::DIAMONDS &&
               player.DiamondCount >= wheels.DiamondsWheelPrice) {
        _playerService->SetDiamonds(player.DiamondCount - result.PaymentCount);
    }
}

Task<bool> FortuneWheelService::ShowAwardDialogForWardrobe(FortuneWheelResult result, Action<> onClose) {
    const FortuneWheelDescriptor& wheels = _info->FortuneWheelDescriptor;
    // A free spin falls to the coin wheel, the only one that Spin treats as free.
    const FortuneWheelSlots& wheel =
        result.PaymentType == FortuneWheelPaymentType::DIAMONDS ? wheels.DiamondsSlots : wheels.CoinsSlots;
    // With 8 slots, 0 to 7 pass and 8 ends here. False makes the caller run onClose itself.
    if (result.Slot.Slot < 0 || result.Slot.Slot >= std::ssize(wheel)) {
        co_return false;
    }
    const FortuneWheelWardrobeModels models = co_await GetWardrobeItemModelsFromAwardInfo(wheel[result.Slot.Slot]);
    if (!models.empty()) {
        _dialogProvider->ShowModal<FortuneWheelWardrobeDialog>(models, onClose);
    }
    co_return !models.empty();
}

} // namespace Taleon
