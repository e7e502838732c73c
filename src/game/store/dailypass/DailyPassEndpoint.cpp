/*
 * Sends the daily pass requests through one helper that keeps failures off the error event;
 * questions that name no book get a limit of five retries, requests for one book a limit of two.
 */
#include "game/store/dailypass/DailyPassEndpoint.h"

namespace Taleon {

namespace {

ApiRequest::Builder Quiet(const QString& path, int retries) {
    return ApiRequest::Create(path).MaxRetryCount(retries).FireOnError(false);
}

} // namespace

Task<bool> DailyPassEndpoint::IsEnabled() {
    return Request<bool>(Quiet("dailyPass/isEnabled", 5).Build());
}

Task<Ref<DailyPassModel>> DailyPassEndpoint::GetDailyPass(int bookId) {
    return Request<Ref<DailyPassModel>>(Quiet("dailyPass/getDailyPass", 2).AddParam("bookId", bookId).Build());
}

Task<std::vector<Ref<DailyPassModel>>> DailyPassEndpoint::GetNotActivated() {
    return Request<std::vector<Ref<DailyPassModel>>>(Quiet("dailyPass/getNotActivated", 5).Build());
}

Task<Ref<DailyPassModel>> DailyPassEndpoint::UpdateBookId(int bookId) {
    // Unlike the reads above, this changes the pass on the server, so it is marked ActOnce to keep
    // a retry from counting as a second change.
    return Request<Ref<DailyPassModel>>(
        Quiet("dailyPass/updateBookId", 2).AddParam("bookId", bookId).ActOnce().Build());
}

} // namespace Taleon
