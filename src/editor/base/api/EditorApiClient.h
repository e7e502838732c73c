#pragma once

#include "core/api/ApiException.h"
#include "core/api/ApiRequest.h"
#include "core/api/JsonAnswer.h"
#include "core/ioc/Injection.h"
#include "platform/async/Task.h"

#include <typeindex>

namespace Taleon {
class ApiClient;
struct TokenPair;
} // namespace Taleon

namespace Taleon::Editor {

// One line each, here and in the list below: the endpoints of the editor's features.
class BookEndpoint;
class BookRatingEndpoint;
class ChapterEndpoint;
class FortuneWardrobeEndpoint;
class NotificationEndpoint;
class PromoEndpoint;
class CharacterEndpoint;
class ScriptEndpoint;
class SuggestEndpoint;
class TestVariablesEndpoint;
class UserEndpoint;
class UserManagementEndpoint;
class WebBookOfferEndpoint;
class WebNewsEndpoint;

/// The editor's one entry to the editor API, with an endpoint for each feature: `_api->User()->Current()`.
/// Every request goes with the build type EDITOR. A failure is logged once here and reaches the caller unchanged.
class EditorApiClient : public Object {
public:
    static void Describe(Injections<EditorApiClient>& d);

    explicit EditorApiClient(Ref<ApiClient> apiClient);

    /// Sets the base URL, the version sent with every request and whether anything is sent, then makes the endpoints.
    void Init(QString url, QString version, bool active);
    /// Replaces every endpoint with a new one, made on first use.
    void InitEndpoints();

    /// Takes a token pair for this login and password. A failure keeps the pair that was held.
    Task<> Login(QString login, QString password);
    /// Forgets the token pair. Nothing is sent.
    void Logout();
    bool Authorized() const;
    /// The time-out of each send of every request from now on, in seconds of the frame clock; each request's own
    /// until set.
    void SetRequestTimeout(int seconds) { _requestTimeout = seconds; }

    /// While it lives, the first request sent takes a key made of `key` and its path instead of a new one, so that a
    /// form which sends its create again after a lost answer is acted on once. Only a request sent before the sender's
    /// first wait can take it; the next ones get keys of their own.
    class KeyScope {
    public:
        explicit KeyScope(const QString& key);
        ~KeyScope();
        KeyScope(const KeyScope&) = delete;
        KeyScope& operator=(const KeyScope&) = delete;
    };

    Task<> RequestAsync(Ref<ApiRequest> request);
    /// An answer that is no T fails as a network `ApiException`: it never passes for an empty record or list.
    template <class T>
    Task<T> RequestAsync(Ref<ApiRequest> request) {
        co_return ReadAnswer<T>(co_await RequestText(request), request->Path);
    }

// Each accessor is a template, so that only those who call it need to include its endpoint's header. Before Init there
// is none.
#define EDITOR_ENDPOINT(Name, Class)                                                                                   \
    template <class E = Taleon::Editor::Class>                                                                         \
    Ref<E> Name() {                                                                                                    \
        return Endpoint<E>();                                                                                          \
    }

    EDITOR_ENDPOINT(Book, BookEndpoint)
    EDITOR_ENDPOINT(BookRating, BookRatingEndpoint)
    EDITOR_ENDPOINT(Chapter, ChapterEndpoint)
    EDITOR_ENDPOINT(Character, CharacterEndpoint)
    EDITOR_ENDPOINT(FortuneWardrobe, FortuneWardrobeEndpoint)
    EDITOR_ENDPOINT(Notification, NotificationEndpoint)
    EDITOR_ENDPOINT(Promo, PromoEndpoint)
    EDITOR_ENDPOINT(Script, ScriptEndpoint)
    EDITOR_ENDPOINT(Suggest, SuggestEndpoint)
    EDITOR_ENDPOINT(TestVariables, TestVariablesEndpoint)
    EDITOR_ENDPOINT(User, UserEndpoint)
    EDITOR_ENDPOINT(UserManagement, UserManagementEndpoint)
    EDITOR_ENDPOINT(WebBookOffer, WebBookOfferEndpoint)
    EDITOR_ENDPOINT(WebNews, WebNewsEndpoint)
#undef EDITOR_ENDPOINT

private:
    template <class E>
    Ref<E> Endpoint() {
        if (!_hasEndpoints) {
            return nullptr;
        }
        Ref<Object>& endpoint = _endpoints[typeid(E)];
        if (!endpoint) {
            endpoint = New<E>(*this);
        }
        return endpoint.As<E>();
    }

    Task<QString> RequestText(Ref<ApiRequest> request);

    template <class T>
    static T ReadAnswer(const QString& answer, const QString& path) {
        RequireJsonAnswer(answer);
        if (QStringView(answer).trimmed().isEmpty()) {
            return T();
        }
        try {
            return JsonRules::FromText<T>(answer);
        } catch (const JsonException& failure) {
            throw ApiException("The answer to " + path + " is no " + ShortTypeName<T>() + ": " + failure.Message(),
                               true);
        }
    }

    Ref<ApiClient> _apiClient;
    std::map<std::type_index, Ref<Object>> _endpoints;
    bool _hasEndpoints = false;
    std::optional<int> _requestTimeout;
};

} // namespace Taleon::Editor
