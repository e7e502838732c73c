#pragma once

#include "platform/base/Ref.h"

namespace Taleon {

class IoCContainer;
class SceneObject;

/// Builds the game's service container.
namespace GameContextSetup {

/// Adds the container to `owner`, makes it the application's and fills it.
Ref<IoCContainer> Init(const Ref<SceneObject>& owner);
/// Registers the module of every feature.
void Configure(IoCContainer& container);

} // namespace GameContextSetup
} // namespace Taleon
