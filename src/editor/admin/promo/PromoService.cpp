/*
 * Sends promo code requests to the server and checks that the codes it answers with match what was
 * sent. The service reaches the endpoint through the injected API client; the endpoint turns a
 * code into request parameters and the reply into typed values. Creating and saving end in a
 * comparison of text and pass, while a listing is handed on as it comes. The name helpers turn the
 * promo enums into string lists.
 */
#include "editor/admin/promo/PromoService.h"

#include "editor/base/api/EditorApiClient.h"
#include "editor/base/api/StoredTexts.h"

namespace Taleon::Editor {
namespace {

// Keeps the order in which `values` yields its items, so a name's position in the list follows
// `EnumValues`.
QStringList Names(auto values) {
    QStringList names;
    for (const auto value : values) {
        names << EnumName(value);
    }
    return names;
}

/// The server answers a save with the codes as it holds them: their own text and their pass must be the ones sent.
void RequireCodeStored(const PromoCode& sent, const PromoCode& held) {
    RequireStored("promo code", sent.Promo, held.Promo);
    RequireStored("promo code's pass", sent.AwardInfo, held.AwardInfo);
}

} // namespace

QStringList PromoDistributionTypeUtils::GetNames() {
    return Names(EnumValues<PromoDistributionType>());
}

QStringList PromoCodeStateUtils::GetNames() {
    return Names(EnumValues<PromoCodeState>());
}

QStringList PromoCodeDateTypeUtils::GetNames() {
    return Names(EnumValues<PromoCodeDateType>());
}

Task<PromoResponse> PromoEndpoint::CreatePromo(PromoCode promo, int count) const {
    return Request<PromoResponse>(ApiRequest::Create("promo/create")
                                      .AddParam("limit", QString::number(promo.Limit))
                                      .AddParam("count", QString::number(count))
                                      .AddParam("promoType", QString::number(promo.PromoType))
                                      .AddParam("diamonds", QString::number(promo.Diamonds))
                                      .AddParam("keys", QString::number(promo.Keys))
                                      .AddParam("coins", QString::number(promo.Coins))
                                      .AddParam("vip", QString::number(promo.VipDays))
                                      .AddParam("awardInfo", promo.AwardInfo)
                                      .AddParam("promo", promo.Promo)
                                      .AddParam("finishDate", QString::number(promo.FinishDate))
                                      .Build());
}

// Sends the fields of `CreatePromo` except `count`, since an edit concerns one code. No separate
// id goes out: `promo` carries the code's own text.
Task<std::optional<PromoCode>> PromoEndpoint::SavePromo(PromoCode promo) const {
    return Request<std::optional<PromoCode>>(ApiRequest::Create("promo/edit")
                                                 .AddParam("promo", promo.Promo)
                                                 .AddParam("limit", QString::number(promo.Limit))
                                                 .AddParam("promoType", QString::number(promo.PromoType))
                                                 .AddParam("diamonds", QString::number(promo.Diamonds))
                                                 .AddParam("keys", QString::number(promo.Keys))
                                                 .AddParam("coins", QString::number(promo.Coins))
                                                 .AddParam("vip", QString::number(promo.VipDays))
                                                 .AddParam("awardInfo", promo.AwardInfo)
                                                 .AddParam("finishDate", QString::number(promo.FinishDate))
                                                 .Build());
}

Task<QList<PromoCode>> PromoEndpoint::GetPromoList() const {
    return Request<QList<PromoCode>>(ApiRequest::Create("promo/list").Build());
}

void PromoService::Describe(Injections<PromoService>& d) {
    d.Inject(&PromoService::_apiClient);
}

// `promo` is taken by value because it is read again after the `co_await`; the coroutine keeps its
// own copy while the request is out. For the same reason it is copied into the endpoint call and
// not moved.
Task<PromoResponse> PromoService::CreatePromo(PromoCode promo, int count) {
    PromoResponse answer = co_await _apiClient->Promo()->CreatePromo(promo, count);
    // An unsuccessful answer is returned unchecked, so the caller has to look at `Success` itself.
    if (answer.Success) {
        // The number is compared first, because the loop below would accept a short or empty list
        // without complaint: with `count` 3 and two codes returned, this throws. A throw only
        // reports the mismatch; nothing is sent to undo what the server did.
        if (answer.PromoCodes.size() != count) {
            throw TextNotStored("promo codes");
        }
        for (const PromoCode& held : answer.PromoCodes) {
            RequireCodeStored(promo, held);
        }
    }
    co_return answer;
}

Task<std::optional<PromoCode>> PromoService::SavePromo(PromoCode promo) {
    std::optional<PromoCode> answer = co_await _apiClient->Promo()->SavePromo(promo);
    // An empty answer has nothing to compare and goes to the caller as it is, not as an error.
    if (answer) {
        RequireCodeStored(promo, *answer);
    }
    co_return answer;
}

Task<QList<PromoCode>> PromoService::GetPromoList() {
    co_return co_await _apiClient->Promo()->GetPromoList();
}

void PromoModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<PromoService>();
}

} // namespace Taleon::Editor
