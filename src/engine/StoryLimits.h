#pragma once

#include <cstddef>

/// What a reader's phone takes of a chapter. The server refuses what is beyond them, the editor's checks report it,
/// and the game cuts it. Plain constants, so that the stand-in reads them too.
namespace Taleon::StoryLimits {

/// The longest script that a reader's phone is given to play, in UTF-8 bytes: its text, several times over in the
/// tokens and tree of the game's parser, has to fit beside the chapter's pictures.
inline constexpr std::size_t MAX_SCRIPT_BYTES = std::size_t{4} << 20;

/// The answers of a choice that the game shows, in script order; the rest are left out. Twice as many as fit on a tall
/// screen. Each button costs some 100 KB and a millisecond or two, so a script of a hundred thousand answers would
/// otherwise take gigabytes and minutes for buttons that nobody can reach.
inline constexpr std::size_t MAX_ANSWERS = 20;

/// The most tokens that the game's lexer reads in a command line: far more than any command line that the parser
/// accepts. A longer one is skipped unread, so that a huge expression costs the time of one scan and no memory, and
/// the game refuses the script.
inline constexpr int MAX_TOKENS_IN_LINE = 2'000;

/// The deepest that conditions and choices nest in a script that the game reads. The game refuses a deeper one, and
/// its parser, and with it the editor's checks, read no further than this depth, so a script nested ten thousand deep
/// costs no more than one nested this far.
inline constexpr int MAX_NESTING = 200;

/// The longest line, in UTF-16 units: a longer one fits no bubble or answer, and the editor's code page takes seconds
/// and hundreds of megabytes to lay it out.
inline constexpr std::size_t MAX_LINE_LENGTH = 100'000;

} // namespace Taleon::StoryLimits
