/*
 * Holds the game's configuration tree and answers typed questions about it. `Init` sets the tree
 * and must come first, since the other methods use it unchecked; `Merge` lays a later one over it,
 * reads the derived sections again and completes `_merged`. The auth and ad settings are built on
 * first use and then kept.
 */
#include "game/base/config/GameConfig.h"

#include "core/api/ApiClient.h"
#include "core/device/PlatformUtils.h"
#include "core/logging/LoggerFactory.h"
#include "engine/EngineVersionConfig.h"
#include "game/base/config/ads/TaleonAdConfig.h"
#include "platform/device/Application.h"

namespace Taleon {
namespace {

const auto LOG = LoggerFactory::GetLogger("GameConfig");

Ref<Configuration> SectionOf(const QString& key, const QString& value) {
    const auto section = New<Configuration>();
    section->SetValue(key, value);
    return section;
}

// Turns a name that `ParseEnum` does not know into an exception that quotes it.
template <class E>
E RequireEnum(const QString& name) {
    if (const std::optional<E> value = ParseEnum<E>(name)) {
        return *value;
    }
    throw ArgumentException("'" + name + "' is no " + ShortTypeName<E>());
}

} // namespace

void GameConfig::Describe(Injections<GameConfig>& d) {
    d.Inject(&GameConfig::_apiClient);
}

void GameConfig::Init(Ref<Configuration> root) {
    _root = std::move(root);
    _engineVersion = EngineVersionConfig::Load();
    ReadSections();
}

void GameConfig::Merge(const Ref<Configuration>& config) {
    if (config) {
        _root->Override(*config);
    } else {
        // A null tree does not stop the merge: the steps below still run, and whoever waits for
        // `_merged` goes on with the tree as it was.
        LOG->Warn("GameConfig.Merge config == null");
    }
    ReadSections();
    ReadActiveAccountTypes();
    // Comes last, so that those who wait for it find the sections and account types already read
    // from the merged tree.
    _merged.TrySetResult();
}

void GameConfig::ReadSections() {
    _adGeneral = AdGeneralConfig(_root->GetConfiguration("adGeneral"));
    _facebook = FacebookConfig(_root->GetConfiguration("facebook"));
}

void GameConfig::ReadActiveAccountTypes() {
    // `Merge` can run more than once, and without this the accounts would pile up.
    _activeAccountTypes.clear();
    for (const ConfigValue& entry : _root->GetList("auth.activeAccounts.account")) {
        const Ref<Configuration> account = entry.AsTree();
        // The name is parsed for active accounts only: an unknown name is passed over while
        // inactive, and throws once active.
        if (account && account->FindString("name") && account->GetBoolean("active")) {
            _activeAccountTypes.push_back(RequireEnum<AccountType>(account->GetString("name")));
        }
    }
}

QString GameConfig::ConfigUrl() const {
    const QString& chosen = Application::Options().ConfigUrl;
    // An address in the application's options wins over the configured one.
    return chosen.isEmpty() ? _root->GetString("configUrl") : chosen;
}

QStringList GameConfig::ActiveLanguages() const {
    return _root->GetStringAsList("activeLanguages");
}

PlatformType GameConfig::PlatformType() const {
    return PlatformUtils::Detect();
}

QString GameConfig::BundlesRuntimeVersion() {
    return "1";
}

QString GameConfig::ContentRoot(const QString& server) const {
    // In production a server "S" gives "S/current-1", elsewhere just "S". A new runtime version
    // thus moves the production addresses to another folder.
    return IsProduction() ? server + "/current-" + BundlesRuntimeVersion() : server;
}

QString GameConfig::BundlesUrlAt(const QString& server) const {
    return ContentRoot(server) + "/bundles/" + AppTypeId();
}

QString GameConfig::BundlesDir() {
    return QDir(Application::PersistentDataPath()).filePath("bundles");
}

Task<QString> GameConfig::GetResourceUrl(QString resource) {
    const QString mainUrl = BundlesUrl() + '/' + resource;
    const QString mirrorUrl = BundlesMirrorUrl() + '/' + resource;
    const bool mainHasIt = (co_await _apiClient->ValidationUrlRequest(mainUrl)).has_value();
    // The mirror is asked even when the main server has the resource, so each call costs two
    // requests in turn. The main address wins if both have it, and an empty text means that
    // neither does.
    const bool mirrorHasIt = (co_await _apiClient->ValidationUrlRequest(mirrorUrl)).has_value();
    if (mainHasIt) {
        co_return mainUrl;
    }
    co_return mirrorHasIt ? mirrorUrl : QString();
}

Ref<Configuration> GameConfig::AuthConfiguration() {
    if (!_authConfiguration) {
        const Ref<Configuration> auth = _root->GetConfiguration("auth");
        if (!auth) {
            throw InvalidOperationException("No auth configuration found in config");
        }
        auth->SetValue("device", SectionOf("secretKey", DeviceSecret()));
        auth->SetValue("google", SectionOf("webClientId", AndroidWebClientId()));
        // Kept only once it is complete; after a throw for a missing section, the next call tries
        // again.
        _authConfiguration = auth;
    }
    return _authConfiguration;
}

bool GameConfig::FakeAuth() {
    return AuthConfiguration()->GetBoolean("fakeAuth");
}

StartCoversConfig GameConfig::StartCoversConfig() const {
    if (const Ref<Configuration> section = _root->GetConfiguration("startCovers")) {
        return Taleon::StartCoversConfig(*section);
    }
    throw InvalidOperationException("No start covers configuration found in config");
}

AdProviderType GameConfig::AdProviderType() const {
    // Throws both for a missing type and for a name that is not in the enum.
    return RequireEnum<Taleon::AdProviderType>(_root->RequireString("ad.type"));
}

const AdConfig& GameConfig::AdConfig() {
    if (!_adConfig) {
        // Built from the tree as it stands at the first call; later calls return the same object.
        _adConfig = TaleonAdConfig::Build(*_root);
    }
    return *_adConfig;
}

} // namespace Taleon
