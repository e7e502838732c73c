#pragma once

namespace Taleon {

/// Invisible, and lets input through. A dialog that names no fog gets this one.
constexpr auto EMBEDED_DEFAULT_FOG = "EmbededBackground/pfEmbededDialogBack@embeded";
/// Dims the screen a little and takes its input.
constexpr auto EMBEDED_SHADOW_FOG = "EmbededBackground/pfEmbededDialogShadow@embeded";
/// Darkens the screen and takes its input.
constexpr auto DARK_FOG = "UI/Panel/pfDarkFog@embededsync";

} // namespace Taleon
