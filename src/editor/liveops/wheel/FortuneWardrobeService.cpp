/*
 * Holds the last fetched wheel and the loaded pictures, and passes slot requests on to the API
 * client. Picture lookups pass two gates in turn: the start of the load, then its completion.
 */
#include "editor/liveops/wheel/FortuneWardrobeService.h"

#include "editor/base/api/EditorApiClient.h"
#include "editor/liveops/wheel/FortuneWardrobeEndpoint.h"

namespace Taleon::Editor {

void FortuneWardrobeService::Describe(Injections<FortuneWardrobeService>& d) {
    d.Inject(&FortuneWardrobeService::_apiClient, &FortuneWardrobeService::_prerendersService);
}

Task<> FortuneWardrobeService::InitPrerenders(QSet<QString> prerenderNamesList) {
    const Ref<FortuneWardrobeService> self = this;
    // The waiter must exist before the start is signalled, because lookups released by that signal
    // dereference it at once. The local reference to the service keeps it alive while the load is
    // awaited.
    const TaskSource<> waiter = _prerendersWaiter.emplace();
    _prerendersStarted.TrySetResult();
    co_await _prerendersService->InitPrerenders(_prerenders, waiter, std::move(prerenderNamesList));
}

Task<Ref<Sprite>> FortuneWardrobeService::GetPrerenderSlotByName(QString prerenderName) {
    co_await _prerendersStarted.GetTask();
    co_await _prerendersWaiter->GetTask();
    co_return _prerenders->Contains(prerenderName) ? (*_prerenders)[prerenderName] : nullptr;
}

Task<> FortuneWardrobeService::UpdateFortuneWheel(int langId) {
    // The new record is assigned after the answer arrives, so an exception skips the assignment.
    // Holders of the earlier reference keep the earlier record.
    _wheel = New<Taleon::FortuneWheelDescriptor>(co_await _apiClient->FortuneWardrobe()->GetSlotsByLang(langId));
}

Task<bool> FortuneWardrobeService::UpdateWheelSlotByLang(int langId, int slotsType, int slotsNumber, QString awardType,
                                                         int awardWeight, int awardCount, QString awardInfo,
                                                         int startTime, int endTime) {
    co_return co_await _apiClient->FortuneWardrobe()->UpdateWheelSlotByLang(
        langId, slotsType, slotsNumber, std::move(awardType), awardWeight, awardCount, std::move(awardInfo), startTime,
        endTime);
}

void FortuneWardrobeModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<FortuneWardrobeService>();
}

} // namespace Taleon::Editor
