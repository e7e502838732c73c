#pragma once

#include <QSet>
#include <QString>
#include <optional>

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

/// Each jump that comes round to itself again without passing a line that waits for the reader (`FindEndlessJumps`).
/// The game gives such a step up and the reader is left on the line before it, so it is an error on the jump's row.
/// `earlier` as `FindEndlessJumps` takes it.
void CheckEndlessJumps(const BlockInstruction& root, ValidateResult& result,
                       std::optional<QSet<QString>> earlier = std::nullopt);

} // namespace Taleon::Editor
