#pragma once

namespace Taleon {

class AssetDescriptorAccess;
struct StoryState;

namespace PropertyNames {

/// The properties that the state holds, in its order, spelled as the catalogue spells them.
QStringList Of(const StoryState& state, const AssetDescriptorAccess& catalogue);

/// The catalogue id of a property's icon: "charm" gives "propCharm".
QString ParseToBundleId(const QString& name);

} // namespace PropertyNames

} // namespace Taleon
