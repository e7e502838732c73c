/*
 * Translates property names between the state, the catalogue and the icon ids.
 */
#include "game/story/model/PropertyNames.h"

#include "core/util/StringExtensions.h"
#include "engine/state/StoredKeys.h"
#include "engine/state/StoryState.h"
#include "resources/catalogue/AssetDescriptorAccess.h"

namespace Taleon {

QStringList PropertyNames::Of(const StoryState& state, const AssetDescriptorAccess& catalogue) {
    QStringList known;
    for (const auto& [name, title] : catalogue.GetAllPropertiesAsDictionary()) {
        known.append(name);
    }
    QStringList names;
    for (const auto& [key, value] : state.Properties) {
        // The result has one entry for each property in the state, also for one whose value is 0.
        names.append(StoredKeys::NameOf(key, known));
    }
    return names;
}

QString PropertyNames::ParseToBundleId(const QString& name) {
    return "prop" + StringExtension::Capitalize(name);
}

} // namespace Taleon
