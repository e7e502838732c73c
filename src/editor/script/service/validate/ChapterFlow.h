#pragma once

#include <QSet>
#include <QString>
#include <optional>
#include <vector>

namespace Taleon {
class BlockInstruction;
class GotoInstruction;
} // namespace Taleon

namespace Taleon::Editor {

/// The jumps, in script order, that the story may come to and that come round to themselves without passing a line
/// that waits for the reader, as the game steps through the chapter.
///
/// A phrase, a choice that shows answers and a command that waits for the reader, as the game's `CommandPaces` tell
/// it from what the chapter fixes, count as waiting; jumps, labels, assignments, lines without text, the commands
/// that go on at once or by themselves (a picture that plays while taps are held) or may do so with what the chapter
/// leaves open (an ad, where none can be shown), and those that the game does not know are passed over at once. A
/// condition takes the branch that its value selects where the chapter alone tells that value: an expression of
/// constants, or a variable that every assignment in the chapter sets to the same constant, read where one of them
/// has run on every way there. Else both branches are possible. A choice is passed over when it is hidden or each of
/// its answers is; one whose answers are each hidden, taken only once, or hidden by what their first lines set, is
/// passed over once they are used up, if every such answer leads back to it; one that always shows an answer that
/// is always there is never passed over. A jump finds a label inside a condition while the condition has selected
/// that branch the last time it ran, as the game's does; before that, it finds the next label of the name or none.
///
/// Beside that reading of every way, the steps that the game takes without the reader are taken as the engine takes
/// them: along the reader's ways from the chapter's start (tapping on, and taking each answer that a choice offers
/// and that no price, ad, relation or property keeps), after each line that waits and from each answer, knowing what
/// the lines on the way set and under which spelling the engine holds each variable: a step that comes back to a jump
/// knowing the same as before, or that runs past the engine's limit of lines, comes round for ever.
///
/// `earlier` holds the variables that earlier chapters may set, in lower camel case, as the game has them back at the
/// chapter's start; none when they are not known. A variable that neither they nor this chapter set reads as unset.
std::vector<const GotoInstruction*> FindEndlessJumps(const BlockInstruction& root,
                                                     std::optional<QSet<QString>> earlier = std::nullopt);

} // namespace Taleon::Editor
