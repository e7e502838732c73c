/*
 * Runs the ads that interrupt a chapter and hands control back to the story afterwards. ShowAd
 * either moves the engine on at once or goes through ShowAdVideo to OnAdvClose, which offers to
 * hide ads and then lets the reader tap again. ShowExternalAd picks a random link of a category
 * and moves the engine on in either case. A change here has to keep one of these two ways forward,
 * the engine's Next or CanTap, on each path.
 */
#include "game/story/scene/InStoryAds.h"

#include "core/ioc/AppContext.h"
#include "core/logging/LoggerFactory.h"
#include "engine/StoryEngine.h"
#include "game/ads/AdService.h"
#include "game/ads/ui/AdAlert.h"
#include "game/ads/ui/HideAdDialog.h"
#include "game/base/config/GameConfig.h"
#include "game/base/geoip/GeoIpService.h"
#include "game/books/service/BookService.h"
#include "game/common/DialogManagerHelper.h"
#include "game/player/service/PlayerService.h"
#include "game/story/model/StoryParams.h"
#include "game/story/player/StoryController.h"
#include "game/story/screen/StoryExit.h"
#include <QRandomGenerator>

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("InStoryAds");

} // namespace

InStoryAds::InStoryAds(const Ref<StoryController>& storyController, Ref<StoryParams> storyParams,
                       Ref<StoryEngine> engine)
    : _storyController(storyController), _storyParams(std::move(storyParams)), _engine(std::move(engine)) {}

void InStoryAds::Describe(Injections<InStoryAds>& d) {
    d.Inject(&InStoryAds::_adService, &InStoryAds::_gameConfig, &InStoryAds::_playerService, &InStoryAds::_bookService,
             &InStoryAds::_geoIpService, &InStoryAds::_dialogManager);
}

void InStoryAds::Awake() {
    // The constructor takes what belongs to this chapter; the services named in Describe are
    // filled in here, before the methods below use them.
    AppContext::Inject(*this);
}

bool InStoryAds::CanShowAd() const {
    return !_storyParams->IsEditor && _adService->CanShowAnyInterstitialAd();
}

Task<> InStoryAds::ShowAd() {
    if (!CanShowAd()) {
        co_return _engine->Next();
    }
    if (_gameConfig->AdGeneral().AdBannerBeforeAdInstruction()) {
        co_await DialogManagerHelper::ShowAndWait<AdAlert>(_dialogManager.Require());
    }
    try {
        co_await ShowAdVideo();
    } catch (const Exception& failure) {
        // A failed interstitial does not come here, since ShowChapterInterstitial catches it. What
        // does is, for example, an exception from the book lookup or from the offer dialog.
        LOG->Warn("The ad could not be offered", failure);
        _engine->Next();
    }
}

Task<> InStoryAds::ShowAdVideo() {
    co_await ShowChapterInterstitial(AdReasonType::STORY, _storyParams, _adService, _bookService, DestroyToken());
    // The reader may have left the story during the ad, and then no dialog may open over another
    // screen.
    if (!IsDestroyed()) {
        OnAdvClose();
    }
}

Task<> InStoryAds::ShowChapterInterstitial(const char* reason, Ref<StoryParams> story, Ref<AdService> adService,
                                           Ref<BookService> bookService, CancellationToken token) {
    // Built outside the try block, so a failure in the lookup reaches the caller instead of being
    // swallowed.
    const auto info = New<AdInfo>(AdInfo{
        .Type = reason,
        .BookId = story->BookId,
        .BookKey = bookService->GetBook(story->BookId)->BookKey,
        .ChapterId = story->Chapter->Id,
        .ChapterIndex = story->Chapter->Index,
    });
    try {
        co_await adService->ShowInterstitialGroup(info, std::move(token));
    } catch (const Exception&) {
        adService->HideLoader();
    }
}

void InStoryAds::OnAdvClose() {
    _dialogManager->ShowModal<HideAdDialog>();
    const Action<> allowTaps = Bind(this, [this] { _storyController->CanTap = true; });
    // Without a dialog there is no OnClose to wait for, so taps are allowed straight away;
    // otherwise the story would stand still.
    if (const auto offer = _dialogManager->GetDialog<HideAdDialog>()) {
        offer->OnClose = allowTaps;
        offer->OnShowShop = Bind(this, &InStoryAds::OnShowShop);
    } else {
        allowTaps();
    }
}

void InStoryAds::OnShowShop() {
    // Coming back must not show the same ad again.
    _engine->GoToNextLineForSave();
    // Has to follow the step above: saved earlier, the progress would still point at the ad's
    // line.
    _storyController->SaveProgress();
    StoryExit::ToHome(HomeScreenArguments::Shop());
}

void InStoryAds::ShowExternalAd(bool newbe, const QString& category) {
    const auto& groups = _adService->AdSettings().UrlGroups;
    // Takes the first group of the category. If that one is refused, a later group of the same
    // category is not tried.
    const auto group = std::ranges::find(groups, category, &UrlGroupDescriptor::Category);
    if (!_storyParams->IsEditor && group != groups.end() && CanShowExternalAd(*group, newbe)) {
        // bounded(n) gives 0 to n - 1, so three links give index 0, 1 or 2. CanShowExternalAd has
        // already ruled out an empty list.
        AdService::ShowExternalAd(group->Urls[QRandomGenerator::global()->bounded(group->Urls.size())]);
    }
    _engine->Next();
}

bool InStoryAds::CanShowExternalAd(const UrlGroupDescriptor& group, bool newbe) const {
    // Level is the highest one still admitted, and counts when newbe is set: with a Level of 3, a
    // player at 3 passes and one at 4 does not.
    const bool isTooExperienced = newbe && group.Level < _playerService->Player()->Level;
    return group.Active && !group.Urls.isEmpty() && !isTooExperienced &&
           !_geoIpService->IsIncludeCurrentCountry(group.ExcludeCountries);
}

} // namespace Taleon
