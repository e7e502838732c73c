#pragma once

class QString;

namespace Taleon {
class BlockInstruction;
} // namespace Taleon

namespace Taleon::Editor {

struct ValidateResult;

/// What keeps a chapter from being saved or opened again: a script beyond the size that the server stores, reported
/// on the line that passes it, and each line longer than the code page opens, on its row. One scan of the text.
void CheckScriptLimits(const QString& script, ValidateResult& result);

/// Each jump that comes round to itself again without passing a line that waits for the reader. The game gives such a
/// step up and the reader is left on the line before it, so it is an error on the jump's row. A command, a phrase and
/// a choice with options count as waiting, since each may wait; only jumps, labels, assignments, conditions (both
/// branches taken as possible) and lines without text are passed over at once. A jump to a label inside a condition is
/// left alone: whether the game finds that label depends on the branch taken.
void CheckEndlessJumps(const BlockInstruction& root, ValidateResult& result);

} // namespace Taleon::Editor
