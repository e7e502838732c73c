#pragma once

#include "core/bootstrap/BootstrapContext.h"

namespace Taleon {

class StoryContext;
class StoryEngine;

/// Finds what a script may show without running it: every branch and every option counts.
/// A parameter that cannot be evaluated throws; an unknown character or preset adds nothing.
namespace AssetGrabbers {

/// Speakers, and the actors that commands name.
NameSet GrabActors(StoryEngine& engine);
NameSet GrabAppearanceItems(const StoryEngine& engine, const StoryContext& context);
NameSet GrabClothesItems(const StoryEngine& engine, const StoryContext& context);
/// In the script's order, each once.
QStringList GrabBackgrounds(const StoryEngine& engine);
/// Ids of the asset catalogue: backgrounds, items, audio, effects, photos and properties.
NameSet GrabAssets(StoryEngine& engine);

} // namespace AssetGrabbers

} // namespace Taleon
