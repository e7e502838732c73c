/*
 * Carries book offers between the editor and the server and turns their enum names into text and
 * back. Calls go through the service, which takes the endpoint from the injected API client; the
 * endpoint builds one "bookOffer/" request per call. Adding is the only call with a second step:
 * after a yes, the full list is fetched and searched for the offer just sent.
 */
#include "editor/admin/bookoffers/WebBookOfferService.h"

#include "core/util/JsonUtils.h"
#include "editor/base/api/EditorApiClient.h"
#include "editor/base/api/StoredTexts.h"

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

// The text is upper-cased first because the lookup is case-sensitive: "keys" becomes "KEYS" and
// matches. The fallback `E{}` is the enumerator of value zero, so reordering an enum's members
// changes what unknown text turns into.
template <class E>
E Parse(const QString& value) {
    return ParseEnum<E>(value.toUpper(), Qt::CaseSensitive).value_or(E{});
}

/// The server answers an offer's insert with a bare yes, so the offers are read back. The one stored is the newest of
/// the same dates, kind, percent, block and books; its block name must be the one sent.
void RequireOfferStored(const BookOffer& sent, const QList<BookOffer>& stored) {
    const BookOffer* held = nullptr;
    for (const BookOffer& offer : stored) {
        // `Books` compares in order, so 3, 5 does not equal 5, 3. The block name is left out here
        // so that an offer differing only in it is still found and checked below.
        const bool same = offer.StartDate == sent.StartDate && offer.EndDate == sent.EndDate &&
                          offer.OfferType == sent.OfferType && offer.ChoiceType == sent.ChoiceType &&
                          offer.Percent == sent.Percent && offer.ShowAsBlock == sent.ShowAsBlock &&
                          offer.Books == sent.Books;
        // The highest id wins among equals: with matches 12 and 15, 15 is held, wherever it stands
        // in the list.
        if (same && (!held || offer.Id > held->Id)) {
            held = &offer;
        }
    }
    if (!held) {
        throw TextNotStored("book offer");
    }
    RequireStored("book offer's block name", sent.BlockName, held->BlockName);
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

// "KEYS" becomes "keys", then "#bookOfferKeys". An empty name gives just "#bookOffer".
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

// A no from the server returns false without reading anything back. After a yes, a missing offer
// or a failed read ends in an exception, not in false.
Task<bool> WebBookOfferService::AddOffer(BookOffer bookOffer) {
    if (!co_await _apiClient->WebBookOffer()->AddOffer(bookOffer)) {
        co_return false;
    }
    RequireOfferStored(bookOffer, co_await _apiClient->WebBookOffer()->GetAll());
    co_return true;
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
