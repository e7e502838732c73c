#include "core/stats/StatsEventModel.h"

namespace Taleon {

const std::any& StatsEventModel::RequireAny(const QString& key) const {
    if (const std::any* value = Params.Find(key)) {
        return *value;
    }
    throw KeyNotFoundException(
        QString("Attempt to get unexisted value, key=%1, eventType=%2").arg(key, EnumName(EventType)));
}

const QHash<QString, QString>& FilterSettings::StartEvents() {
    static const QHash<QString, QString> START_EVENTS{
        {"LoadLocalConfig", "local_config_start"},   {"LoadRemoteConfig", "remote_config_start"},
        {"InitSystemLanguage", "system_lang_start"}, {"LoadStartCovers", "load_covers_start"},
        {"ConfigureAuth", "configure_auth_start"},   {"PlayerAuth", "auth_start"},
        {"LoadDescriptors", "descriptors_start"},    {"LoadAssetDescriptors", "asset_descriptors_start"},
        {"LoadBundles", "load_bundles_start"},
    };
    return START_EVENTS;
}

const QHash<QString, QString>& FilterSettings::CompleteEvents() {
    static const QHash<QString, QString> COMPLETE_EVENTS{
        {"LoadLocalConfig", "local_config_end"},
        {"LoadRemoteConfig", "remote_config_end"},
        {"LoadStartCovers", "load_covers_end"},
        {"LoadDescriptors", "descriptors_end"},
        {"LoadAssetDescriptors", "asset_descriptors_end"},
        {"LoadBundles", "load_bundles_end"},
    };
    return COMPLETE_EVENTS;
}

} // namespace Taleon
