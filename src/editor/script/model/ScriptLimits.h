#pragma once

#include <QtGlobal>

namespace Taleon::Editor::ScriptLimits {

/// The longest line, in characters (UTF-16 units), that the editor opens and that the code page takes: a longer one
/// fits no bubble or answer, and the code page takes seconds and hundreds of megabytes to lay it out.
inline constexpr qsizetype MAX_LINE_LENGTH = 100'000;

} // namespace Taleon::Editor::ScriptLimits
