#pragma once

#include "engine/StoryLimits.h"

#include <QtGlobal>

namespace Taleon::Editor::ScriptLimits {

/// The longest line, in characters (UTF-16 units), that the editor opens and that the code page takes: a longer one
/// fits no bubble or answer, and the code page takes seconds and hundreds of megabytes to lay it out. The server
/// refuses to store a script with a longer one.
inline constexpr qsizetype MAX_LINE_LENGTH = StoryLimits::MAX_LINE_LENGTH;
/// The most tokens that the game reads in a command line; the game refuses a script with a line of more.
inline constexpr int MAX_TOKENS_IN_LINE = StoryLimits::MAX_TOKENS_IN_LINE;

} // namespace Taleon::Editor::ScriptLimits
