#pragma once

#include "platform/base/Ref.h"

namespace Taleon {

class Configuration;

/// The "billing" section: which store sells in which country.
struct BillingConfig {
    QString StoreType;
    QString RussianStoreType;
    QStringList RussianCountries;
    QString PyxEndpointUrl;
    QString ProjectName;
    bool DetectExternalPyxStore = false;

    /// Throws when the section, or its country list, is missing.
    static BillingConfig Read(const Configuration& root);
};

/// The "appsFlyer" section; without it, everything is empty and off.
struct AppsFlyerConfig {
    QString DevKey;
    QString AppId;
    bool Enabled = false;
    bool Debug = false;
    bool SendMonetization = false;
    bool GetConversationData = false;

    static AppsFlyerConfig Read(const Configuration& root);

    /// For the log: the key is masked.
    QString ToString() const;
};

/// Whether app events go to Facebook's analytics, inside and outside the regional list.
struct FacebookStatsConfig {
    bool SendEvents = false;
    bool SendEventsRu = false;
    QStringList CountriesRu;
};

/// The "facebook" section. The flags that end in `Ru` hold for players in the regional list of countries.
class FacebookConfig {
public:
    /// A null tree gives every default.
    explicit FacebookConfig(const Ref<Configuration>& root);

    bool AwardEnabled() const;
    bool AuthEnabled() const;
    bool SendEvents() const;
    bool AwardEnabledRu() const;
    bool AuthEnabledRu() const;
    bool SendEventsRu() const;
    QStringList GetCountriesRu() const;
    Taleon::FacebookStatsConfig FacebookStatsConfig() const;

private:
    Ref<Configuration> _root;
};

/// The "startCovers" section: for each language, the books whose cover the start-up may show.
/// No list holds a name twice; a missing one holds the empty name.
struct StartCoversConfig {
    explicit StartCoversConfig(const Configuration& root);

    QStringList StartCoversRu;
    QStringList StartCoversEn;
    QStringList StartCoversTr;
    QStringList StartCoversPl;
    QStringList StartCoversDe;
    QStringList StartCoversNl;
    QStringList StartCoversFi;
    QStringList StartCoversFr;
    QStringList StartCoversEs;
    QStringList StartCoversPt;
    QStringList StartCoversIt;
};

} // namespace Taleon
