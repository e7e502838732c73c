#include "game/app/admin/AdminEndpoint.h"

namespace Taleon {

Task<Ref<PlayerModel>> AdminEndpoint::ResetAll() {
    return Request<Ref<PlayerModel>>(ApiRequest::Create("admin/resetAll").Build());
}

Task<> AdminEndpoint::ResetBook(int bookId) {
    return Request(ApiRequest::Create("admin/resetBook").AddParam("bookId", bookId).Build());
}

Task<Ref<PlayerModel>> AdminEndpoint::UpdateDonator(bool donator) {
    return Request<Ref<PlayerModel>>(ApiRequest::Create("admin/donator").AddParam("donator", donator).Build());
}

Task<> AdminEndpoint::SendNotification(const QString& text, int delay, bool ignoreSchedule) {
    return Request(ApiRequest::Create("admin/notification")
                       .AddParam("text", text)
                       .AddParam("delay", delay)
                       .AddParam("ignoreSchedule", ignoreSchedule)
                       .Build());
}

Task<AdminEndpoint::Offers> AdminEndpoint::GiveOffer(const QString& offerId) {
    return Request<Offers>(ApiRequest::Create("admin/giveOffer").AddParam("offerId", offerId).Build());
}

Task<AdminEndpoint::Offers> AdminEndpoint::RemoveOffer(const QString& offerId) {
    return Request<Offers>(ApiRequest::Create("admin/removeOffer").AddParam("offerId", offerId).Build());
}

Task<Ref<PlayerModel>> AdminEndpoint::Change(const QString& path, const QString& parameter, int amount) {
    return Request<Ref<PlayerModel>>(ApiRequest::Create(path).AddParam(parameter, amount).Build());
}

} // namespace Taleon
