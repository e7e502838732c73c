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

/// Those of `kept` whose name the earlier chapters give no other value: what every reader who passed their lines holds.
/// The editor's play starts a later chapter with them.
StartValues OnlyValues(const StartValues& kept);

/// Where the game gives the chapter up, and the values from earlier chapters that it started with there: none where
/// it is given up with nothing set.
struct GivenUpWith {
    GivenUp Where;
    StartValues Held;
};

/// `FindGivenUp` with nothing set, as a first chapter starts, and then with each of `kept` alone, and with the last
/// value of each name together where there are several names: a start for each value finds the loop that one of them
/// makes and names its cause; the start with all of them finds one that needs them together. The ways of the starts
/// with values take together the moves of the one with nothing set, so that the check costs at most twice as much.
/// What is found with nothing set comes first; a place found again is not given twice.
std::vector<GivenUpWith> FindGivenUpAfterEarlierChapters(const Ref<BlockInstruction>& root, const StartValues& kept,
                                                         const WaysBounds& bounds = {}, const ChapterBook& book = {});

} // namespace Taleon::Editor
