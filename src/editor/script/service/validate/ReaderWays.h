#pragma once

#include "platform/base/Ref.h"

#include <QSet>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

namespace Taleon {
class BlockInstruction;
class GotoInstruction;
} // namespace Taleon

namespace Taleon::Editor {

/// Where the game gives a chapter up as one that never waits, and the jumps of the loop that it went round there.
struct GivenUp {
    int Line = 0;
    /// In script order; none where the story went on without a jump, as a row of pictures that play by themselves.
    std::vector<const GotoInstruction*> Jumps;
};

/// How far the ways are followed.
struct WaysBounds {
    /// How often the ways may branch on one line that waits (a choice, a reopening), each time with the story's values
    /// otherwise, and how often one way may be tapped on there, as in a counter that shows a line on each pass. The
    /// check counts them in small numbers, to keep a long chapter's records of its lines small: up to 255 and 65,535;
    /// a larger bound is never reached.
    int StopsOnALine = 3;
    int TapsOnALine = 1'000;
    /// The moves of the engine that all the ways together may take: a few times the bound of one stretch.
    long long Moves = 12'000'000;
    /// The game's bound of one stretch without the reader; a test of many short chapters may take a smaller one.
    int MovesWithoutTheReader = 2'000'000;
    /// Whether the ways leave the chapter and open it again.
    bool Reopens = true;
};

/// What the book gives the commands of its chapters, by the names under which the game finds them: its cast, for
/// `*relationIf`, and its properties, for `*propIf`. A chapter checked without its book has neither.
struct ChapterBook {
    QSet<QString> Cast;
    QSet<QString> Properties;
    /// The variables, in lower camel case, that earlier chapters give a value computed from others or taken from a
    /// global: the check cannot know what they hold where the chapter starts.
    QSet<QString> Computed;
};

/// Why a way is not followed to its end.
enum class NotFollowedWhy : std::uint8_t {
    /// The ways took all the moves that the check follows, or the share of them that their start was given.
    MOVES,
    /// The line reads a script function of what the game's views keep (relations, properties, the wardrobe).
    VIEWS,
    /// The line reads a variable that earlier chapters compute, and that the chapter has not set.
    COMPUTED,
};

/// Where the check leaves a way before its end: the author is told, since a loop after it may go unfound.
struct NotFollowed {
    int Line = 0;
    NotFollowedWhy Why = NotFollowedWhy::MOVES;
    /// The function or the variable, as the chapter writes it, that the line reads; empty for the moves.
    QString Name;
    /// Whether the way is that of a reader who leaves the chapter on the line and opens it again.
    bool Reopening = false;

    bool operator==(const NotFollowed&) const = default;
};

/// What the ways came to besides the loops: where they were left, and the moves that they took.
struct WaysFollowed {
    /// In script order, each place once.
    std::vector<NotFollowed> Left;
    long long Moves = 0;
};

/// Texts by the names under which the story holds them where the chapter starts: a later chapter starts with what the
/// earlier ones set.
using StartValues = std::vector<std::pair<QString, QString>>;

/// Plays the chapter as the game does, to find where the game gives it up: the game's own engine and its rule, with
/// each command carried out at the pace that the game's handlers give it (`CommandPaces`, with the book's cast and
/// properties, and the phone call that the way has open; the commands that keep global variables by the game's own
/// handlers), along each of the reader's ways from the chapter's start: a tap on
/// each line that waits, each answer that a choice shows, and leaving the chapter there and opening it again, when the
/// values come back as their texts, and on from there. A way that reads a script function, which reads what the game's
/// views keep, is not followed further, except in an answer's own conditions, where the answer is followed as shown
/// and open (the ways of every answer are followed); one that reads the reader's half of the players is followed for
/// each half. The chapter starts with `held` set, and with nothing else, as a first one starts with nothing. Where a
/// way is left before its end, `followed` is told where and why. The tree is left as it was.
std::vector<GivenUp> FindGivenUp(const Ref<BlockInstruction>& root, const WaysBounds& bounds = {},
                                 const StartValues& held = {}, const ChapterBook& book = {},
                                 WaysFollowed* followed = nullptr);

} // namespace Taleon::Editor
