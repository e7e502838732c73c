#pragma once

class QString;

namespace Taleon {
class BlockInstruction;
} // namespace Taleon

namespace Taleon::Editor {

struct ValidateResult;

/// What keeps a chapter from being saved or opened again: a script beyond the size that the server stores, reported
/// on the line that passes it, and each line longer than the code page opens, on its row. Also each speaker's name
/// that the game reads only in part, since a letter, a digit or a character that cannot be seen stands where it
/// reads its end (`@an<NUL>na`). One scan of the text.
void CheckScriptLimits(const QString& script, ValidateResult& result);

/// Each jump that comes round to itself again without passing a line that waits for the reader. The game gives such a
/// step up and the reader is left on the line before it, so it is an error on the jump's row. A phrase, a choice with
/// options and a command that waits for the reader or for work of its own count as waiting; jumps, labels,
/// assignments, conditions (both branches taken as possible), lines without text, the commands that the command table
/// marks as going on at once and those that the game does not know are passed over at once. A jump to a label inside a
/// condition is left alone: whether the game finds that label depends on the branch taken.
void CheckEndlessJumps(const BlockInstruction& root, ValidateResult& result);

} // namespace Taleon::Editor
