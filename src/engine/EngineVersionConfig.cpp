/*
 * Turns the embedded XML list of versions into a vector sorted once at construction, which both
 * lookups then rely on or search.
 */
#include "engine/EngineVersionConfig.h"

#include "core/config/Configuration.h"
#include "platform/base/Numbers.h"
#include "platform/storage/Embedded.h"
#include "platform/storage/Files.h"

namespace Taleon {

Ref<EngineVersionConfig> EngineVersionConfig::Load() {
    const std::optional<QString> path = Embedded::Find(PATH, {"xml"});
    if (!path) {
        throw FileNotFoundException(QString(PATH) + ".xml not found");
    }
    return New<EngineVersionConfig>(*Configuration::Parse(Files::ReadAll(*path)));
}

EngineVersionConfig::EngineVersionConfig(const Configuration& config) {
    for (const Ref<Configuration>& version : config.GetList<Ref<Configuration>>("versions.version")) {
        // An id that does not parse becomes 0, so the entry is kept and sorts before all positive
        // ids.
        _versions.push_back(
            {Numbers::TryParseInt(version->GetString("id")).value_or(0), version->GetString("description")});
    }
    // Current() takes the last element, so ids 3, 1, 2 must become 1, 2, 3 for it to give 3. Equal
    // ids keep their file order.
    std::ranges::stable_sort(_versions, {}, &VersionItemConfig::Id);
}

const VersionItemConfig& EngineVersionConfig::Current() const {
    if (_versions.empty()) {
        throw InvalidOperationException("the list of engine versions is empty");
    }
    return _versions.back();
}

std::optional<VersionItemConfig> EngineVersionConfig::Find(int id) const {
    // Of entries with the same id, the one listed first is found.
    const auto found = std::ranges::find(_versions, id, &VersionItemConfig::Id);
    return found == _versions.end() ? std::nullopt : std::optional(*found);
}

} // namespace Taleon
