/*
 * Builds the requests to the server's admin paths and hands back the task that Request returns, so
 * failures reach whoever awaits it. Each request that changes the account is marked ActOnce;
 * sending a notification is not.
 */
#include "game/app/admin/AdminEndpoint.h"

namespace Taleon {

Task<Ref<PlayerModel>> AdminEndpoint::ResetAll() {
    return Request<Ref<PlayerModel>>(ApiRequest::Create("admin/resetAll").ActOnce().Build());
}

Task<> AdminEndpoint::ResetBook(int bookId) {
    return Request(ApiRequest::Create("admin/resetBook").AddParam("bookId", bookId).ActOnce().Build());
}

Task<Ref<PlayerModel>> AdminEndpoint::UpdateDonator(bool donator) {
    return Request<Ref<PlayerModel>>(
        ApiRequest::Create("admin/donator").AddParam("donator", donator).ActOnce().Build());
}

Task<> AdminEndpoint::SendNotification(const QString& text, int delay, bool ignoreSchedule) {
    return Request(ApiRequest::Create("admin/notification")
                       .AddParam("text", text)
                       .AddParam("delay", delay)
                       .AddParam("ignoreSchedule", ignoreSchedule)
                       .Build());
}

Task<AdminEndpoint::Offers> AdminEndpoint::GiveOffer(const QString& offerId) {
    return Request<Offers>(ApiRequest::Create("admin/giveOffer").AddParam("offerId", offerId).ActOnce().Build());
}

Task<AdminEndpoint::Offers> AdminEndpoint::RemoveOffer(const QString& offerId) {
    return Request<Offers>(ApiRequest::Create("admin/removeOffer").AddParam("offerId", offerId).ActOnce().Build());
}

// Serves the balance calls declared in the header, which differ only in path and parameter:
// AddKeys(5) sends keys=5 to admin/keys, and SpendCoins(5) sends coins=5 to admin/spendCoins.
Task<Ref<PlayerModel>> AdminEndpoint::Change(const QString& path, const QString& parameter, int amount) {
    return Request<Ref<PlayerModel>>(ApiRequest::Create(path).AddParam(parameter, amount).ActOnce().Build());
}

} // namespace Taleon
