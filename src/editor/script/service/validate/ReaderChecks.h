#pragma once

#include "editor/script/service/validate/EarlierChapters.h"
#include "platform/base/Ref.h"

#include <QString>

namespace Taleon {
class BlockInstruction;
} // namespace Taleon

namespace Taleon::Editor {

struct ValidateResult;

/// What keeps a chapter from being saved or opened again: a script beyond the size that the server stores, reported
/// on the line that passes it, and each line longer than the code page opens, on its row. Also each speaker's name
/// that the game reads only in part, since a letter, a digit or a character that cannot be seen stands where it
/// reads its end (`@an<NUL>na`), and each command, speaker or comment after a character that cannot be seen and is
/// no blank to the game (a zero-width space, a no-break space, a byte-order mark): the game shows that line as a
/// phrase. One scan of the text.
void CheckScriptLimits(const QString& script, ValidateResult& result);

/// Each text in quotes that closes on a later line than it opens, on the row where it opens: the game reads the
/// lines between as part of it and shows them so.
void CheckStringsOverLines(const QString& script, ValidateResult& result);

/// Where the game gives the chapter up as one that never waits, played as the game plays it (`FindGivenUp`): an error
/// on each jump of the loop that it went round, or where it went on without a jump, on the line where it gave up.
/// A later chapter is played also from the values that earlier chapters set (`earlier`, as `ReadEarlierChapters`
/// finds them); a loop found only so names them. The commands read the `book`'s cast and properties as the game does.
/// Where a way is left before its end (the moves ran out, the line reads what the game's views keep or a value that
/// earlier chapters compute), a warning on that line says why: what the check passes, it followed. The tree is played
/// and left as it was.
void CheckEndlessJumps(const Ref<BlockInstruction>& root, ValidateResult& result, const EarlierValues& earlier = {},
                       const ChapterBook& book = {}, const WaysBounds& bounds = {});

} // namespace Taleon::Editor
