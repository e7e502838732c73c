#pragma once

#include "core/config/Configuration.h"
#include "core/ioc/Injection.h"
#include "game/base/config/ConfigSections.h"
#include "game/base/config/ads/AdConfig.h"
#include "game/base/config/ads/AdGeneralConfig.h"
#include "game/base/model/Account.h"
#include "platform/async/Task.h"
#include "resources/bundles/BundleLoaderServices.h"

namespace Taleon {

class ApiClient;
class EngineVersionConfig;
enum class PlatformType;

/// The game's typed view of the configuration tree: first the local one, then that overridden by the server's.
/// An absent key gives its default; a malformed value throws at the read that meets it.
class GameConfig : public Object, public IManifestConfig {
public:
    static void Describe(Injections<GameConfig>& d);

    /// Replaces the whole tree.
    void Init(Ref<Configuration> root);
    /// Replaces the top-level entries that `config` has, and completes `WaitMerge`.
    void Merge(const Ref<Configuration>& config);
    Task<> WaitMerge() const { return _merged.GetTask(); }
    const Ref<Configuration>& Instance() const { return _root; }

    // The build.
    QString Version() const { return _root->GetString("version"); }
    QString Build() const { return _root->GetString("build"); }
    QString Stage() const { return _root->GetString("stage", "unknown"); }
    bool IsProduction() const { return _root->GetBoolean("production"); }
    QString AppTypeId() const { return _root->GetString("appTypeId"); }
    QString GameId() const { return _root->GetString("gameId"); }

    // Servers.
    QString ApiUrl() const { return _root->GetString("apiUrl"); }
    QString ResourcesUrl() const { return _root->GetString("resourcesUrl"); }
    QString ResourcesMirrorUrl() const { return _root->GetString("resourcesMirrorUrl", ResourcesUrl()); }
    QString DescriptorsUrl() const { return _root->GetString("descriptorsUrl"); }
    QString ManifestRandomParam() const override { return _root->GetString("manifestRandomParam"); }

    // Pages and links.
    QString TermsOfServiceUrl() const { return _root->GetString("termsOfServiceUrl"); }
    QString ConfidentialityUrl() const { return _root->GetString("confidentialityUrl"); }
    QString UsConfidentialityUrl() const { return _root->GetString("usConfidentialityUrl"); }
    QString EuConfidentialityUrl() const { return _root->GetString("euConfidentialityUrl"); }
    QString AppRulesUrl() const { return _root->GetString("appRulesUrl"); }
    QString VkUrl() const { return _root->GetString("vkUrl"); }
    QString SharedTrackingLink() const { return _root->GetString("sharedTrackingLink", "link.taleon.example/invite"); }

    // Feature switches.
    bool Maintenance() const { return _root->GetBoolean("maintenance"); }
    bool DebugMode() const { return _root->GetBoolean("debugMode"); }
    bool QRAuth() const { return _root->GetBoolean("qrAuth"); }
    bool FakeBilling() const { return _root->GetBoolean("fakeBilling", true); }
    bool FacebookLogPurchase() const { return _root->GetBoolean("facebookLogPurchase"); }
    bool DownloadConfirm() const { return _root->GetBoolean("downloadConfirm"); }
    bool EnabledSnowInterface() const { return _root->GetBoolean("enabledSnowInterface"); }
    bool EnabledPromoEn() const { return _root->GetBoolean("enabledPromoEn", true); }
    bool AndroidRemovingAccount() const { return _root->GetBoolean("androidRemovingAccount"); }
    bool Localization() const { return _root->GetBoolean("localization"); }

    // Limits. Sizes are in megabytes, the cooldown in seconds.
    float DownloadMinSize() const { return _root->GetFloat("downloadMinSize", 0.5F); }
    int MinFreeSpace() const { return _root->GetInt("minFreeSpace", 20); }
    int MinLevelForSocialNet() const { return _root->GetInt("minLevelForSocialNet", 10); }
    int ProductBannerMinLevel() const { return _root->GetInt("productBannerMinLevel"); }
    int DummyCooldown() const { return _root->GetInt("dummyCooldown"); }

    // Logs, metrics and outside services.
    QString ActiveLoggerName() const { return _root->GetString("activeLogger"); }
    bool VigiloActive() const { return _root->GetBoolean("vigiloActive"); }
    QString VigiloClientHost() const { return _root->GetString("vigiloClientHost"); }
    int VigiloClientPort() const { return _root->GetInt("vigiloClientPort"); }
    QString AppMetricaApiKey() const { return _root->GetString("appmetrica.api.key"); }
    QString DeviceSecret() const { return _root->GetString("deviceSecret"); }
    QString AndroidWebClientId() const { return _root->GetString("androidWebClientId"); }

    /// The launch option goes before the tree.
    QString ConfigUrl() const;
    QStringList ActiveLanguages() const;
    Taleon::PlatformType PlatformType() const;

    /// Names the folder in which a production asset server keeps the bundles that this build can read.
    static QString BundlesRuntimeVersion();
    QString BundlesUrl() const { return BundlesUrlAt(ResourcesUrl()); }
    QString BundlesMirrorUrl() const { return BundlesUrlAt(ResourcesMirrorUrl()); }
    QString MetaDescriptorsUrl() const { return ContentRoot(ResourcesUrl()) + "/meta"; }
    QString MetaDescriptorsMirrorUrl() const { return ContentRoot(ResourcesMirrorUrl()) + "/meta"; }
    static QString BundlesDir();
    /// The address of a file beside the bundles, on the server that has it; empty when neither answers.
    Task<QString> GetResourceUrl(QString resource);

    /// The sign-in providers that the server has switched on; empty until the merge.
    const std::vector<AccountType>& ActiveAccountTypes() const { return _activeAccountTypes; }
    /// The "auth" section with the providers' keys put in. Required, and fixed at the first read.
    Ref<Configuration> AuthConfiguration();
    bool FakeAuth();

    const Ref<EngineVersionConfig>& EngineVersion() const { return _engineVersion; }
    const AdGeneralConfig& AdGeneral() const { return _adGeneral; }
    const FacebookConfig& Facebook() const { return _facebook; }
    FacebookStatsConfig FacebookStats() const { return _facebook.FacebookStatsConfig(); }
    AppsFlyerConfig AppsFlyer() const { return AppsFlyerConfig::Read(*_root); }

    // These throw when their section or key is missing.
    BillingConfig Billing() const { return BillingConfig::Read(*_root); }
    Taleon::StartCoversConfig StartCoversConfig() const;
    Taleon::AdProviderType AdProviderType() const;
    /// Fixed at the first read.
    const Taleon::AdConfig& AdConfig();

private:
    void ReadSections();
    void ReadActiveAccountTypes();
    QString ContentRoot(const QString& server) const;
    QString BundlesUrlAt(const QString& server) const;

    Ref<ApiClient> _apiClient;
    Ref<Configuration> _root = New<Configuration>();
    TaskSource<> _merged;
    Ref<EngineVersionConfig> _engineVersion;
    AdGeneralConfig _adGeneral{nullptr};
    FacebookConfig _facebook{nullptr};
    std::vector<AccountType> _activeAccountTypes;
    Ref<Configuration> _authConfiguration;
    std::optional<Taleon::AdConfig> _adConfig;
};

} // namespace Taleon
