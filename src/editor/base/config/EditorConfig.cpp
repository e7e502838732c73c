/*
 * Answers the editor's settings from one configuration tree and joins them into the bundle and
 * meta addresses. Without a tree the getters give their fallbacks, but Merge needs Init to have
 * run. A server that is not configured falls back to another: a mirror to a main server, the
 * editor's to the game's. In production a version goes into the path, so different versions read
 * different folders.
 */
#include "editor/base/config/EditorConfig.h"

#include "core/api/ApiClient.h"
#include "core/config/Configuration.h"
#include "engine/EngineVersionConfig.h"
#include "game/base/config/GameConfig.h"
#include "platform/device/Application.h"

namespace Taleon::Editor {

void EditorConfig::Describe(Injections<EditorConfig>& d) {
    d.Constructor<Ref<ApiClient>>();
}

EditorConfig::EditorConfig(Ref<ApiClient> apiClient) : _apiClient(std::move(apiClient)) {}

void EditorConfig::Init(Ref<Configuration> root) {
    _root = std::move(root);
    _engineVersion = EngineVersionConfig::Load();
}

// Writes into the tree that Init was given, not into a copy, so other holders of that tree see the
// change too.
void EditorConfig::Merge(const Configuration& config) {
    _root->Override(config);
}

QString EditorConfig::Value(const QString& key, const QString& fallback) const {
    return _root ? _root->GetString(key, fallback) : fallback;
}

QString EditorConfig::GeocodeUrl() const {
    return Value("geocodeUrl");
}

QString EditorConfig::MachineTranslationUrl() const {
    return Value("machineTranslationUrl");
}

QString EditorConfig::ApiUrl() const {
    return Value("apiUrl");
}

QString EditorConfig::ResourcesUrl() const {
    return Value("resourcesUrl");
}

QString EditorConfig::ResourcesMirrorUrl() const {
    return Value("resourcesMirrorUrl", ResourcesUrl());
}

QString EditorConfig::EditorResourcesUrl() const {
    return Value("editorResourcesUrl", ResourcesUrl());
}

QString EditorConfig::EditorResourcesMirrorUrl() const {
    // Falls back to the game's mirror, not to the editor's own main server: with only
    // editorResourcesUrl and resourcesUrl set, the result is resourcesUrl.
    return Value("editorResourcesMirrorUrl", ResourcesMirrorUrl());
}

QString EditorConfig::AppTypeId() const {
    return Value("appTypeId");
}

bool EditorConfig::IsProduction() const {
    return _root && _root->GetBoolean("production");
}

QString EditorConfig::Version() const {
    return Value("version");
}

QString EditorConfig::Build() const {
    return Value("build");
}

QString EditorConfig::Stage() const {
    return Value("stage", "unknown");
}

QString EditorConfig::ConfigUrl() const {
    const QString& chosen = Application::Options().ConfigUrl;
    return chosen.isEmpty() ? Value("configUrl") : chosen;
}

QString EditorConfig::EditorBundlesUrl() const {
    // With server S, version 1.2 and type T this gives S/1.2/editor/bundles/T in production and
    // S/editor/bundles/T otherwise.
    return EditorResourcesUrl() + (IsProduction() ? '/' + Version() : QString()) + "/editor/bundles/" + AppTypeId();
}

QString EditorConfig::EditorBundlesMirrorUrl() const {
    return EditorResourcesMirrorUrl() + (IsProduction() ? '/' + Version() : QString()) + "/editor/bundles/" +
           AppTypeId();
}

QString EditorConfig::Versioned(const QString& server) const {
    // The game's folders go by the bundle runtime version, not by Version(): for runtime version
    // 7, S becomes S/current-7 in production and stays S otherwise.
    return IsProduction() ? server + "/current-" + GameConfig::BundlesRuntimeVersion() : server;
}

QString EditorConfig::GameBundlesUrl() const {
    return Versioned(ResourcesUrl()) + "/bundles/" + AppTypeId();
}

QString EditorConfig::GameBundlesMirrorUrl() const {
    return Versioned(ResourcesMirrorUrl()) + "/bundles/" + AppTypeId();
}

QString EditorConfig::MetaDescriptorsUrl() const {
    return Versioned(ResourcesUrl()) + "/meta";
}

QString EditorConfig::MetaDescriptorsMirrorUrl() const {
    return Versioned(ResourcesMirrorUrl()) + "/meta";
}

QString EditorConfig::BundlesEngineVersion() {
    // Kept after the first non-empty answer; an empty one is asked for again on the next call.
    if (_bundlesEngineVersion.isEmpty()) {
        _bundlesEngineVersion = GameConfig::BundlesRuntimeVersion();
    }
    return _bundlesEngineVersion;
}

QString EditorConfig::BundlesDir() {
    return GameConfig::BundlesDir();
}

Task<QString> EditorConfig::GetResourceUrl(QString resource) {
    const QString main = GameBundlesUrl() + '/' + resource;
    const QString mirror = GameBundlesMirrorUrl() + '/' + resource;
    // Both are asked, one after the other, whatever the first answers.
    const std::optional<HttpResponse> mainAnswer = co_await _apiClient->ValidationUrlRequest(main);
    const std::optional<HttpResponse> mirrorAnswer = co_await _apiClient->ValidationUrlRequest(mirror);
    // Main wins when it succeeds, or when it answers with an error and the mirror gives no answer.
    // If main answers 404 and the mirror answers anything, even another 404, the mirror's address
    // is returned. The result is empty only when neither answers.
    if (mainAnswer && (mainAnswer->IsSuccess() || !mirrorAnswer)) {
        co_return main;
    }
    co_return mirrorAnswer ? mirror : QString();
}

} // namespace Taleon::Editor
