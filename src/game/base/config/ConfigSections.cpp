/*
 * Turns parts of the configuration tree into typed values. The billing, AppsFlyer and start cover
 * settings are copied out once, while `FacebookConfig` keeps its tree and looks a value up at each
 * call. Lists are comma-separated texts that share the helpers below.
 */
#include "game/base/config/ConfigSections.h"

#include "core/config/Configuration.h"
#include "platform/base/Numbers.h"

namespace Taleon {
namespace {

/// Keeps empty pieces, so an empty text gives one.
QStringList SplitAndTrim(const QString& text) {
    // "ru, kz," gives "ru", "kz" and an empty name.
    QStringList pieces = text.split(',');
    for (QString& piece : pieces) {
        piece = piece.trimmed();
    }
    return pieces;
}

QStringList ReadSet(const Configuration& root, const QString& key) {
    // Names are trimmed before duplicates go, so "a, b,a" gives "a", "b"; the first of equal names
    // keeps its place.
    QStringList names = SplitAndTrim(root.GetString(key));
    names.removeDuplicates();
    return names;
}

} // namespace

BillingConfig BillingConfig::Read(const Configuration& root) {
    return {
        .StoreType = root.GetString("billing.storeType"),
        .RussianStoreType = root.GetString("billing.russianStoreType"),
        .RussianCountries = SplitAndTrim(root.RequireString("billing.russianCountries")),
        .PyxEndpointUrl = root.GetString("billing.pyxEndpointUrl"),
        .ProjectName = root.GetString("billing.projectName"),
        .DetectExternalPyxStore = root.GetBoolean("billing.detectExternalPyxStore"),
    };
}

AppsFlyerConfig AppsFlyerConfig::Read(const Configuration& root) {
    // The monetization key is spelled `sendMonitization`, unlike its field, and the configuration
    // has to use that same spelling.
    return {
        .DevKey = root.GetString("appsFlyer.devKey"),
        .AppId = root.GetString("appsFlyer.appId"),
        .Enabled = root.GetBoolean("appsFlyer.enabled"),
        .Debug = root.GetBoolean("appsFlyer.debug"),
        .SendMonetization = root.GetBoolean("appsFlyer.sendMonitization"),
        .GetConversationData = root.GetBoolean("appsFlyer.getConversationData"),
    };
}

QString AppsFlyerConfig::ToString() const {
    // An empty key prints as nothing and a set one as three stars, so the log still tells whether
    // there is a key. All values go into one `arg` call, so a "%1" inside `AppId` is not replaced
    // in turn.
    return QString("AppsFlyerConfig(DevKey=%1, AppId=%2, Enabled=%3, Debug=%4, SendMonitization=%5)")
        .arg(QString(DevKey.isEmpty() ? "" : "***"), AppId, Numbers::ToText(Enabled), Numbers::ToText(Debug),
             Numbers::ToText(SendMonetization));
}

// An empty tree takes the place of null, because every getter uses `_root` without a check.
FacebookConfig::FacebookConfig(const Ref<Configuration>& root) : _root(root ? root : New<Configuration>()) {}

bool FacebookConfig::AwardEnabled() const {
    return _root->GetBoolean("awardEnabled");
}

bool FacebookConfig::AuthEnabled() const {
    return _root->GetBoolean("authEnabled");
}

bool FacebookConfig::SendEvents() const {
    return _root->GetBoolean("sendEvents");
}

bool FacebookConfig::AwardEnabledRu() const {
    return _root->GetBoolean("awardEnabledRu");
}

bool FacebookConfig::AuthEnabledRu() const {
    return _root->GetBoolean("authEnabledRu");
}

bool FacebookConfig::SendEventsRu() const {
    return _root->GetBoolean("sendEventsRu");
}

QStringList FacebookConfig::GetCountriesRu() const {
    // A missing or empty text gives a list with one empty name, not an empty list.
    return SplitAndTrim(_root->GetString("countriesRu"));
}

FacebookStatsConfig FacebookConfig::FacebookStatsConfig() const {
    // A snapshot: unlike the getters, it does not follow later changes to the tree.
    return {.SendEvents = SendEvents(), .SendEventsRu = SendEventsRu(), .CountriesRu = GetCountriesRu()};
}

// Here `root` is the section itself, so the keys have no prefix.
StartCoversConfig::StartCoversConfig(const Configuration& root)
    : StartCoversRu(ReadSet(root, "startCoversRu")),
      StartCoversEn(ReadSet(root, "startCoversEn")),
      StartCoversTr(ReadSet(root, "startCoversTr")),
      StartCoversPl(ReadSet(root, "startCoversPl")),
      StartCoversDe(ReadSet(root, "startCoversDe")),
      StartCoversNl(ReadSet(root, "startCoversNl")),
      StartCoversFi(ReadSet(root, "startCoversFi")),
      StartCoversFr(ReadSet(root, "startCoversFr")),
      StartCoversEs(ReadSet(root, "startCoversEs")),
      StartCoversPt(ReadSet(root, "startCoversPt")),
      StartCoversIt(ReadSet(root, "startCoversIt")) {}

} // namespace Taleon
