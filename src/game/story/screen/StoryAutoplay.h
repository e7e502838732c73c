#pragma once

#include "platform/base/Ref.h"

namespace Taleon {

class StoryScreen;

enum class AutoplayMode { STOP, NORMAL, FAST, FROM_OPTION_TO_OPTION };

/// The story screen's autoplay, as the administrators' panel and console switch it.
namespace StoryAutoplay {

/// Null while another screen is current.
Ref<StoryScreen> CurrentScreen();
/// Does nothing off the story screen, or for a number that is no mode.
void Set(AutoplayMode mode);

} // namespace StoryAutoplay

} // namespace Taleon
