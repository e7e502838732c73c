/*
 * Decides what the player meets on arriving at the home screen. A chapter that is due, named by
 * the arguments or by the player service, ends the sequence early. Otherwise the dialogs come one
 * at a time, since each is awaited before the next is tried, and the mode in the arguments selects
 * some of them.
 */
#include "game/home/HomeArrival.h"

#include "core/ioc/AppContext.h"
#include "core/logging/LoggerFactory.h"
#include "game/analytics/news/GameNewsService.h"
#include "game/base/config/GameConfig.h"
#include "game/books/service/MainMenuService.h"
#include "game/player/service/PlayerService.h"
#include "game/player/service/ProgressService.h"
#include "game/rewards/gift/DailyRewardService.h"
#include "game/store/accrual/CurrencyAccrualService.h"
#include "game/store/billing/PurchaseService.h"
#include "game/store/offers/ui/OfferDialogs.h"
#include "game/store/slots/VipStoreSlotsPanel.h"
#include "game/story/reading/KeptAwardService.h"
#include "game/story/reading/ReadingService.h"
#include "platform/async/FrameClock.h"
#include "resources/packs/ResourcePackManager.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("HomeScreen");

constexpr float OFFER_DELAY = 1;

} // namespace

void HomeArrival::Describe(Injections<HomeArrival>& d) {
    d.Inject(&HomeArrival::_playerService, &HomeArrival::_readingService, &HomeArrival::_progressService,
             &HomeArrival::_packs, &HomeArrival::_mainMenu, &HomeArrival::_purchaseService, &HomeArrival::_config,
             &HomeArrival::_dailyRewardService, &HomeArrival::_accrualService, &HomeArrival::_newsService,
             &HomeArrival::_keptAwards);
}

// The services must be in place before `ShowHomeDialogs`, which `HomeScreen` calls straight after
// adding this component.
void HomeArrival::Awake() {
    AppContext::Inject(*this);
}

Task<> HomeArrival::ShowHomeDialogs(HomeScreenArguments args) {
    // This path returns before the kept awards are offered, so they are not shown on the way into
    // a chapter.
    if (args.Mode == HomeScreenMode::CHAPTER) {
        _readingService->RequestCurrentChapter(args.BookId);
        co_return;
    }
    // An award that a close, a kill or a refusal left behind comes before anything else.
    co_await _keptAwards->OfferKept();
    // What the device kept and could not read is told once the awards that it could read have been offered.
    co_await _progressService->TellSetAsideKept();
    if (TryToShowTargetChapter()) {
        co_return;
    }
    _progressService->ClearStates();
    _packs->FreeMemory(true);

    // The player may start a chapter between two steps, and then none of the rest belongs on the screen.
    const CancellationToken left = DestroyToken();
    // The panel is switched without a slide, and the sequence goes on to the accrual popup and the
    // news.
    if (args.Mode == HomeScreenMode::SHOP) {
        _mainMenu->SwitchMenuPanel(HomePanelType::SHOP, false);
    }
    // An offer is skipped, not waited for, when the purchase service is not ready yet.
    if (args.Mode == HomeScreenMode::INIT && _purchaseService->Inited()) {
        co_await ShowOffer();
    }
    // `CHECK_AWARD` gets the daily reward without the offer that `INIT` tries first.
    if (args.Mode == HomeScreenMode::INIT || args.Mode == HomeScreenMode::CHECK_AWARD) {
        co_await _dailyRewardService->TryShowPopup();
    }
    left.ThrowIfCancellationRequested();
    co_await _accrualService->ShowPopup();
    left.ThrowIfCancellationRequested();
    co_await _newsService->ShowNewsStack();
}

bool HomeArrival::TryToShowTargetChapter() {
    LOG->Trace("TryToShowTargetChapter");
    const int targetBookId = _playerService->TargetBookAfterLoading();
    if (targetBookId == 0) {
        return false;
    }
    LOG->Trace("TryToShowTargetChapter.targetBookId: " + QString::number(targetBookId));
    _readingService->RequestCurrentChapter(targetBookId);
    // The target works once: with book 7 stored, this arrival requests its chapter, and the next
    // one reads 0 and goes on to the dialogs.
    _playerService->SetTargetBookAfterLoading(0);
    return true;
}

Task<> HomeArrival::ShowOffer() {
    // The token ends the wait when this component is destroyed, so no offer is looked up for a
    // screen that has gone.
    co_await Delay(OFFER_DELAY, DestroyToken());
    const auto offers = Owner()->AddComponent<ShowOfferComponent>();
    if (const Ref<OfferDescriptor> offer = offers->FindRandomOffer()) {
        // The store slot is only the fallback when no offer was found. With a minimum level of 5,
        // a player at level 4 sees neither, and one at level 5 sees the slot.
        co_await offers->ShowOfferDialog(offer);
    } else if (_playerService->Player()->Level >= _config->ProductBannerMinLevel()) {
        co_await Owner()->AddComponent<ShowStoreSlotComponent>()->ShowStoreSlotDialog();
    }
}

} // namespace Taleon
