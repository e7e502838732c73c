#include "editor/admin/bookoffers/WebBookOfferService.h"

#include "core/util/JsonUtils.h"
#include "editor/base/api/EditorApiClient.h"

namespace Taleon::Editor {
namespace {

template <class E>
QStringList Names() {
    QStringList names;
    for (const E value : EnumValues<E>()) {
        names << EnumName(value);
    }
    return names;
}

template <class E>
E Parse(const QString& value) {
    return ParseEnum<E>(value.toUpper(), Qt::CaseSensitive).value_or(E{});
}

} // namespace

QStringList BookOfferTypeUtils::GetNames() {
    return Names<BookOfferType>();
}

BookOfferType BookOfferTypeUtils::TryParse(const QString& value) {
    return Parse<BookOfferType>(value);
}

QStringList BookOfferChoiceTypeUtils::GetNames() {
    return Names<BookOfferChoiceType>();
}

BookOfferChoiceType BookOfferChoiceTypeUtils::TryParse(const QString& value) {
    return Parse<BookOfferChoiceType>(value);
}

QString BookOfferDisplayKey(const QString& memberName) {
    const QString lower = memberName.toLower();
    return "#bookOffer" + lower.left(1).toUpper() + lower.mid(1);
}

Task<bool> WebBookOfferEndpoint::AddOffer(BookOffer bookOffer) const {
    return Request<bool>(
        ApiRequest::Create("bookOffer/insert").AddParam("bookOffer", JsonUtils::ToJson(bookOffer)).Build());
}

Task<> WebBookOfferEndpoint::Delete(int id) const {
    return Request(ApiRequest::Create("bookOffer/delete").AddParam("id", QString::number(id)).Build());
}

Task<QList<BookOffer>> WebBookOfferEndpoint::GetAll() const {
    return Request<QList<BookOffer>>(ApiRequest::Create("bookOffer/getAllOffers").Build());
}

void WebBookOfferService::Describe(Injections<WebBookOfferService>& d) {
    d.Inject(&WebBookOfferService::_apiClient);
}

Task<bool> WebBookOfferService::AddOffer(BookOffer bookOffer) {
    co_return co_await _apiClient->WebBookOffer()->AddOffer(std::move(bookOffer));
}

Task<> WebBookOfferService::DeleteOffer(int id) {
    co_await _apiClient->WebBookOffer()->Delete(id);
}

Task<QList<BookOffer>> WebBookOfferService::GetAll() {
    co_return co_await _apiClient->WebBookOffer()->GetAll();
}

void WebBookOfferModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<WebBookOfferService>();
}

} // namespace Taleon::Editor
