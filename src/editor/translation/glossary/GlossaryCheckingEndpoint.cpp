/*
 * Asks a geocoding service and a machine translation service about single terms and turns their
 * JSON answers into optional values. Both public calls fill an address pattern and go through
 * Request, which sends it and gives no value for an unsuccessful response. An exception from
 * sending is passed on to the caller. Geocoding calls share one lock and run one after another,
 * while translations do not take it.
 */
#include "editor/translation/glossary/GlossaryCheckingEndpoint.h"

#include "core/logging/LoggerFactory.h"
#include "core/util/JsonUtils.h"
#include "editor/base/config/EditorConfig.h"
#include "editor/base/users/UserService.h"
#include "platform/net/Http.h"

namespace Taleon::Editor {
namespace {

const auto LOG = LoggerFactory::GetLogger("GlossaryCheckingEndpoint");

// The envelope around the translation; an answer without the inner object leaves it unset, which
// TryTranslateTerm passes on as no value.
struct MTranslateAnswer {
    std::optional<MTranslateResponse> ResponseData;

    static constexpr auto FIELDS = Fields(FIELD(ResponseData));
};

// Inserts the values as they are, so whatever goes into a query has to be encoded by the caller.
QString Fill(const char* pattern, const QStringList& values) {
    QString text = QString::fromLatin1(pattern);
    for (qsizetype index = 0; index < values.size(); ++index) {
        text.replace("{" + QString::number(index) + "}", values[index]);
    }
    return text;
}

QString Encoded(const QString& value) {
    return QString::fromLatin1(Http::Encode(value));
}

} // namespace

// The service's word is upper-cased to match the enum's names: "city" becomes CITY and counts,
// while "village" matches none and does not.
bool GeoCodeResponse::IsPriority() const {
    const std::optional<PriorityType> type = ParseEnum<PriorityType>(Addresstype.toUpper(), Qt::CaseSensitive);
    return type.has_value();
}

GlossaryCheckingEndpoint::GlossaryCheckingEndpoint(Ref<UserService> userService, Ref<EditorConfig> config)
    : _userService(std::move(userService)), _config(std::move(config)) {}

Task<std::optional<QList<GeoCodeResponse>>> GlossaryCheckingEndpoint::GetGeoItemsByName(QString name) {
    const QString address = Fill(GEOCODE_API_TEMPLATE, {_config->GeocodeUrl(), Encoded(name)});
    const std::optional<QString> body = co_await Request(address, QString(), GEOCODE_TIMEOUT, true);
    // No value means that the request failed; a search without hits can still be an empty list.
    if (!body) {
        co_return std::nullopt;
    }
    co_return JsonUtils::FromJson<std::optional<QList<GeoCodeResponse>>>(*body);
}

Task<std::optional<MTranslateResponse>> GlossaryCheckingEndpoint::TryTranslateTerm(QString term, QString language) {
    // The language pair always starts from Russian, as in "ru|en", and is encoded as a whole
    // because of its bar.
    const QString address =
        Fill(MTRANSLATED_API_TEMPLATE, {_config->MachineTranslationUrl(), Encoded(term), Encoded("ru|" + language)});
    const QString email = _userService->WebUserEmail();
    const QString contact = email.isEmpty() ? QString() : "&de=" + Encoded(email);
    const std::optional<QString> body = co_await Request(address, contact, TRANSLATE_TIMEOUT, false);
    if (!body) {
        co_return std::nullopt;
    }
    const std::optional<MTranslateAnswer> answer = JsonUtils::FromJson<std::optional<MTranslateAnswer>>(*body);
    co_return answer ? answer->ResponseData : std::nullopt;
}

Task<std::optional<QString>> GlossaryCheckingEndpoint::Request(QString address, QString contact, float timeoutSeconds,
                                                               bool lock) {
    co_await LockRequest(lock);
    HttpResponse response;
    try {
        response = co_await Http::Send({.Url = address + contact, .TimeoutSeconds = timeoutSeconds});
    } catch (...) {
        UnlockRequest(lock);
        throw;
    }
    UnlockRequest(lock);
    if (!response.IsSuccess()) {
        // The contact address is the user's, and stays out of the log.
        LOG->Warn("the request " + address + " failed: " + response.Error);
        co_return std::nullopt;
    }
    co_return response.Text();
}

Task<> GlossaryCheckingEndpoint::LockRequest(bool lock) {
    if (!lock) {
        co_return;
    }
    // A loop, because several waiters can wake from the same completion: the first one sets a new
    // source, and the others must see it and wait again. Nothing is awaited between the last test
    // and emplace, so no other coroutine slips in there on the same thread.
    while (_requestLock && !_requestLock->IsCompleted()) {
        co_await _requestLock->GetTask();
    }
    _requestLock.emplace();
}

void GlossaryCheckingEndpoint::UnlockRequest(bool lock) {
    if (lock && _requestLock) {
        // The completed source stays in place; LockRequest takes a completed one as free.
        _requestLock->TrySetResult();
    }
}

} // namespace Taleon::Editor
