/*
 * Keeps one answer from the server, whether daily passes are enabled, and hands the other requests
 * to the endpoint without storing what comes back.
 */
#include "game/store/dailypass/DailyPassService.h"

#include "game/store/dailypass/DailyPassEndpoint.h"

namespace Taleon {

void DailyPassService::Describe(Injections<DailyPassService>& d) {
    d.Inject(&DailyPassService::_api);
}

Task<> DailyPassService::Init() {
    // The flag changes only once the answer is there; if the request throws, the former value
    // stays, which is false at first.
    _enabled = co_await _api->DailyPass()->IsEnabled();
}

Task<Ref<DailyPassModel>> DailyPassService::GetDailyPass(int bookId) {
    return _api->DailyPass()->GetDailyPass(bookId);
}

Task<std::vector<Ref<DailyPassModel>>> DailyPassService::GetNotActivated() {
    return _api->DailyPass()->GetNotActivated();
}

Task<Ref<DailyPassModel>> DailyPassService::UpdateBookId(int bookId) {
    return _api->DailyPass()->UpdateBookId(bookId);
}

} // namespace Taleon
