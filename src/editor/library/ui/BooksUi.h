#pragma once

namespace Taleon::Editor {

/// The fog behind the dialogs of the book screens.
constexpr auto EDITOR_FOG = "UI/Fog/pfDarkFog.prefab@main";

} // namespace Taleon::Editor
