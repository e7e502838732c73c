#include "editor/base/api/EditorApiClient.h"

#include "core/api/ApiClient.h"
#include "core/logging/LoggerFactory.h"

#include <QUuid>

namespace Taleon::Editor {
namespace {

const auto LOG = LoggerFactory::GetLogger("EditorApiClient");

/// The key of the open scope, until a request takes it.
QString& ScopedKey() {
    static QString key;
    return key;
}

} // namespace

void EditorApiClient::Describe(Injections<EditorApiClient>& d) {
    d.Constructor<Ref<ApiClient>>();
}

EditorApiClient::EditorApiClient(Ref<ApiClient> apiClient) : _apiClient(std::move(apiClient)) {}

void EditorApiClient::Init(QString url, QString version, bool active) {
    _apiClient->Init(std::move(url), std::move(version), active);
    InitEndpoints();
}

void EditorApiClient::InitEndpoints() {
    _endpoints.clear();
    _hasEndpoints = true;
}

Task<> EditorApiClient::Login(QString login, QString password) {
    const Ref<ApiRequest> request = ApiRequest::Create("auth/login")
                                        .AddParam("login", login)
                                        .AddParam("password", password)
                                        .IgnoreAuth(true)
                                        .Build();
    const auto pair = co_await RequestAsync<TokenPair>(request);
    _apiClient->SetTokenPair(New<TokenPair>(pair));
}

void EditorApiClient::Logout() {
    _apiClient->SetTokenPair(nullptr);
}

bool EditorApiClient::Authorized() const {
    return _apiClient->Authorized();
}

EditorApiClient::KeyScope::KeyScope(const QString& key) {
    ScopedKey() = key;
}

EditorApiClient::KeyScope::~KeyScope() {
    ScopedKey().clear();
}

Task<> EditorApiClient::RequestAsync(Ref<ApiRequest> request) {
    // An answer that is not JSON at all is no "done", even where nothing is read from it.
    RequireJsonAnswer(co_await RequestText(request));
}

Task<QString> EditorApiClient::RequestText(Ref<ApiRequest> request) {
    // A create or a publish that is resent after its answer was lost must not be done twice.
    if (request->RequestKey.isEmpty() && !ScopedKey().isEmpty()) {
        request->RequestKey = ScopedKey() + ":" + request->Path;
        ScopedKey().clear();
    }
    if (request->RequestKey.isEmpty()) {
        request->RequestKey = QUuid::createUuid().toString(QUuid::WithoutBraces);
    }
    if (_requestTimeout) {
        request->TimeoutSec = *_requestTimeout;
    }
    try {
        co_return co_await _apiClient->RequestText(request, BuildType::EDITOR);
    } catch (...) {
        LOG->Warn("EditorApiClient request error", std::current_exception());
        throw;
    }
}

} // namespace Taleon::Editor
