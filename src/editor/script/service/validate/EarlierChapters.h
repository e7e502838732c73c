#pragma once

#include "editor/script/service/validate/ReaderWays.h"

#include <QStringList>

namespace Taleon::Editor {

/// The values that a later chapter may find set where it starts. The game starts it with what the reader's earlier
/// chapters set, saved as texts under their names in lower camel case: after `*set $Door = 1` there, `$door` and
/// `$Door` both read "1". These are the values that the `*set` lines of `earlier` give with a constant to a variable
/// that `script` names, each once, in the order of the chapters and their lines. A value computed from others cannot be
/// told here and is left out.
StartValues ValuesFromEarlierChapters(const QString& script, const QStringList& earlier);

/// What the earlier chapters leave for the variables that `script` names.
struct EarlierValues {
    /// As `ValuesFromEarlierChapters` finds them.
    StartValues Kept;
    /// The constants that one stretch of an earlier chapter sets together (an answer, a branch of a condition, the
    /// lines between two labels), where they are of more than one name: the last of each name in it.
    std::vector<StartValues> Together;
    /// The names, in lower camel case, that an earlier chapter sets to a value computed from others (`*set $b = $a +
    /// 1`) or to a global's (`*globalGet`): what they hold cannot be told here.
    QSet<QString> Computed;
};
EarlierValues ReadEarlierChapters(const QString& script, const QStringList& earlier);

/// Those of `kept` whose name the earlier chapters give no other value: what every reader who passed their lines holds.
/// The editor's play starts a later chapter with them.
StartValues OnlyValues(const StartValues& kept);

/// Where the game gives the chapter up, and the values from earlier chapters that it started with there: none where
/// it is given up with nothing set.
struct GivenUpWith {
    GivenUp Where;
    StartValues Held;
};

/// Where a way was left before its end, and the values that its start held.
struct NotFollowedWith {
    NotFollowed Where;
    StartValues Held;
};

/// `FindGivenUp` with nothing set, as a first chapter starts, and then with each of the kept values alone, with each
/// set of values that one stretch of an earlier chapter sets together, and with the last value of each name together
/// where there are several names: a start for each value finds the loop that one of them makes and names its cause;
/// the others find one that needs them together. The ways of the starts with values take together the moves of the
/// one with nothing set, so that the check costs at most twice as much: each start in turn has an equal share of what
/// those before it left. A line that reads a computed value is named. What is found with nothing set comes first; a
/// place found again is not given twice. Where the ways were left before their end, `left` is told, each place once.
std::vector<GivenUpWith> FindGivenUpAfterEarlierChapters(const Ref<BlockInstruction>& root,
                                                         const EarlierValues& earlier, const WaysBounds& bounds = {},
                                                         const ChapterBook& book = {},
                                                         std::vector<NotFollowedWith>* left = nullptr);

} // namespace Taleon::Editor
